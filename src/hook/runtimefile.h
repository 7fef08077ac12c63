// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Where the lock-down keeps what a later run or the guardian must find to undo it: the user's
// runtime folder (/tmp without one), one file per thing and user.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

// "<runtime folder>/tapsy-<Name>-<uid><Suffix>".
inline std::string RuntimeStateFile(const std::string& Name, const std::string& Suffix = "")
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime ? runtime : "/tmp";
    return folder + "/tapsy-" + Name + "-" + std::to_string(getuid()) + Suffix;
}

// Writes Text whole under another name, then renames it to Path: a crash never leaves half a
// file, and a reader (KWin, the guardian, the next run) never reads one. False when it failed.
inline bool WriteStateFile(const std::string& Path, const std::string& Text)
{
    const std::string temporary = Path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << Text;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), Path.c_str()) == 0;
}
