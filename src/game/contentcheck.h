// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Whether a folder of one's own can stand for the default content: a key content file with a
// section for every letter and digit key, and every picture and sound it names there in the
// data folder, readable as a picture or a sound. What is wrong is said in plain words.
#pragma once

#include <QStringList>
#include <filesystem>

enum class TContentCheckDepth {
    FilesExist, // the files are there; quick enough for every game start
    FilesDecode, // each file is read as the game would read it (the settings page)
};

// The faults of Folder, one sentence each in the program's language, at most a dozen (the
// last says how many more there are); empty when the folder can be used.
QStringList CheckContentFolder(const std::filesystem::path& Folder, TContentCheckDepth Depth);
