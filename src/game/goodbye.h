// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// What the game shows and plays when the parent's time limit has run out, for a content set
// without a "Goodbye" section of its own: a calm night picture drawn here, "bye-bye" in the
// set's language, and one soft chime made here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

// The section of the key content file that may give the goodbye its own Display, Desc, Picture
// and Music.
inline constexpr char GoodbyeSection[] = "Goodbye";

struct TGoodbyeWords {
    QString Name; // "Bye-bye!" in the language, for the key name's place
    QString Desc; // a calm sentence that the game is over for now
};

// The words of the first of Languages that has them ("de"; "pt_BR" reads as "pt"); English
// when none has.
TGoodbyeWords GoodbyeWords(const std::vector<std::string>& Languages);

// A quiet picture of Size: a night sky that darkens upwards, a crescent moon and a few stars.
QImage DrawGoodbyePicture(QSize Size);

// A WAV file (mono, 16 bits, 22050 Hz) of about a second: two soft falling sine notes that
// fade out, well below full scale.
QByteArray SoftChimeWav();
