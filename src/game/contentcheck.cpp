// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/contentcheck.h"

#include "game/keycontent.h"
#include "platform/graphics/picture.h"
#include "platform/system/exception.h"
#include "platform/system/mediaplayer.h"
#include "platform/system/profile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// At most this many sentences come back; a longer list keeps its first MaxFaults - 1 and ends with
// a count of the rest.
constexpr int MaxFaults = 12;

// The names of the sections in the file's text, upper case (the game ignores their case).
std::vector<std::string> SectionNames(std::string_view Text)
{
    std::vector<std::string> names;
    size_t pos = 0;
    // Lines end at either '\r' or '\n', so a "\r\n" pair leaves an empty line between them, which
    // the test below skips; after the last line pos passes the end and the loop stops.
    while (pos < Text.size()) {
        size_t end = Text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = Text.size();
        std::string_view line = Text.substr(pos, end - pos);
        pos = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        // Only a line whose first non-blank character is '[' opens a section; a '[' with no ']'
        // later on the same line is passed over.
        if (first == std::string_view::npos || line[first] != '[')
            continue;
        line.remove_prefix(first + 1);
        const size_t close = line.find(']');
        if (close == std::string_view::npos)
            continue;
        std::string name(line.substr(0, close));
        const size_t a = name.find_first_not_of(" \t");
        const size_t b = name.find_last_not_of(" \t");
        // Blanks inside the brackets are trimmed and the name upper-cased: "[ vk_a ]" gives
        // "VK_A". A name of blanks only is kept as an empty name, and a section named twice
        // appears twice.
        name = a == std::string::npos ? std::string() : name.substr(a, b - a + 1);
        for (char& c : name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    return names;
}

// A picture or sound file and the first section that names it.
struct TNamedFile {
    std::string Value;
    std::string Section;
};

// Empty when the file reads, else the reason taken from the exception. A picture is decoded
// through LoadFromFileToFit with a fit that always asks for 32 by 32; a sound is opened and closed
// again.
QString DecodeFault(const fs::path& File, bool Picture)
{
    if (Picture) {
        try {
            // Decoded small: whether it reads at all is the question, not how it looks.
            TPicture picture;
            picture.LoadFromFileToFit(File.string(), [](int32_t, int32_t) {
                return TDecodeSize { 32, 32 };
            });
        } catch (const Exception& error) {
            return QString::fromStdString(error.Message());
        }
        return {};
    }
    // The player lives on while its failure is looked at: the sound output closes with the
    // last player.
    TMediaPlayer player;
    player.SetFileName(QString::fromStdString(File.string()));
    try {
        player.Open();
        player.Close();
    } catch (const Exception& error) {
        // Without a sound output no sound can be opened: that says nothing about the file.
        if (!TMediaPlayer::HasAudioOutput())
            return {};
        return QString::fromStdString(error.Message());
    }
    return {};
}

} // namespace

QStringList CheckContentFolder(const fs::path& Folder, TContentCheckDepth Depth)
{
    QStringList faults;
    const QString folderName = QString::fromStdString(Folder.string());
    std::error_code error;
    // The error_code overloads make a path that cannot be checked count as absent instead of
    // throwing; either of these first two faults is returned alone, since nothing further can be
    // checked without it.
    if (!fs::is_directory(Folder, error))
        return { QCoreApplication::translate("TContentCheck", "The folder %1 is not there.")
                     .arg(folderName) };
    const fs::path contentFile = KeyContentFilePath(Folder);
    if (!fs::is_regular_file(contentFile, error))
        return { QCoreApplication::translate("TContentCheck",
            "The folder has no TapsyV.ini, the file that says what each key shows.") };
    const std::string text = ReadProfileText(contentFile);
    const std::vector<std::string> sections = SectionNames(text);

    QStringList missing;
    const auto need = [&](std::string Name) {
        if (std::find(sections.begin(), sections.end(), Name) == sections.end())
            missing << QString::fromStdString(Name);
    };
    // 26 letters and 10 digits: every missing one goes into a single sentence, such as "VK_Q,
    // VK_7".
    for (char c = 'A'; c <= 'Z'; ++c)
        need(std::string("VK_") + c);
    for (char c = '0'; c <= '9'; ++c)
        need(std::string("VK_") + c);
    if (!missing.isEmpty())
        faults << QCoreApplication::translate(
            "TContentCheck", "TapsyV.ini has no section for these keys: %1.")
                      .arg(missing.join(u", "));

    // Each file once, with the first section that names it.
    std::map<std::string, TNamedFile> pictures, sounds;
    // Sections in file order; try_emplace keeps an entry that is already there, so a file named in
    // [VK_A] and again in [VK_B] is checked once and reported with VK_A.
    for (const std::string& section : sections) {
        for (const char* key : { "Picture", "Music" }) {
            const std::string value
                = ProfileStringFromText(text, section, key, "", KeyContentValueSize);
            if (value.empty())
                continue;
            // The first letter tells "Picture" from "Music".
            auto& files = key[0] == 'P' ? pictures : sounds;
            files.try_emplace(value, TNamedFile { value, section });
        }
    }
    const auto checkFiles = [&](const std::map<std::string, TNamedFile>& Files, bool Picture) {
        // The map walks the files by name, not by section; a missing file gets one sentence and is
        // not decoded.
        for (const auto& [value, named] : Files) {
            const fs::path file = KeyDataFilePath(Folder, named.Value);
            const QString name = QString::fromStdString(named.Value);
            const QString section = QString::fromStdString(named.Section);
            if (!fs::is_regular_file(file, error)) {
                faults << (Picture ? QCoreApplication::translate("TContentCheck",
                               "The picture %1 of [%2] is not in the folder TapsyData.")
                                   : QCoreApplication::translate("TContentCheck",
                                       "The sound %1 of [%2] is not in the folder TapsyData."))
                              .arg(name, section);
                continue;
            }
            if (Depth != TContentCheckDepth::FilesDecode)
                continue;
            const QString reason = DecodeFault(file, Picture);
            if (!reason.isEmpty())
                faults << (Picture ? QCoreApplication::translate(
                               "TContentCheck", "The picture %1 of [%2] cannot be shown: %3")
                                   : QCoreApplication::translate("TContentCheck",
                                       "The sound %1 of [%2] cannot be played: %3"))
                              .arg(name, section, reason);
        }
    };
    // Pictures before sounds: when the list is cut below, sound faults are the first to be counted
    // away.
    checkFiles(pictures, true);
    checkFiles(sounds, false);

    if (faults.size() > MaxFaults) {
        // With 20 faults, more = 20 - 11 = 9: the first 11 stay and "And 9 more." makes the
        // twelfth.
        const qsizetype more = faults.size() - (MaxFaults - 1);
        faults.resize(MaxFaults - 1);
        faults << QCoreApplication::translate("TContentCheck", "And %1 more.").arg(more);
    }
    return faults;
}
