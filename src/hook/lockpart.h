// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// One part of the lock-down: something of the desktop that the game changes while it runs and
// must give back (the X server's own keys, GNOME's restore-shortcuts binding, KWin's script and
// effects). Every part goes through the same life:
//   Take          gives back what a run that could not end well left (GiveBackSaved), reads
//                 what it will change, saves that in its state file, then changes it;
//   GiveBack      puts back what Take changed and removes the state file;
//   GiveBackSaved puts back what the state file says: the guardian calls it when the game died,
//                 the next run when game and guardian both died.
// Saving before changing means no moment has a change without its way back; giving back a saved
// state that was never applied finds nothing to put back and changes nothing.
// No Qt: the guardian shares the parts.
#pragma once

#include <string>
#include <sys/types.h>

// A file in the user's runtime folder ($XDG_RUNTIME_DIR, else /tmp) that outlives the program:
// "<folder>/tapsy-<Name>-<uid><Suffix>".
class TStateFile {
public:
    explicit TStateFile(const std::string& Name, const std::string& Suffix = "");
    const std::string& Path() const { return m_path; }
    bool Exists() const;
    // Writes Text whole under another name, then renames it: a crash never leaves half a file,
    // and a reader (KWin, the guardian, the next run) never reads one. False when it failed.
    bool Write(const std::string& Text) const;
    // The file's whole text; false when there is no such file.
    bool Read(std::string& Text) const;
    void Remove() const;

private:
    std::string m_path;
};

// What a part works for: the game's process and, on X11, its display.
struct TLockContext {
    pid_t GamePid = 0;
    std::string DisplayName; // empty on Wayland
};

class TLockPart {
public:
    // How putting something back went.
    enum class TGiveBack {
        Done, // put back, or left as someone changed it meanwhile
        Gone, // the service is gone and took the change with it: nothing left to put back
        Failed, // could not be put back now: the state file stays for a later try
    };

    explicit TLockPart(TStateFile File)
        : m_file(std::move(File))
    {
    }
    virtual ~TLockPart() = default;
    TLockPart(const TLockPart&) = delete;
    TLockPart& operator=(const TLockPart&) = delete;

    // Its short name, for the guardian's report ("serverkeys").
    virtual const char* Name() const = 0;

    // False, with Message, when there is nothing to take here or the change was refused.
    bool Take();
    void GiveBack();
    // False when no state file is there; else Message says what was put back.
    bool GiveBackSaved();
    bool Taken() const { return m_taken; }
    const TStateFile& StateFile() const { return m_file; }

    // What the last call did, in plain words for the trace.
    std::string Message;

protected:
    // Reads what Change will change, as the text to save. False (with Message) when there is
    // nothing to take: no such service, key or effect.
    virtual bool Capture(std::string& State) = 0;
    // Makes the change that State describes. False (with Message) when it was refused; what was
    // changed after all must be put back by Restore(State).
    virtual bool Change(const std::string& State) = 0;
    // Puts back what State describes, where nobody changed it meanwhile; sets Message. Saved is
    // true when State comes from the file of a run that could not end well.
    virtual TGiveBack Restore(const std::string& State, bool Saved) = 0;
    // Message when there is no state file.
    virtual std::string NothingSaved() const = 0;

private:
    TStateFile m_file;
    std::string m_state;
    bool m_taken = false;
};
