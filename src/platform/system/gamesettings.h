// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// What a parent sets on the settings page, kept with the screen-saver settings in the group
// "Control Panel/Screen Saver.Tapsy" of ~/.config/Tapsy/Tapsy.conf. The game reads them at
// every start. A value that is missing reads as its default; one that is broken or unknown
// reads as its default too and says so in the trace. Saving writes only the values that
// differ from what the file held when they were read, so a value set by hand and left alone on
// the page stays exactly as it was written.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The time limits a parent can choose, in minutes; 0 is none.
inline constexpr std::array<int, 6> TimeLimitChoices { 0, 5, 10, 15, 20, 30 };

enum class TLetterCase { Capitals, SmallLetters };

struct TGameSettings {
    bool EnableMusic = true; // "EnableMusic": any integer but 0 is on
    int Volume = 100; // "Volume": 0 to 100 percent
    QString Language; // "Language": a content set's folder name ("de"); empty: the desktop's
    QString ContentFolder; // "ContentFolder": a folder of one's own content; empty: the default
    int TimeLimitMinutes = 0; // "TimeLimit": one of TimeLimitChoices
    bool AutomaticLetters = true; // "AutomaticLetters": the idle demo, 0 or 1
    TLetterCase LetterCase = TLetterCase::Capitals; // "SmallLetters": 0 or 1

    bool operator==(const TGameSettings&) const = default;
};

// The settings group and the names of its values.
extern const QString GameSettingsGroup;

// The settings as the file holds them now; each broken value is traced once and read as its
// default.
TGameSettings ReadGameSettings();

// Writes each value of Settings that differs from Before (what ReadGameSettings gave when the
// page opened); the others are left in the file untouched, whatever they hold.
void WriteGameSettings(const TGameSettings& Settings, const TGameSettings& Before);

// Tests may make the time limit a matter of seconds: $TAPSY_TIME_LIMIT_SECONDS, when it is set
// to a positive number, is the limit in seconds in place of the chosen minutes.
int64_t TimeLimitMilliseconds(const TGameSettings& Settings);
