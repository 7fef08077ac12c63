// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/lockdesktop.h"
#include "hook/kwineffects.h"
#include "hook/kwinscript.h"
#include "hook/restoreshortcuts.h"
#include "hook/serverkeys.h"
#include "hook/sessionbus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <strings.h>

namespace {

// Each part maker is a plain function, so EveryPart and Take can compare makers by address to find
// duplicates and the members of a row.
std::unique_ptr<TLockPart> ServerKeys(const TLockContext& Context)
{
    return std::make_unique<TServerKeys>(Context.DisplayName);
}
std::unique_ptr<TLockPart> RestoreShortcuts(const TLockContext&) { return std::make_unique<TRestoreShortcutsKey>(); }
std::unique_ptr<TLockPart> KWinScript(const TLockContext& Context)
{
    return std::make_unique<TKWinScript>(Context.GamePid);
}
std::unique_ptr<TLockPart> KWinEffects(const TLockContext&) { return std::make_unique<TKWinEffects>(); }

// True only for a variable that is set and not empty: SWAYSOCK set to an empty text counts as
// unset.
bool Set(const char* Name)
{
    const char* value = std::getenv(Name);
    return value && *value;
}

} // namespace

const std::vector<TDesktopRow>& DesktopTable()
{
    using D = TDesktop;
    using K = TKeyboardHold;
    // RowOf falls back to the first row, so the None row, which has no parts, must stay first.
    static const std::vector<TDesktopRow> table {
        { D::None, "no desktop the lock-down knows", K::None, false, {} },
        { D::X11, "X11", K::Grab, false, { ServerKeys } },
        { D::GnomeWayland, "GNOME on Wayland", K::Inhibit, true, { RestoreShortcuts } },
        { D::KWinWayland, "KWin on Wayland", K::Inhibit, false, { KWinScript, KWinEffects } },
        { D::Wlroots, "sway or another wlroots compositor", K::Inhibit, false, {} },
        { D::ToddlerSession, "the toddler session", K::Inhibit, false, {} },
        { D::OtherWayland, "a Wayland compositor", K::Inhibit, false, {} },
    };
    return table;
}

const TDesktopRow& RowOf(TDesktop Desktop)
{
    const auto& table = DesktopTable();
    const auto row = std::find_if(table.begin(), table.end(), [Desktop](const TDesktopRow& Row) { return Row.Desktop == Desktop; });
    return row != table.end() ? *row : table.front();
}

std::vector<TPartMaker> EveryPart()
{
    // Makers in order of first appearance, each once: ServerKeys, RestoreShortcuts, KWinScript,
    // KWinEffects with the table as it stands.
    std::vector<TPartMaker> parts;
    for (const TDesktopRow& row : DesktopTable())
        for (const TPartMaker part : row.Parts)
            if (std::find(parts.begin(), parts.end(), part) == parts.end())
                parts.push_back(part);
    return parts;
}

TDesktopSigns ReadDesktopSigns(const std::string& Platform)
{
    TDesktopSigns signs;
    signs.Platform = Platform;
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    signs.CurrentDesktop = desktop ? desktop : "";
    const char* session = std::getenv("TAPSY_SESSION");
    signs.ToddlerSession = session && std::strcmp(session, "wayland") == 0;
    signs.SwaySocket = Set("SWAYSOCK");
    // The bus matters only on Wayland, where the compositor is one of its services.
    if (Platform.starts_with("wayland")) {
        signs.GnomeShellOnBus = NameOnSessionBus("org.gnome.Shell");
        signs.KWinOnBus = NameOnSessionBus(KWinService);
    }
    return signs;
}

TDesktop DetectDesktop(const TDesktopSigns& Signs)
{
    // The checks run in order and the first match wins: the toddler session before any compositor,
    // GNOME before KWin, KWin before sway.
    if (Signs.Platform == "xcb")
        return TDesktop::X11;
    if (!Signs.Platform.starts_with("wayland"))
        return TDesktop::None;
    if (Signs.ToddlerSession)
        return TDesktop::ToddlerSession;
    bool gnome = Signs.GnomeShellOnBus;
    std::istringstream names(Signs.CurrentDesktop);
    // XDG_CURRENT_DESKTOP is split at colons, so "ubuntu:GNOME" counts as GNOME even without
    // org.gnome.Shell on the bus.
    for (std::string name; std::getline(names, name, ':');)
        gnome = gnome || strcasecmp(name.c_str(), "GNOME") == 0;
    if (gnome)
        return TDesktop::GnomeWayland;
    if (Signs.KWinOnBus)
        return TDesktop::KWinWayland;
    // Here the whole value is compared without splitting, so "sway:wlroots" counts only through
    // SWAYSOCK.
    if (Signs.SwaySocket || strcasecmp(Signs.CurrentDesktop.c_str(), "sway") == 0)
        return TDesktop::Wlroots;
    return TDesktop::OtherWayland;
}

TLockDown::TLockDown(TDesktop Desktop, TLockContext Context)
    : m_row(RowOf(Desktop))
    , m_context(std::move(Context))
{
}

void TLockDown::Take(const TSay& Say)
{
    // Parts still held from an earlier Take are given back first, so a second Take never stacks
    // them; then saved state of other desktops' parts is given back, then this row's parts are
    // taken in table order.
    GiveBack(Say);
    for (const TPartMaker make : EveryPart()) {
        if (std::find(m_row.Parts.begin(), m_row.Parts.end(), make) != m_row.Parts.end())
            continue;
        // A run on another desktop (a Wayland run before this X11 one, say) that could not end well.
        const std::unique_ptr<TLockPart> left = make(m_context);
        if (left->GiveBackSaved())
            Say(left->Message);
    }
    for (const TPartMaker make : m_row.Parts) {
        std::unique_ptr<TLockPart> part = make(m_context);
        // Every part is kept and its message said whether or not it took anything; GiveBack later
        // skips those not Taken.
        part->Take();
        Say(part->Message);
        m_parts.push_back(std::move(part));
    }
}

void TLockDown::GiveBack(const TSay& Say)
{
    // Given back in reverse order of taking: on KWin the effects are loaded again before the
    // script is unloaded.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
        if (!(*part)->Taken())
            continue;
        (*part)->GiveBack();
        Say((*part)->Message);
    }
    // The parts are destroyed here, so AnyTaken is false afterwards and a later GiveBack does
    // nothing.
    m_parts.clear();
}

bool TLockDown::AnyTaken() const
{
    return std::any_of(m_parts.begin(), m_parts.end(), [](const auto& Part) { return Part->Taken(); });
}

std::vector<std::string> GiveBackEverySaved(const TLockContext& Context, const TSay& Say)
{
    std::vector<std::string> given;
    // Every maker of every row, once; the guardian keeps its state file when any name comes back.
    for (const TPartMaker make : EveryPart()) {
        const std::unique_ptr<TLockPart> part = make(Context);
        if (!part->GiveBackSaved())
            continue;
        Say(part->Message);
        given.push_back(part->Name());
    }
    return given;
}
