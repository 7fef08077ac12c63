// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "hook/restoreshortcuts.h"

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <cstring>

namespace {

// Schema and Key name the only GSettings value this part reads, empties and puts back; every
// message below names Key so the trace shows which binding was touched.
constexpr char Schema[] = "org.gnome.mutter.wayland.keybindings";
constexpr char Key[] = "restore-shortcuts";

// The settings of the schema, or null (with Why) when this system has no such key to change.
GSettings* OpenSettings(std::string& Why)
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // The lookup with TRUE also searches the parent sources, so a schema installed anywhere on the
    // search path is found; no schema source at all ends in the same "no key binding" answer.
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (!schema || !g_settings_schema_has_key(schema, Key)) {
        if (schema)
            g_settings_schema_unref(schema);
        Why = std::string("No GNOME key binding ") + Key + " here (schema " + Schema + ").";
        return nullptr;
    }
    // Without dconf, GIO keeps values in memory only: emptying there would change nothing.
    GSettingsBackend* backend = g_settings_backend_get_default();
    // The default backend comes with a reference of its own, dropped at once; only its type name
    // is kept, to tell the in-memory backend apart from one that stores values.
    const bool volatileBackend = std::strcmp(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend") == 0;
    g_object_unref(backend);
    if (volatileBackend) {
        g_settings_schema_unref(schema);
        Why = std::string("GNOME's settings are not kept here (no dconf): ") + Key + " is left alone.";
        return nullptr;
    }
    // The settings object keeps its own hold on the schema, so the lookup's reference can go; the
    // caller owns the returned settings and must unref them.
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    g_settings_schema_unref(schema);
    return settings;
}

std::string Printed(GVariant* Value)
{
    // Printing with type annotation keeps an empty list readable as a string array: it prints as
    // @as [], which g_variant_parse in Restore reads back with the expected type.
    gchar* text = g_variant_print(Value, TRUE);
    std::string printed = text;
    g_free(text);
    return printed;
}

// Used only on values of the key, a list of strings, where no children means no binding at all.
bool IsEmptyList(GVariant* Value) { return g_variant_n_children(Value) == 0; }

bool IsEmptyNow(GSettings* Settings)
{
    GVariant* value = g_settings_get_value(Settings, Key);
    const bool empty = IsEmptyList(value);
    g_variant_unref(value);
    return empty;
}

// Capture ends State with a newline; when there is none, find gives npos and substr keeps the
// whole text, so a state file without the newline still reads.
std::string FirstLine(const std::string& Text) { return Text.substr(0, Text.find('\n')); }

} // namespace

TRestoreShortcutsKey::TRestoreShortcutsKey()
    : TLockPart(TStateFile("restoreshortcuts"))
{
}

// State is the printed list and a newline, such as "@as []\n" when the key was already empty; the
// settings are opened and dropped here, so no GSettings object lives between calls.
bool TRestoreShortcutsKey::Capture(std::string& State)
{
    GSettings* settings = OpenSettings(Message);
    if (!settings)
        return false;
    GVariant* before = g_settings_get_value(settings, Key);
    State = Printed(before) + "\n";
    g_variant_unref(before);
    g_object_unref(settings);
    return true;
}

bool TRestoreShortcutsKey::Change(const std::string& State)
{
    // The printed value is only used in the messages; Change always writes an empty list, whatever
    // State held.
    const std::string text = FirstLine(State);
    GSettings* settings = OpenSettings(Message);
    if (!settings)
        return false;
    // A null array sets the key to an empty list; false means the key cannot be written here, and
    // nothing has changed.
    if (!g_settings_set_strv(settings, Key, nullptr)) {
        g_object_unref(settings);
        Message = std::string("GNOME's ") + Key + " (" + text + ") is not writable: it stays on.";
        return false;
    }
    // The sync pushes the pending write to the backend before it is read back.
    g_settings_sync();
    // dconf takes a write at once and may fail it later (no session bus to reach its service):
    // what is read back after the sync is what was kept.
    const bool emptied = IsEmptyNow(settings);
    g_object_unref(settings);
    if (!emptied) {
        Message = std::string("GNOME's ") + Key + " (" + text + ") could not be emptied (its settings were not kept): it stays on.";
        return false;
    }
    Message = std::string("GNOME's ") + Key + " (" + text + ", which turns the shortcuts on again) is empty while the game runs.";
    return true;
}

// Gone, not Failed, when the key or a lasting backend is missing: no later try would find anything
// else, so the caller removes the state file.
TLockPart::TGiveBack TRestoreShortcutsKey::Restore(const std::string& State, bool Saved)
{
    const std::string text = FirstLine(State);
    std::string why;
    GSettings* settings = OpenSettings(why);
    if (!settings) {
        Message = why;
        return TGiveBack::Gone;
    }
    GError* error = nullptr;
    // The first line of the file must parse as a string array, as in @as [] or a bracketed list of
    // quoted strings; anything else cannot be read by any later try either.
    GVariant* value = g_variant_parse(G_VARIANT_TYPE_STRING_ARRAY, text.c_str(), nullptr, nullptr, &error);
    if (!value) {
        // Nothing a later try could read either.
        Message = std::string("The saved value of ") + Key + " cannot be read (" + error->message + ").";
        g_error_free(error);
        g_object_unref(settings);
        return TGiveBack::Gone;
    }
    // Sinking the floating reference makes value owned here, so the unref at the end balances it
    // whether or not set_value was called.
    g_variant_ref_sink(value);
    GVariant* now = g_settings_get_value(settings, Key);
    TGiveBack result = TGiveBack::Done;
    // Only an empty value is taken as the lock's own; any other value counts as someone's later
    // choice, it is kept, and the result is still Done, so the file goes too.
    if (!IsEmptyList(now)) {
        Message = std::string("GNOME's ") + Key + " is " + Printed(now) + (Saved ? "" : ", changed meanwhile") + "; it is left so.";
    } else if (g_settings_set_value(settings, Key, value)) {
        g_settings_sync();
        Message = std::string("GNOME's ") + Key + " is back: " + text + "."
            + (Saved ? " (A run that could not end well had left it empty.)" : "");
    } else {
        // Failed keeps the state file, so that the guardian or the next run tries again.
        Message = std::string("GNOME's ") + Key + " could not be put back to " + text + " (not writable).";
        result = TGiveBack::Failed;
    }
    g_variant_unref(now);
    g_variant_unref(value);
    g_object_unref(settings);
    return result;
}
