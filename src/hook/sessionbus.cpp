// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/sessionbus.h"

#include <cstdlib>
#include <sys/stat.h>

// g_bus_get_sync is tried only when there is an address in the environment or something at
// <runtime folder>/bus, so a system without either fails at once; the caller owns the returned
// connection.
GDBusConnection* SessionBus(std::string& Why)
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat socket { };
    const bool runtimeBus
        = runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &socket) == 0;
    if (!(address && *address) && !runtimeBus) {
        Why = "no session bus";
        return nullptr;
    }
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        Why = std::string("no session bus (") + error->message + ")";
        g_error_free(error);
    }
    return bus;
}

bool NameOnSessionBus(const char* Name)
{
    std::string why;
    GDBusConnection* bus = SessionBus(why);
    if (!bus)
        return false;
    // A bus that does not answer at once must not stall the game's start.
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", Name), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
    g_object_unref(bus);
    if (!reply)
        return false;
    gboolean owned = FALSE;
    // The reply's single boolean is true when some connection owns Name.
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}
