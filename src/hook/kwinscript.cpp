// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/kwinscript.h"
#include "hook/runtimefile.h"
#include "hook/sessionbus.h"

#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char ScriptingPath[] = "/Scripting";
constexpr char ScriptingInterface[] = "org.kde.kwin.Scripting";
// KWin answers at once; a compositor that does not must not stall the game's start.
constexpr int CallTimeoutMs = 3000;

// Calls Method of KWin's scripting interface; the reply, or null (with Why).
GVariant* CallScripting(
    const char* Method, GVariant* Arguments, const char* ReplyType, std::string& Why)
{
    GDBusConnection* bus = SessionBus(Why);
    if (!bus) {
        if (Arguments)
            g_variant_unref(g_variant_ref_sink(Arguments));
        return nullptr;
    }
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(bus, KWinService, ScriptingPath,
        ScriptingInterface, Method, Arguments, ReplyType ? G_VARIANT_TYPE(ReplyType) : nullptr,
        G_DBUS_CALL_FLAGS_NO_AUTO_START, CallTimeoutMs, nullptr, &error);
    if (!reply) {
        Why = std::string("KWin's ") + Method + " failed: " + error->message;
        g_error_free(error);
    }
    g_object_unref(bus);
    return reply;
}

// Asks KWin to unload the script of our name. True when one was loaded.
bool UnloadByName(std::string& Why)
{
    GVariant* reply
        = CallScripting("unloadScript", g_variant_new("(s)", TKWinScript::PluginName), "(b)", Why);
    if (!reply)
        return false;
    gboolean unloaded = FALSE;
    g_variant_get(reply, "(b)", &unloaded);
    g_variant_unref(reply);
    return unloaded;
}

} // namespace

bool TKWinScript::KWinOnSessionBus()
{
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus)
        return false;
    GVariant* reply
        = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", KWinService),
            G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, CallTimeoutMs, nullptr, nullptr);
    g_object_unref(bus);
    if (!reply)
        return false;
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

std::string TKWinScript::KeepInFrontScript(pid_t GamePid)
{
    // Written for KWin 5.27's scripting interface (workspace.activeClient, clientActivated,
    // clientList, QTimer); KWin 6 says "window" where KWin 5 says "client", so both names are
    // tried, but only 5.27 is tested. The game's window is its full-screen one that is not a
    // cover of a further monitor (titled "Tapsy screen cover"); while it is not known yet, any
    // normal window of the game stands for it. A window of the game itself that becomes active is
    // left active (a cover hands its keys to the game). The game is on every virtual desktop, so
    // that a desktop switch by key or gesture still shows it.
    return "// Tapsy: keeps the game (process " + std::to_string(GamePid)
        + ") active and above other windows while it runs.\n"
          "const gamePid = "
        + std::to_string(GamePid) + ";\n"
        + R"js(const kwin5 = typeof workspace.clientList === "function";
const allWindows = () => kwin5 ? workspace.clientList() : workspace.windowList();
const activeWindow = () => kwin5 ? workspace.activeClient : workspace.activeWindow;
function activate(window) {
    if (kwin5)
        workspace.activeClient = window;
    else
        workspace.activeWindow = window;
}
let game = null;
function isOfGame(window) { return !!window && window.pid === gamePid; }
function gameWindow() {
    if (game !== null)
        return game;
    const windows = allWindows().filter(w => isOfGame(w) && w.normalWindow && !w.caption.startsWith("Tapsy screen cover"));
    game = windows.find(w => w.fullScreen) || null;
    return game || windows[0] || null;
}
function keepInFront() {
    const window = gameWindow();
    if (window === null)
        return;
    // Activating also un-minimises it; the game itself takes full screen back.
    window.keepAbove = true;
    window.onAllDesktops = true;
    if (!isOfGame(activeWindow()))
        activate(window);
}
// Never from inside KWin's own activation: a window activated there is marked active without
// KWin taking it as its active window, and cannot be activated again.
const soon = new QTimer();
soon.singleShot = true;
soon.interval = 0;
soon.timeout.connect(keepInFront);
const keepInFrontSoon = () => soon.start();
(kwin5 ? workspace.clientActivated : workspace.windowActivated).connect(keepInFrontSoon);
(kwin5 ? workspace.clientAdded : workspace.windowAdded).connect(keepInFrontSoon);
(kwin5 ? workspace.clientRemoved : workspace.windowRemoved).connect(w => { if (w === game) game = null; });
keepInFront();
)js";
}

std::string TKWinScript::ScriptFile() { return RuntimeStateFile("kwin", ".js"); }

bool TKWinScript::Load(pid_t GamePid)
{
    Unload();
    std::string earlier;
    if (UnloadFromStateFile())
        earlier = Message + " ";
    std::string why;
    // One of our name without its file (removed with the runtime folder) would block the load.
    if (UnloadByName(why))
        earlier += "A KWin script of an earlier run was still loaded; it is gone. ";
    const std::string path = ScriptFile();
    if (!WriteStateFile(path, KeepInFrontScript(GamePid))) {
        Message = earlier + "KWin cannot keep the game in front: its script cannot be written to "
            + path + ".";
        return false;
    }
    GVariant* reply
        = CallScripting("loadScript", g_variant_new("(ss)", path.c_str(), PluginName), "(i)", why);
    gint32 id = -1;
    if (reply) {
        g_variant_get(reply, "(i)", &id);
        g_variant_unref(reply);
        if (id < 0)
            why = "KWin refused to load it";
    }
    if (id < 0) {
        std::remove(path.c_str());
        Message = earlier + "KWin cannot keep the game in front (" + why
            + "): a window that opens later takes the focus from the game.";
        return false;
    }
    // From here the file says the script is loaded, even if starting it fails.
    m_loaded = true;
    if (GVariant* started = CallScripting("start", nullptr, nullptr, why)) {
        g_variant_unref(started);
        Message = earlier
            + "KWin keeps the game window active and above other windows while it runs (KWin "
              "script "
            + PluginName + ").";
        return true;
    }
    Unload();
    Message = earlier + "KWin cannot keep the game in front (" + why
        + "): a window that opens later takes the focus from the game.";
    return false;
}

void TKWinScript::Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    std::string why;
    const bool unloaded = UnloadByName(why);
    std::remove(ScriptFile().c_str());
    Message = unloaded ? std::string("KWin's script ") + PluginName
            + " is unloaded: KWin lets other windows take the focus again."
                       : std::string("KWin's script ") + PluginName + " was not loaded any more"
            + (why.empty() ? "." : " (" + why + ").");
}

bool TKWinScript::UnloadFromStateFile()
{
    const std::string path = ScriptFile();
    if (access(path.c_str(), F_OK) != 0) {
        Message = "No KWin script of an earlier run is left.";
        return false;
    }
    std::string why;
    const bool unloaded = UnloadByName(why);
    std::remove(path.c_str());
    if (unloaded)
        Message = std::string("KWin's script ") + PluginName
            + " is unloaded (a run that could not end well had left it): KWin lets other windows "
              "take the focus again.";
    else
        Message = std::string("KWin's script ") + PluginName
            + " of an earlier run was not loaded any more"
            + (why.empty() ? "." : " (" + why + ").");
    return true;
}
