// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The parent's settings as the settings file holds them: good values, broken ones (their
// default and one trace line), and a save that writes only what changed.
#include "platform/system/gamesettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Failures name the fields, not a byte dump.
void PrintTo(const TGameSettings& S, std::ostream* Out)
{
    *Out << "{music " << S.EnableMusic << ", volume " << S.Volume << ", language \""
         << S.Language.toStdString() << "\", folder \"" << S.ContentFolder.toStdString()
         << "\", limit " << S.TimeLimitMinutes << ", auto " << S.AutomaticLetters << ", small "
         << (S.LetterCase == TLetterCase::SmallLetters) << "}";
}

namespace {

// Points QSettings' native format in user scope at a fresh temporary directory for each test, so
// no test reads or writes the real settings file and each one starts without a file.
class GameSettings : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        // A time-limit override left in the environment by another test would change what is read.
        unsetenv("TAPSY_TIME_LIMIT_SECONDS");
    }

    // The settings file's text, as a parent opening it would see it.
    QString FileText() const
    {
        // This is where QSettings keeps organisation "Tapsy", application "Tapsy" under the
        // directory set in SetUp; a missing file gives an empty string, so a check on its text
        // fails rather than throws.
        QFile file(m_dir.path() + QStringLiteral("/Tapsy/Tapsy.conf"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static void Put(const char* Name, const QString& Value)
    {
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
            QStringLiteral("Tapsy"));
        // Clearing first leaves exactly one key in the group, so each value is read on its own
        // against the defaults, and it is stored as text, as a hand-edited file would hold it.
        file.clear();
        file.setValue(GameSettingsGroup + u'/' + QLatin1String(Name), Value);
    }

    // Reads the settings and counts the trace lines that came with them.
    static TGameSettings Read(int& TraceLines)
    {
        // Capturing standard error around the read turns each trace into a counted newline; a
        // broken value must cost exactly one line.
        testing::internal::CaptureStderr();
        TGameSettings settings = ReadGameSettings();
        const std::string trace = testing::internal::GetCapturedStderr();
        TraceLines = int(std::count(trace.begin(), trace.end(), '\n'));
        return settings;
    }

private:
    QTemporaryDir m_dir;
};

// Reading with no file must give a default-constructed TGameSettings, and the checks after that
// pin what those defaults are: music on, volume 100, no time limit, automatic letters, capitals.
TEST_F(GameSettings, NoFileReadsAsTheDefaults)
{
    int trace = -1;
    const TGameSettings settings = Read(trace);
    EXPECT_EQ(settings, TGameSettings());
    EXPECT_TRUE(settings.EnableMusic);
    EXPECT_EQ(settings.Volume, 100);
    EXPECT_EQ(settings.TimeLimitMinutes, 0);
    EXPECT_TRUE(settings.AutomaticLetters);
    EXPECT_EQ(settings.LetterCase, TLetterCase::Capitals);
    EXPECT_EQ(trace, 0);
}

TEST_F(GameSettings, EachValueGoodOrBroken)
{
    // Expected: a copy of the defaults with one field changed, and whether a trace line comes.
    using Change = void (*)(TGameSettings&);
    // Each row stores one key, applies Expected to a default copy and compares; e.g. Volume=101 is
    // outside 0..100, so the volume stays 100 and one trace line comes, while an empty Language is
    // the default and is taken without a trace.
    const struct {
        const char* Name;
        QString Value;
        Change Expected;
        bool Traced;
    } cases[] = {
        { "EnableMusic", "0", [](TGameSettings& s) { s.EnableMusic = false; }, false },
        { "EnableMusic", "7", [](TGameSettings&) {}, false }, // any integer but 0 is on
        { "EnableMusic", " 0 ", [](TGameSettings& s) { s.EnableMusic = false; }, false },
        { "EnableMusic", "loud", [](TGameSettings&) {}, true },
        { "Volume", "35", [](TGameSettings& s) { s.Volume = 35; }, false },
        { "Volume", "0", [](TGameSettings& s) { s.Volume = 0; }, false },
        { "Volume", "101", [](TGameSettings&) {}, true },
        { "Volume", "-5", [](TGameSettings&) {}, true },
        { "Volume", "half", [](TGameSettings&) {}, true },
        { "Language", "de", [](TGameSettings& s) { s.Language = "de"; }, false },
        { "Language", "pt_BR", [](TGameSettings& s) { s.Language = "pt_BR"; }, false },
        { "Language", "", [](TGameSettings&) {}, false },
        { "Language", "../../etc", [](TGameSettings&) {}, true },
        { "Language", "de/fr", [](TGameSettings&) {}, true },
        { "ContentFolder", "/home/anna/Pictures/Tapsy",
            [](TGameSettings& s) { s.ContentFolder = "/home/anna/Pictures/Tapsy"; }, false },
        { "ContentFolder", "Pictures/Tapsy", [](TGameSettings&) {}, true },
        { "TimeLimit", "5", [](TGameSettings& s) { s.TimeLimitMinutes = 5; }, false },
        { "TimeLimit", "30", [](TGameSettings& s) { s.TimeLimitMinutes = 30; }, false },
        { "TimeLimit", "0", [](TGameSettings&) {}, false },
        { "TimeLimit", "7", [](TGameSettings&) {}, true }, // not one of the choices
        { "TimeLimit", "-5", [](TGameSettings&) {}, true },
        { "TimeLimit", "ten", [](TGameSettings&) {}, true },
        { "AutomaticLetters", "0", [](TGameSettings& s) { s.AutomaticLetters = false; }, false },
        { "AutomaticLetters", "1", [](TGameSettings&) {}, false },
        { "AutomaticLetters", "2", [](TGameSettings&) {}, true },
        { "AutomaticLetters", "no", [](TGameSettings&) {}, true },
        { "SmallLetters", "1", [](TGameSettings& s) { s.LetterCase = TLetterCase::SmallLetters; },
            false },
        { "SmallLetters", "0", [](TGameSettings&) {}, false },
        { "SmallLetters", "yes", [](TGameSettings&) {}, true },
    };
    for (const auto& c : cases) {
        // Put clears the file, so no key from an earlier row is still there for this read.
        Put(c.Name, c.Value);
        TGameSettings expected;
        c.Expected(expected);
        int trace = -1;
        EXPECT_EQ(Read(trace), expected) << c.Name << "=" << c.Value.toStdString();
        EXPECT_EQ(trace, c.Traced ? 1 : 0) << c.Name << "=" << c.Value.toStdString();
    }
}

// Only fields that differ between the two settings passed to WriteGameSettings may be written, so
// text a person put in by hand stays as it is unless its field changed.
TEST_F(GameSettings, SavingWritesOnlyWhatChanged)
{
    {
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
            QStringLiteral("Tapsy"));
        // Set by hand: a number the page would write as 1, a broken volume, a value of its own.
        file.setValue(GameSettingsGroup + QStringLiteral("/EnableMusic"), QStringLiteral("7"));
        file.setValue(GameSettingsGroup + QStringLiteral("/Volume"), QStringLiteral("loud"));
        file.setValue(GameSettingsGroup + QStringLiteral("/ChangeInterval"), QStringLiteral("250"));
    }
    int trace = 0;
    // before has music on (from "7") and volume 100 (the default for the broken "loud"); after
    // copies both, so they count as unchanged and their keys keep "7" and "loud".
    const TGameSettings before = Read(trace);
    TGameSettings after = before;
    after.Language = QStringLiteral("de");
    after.TimeLimitMinutes = 5;
    after.LetterCase = TLetterCase::SmallLetters;
    // Three fields change, so exactly Language, TimeLimit and SmallLetters are written, as "de",
    // "5" and "1".
    WriteGameSettings(after, before);

    QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
        QStringLiteral("Tapsy"));
    file.beginGroup(GameSettingsGroup);
    EXPECT_EQ(file.value("EnableMusic").toString(), "7");
    EXPECT_EQ(file.value("Volume").toString(), "loud");
    EXPECT_EQ(file.value("ChangeInterval").toString(), "250");
    EXPECT_EQ(file.value("Language").toString(), "de");
    EXPECT_EQ(file.value("TimeLimit").toString(), "5");
    EXPECT_EQ(file.value("SmallLetters").toString(), "1");
    // Keys that were never in the file and whose fields did not change are not added.
    EXPECT_FALSE(file.contains("AutomaticLetters"));
    EXPECT_FALSE(file.contains("ContentFolder"));
    file.endGroup();
    // The file still holds "loud", which reads as the default volume again, so the read-back
    // equals after.
    EXPECT_EQ(Read(trace), after);

    // Sound off and back to the default content: written as the game reads them.
    TGameSettings quiet = after;
    quiet.EnableMusic = false;
    quiet.ContentFolder = QStringLiteral("/srv/own");
    // Both changes are written relative to after, so music off and the new folder reach the file.
    WriteGameSettings(quiet, after);
    EXPECT_EQ(Read(trace), quiet);
    TGameSettings back = quiet;
    back.ContentFolder.clear();
    // Clearing the folder is a change back to the default; the read-back shows it is stored so
    // that it reads as the default again.
    WriteGameSettings(back, quiet);
    EXPECT_EQ(Read(trace), back);
    // Music off is stored as the text 0, the form the EnableMusic rows above read as off.
    EXPECT_TRUE(FileText().contains(QStringLiteral("EnableMusic=0"))) << FileText().toStdString();
}

// The limit is minutes times 60000, e.g. 5 gives 300000; TAPSY_TIME_LIMIT_SECONDS replaces it in
// seconds (3 gives 3000), but only when it reads as a number.
TEST_F(GameSettings, TheTimeLimitInMillisecondsAndItsTestShortening)
{
    TGameSettings settings;
    EXPECT_EQ(TimeLimitMilliseconds(settings), 0);
    settings.TimeLimitMinutes = 5;
    EXPECT_EQ(TimeLimitMilliseconds(settings), 300000);
    setenv("TAPSY_TIME_LIMIT_SECONDS", "3", 1);
    EXPECT_EQ(TimeLimitMilliseconds(settings), 3000);
    setenv("TAPSY_TIME_LIMIT_SECONDS", "soon", 1); // not a number: the chosen limit
    EXPECT_EQ(TimeLimitMilliseconds(settings), 300000);
    // The variable must not outlive this test, since every test shares the one process
    // environment.
    unsetenv("TAPSY_TIME_LIMIT_SECONDS");
}

} // namespace
