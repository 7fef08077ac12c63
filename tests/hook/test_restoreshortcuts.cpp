// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// GNOME's restore-shortcuts binding emptied and put back in process, against GIO with mutter's
// schema and the settings backend the run names (GIO picks one backend per process, so ctest
// runs this twice): a keyfile of the test's own, which keeps what is written, and dconf without
// a session bus, which takes a write and then drops it. The second must be said as a failure.
#include "hook/restoreshortcuts.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr char Schema[] = "org.gnome.mutter.wayland.keybindings";

bool HaveSchema()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, Schema, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

std::string Binding()
{
    GSettings* settings = g_settings_new(Schema);
    GVariant* value = g_settings_get_value(settings, "restore-shortcuts");
    gchar* text = g_variant_print(value, TRUE);
    std::string printed = text;
    g_free(text);
    g_variant_unref(value);
    g_object_unref(settings);
    return printed;
}

class RestoreShortcuts : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveSchema())
            GTEST_SKIP() << "mutter's schema is not installed (package mutter-common)";
        ASSERT_TRUE(m_dir.isValid());
        setenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit().constData(), 1);
    }
    bool StateFileExists() const { return TStateFile("restoreshortcuts").Exists(); }

    QTemporaryDir m_dir;
};

TEST_F(RestoreShortcuts, EmptiedWhileLockedAndPutBackOrSaidToFail)
{
    const std::string backend = std::getenv("GSETTINGS_BACKEND") ? std::getenv("GSETTINGS_BACKEND") : "";
    const std::string before = Binding();
    ASSERT_NE(before, "@as []") << "the schema's default binds a key";
    TRestoreShortcutsKey key;
    const bool disabled = key.Take();
    if (backend == "keyfile") {
        EXPECT_TRUE(disabled) << key.Message;
        EXPECT_TRUE(key.Taken());
        EXPECT_EQ(Binding(), "@as []");
        EXPECT_TRUE(StateFileExists()) << "the value from before is kept for the guardian";
        key.GiveBack();
        EXPECT_EQ(Binding(), before) << key.Message;
        EXPECT_FALSE(StateFileExists());
    } else {
        // dconf with no bus to reach its service: the write never lands.
        ASSERT_EQ(backend, "dconf") << "this test runs with GSETTINGS_BACKEND keyfile or dconf";
        EXPECT_FALSE(disabled) << key.Message;
        EXPECT_FALSE(key.Taken());
        EXPECT_NE(key.Message.find("could not be emptied"), std::string::npos) << key.Message;
        EXPECT_EQ(Binding(), before);
        EXPECT_FALSE(StateFileExists()) << "no state file for a change that did not happen";
    }
}

} // namespace
