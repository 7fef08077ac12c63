// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/lockpart.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

TStateFile::TStateFile(const std::string& Name, const std::string& Suffix)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime ? runtime : "/tmp";
    m_path = folder + "/tapsy-" + Name + "-" + std::to_string(getuid()) + Suffix;
}

bool TStateFile::Exists() const { return access(m_path.c_str(), F_OK) == 0; }

bool TStateFile::Write(const std::string& Text) const
{
    const std::string temporary = m_path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << Text;
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), m_path.c_str()) == 0;
}

bool TStateFile::Read(std::string& Text) const
{
    std::ifstream in(m_path);
    if (!in)
        return false;
    Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void TStateFile::Remove() const { std::remove(m_path.c_str()); }

bool TLockPart::Take()
{
    GiveBack();
    // What an earlier run could not put back is the desktop's real state: back with it first,
    // so that what is saved now is never the locked state.
    std::string earlier;
    if (GiveBackSaved())
        earlier = Message + " ";
    std::string state;
    if (!Capture(state)) {
        Message = earlier + Message;
        return false;
    }
    const bool stored = m_file.Write(state);
    if (!Change(state)) {
        const std::string why = Message;
        // Whatever went through before the refusal goes back at once.
        if (Restore(state, false) != TGiveBack::Failed)
            m_file.Remove();
        Message = earlier + why;
        return false;
    }
    m_state = state;
    m_taken = true;
    Message = earlier + Message + (stored ? "" : " (What it changed could not be saved in " + m_file.Path() + ".)");
    return true;
}

void TLockPart::GiveBack()
{
    if (!m_taken)
        return;
    m_taken = false;
    if (Restore(m_state, false) != TGiveBack::Failed)
        m_file.Remove();
    m_state.clear();
}

bool TLockPart::GiveBackSaved()
{
    std::string state;
    if (!m_file.Read(state)) {
        Message = NothingSaved();
        return false;
    }
    if (Restore(state, true) != TGiveBack::Failed)
        m_file.Remove();
    return true;
}
