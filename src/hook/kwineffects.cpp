// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/kwineffects.h"
#include "hook/kwinscript.h"
#include "hook/sessionbus.h"

#include <sstream>

namespace {

constexpr char EffectsPath[] = "/Effects";
constexpr char EffectsInterface[] = "org.kde.kwin.Effects";
// KWin answers at once; a compositor that does not must not stall the game's start.
constexpr int CallTimeoutMs = 3000;

// Calls Method(Name) of KWin's effects interface; its boolean answer, or false (with Why).
bool CallEffects(
    GDBusConnection* Bus, const char* Method, const std::string& Name, std::string& Why)
{
    // NO_AUTO_START keeps the call from starting KWin when it is not on the bus: the call fails
    // instead, as it does after CallTimeoutMs without an answer.
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(Bus, KWinService, EffectsPath, EffectsInterface,
        Method, g_variant_new("(s)", Name.c_str()), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
        CallTimeoutMs, nullptr, &error);
    // GLib sets error whenever it returns no reply; its text goes into Why and the error is freed
    // here.
    if (!reply) {
        Why = std::string("KWin's ") + Method + " failed: " + error->message;
        g_error_free(error);
        return false;
    }
    // A reply of any other type, such as an empty one, counts as true, so a call that returns
    // without an error succeeds.
    gboolean answer = TRUE; // unloadEffect answers nothing
    if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)")))
        g_variant_get(reply, "(b)", &answer);
    g_variant_unref(reply);
    // False means either a failed call or KWin's own no; a no leaves Why as it was, so callers
    // that must tell them apart clear Why first, as Change and Restore do.
    return answer;
}

std::string Joined(const std::vector<std::string>& Names)
{
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::vector<std::string> NamesOf(const std::string& State)
{
    std::vector<std::string> names;
    std::istringstream in(State);
    // The state holds one name per line as Capture writes it; the empty piece after the last
    // newline is skipped, so "overview\ncube\n" gives two names.
    for (std::string name; std::getline(in, name);)
        if (!name.empty())
            names.push_back(name);
    return names;
}

} // namespace

const std::vector<std::string>& TKWinEffects::ScreenEffects()
{
    static const std::vector<std::string> names { "overview", "windowview", "presentwindows",
        "desktopgrid", "cube" };
    return names;
}

TKWinEffects::TKWinEffects()
    : TLockPart(TStateFile("kwineffects"))
{
}

bool TKWinEffects::Capture(std::string& State)
{
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus) {
        Message = "KWin's effects that take over the screen stay on (" + why + ").";
        return false;
    }
    State.clear();
    // A failed isEffectLoaded counts as not loaded, so an effect KWin cannot be asked about is
    // never written to the state.
    for (const std::string& name : ScreenEffects())
        if (CallEffects(bus, "isEffectLoaded", name, why))
            State += name + "\n";
    g_object_unref(bus);
    if (State.empty())
        Message = "None of KWin's effects that take over the screen is loaded.";
    return !State.empty();
}

bool TKWinEffects::Change(const std::string& State)
{
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus) {
        Message = "KWin's effects that take over the screen stay on (" + why + ").";
        return false;
    }
    std::vector<std::string> unloaded;
    // Stops at the first failed call: with overview and cube in the state, overview unloaded and
    // cube failing, only overview is reported, cube stays loaded, and Change still returns true.
    for (const std::string& name : NamesOf(State)) {
        why.clear();
        CallEffects(bus, "unloadEffect", name, why);
        if (!why.empty())
            break;
        unloaded.push_back(name);
    }
    g_object_unref(bus);
    if (unloaded.empty()) {
        Message = "KWin's effects that take over the screen stay on (" + why + ").";
        return false;
    }
    Message = "KWin's effects " + Joined(unloaded) + " are unloaded while the game runs.";
    return true;
}

TLockPart::TGiveBack TKWinEffects::Restore(const std::string& State, bool Saved)
{
    const std::vector<std::string> names = NamesOf(State);
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus) {
        Message = "KWin's effects " + Joined(names) + " cannot be loaded again (" + why + ").";
        return TGiveBack::Gone;
    }
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        why.clear();
        // Asking first skips names that are still loaded, as those after a stopped Change are; a
        // name fails only when it is neither loaded nor loads.
        if (!CallEffects(bus, "isEffectLoaded", name, why) && !CallEffects(bus, "loadEffect", name, why))
            failed.push_back(name);
    }
    g_object_unref(bus);
    const std::string after = Saved ? " (A run that could not end well had unloaded them.)" : "";
    if (failed.empty()) {
        Message = "KWin's effects " + Joined(names) + " are loaded again." + after;
        return TGiveBack::Done;
    }
    Message = "KWin's effects " + Joined(failed) + " could not be loaded again" + (why.empty() ? "." : " (" + why + ").") + after;
    // A KWin that is gone took its effects with it; its next start loads them from its own settings.
    return TGiveBack::Gone;
}
