// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/kwinscript.h"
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

TKWinScript::TKWinScript(pid_t GamePid)
    : TLockPart(TStateFile("kwin", ".js"))
    , m_gamePid(GamePid)
{
}

bool TKWinScript::Capture(std::string& State)
{
    std::string why;
    // One of our name without its file (removed with the runtime folder) would block the load.
    if (UnloadByName(why))
        Message = "A KWin script of an earlier run was still loaded; it is gone. ";
    else
        Message.clear();
    State = KeepInFrontScript(m_gamePid);
    return true;
}

bool TKWinScript::Change(const std::string&)
{
    const std::string earlier = Message;
    std::string why;
    // KWin reads the script from the state file, which Take has written.
    GVariant* reply = CallScripting(
        "loadScript", g_variant_new("(ss)", StateFile().Path().c_str(), PluginName), "(i)", why);
    gint32 id = -1;
    if (reply) {
        g_variant_get(reply, "(i)", &id);
        g_variant_unref(reply);
        if (id < 0)
            why = "KWin refused to load it";
    }
    if (id >= 0) {
        if (GVariant* started = CallScripting("start", nullptr, nullptr, why)) {
            g_variant_unref(started);
            Message = earlier + "KWin keeps the game window active and above other windows while it runs (KWin script "
                + PluginName + ").";
            return true;
        }
    }
    Message = earlier + "KWin cannot keep the game in front (" + why
        + "): a window that opens later takes the focus from the game.";
    return false;
}

TLockPart::TGiveBack TKWinScript::Restore(const std::string&, bool Saved)
{
    std::string why;
    const bool unloaded = UnloadByName(why);
    if (unloaded)
        Message = std::string("KWin's script ") + PluginName + " is unloaded"
            + (Saved ? " (a run that could not end well had left it)" : "")
            + ": KWin lets other windows take the focus again.";
    else
        Message = std::string("KWin's script ") + PluginName + (Saved ? " of an earlier run" : "")
            + " was not loaded any more" + (why.empty() ? "." : " (" + why + ").");
    // A KWin that is gone or does not know the script has nothing left to unload.
    return unloaded ? TGiveBack::Done : TGiveBack::Gone;
}
