// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/kwineffects.h"
#include "hook/kwinscript.h"
#include "hook/runtimefile.h"
#include "hook/sessionbus.h"

#include <fstream>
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
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(Bus, KWinService, EffectsPath, EffectsInterface,
        Method, g_variant_new("(s)", Name.c_str()), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
        CallTimeoutMs, nullptr, &error);
    if (!reply) {
        Why = std::string("KWin's ") + Method + " failed: " + error->message;
        g_error_free(error);
        return false;
    }
    gboolean answer = TRUE; // unloadEffect answers nothing
    if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)")))
        g_variant_get(reply, "(b)", &answer);
    g_variant_unref(reply);
    return answer;
}

std::string Joined(const std::vector<std::string>& Names)
{
    std::string text;
    for (const std::string& name : Names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Loads Names again; what it says of them.
std::string LoadAgain(const std::vector<std::string>& Names)
{
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus)
        return "KWin's effects " + Joined(Names) + " cannot be loaded again (" + why + ").";
    std::vector<std::string> failed;
    for (const std::string& name : Names) {
        if (!CallEffects(bus, "isEffectLoaded", name, why)
            && !CallEffects(bus, "loadEffect", name, why))
            failed.push_back(name);
    }
    g_object_unref(bus);
    if (failed.empty())
        return "KWin's effects " + Joined(Names) + " are loaded again.";
    return "KWin's effects " + Joined(failed) + " could not be loaded again"
        + (why.empty() ? "." : " (" + why + ").");
}

} // namespace

const std::vector<std::string>& TKWinEffects::ScreenEffects()
{
    static const std::vector<std::string> names { "overview", "windowview", "presentwindows",
        "desktopgrid", "cube" };
    return names;
}

std::string TKWinEffects::StateFile() { return RuntimeStateFile("kwineffects"); }

bool TKWinEffects::Unload()
{
    Restore();
    std::string earlier;
    if (RestoreFromStateFile())
        earlier = Message + " ";
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus) {
        Message = earlier + "KWin's effects that take over the screen stay on (" + why + ").";
        return false;
    }
    std::vector<std::string> loaded;
    for (const std::string& name : ScreenEffects())
        if (CallEffects(bus, "isEffectLoaded", name, why))
            loaded.push_back(name);
    if (loaded.empty()) {
        g_object_unref(bus);
        Message = earlier + "None of KWin's effects that take over the screen is loaded.";
        return false;
    }
    // Saved before the change, so that no moment has them gone without a way back.
    std::string text;
    for (const std::string& name : loaded)
        text += name + "\n";
    const bool stored = WriteStateFile(StateFile(), text);
    for (const std::string& name : loaded) {
        why.clear();
        CallEffects(bus, "unloadEffect", name, why);
        if (!why.empty())
            break;
        m_unloaded.push_back(name);
    }
    g_object_unref(bus);
    if (m_unloaded.empty()) {
        std::remove(StateFile().c_str());
        Message = earlier + "KWin's effects that take over the screen stay on (" + why + ").";
        return false;
    }
    Message = earlier + "KWin's effects " + Joined(m_unloaded)
        + " are unloaded while the game runs."
        + (stored ? "" : " (Their names could not be saved in " + StateFile() + ".)");
    return true;
}

void TKWinEffects::Restore()
{
    if (m_unloaded.empty())
        return;
    Message = LoadAgain(m_unloaded);
    m_unloaded.clear();
    std::remove(StateFile().c_str());
}

bool TKWinEffects::RestoreFromStateFile()
{
    const std::string path = StateFile();
    std::ifstream in(path);
    if (!in) {
        Message = "No KWin effects of an earlier run are left unloaded.";
        return false;
    }
    std::vector<std::string> names;
    for (std::string name; std::getline(in, name);)
        if (!name.empty())
            names.push_back(name);
    in.close();
    std::remove(path.c_str());
    Message = LoadAgain(names) + " (A run that could not end well had unloaded them.)";
    return true;
}
