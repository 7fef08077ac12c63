// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/serverkeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

// Bytes must be exactly one XkbAction, so that the memcpy in both directions copies a whole action
// and nothing past it.
static_assert(sizeof(XkbAction) == std::tuple_size_v<decltype(TKeyAction::Bytes)>);

namespace {

// ServerActions and Edit ask for the same three parts, so the actions and symbols they compare
// come from maps of the same shape.
constexpr unsigned MapParts = XkbKeyTypesMask | XkbKeySymsMask | XkbKeyActionsMask;

// Only the action's type is checked: every screen switch is taken out, whatever screen it names.
bool IsServerAction(const XkbAction& Action)
{
    // Terminal switching, ending the server, and the private actions that break grabs or dump
    // the server's windows.
    return Action.type == XkbSA_SwitchScreen || Action.type == XkbSA_Terminate
        || Action.type == XkbSA_XFree86Private;
}

// Sends the actions of keys First..Last. (The server refuses the whole map sent by XkbSetMap.)
void SendActions(Display* Display, XkbDescPtr Xkb, int First, int Last)
{
    // Edit starts first at the highest key code and last at the lowest, so First > Last means no
    // entry matched, and no request is sent.
    if (First > Last)
        return;
    // Only the key actions part is marked changed, for the keys from First to Last; for keys 67 to
    // 76 that is ten keys, including any unchanged ones in between.
    XkbMapChangesRec changes {};
    changes.changed = XkbKeyActionsMask;
    changes.first_key_act = KeyCode(First);
    changes.num_key_acts = unsigned(Last - First + 1);
    // Errors for this request come back later; Edit's XSync is what waits for them.
    XkbChangeMap(Display, Xkb, &changes);
}

// Xlib's own handler ends the program on any error; a refused change must only be reported.
int LastError = 0;
// Returning 0 lets Xlib go on after an error; the code is kept in the global LastError, which the
// one trap in scope reads.
extern "C" int NoteError(Display*, XErrorEvent* Event)
{
    LastError = Event->error_code;
    return 0;
}

class TErrorTrap {
public:
    // The earlier handler is kept and set again when the trap goes out of scope; LastError is
    // reset so that only errors from this scope count.
    TErrorTrap()
        : m_before(XSetErrorHandler(NoteError))
    {
        LastError = 0;
    }
    ~TErrorTrap() { XSetErrorHandler(m_before); }
    TErrorTrap(const TErrorTrap&) = delete;
    TErrorTrap& operator=(const TErrorTrap&) = delete;

private:
    XErrorHandler m_before;
};

class TXkbKeyMap : public TKeyMap {
public:
    explicit TXkbKeyMap(std::string DisplayName)
        : m_name(std::move(DisplayName))
    {
    }
    ~TXkbKeyMap() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    // The connection is opened once and kept until the destructor, so a later PutBack reuses it;
    // an error while opening goes to the trap and not to Xlib's default handler.
    bool Open(std::string& Why) override
    {
        if (m_display)
            return true;
        TErrorTrap trap;
        int event = 0, error = 0, reason = 0;
        // The versions the client was built with are passed in; XkbOpenDisplay may write the
        // server's back into them.
        int major = XkbMajorVersion, minor = XkbMinorVersion;
        m_display = XkbOpenDisplay(m_name.c_str(), &event, &error, &major, &minor, &reason);
        if (!m_display)
            Why = "no XKB on \"" + m_name + "\"";
        return m_display != nullptr;
    }

    // One entry per server action: its key, its index among the key's actions, and the symbol at
    // that same index, which Edit checks before changing anything; empty when the map is not
    // given.
    std::vector<TKeyAction> ServerActions() override
    {
        std::vector<TKeyAction> found;
        XkbDescPtr xkb = XkbGetMap(m_display, MapParts, XkbUseCoreKbd);
        if (!xkb)
            return found;
        for (int key = xkb->min_key_code; key <= xkb->max_key_code; ++key) {
            if (!XkbKeyHasActions(xkb, key))
                continue;
            const XkbAction* actions = XkbKeyActionsPtr(xkb, key);
            const KeySym* symbols = XkbKeySymsPtr(xkb, key);
            for (int i = 0; i < XkbKeyNumActions(xkb, key); ++i) {
                if (!IsServerAction(actions[i]))
                    continue;
                TKeyAction action { key, i, symbols[i], {} };
                std::memcpy(action.Bytes.data(), &actions[i], action.Bytes.size());
                found.push_back(action);
            }
        }
        // True frees the whole description that XkbGetMap allocated.
        XkbFreeKeyboard(xkb, 0, True);
        return found;
    }

    bool TakeOut(const std::vector<TKeyAction>& Actions, std::string& Why) override
    {
        // A taken-out action is zeroed and then marked as no action, so that no field of the old
        // action remains.
        return Edit(Actions, Why, [](const TKeyAction&, XkbAction& Action) {
            std::memset(&Action, 0, sizeof Action);
            Action.type = XkbSA_NoAction;
        });
    }

    bool PutBack(const std::vector<TKeyAction>& Actions, std::string& Why) override
    {
        // Only a key still without an action gets the saved one back; a key that was given an
        // action meanwhile keeps it.
        return Edit(Actions, Why, [](const TKeyAction& Saved, XkbAction& Action) {
            if (Action.type == XkbSA_NoAction)
                std::memcpy(&Action, Saved.Bytes.data(), sizeof Action);
        });
    }

private:
    // Calls Apply on the action of each entry whose key still has the entry's symbol, and sends
    // the changed keys.
    template <typename Function>
    bool Edit(const std::vector<TKeyAction>& Actions, std::string& Why, Function Apply)
    {
        // An empty list succeeds at once without reaching the server.
        if (Actions.empty())
            return true;
        TErrorTrap trap;
        XkbDescPtr xkb = XkbGetMap(m_display, MapParts, XkbUseCoreKbd);
        if (!xkb) {
            Why = "the X server did not give its keyboard map";
            return false;
        }
        int first = xkb->max_key_code, last = xkb->min_key_code;
        for (const TKeyAction& entry : Actions) {
            // An entry is skipped when its key is out of range, has no actions, its index is out
            // of bounds, or the symbol differs, as after another layout was loaded; a skipped
            // entry is no failure.
            if (entry.Key < xkb->min_key_code || entry.Key > xkb->max_key_code || !XkbKeyHasActions(xkb, entry.Key)
                || entry.Index < 0 || entry.Index >= XkbKeyNumActions(xkb, entry.Key)
                || XkbKeySymsPtr(xkb, entry.Key)[entry.Index] != entry.Symbol)
                continue;
            Apply(entry, XkbKeyActionsPtr(xkb, entry.Key)[entry.Index]);
            first = std::min(first, entry.Key);
            last = std::max(last, entry.Key);
        }
        SendActions(m_display, xkb, first, last);
        // XSync waits until the server has handled the request, so a refusal has reached NoteError
        // before LastError is read.
        XSync(m_display, False);
        XkbFreeKeyboard(xkb, 0, True);
        if (LastError != 0)
            Why = "the X server refused the changed keyboard map (error " + std::to_string(LastError) + ")";
        return LastError == 0;
    }

    std::string m_name;
    Display* m_display = nullptr;
};

} // namespace

std::unique_ptr<TKeyMap> MakeXkbKeyMap(const std::string& DisplayName)
{
    return std::make_unique<TXkbKeyMap>(DisplayName);
}

// Each entry becomes one line: key 67, index 0 and symbol 65470 give "67 0 65470 " followed by
// sixteen hex digits, two for each of the eight bytes.
std::string KeyActionsText(const std::vector<TKeyAction>& Actions)
{
    std::ostringstream text;
    for (const TKeyAction& entry : Actions) {
        text << entry.Key << ' ' << entry.Index << ' ' << entry.Symbol << ' ';
        // Two digits and the terminating null.
        char hex[3];
        for (const unsigned char byte : entry.Bytes) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            text << hex;
        }
        text << '\n';
    }
    return text.str();
}

// A line that does not parse, or whose hex field is not exactly sixteen hex digits, is dropped
// without notice, so damaged text gives fewer entries and empty text gives none.
std::vector<TKeyAction> KeyActionsOf(const std::string& Text)
{
    std::vector<TKeyAction> entries;
    std::istringstream in(Text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TKeyAction entry;
        std::string hex;
        if (!(fields >> entry.Key >> entry.Index >> entry.Symbol >> hex) || hex.size() != 2 * entry.Bytes.size()
            || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            continue;
        for (size_t i = 0; i < entry.Bytes.size(); ++i)
            entry.Bytes[i] = static_cast<unsigned char>(std::strtoul(hex.substr(2 * i, 2).c_str(), nullptr, 16));
        entries.push_back(entry);
    }
    return entries;
}

TStateFile TServerKeys::StateFileOf(const std::string& DisplayName)
{
    // Slashes and colons become underscores, so display ":0" gives the file
    // "tapsy-serverkeys-<uid>-_0" in the runtime folder and never a path into another folder.
    std::string display = DisplayName;
    for (char& c : display)
        if (c == '/' || c == ':')
            c = '_';
    return TStateFile("serverkeys", "-" + display);
}

// With no Map given, the XKB map of DisplayName is used; another TKeyMap can be passed in its
// place.
TServerKeys::TServerKeys(const std::string& DisplayName, std::unique_ptr<TKeyMap> Map)
    : TLockPart(StateFileOf(DisplayName))
    , m_displayName(DisplayName)
    , m_map(Map ? std::move(Map) : MakeXkbKeyMap(DisplayName))
{
}

bool TServerKeys::Capture(std::string& State)
{
    std::string why;
    if (!m_map->Open(why)) {
        Message = "The X server's keyboard map cannot be changed (" + why
            + "): Ctrl+Alt+F-keys and Ctrl+Alt+Backspace stay as the server has them.";
        return false;
    }
    const std::vector<TKeyAction> actions = m_map->ServerActions();
    // The count is kept only for Change's message; a map with no server actions still succeeds,
    // with empty State and a count of zero.
    m_count = int(actions.size());
    State = KeyActionsText(actions);
    return true;
}

bool TServerKeys::Change(const std::string& State)
{
    std::string why;
    // Change reads the actions back from State rather than keeping them, so it takes out exactly
    // what the state file says a later Restore will put back.
    if (!m_map->TakeOut(KeyActionsOf(State), why)) {
        Message = "The X server's own keys stay on: " + why + ".";
        return false;
    }
    Message = "The X server's own keys are off: " + std::to_string(m_count) + " actions taken out of the keyboard map.";
    return true;
}

TLockPart::TGiveBack TServerKeys::Restore(const std::string& State, bool Saved)
{
    const std::vector<TKeyAction> actions = KeyActionsOf(State);
    std::string why;
    // An X server that cannot be reached is taken as gone, and its keys with it: Gone lets the
    // caller remove the state file.
    if (!m_map->Open(why)) {
        Message = "The X server \"" + m_displayName + "\" is gone; its keys need nothing.";
        return TGiveBack::Gone;
    }
    if (!m_map->PutBack(actions, why)) {
        Message = "The X server's own keys could not be put back: " + why + ".";
        return TGiveBack::Failed;
    }
    // The count is of the entries read from the file, including any that PutBack skipped because
    // their key had changed.
    Message = Saved ? "The X server's own keys are back: " + std::to_string(actions.size())
            + " actions that a run which could not end well left out."
                    : std::string("The X server's own keys are back.");
    return TGiveBack::Done;
}
