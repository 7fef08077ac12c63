// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Every part of the lock-down through its whole life, in process and without any display or
// compositor, each against a stand-in for the service it changes: an X keyboard map in memory,
// GSettings with a keyfile of the test's own and mutter's schema, and a KWin of the test's own on
// a private session bus (GTestDBus). The same cases run for every part: taken and given back; a
// crash after saving and before changing; a crash after changing (the guardian gives back); a
// run after a crash; giving back when the service is gone. Then the desktop table: how the
// desktop is told, and what a lock-down and the guardian walk.
#include "hook/kwineffects.h"
#include "hook/kwinscript.h"
#include "hook/lockdesktop.h"
#include "hook/restoreshortcuts.h"
#include "hook/serverkeys.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace {

// --- The X keyboard map ---------------------------------------------------------------------

constexpr unsigned char SwitchScreen = 0x0d; // XkbSA_SwitchScreen
constexpr unsigned char SetMods = 0x01; // XkbSA_SetMods: an action the server must keep

// The keyboard map that TFakeKeyMap reads and edits, held by shared pointer so a test can still
// inspect Map, or set Gone or Refuse, after a part owns the key map. Gone makes Open and every
// edit fail with "no such display"; Refuse makes only TakeOut fail, and it is checked before Gone.
struct TFakeServer {
    // Entries are matched by Key, Index and Symbol; Bytes[0] holds the action type, and PutBack
    // reads a zero there as an action taken out.
    std::vector<TKeyAction> Map;
    bool Gone = false;
    bool Refuse = false; // refuses to take actions out

    // Renders the whole map through KeyActionsText, so a test can compare the map before and after
    // as one string.
    std::string Text() const { return KeyActionsText(Map); }
};

// A TKeyMap over a TFakeServer: the part under test calls Open, ServerActions, TakeOut and
// PutBack, and each call reads or writes the shared Map directly.
class TFakeKeyMap : public TKeyMap {
public:
    explicit TFakeKeyMap(std::shared_ptr<TFakeServer> Server)
        : m_server(std::move(Server))
    {
    }
    // Opens nothing; it fails, with the reason, only while the server is Gone.
    bool Open(std::string& Why) override
    {
        if (m_server->Gone)
            Why = "no such display";
        return !m_server->Gone;
    }
    // Offers only the SwitchScreen actions, so the SetMods entry is never handed to the part; this
    // is how a test sees that other actions stay as they are. It does not check Gone.
    std::vector<TKeyAction> ServerActions() override
    {
        std::vector<TKeyAction> found;
        for (const TKeyAction& action : m_server->Map)
            if (action.Bytes[0] == SwitchScreen)
                found.push_back(action);
        return found;
    }
    // A refusing server fails before Edit runs, so the map is left untouched; otherwise every
    // matching entry gets its Bytes cleared.
    bool TakeOut(const std::vector<TKeyAction>& Actions, std::string& Why) override
    {
        if (m_server->Refuse) {
            Why = "refused";
            return false;
        }
        return Edit(Actions, Why, [](const TKeyAction&, TKeyAction& Now) { Now.Bytes = {}; });
    }
    // Restores saved bytes only where the type byte is still zero, so an entry reloaded with a
    // live action meanwhile is not overwritten. An entry whose Symbol changed is not matched by
    // Edit at all. For example, key 68 with its Symbol changed to 0x61 keeps its cleared bytes.
    bool PutBack(const std::vector<TKeyAction>& Actions, std::string& Why) override
    {
        return Edit(Actions, Why, [](const TKeyAction& Saved, TKeyAction& Now) {
            if (Now.Bytes[0] == 0)
                Now.Bytes = Saved.Bytes;
        });
    }

private:
    // Fails while Gone; otherwise, for each saved action, it applies Apply to every map entry with
    // the same Key, Index and Symbol. Duplicate entries are all changed, and a saved action with
    // no match is skipped while the call still returns true.
    bool Edit(const std::vector<TKeyAction>& Actions, std::string& Why,
        const std::function<void(const TKeyAction&, TKeyAction&)>& Apply)
    {
        if (m_server->Gone) {
            Why = "no such display";
            return false;
        }
        for (const TKeyAction& saved : Actions)
            for (TKeyAction& now : m_server->Map)
                if (now.Key == saved.Key && now.Index == saved.Index && now.Symbol == saved.Symbol)
                    Apply(saved, now);
        return true;
    }

    std::shared_ptr<TFakeServer> m_server;
};

// --- KWin on a private session bus ----------------------------------------------------------

constexpr char KWinInterfaces[] = R"xml(<node>
  <interface name="org.kde.kwin.Scripting">
    <method name="loadScript"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="i" direction="out"/></method>
    <method name="unloadScript"><arg type="s" direction="in"/><arg type="b" direction="out"/></method>
    <method name="start"/>
  </interface>
  <interface name="org.kde.kwin.Effects">
    <method name="isEffectLoaded"><arg type="s" direction="in"/><arg type="b" direction="out"/></method>
    <method name="loadEffect"><arg type="s" direction="in"/><arg type="b" direction="out"/></method>
    <method name="unloadEffect"><arg type="s" direction="in"/></method>
  </interface>
</node>)xml";

// Serves KWin's scripting and effects interfaces from a thread of its own, so that the parts'
// blocking calls from the test's thread are answered.
class TFakeKWin {
public:
    // The server thread makes its private context the thread default before Connect, so the
    // connection's method calls are dispatched on that thread's loop. The constructor blocks until
    // Connect sets m_connected. Because RequestName is a sync call inside Connect, the name is
    // owned before any part calls KWin.
    TFakeKWin()
    {
        m_context = g_main_context_new();
        m_loop = g_main_loop_new(m_context, FALSE);
        m_thread = std::thread([this] {
            g_main_context_push_thread_default(m_context);
            Connect();
            g_main_loop_run(m_loop);
            g_main_context_pop_thread_default(m_context);
        });
        // Connect sets m_connected on failure too, so this wait ends even without a bus; the
        // failure is recorded by ADD_FAILURE.
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return m_connected; });
    }
    ~TFakeKWin()
    {
        // From inside the loop: a quit before the loop runs would be forgotten.
        GSource* quit = g_idle_source_new();
        g_source_set_callback(
            quit, [](gpointer Loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(Loop));
                return gboolean(G_SOURCE_REMOVE);
            },
            m_loop, nullptr);
        g_source_attach(quit, m_context);
        g_source_unref(quit);
        // Joined before the bus and node are freed, so no method call is still being handled when
        // they go.
        m_thread.join();
        if (m_bus) {
            g_dbus_connection_close_sync(m_bus, nullptr, nullptr);
            g_object_unref(m_bus);
        }
        g_dbus_node_info_unref(m_node);
        g_main_loop_unref(m_loop);
        g_main_context_unref(m_context);
    }
    TFakeKWin(const TFakeKWin&) = delete;
    TFakeKWin& operator=(const TFakeKWin&) = delete;

    // The name goes from the bus: every call to KWin fails as with a KWin that ended.
    void Leave()
    {
        GVariant* reply = g_dbus_connection_call_sync(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus", "ReleaseName", g_variant_new("(s)", KWinService), nullptr,
            G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
        if (reply)
            g_variant_unref(reply);
    }

    // The scripts loaded and started ("name:text" each), and the effects loaded.
    std::string Scripts()
    {
        std::lock_guard lock(m_mutex);
        std::string text;
        for (const auto& [name, script] : m_scripts)
            text += name + ":" + (script.Started ? "started" : "loaded") + ";";
        return text;
    }
    std::string ScriptText(const std::string& Name)
    {
        std::lock_guard lock(m_mutex);
        // count is checked before operator[], so an unknown name returns "" without adding an
        // empty entry.
        return m_scripts.count(Name) ? m_scripts[Name].Text : "";
    }
    std::set<std::string> Effects()
    {
        std::lock_guard lock(m_mutex);
        // Returns a copy taken under the lock, never the live set.
        return m_effects;
    }
    // Replaces the whole set of effects KWin reports as loaded.
    void SetEffects(std::set<std::string> Effects)
    {
        std::lock_guard lock(m_mutex);
        m_effects = std::move(Effects);
    }

private:
    // Text is the script file's content, read when loadScript ran; Started is set by start.
    struct TScript {
        std::string Text;
        bool Started = false;
    };

    // Runs on the server thread and opens a connection of its own to the bus in
    // DBUS_SESSION_BUS_ADDRESS, which the fixture's GTestDBus has set. Both objects are registered
    // before the name is requested, so no call can reach an unregistered path.
    void Connect()
    {
        GError* error = nullptr;
        const gchar* address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
        m_bus = g_dbus_connection_new_for_address_sync(address,
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        if (m_bus) {
            m_node = g_dbus_node_info_new_for_xml(KWinInterfaces, nullptr);
            // Only method calls are handled; the table gives no property getter or setter.
            static const GDBusInterfaceVTable table { &TFakeKWin::Call, nullptr, nullptr, {} };
            // interfaces[0] is Scripting and interfaces[1] is Effects, by their order in
            // KWinInterfaces.
            g_dbus_connection_register_object(m_bus, "/Scripting", m_node->interfaces[0], &table, this, nullptr, nullptr);
            g_dbus_connection_register_object(m_bus, "/Effects", m_node->interfaces[1], &table, this, nullptr, nullptr);
            GVariant* reply = g_dbus_connection_call_sync(m_bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus", "RequestName", g_variant_new("(su)", KWinService, 4u), nullptr,
                G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
            if (reply)
                g_variant_unref(reply);
        } else {
            // Records the failure but still falls through to set m_connected, so the constructor
            // returns and the test fails instead of hanging.
            ADD_FAILURE() << "no private bus: " << error->message;
            g_error_free(error);
        }
        std::lock_guard lock(m_mutex);
        m_connected = true;
        m_ready.notify_all();
    }

    // Serves every method of both objects while holding m_mutex. It dispatches on the method name
    // alone, ignoring path and interface, so any name not matched earlier is treated as
    // unloadEffect.
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* Method,
        GVariant* Arguments, GDBusMethodInvocation* Invocation, gpointer Self)
    {
        auto* kwin = static_cast<TFakeKWin*>(Self);
        std::lock_guard lock(kwin->m_mutex);
        const std::string method = Method;
        // The file at path is read now, at load time. The call returns -1 when the file cannot be
        // opened or a script of that name is already loaded. Because of that duplicate rule, a
        // part must unload a leftover of its own name before loading again.
        if (method == "loadScript") {
            const gchar* path = nullptr;
            const gchar* name = nullptr;
            g_variant_get(Arguments, "(&s&s)", &path, &name);
            std::ifstream in(path);
            std::stringstream text;
            text << in.rdbuf();
            // A file that opens but is empty still loads, with empty Text.
            if (!in || kwin->m_scripts.count(name)) {
                g_dbus_method_invocation_return_value(Invocation, g_variant_new("(i)", -1));
                return;
            }
            kwin->m_scripts[name] = { text.str(), false };
            g_dbus_method_invocation_return_value(Invocation, g_variant_new("(i)", 7));
        } else if (method == "unloadScript") {
            const gchar* name = nullptr;
            g_variant_get(Arguments, "(&s)", &name);
            const bool had = kwin->m_scripts.erase(name) > 0;
            g_dbus_method_invocation_return_value(Invocation, g_variant_new("(b)", had));
        } else if (method == "start") {
            for (auto& [name, script] : kwin->m_scripts)
                script.Started = true;
            g_dbus_method_invocation_return_value(Invocation, nullptr);
        } else {
            // Each remaining method takes a single string argument.
            const gchar* name = nullptr;
            g_variant_get(Arguments, "(&s)", &name);
            if (method == "isEffectLoaded") {
                g_dbus_method_invocation_return_value(Invocation, g_variant_new("(b)", kwin->m_effects.count(name) > 0));
            } else if (method == "loadEffect") {
                // Always succeeds, and a name already present stays a single entry.
                kwin->m_effects.insert(name);
                g_dbus_method_invocation_return_value(Invocation, g_variant_new("(b)", TRUE));
            } else {
                kwin->m_effects.erase(name);
                g_dbus_method_invocation_return_value(Invocation, nullptr);
            }
        }
    }

    GMainContext* m_context = nullptr;
    GMainLoop* m_loop = nullptr;
    GDBusConnection* m_bus = nullptr;
    GDBusNodeInfo* m_node = nullptr;
    std::thread m_thread;
    // Guards m_scripts, m_effects and m_connected. It also orders m_bus, which is written on the
    // server thread before m_connected, ahead of Leave reading it on the test thread.
    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_connected = false;
    std::map<std::string, TScript> m_scripts;
    std::set<std::string> m_effects;
};

// --- GNOME's settings -----------------------------------------------------------------------

constexpr char MutterSchema[] = "org.gnome.mutter.wayland.keybindings";

// Looks the schema up recursively in the default source, and returns false when there is no source
// or no such schema. Callers skip instead of letting g_settings_new abort on an unknown schema.
bool HaveMutterSchema()
{
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, MutterSchema, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

// Prints the value with its type annotation, so an empty binding reads "@as []" and compares as a
// plain string.
std::string Binding()
{
    GSettings* settings = g_settings_new(MutterSchema);
    GVariant* value = g_settings_get_value(settings, "restore-shortcuts");
    gchar* text = g_variant_print(value, TRUE);
    std::string printed = text;
    g_free(text);
    g_variant_unref(value);
    g_object_unref(settings);
    return printed;
}

// Parses Text as a string array; set_value takes the parsed value's floating reference.
// g_settings_sync flushes the write before a part reads the binding.
void SetBinding(const char* Text)
{
    GSettings* settings = g_settings_new(MutterSchema);
    g_settings_set_value(settings, "restore-shortcuts", g_variant_parse(G_VARIANT_TYPE_STRING_ARRAY, Text, nullptr, nullptr, nullptr));
    g_settings_sync();
    g_object_unref(settings);
}

// --- The fixture ----------------------------------------------------------------------------

// Each test has a runtime folder, a settings folder and a session bus of its own.
class LockPartTest : public testing::Test {
protected:
    // The order matters. The settings environment is set before any GSettings use, and the private
    // bus comes up before TFakeKWin, whose thread reads DBUS_SESSION_BUS_ADDRESS from it.
    // Unsetting DISPLAY means no real X server is reached.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // GIO reads its settings folder once per process: one for all tests that run in it.
        static QTemporaryDir settings;
        setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        unsetenv("DISPLAY");
        m_bus = g_test_dbus_new(G_TEST_DBUS_NONE);
        g_test_dbus_up(m_bus);
        // After the bus: bringing it up unsets XDG_RUNTIME_DIR, and the state files would go to
        // /tmp, shared with every other test process.
        setenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit().constData(), 1);
        m_kwin = std::make_unique<TFakeKWin>();
    }
    void TearDown() override
    {
        // KWin's connection and thread end before the bus daemon is taken down under them.
        m_kwin.reset();
        if (m_bus) {
            g_test_dbus_down(m_bus);
            g_object_unref(m_bus);
        }
    }

    // The runtime folder holding the parts' state files, removed with the fixture after each test.
    QTemporaryDir m_dir;
    GTestDBus* m_bus = nullptr;
    std::unique_ptr<TFakeKWin> m_kwin;
};

// One part with its service: what the service holds now, and a way to make it go away.
struct TPartCase {
    const char* Name;
    // Prepares the service as a desktop has it; false when this machine cannot stand it in.
    std::function<bool(LockPartTest&, std::string& Why)> Prepare;
    // Builds a fresh part on every call, so a second Make behaves like another process (a guardian
    // or a next run) that finds only the state file.
    std::function<std::unique_ptr<TLockPart>()> Make;
    std::function<std::string()> Service; // the service's state, as text to compare
    std::function<void()> Leave; // the service ends; empty when it cannot here
};

// The test parameter indexes m_cases. The cases are rebuilt in each SetUp because their lambdas
// capture this and the fresh m_server. Their order must match CaseName's names and the values
// given to INSTANTIATE_TEST_SUITE_P.
class EachPart : public LockPartTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        LockPartTest::SetUp();
        m_server = std::make_shared<TFakeServer>();
        m_cases = {
            { "serverkeys",
                [this](LockPartTest&, std::string&) {
                    // Two SwitchScreen actions and one SetMods action, so Take has exactly two
                    // entries to clear and one it must leave.
                    m_server->Map = { { 67, 0, 0x1008fe01, { SwitchScreen, 1, 0, 0, 0, 0, 0, 0 } },
                        { 68, 0, 0x1008fe02, { SwitchScreen, 1, 1, 0, 0, 0, 0, 0 } },
                        { 50, 0, 0xffe1, { SetMods, 1, 0, 0, 0, 0, 0, 0 } } };
                    return true;
                },
                [this] { return std::make_unique<TServerKeys>(":7", std::make_unique<TFakeKeyMap>(m_server)); },
                [this] { return m_server->Text(); }, [this] { m_server->Gone = true; } },
            { "restoreshortcuts",
                [](LockPartTest&, std::string& Why) {
                    // Why is set before the check because it is only read when false is returned.
                    Why = "mutter's schema is not installed (package mutter-common)";
                    if (!HaveMutterSchema())
                        return false;
                    // A non-empty binding, so that emptying it shows in Binding().
                    SetBinding("['<Super>Escape', '<Control><Super>r']");
                    return true;
                },
                [] { return std::make_unique<TRestoreShortcutsKey>(); }, [] { return Binding(); }, nullptr },
            { "kwinscript", [](LockPartTest&, std::string&) { return true; },
                [] { return std::make_unique<TKWinScript>(4242); }, [this] { return m_kwin->Scripts(); },
                [this] { m_kwin->Leave(); } },
            { "kwineffects",
                [this](LockPartTest&, std::string&) {
                    // Blur alone gives TKWinEffects nothing to unload, as
                    // NoEffectLoadedMeansNothingToTake shows, so the change made by Take comes
                    // from the other two effects.
                    m_kwin->SetEffects({ "overview", "cube", "blur" });
                    return true;
                },
                [] { return std::make_unique<TKWinEffects>(); },
                [this] {
                    // Sorted by the set, each name followed by a space, for example "blur cube
                    // overview ".
                    std::string text;
                    for (const std::string& name : m_kwin->Effects())
                        text += name + " ";
                    return text;
                },
                [this] { m_kwin->Leave(); } },
        };
        std::string why;
        // A GTEST_SKIP inside SetUp keeps the test body from running.
        if (!Case().Prepare(*this, why))
            GTEST_SKIP() << why;
    }
    const TPartCase& Case() const { return m_cases[size_t(GetParam())]; }

    std::shared_ptr<TFakeServer> m_server;
    std::vector<TPartCase> m_cases;
};

// Names follow the same index order as m_cases, so the suite restricted to 0, 2 and 3 still gets
// the right names.
std::string CaseName(const testing::TestParamInfo<int>& Info)
{
    static const char* names[] = { "ServerKeys", "RestoreShortcuts", "KWinScript", "KWinEffects" };
    return names[Info.param];
}

TEST_P(EachPart, IsTakenAndGivenBack)
{
    // The before text is captured after Prepare, so it is the desktop's state as set up.
    const std::string before = Case().Service();
    auto part = Case().Make();
    ASSERT_TRUE(part->Take()) << part->Message;
    EXPECT_TRUE(part->Taken());
    EXPECT_NE(Case().Service(), before) << "taking changes the desktop";
    EXPECT_TRUE(part->StateFile().Exists()) << "what was changed is saved for the guardian";
    part->GiveBack();
    EXPECT_FALSE(part->Taken());
    EXPECT_EQ(Case().Service(), before) << part->Message;
    EXPECT_FALSE(part->StateFile().Exists());
}

// Simulates a crash between writing the state and changing the service. Take then GiveBack leaves
// the service as it was, and the saved text is written back. GiveBackSaved must then succeed on an
// unchanged service and leave it as before.
TEST_P(EachPart, ACrashAfterSavingAndBeforeChangingChangesNothingLater)
{
    const std::string before = Case().Service();
    std::string saved;
    {
        auto part = Case().Make();
        ASSERT_TRUE(part->Take()) << part->Message;
        ASSERT_TRUE(part->StateFile().Read(saved));
        part->GiveBack(); // the change undone, as if it had never been made...
    }
    auto later = Case().Make();
    ASSERT_TRUE(later->StateFile().Write(saved)); // ...while the saved state is still there
    EXPECT_TRUE(later->GiveBackSaved()) << "a saved state is always taken up";
    EXPECT_EQ(Case().Service(), before) << later->Message;
    EXPECT_FALSE(later->StateFile().Exists());
}

// Destroying the part does not give back, which the ASSERT_NE checks. A new part reads the state
// file, restores the service and removes the file, so a third part finds nothing.
TEST_P(EachPart, ACrashAfterChangingIsGivenBackFromTheSavedState)
{
    const std::string before = Case().Service();
    {
        auto game = Case().Make();
        ASSERT_TRUE(game->Take()) << game->Message;
    } // the game dies without giving back
    ASSERT_NE(Case().Service(), before);
    auto guardian = Case().Make();
    EXPECT_TRUE(guardian->GiveBackSaved());
    EXPECT_EQ(Case().Service(), before) << guardian->Message;
    EXPECT_FALSE(guardian->StateFile().Exists());
    EXPECT_FALSE(Case().Make()->GiveBackSaved()) << "nothing is left for a second time";
}

// A new Take on a service still locked by a dead run must not record the locked state. Otherwise
// GiveBack would restore the locked state and the final comparison with before would fail.
TEST_P(EachPart, ARunAfterACrashSavesTheRealStateNotTheLockedOne)
{
    const std::string before = Case().Service();
    {
        auto crashed = Case().Make();
        ASSERT_TRUE(crashed->Take()) << crashed->Message;
    } // game and guardian both died
    auto next = Case().Make();
    ASSERT_TRUE(next->Take()) << next->Message;
    next->GiveBack();
    EXPECT_EQ(Case().Service(), before) << next->Message;
    EXPECT_FALSE(next->StateFile().Exists());
}

// The parts whose service can end while the game runs: the X server and KWin. (GIO keeps its
// settings backend for the process's life; dconf dropping a write is hook_restoreshortcuts_dconf.)
class EachPartOfAService : public EachPart { };

// After the service leaves, GiveBack must return, say why in Message, and drop the state file. A
// later part then has nothing to take.
TEST_P(EachPartOfAService, GivingBackWhenTheServiceIsGoneNeitherHangsNorKeepsAState)
{
    // Checks that the std::function is non-empty. The restoreshortcuts case has none, which is why
    // it is left out of this suite.
    ASSERT_TRUE(Case().Leave);
    auto part = Case().Make();
    ASSERT_TRUE(part->Take()) << part->Message;
    // For serverkeys this sets Gone, so Open and Edit fail; for the KWin parts it releases the bus
    // name.
    Case().Leave();
    part->GiveBack();
    EXPECT_FALSE(part->Taken());
    EXPECT_FALSE(part->Message.empty());
    EXPECT_FALSE(part->StateFile().Exists()) << "a service that is gone took the change with it";

    auto another = Case().Make();
    EXPECT_FALSE(another->Take()) << "nothing to take without the service: " << another->Message;
    EXPECT_FALSE(another->StateFile().Exists());
}

// Range(0, 4) yields 0 to 3, one run per case.
INSTANTIATE_TEST_SUITE_P(LockParts, EachPart, testing::Range(0, 4), CaseName);
// Index 1 (restoreshortcuts) is left out because it has no Leave.
INSTANTIATE_TEST_SUITE_P(LockParts, EachPartOfAService, testing::Values(0, 2, 3), CaseName);

// --- Part by part -----------------------------------------------------------------------------

TEST_F(LockPartTest, ServerKeysLeaveTheOtherActionsAndAMapLoadedMeanwhile)
{
    auto server = std::make_shared<TFakeServer>();
    const TKeyAction terminal { 67, 0, 0x1008fe01, { SwitchScreen, 1, 0, 0, 0, 0, 0, 0 } };
    const TKeyAction shift { 50, 0, 0xffe1, { SetMods, 1, 0, 0, 0, 0, 0, 0 } };
    const TKeyAction terminal2 { 68, 0, 0x1008fe02, { SwitchScreen, 1, 1, 0, 0, 0, 0, 0 } };
    server->Map = { terminal, shift, terminal2 };
    TServerKeys keys(":7", std::make_unique<TFakeKeyMap>(server));
    ASSERT_TRUE(keys.Take()) << keys.Message;
    // Two: ServerActions offers only the two SwitchScreen entries.
    EXPECT_EQ(keys.TakenCount(), 2);
    EXPECT_EQ(server->Map[1], shift) << "only the server's own actions are taken out";
    // A grown-up loads another map while the game runs: key 68 now types something else.
    server->Map[2].Symbol = 0x61;
    keys.GiveBack();
    // Key 67 is unchanged meanwhile, so its saved bytes return.
    EXPECT_EQ(server->Map[0], terminal);
    EXPECT_EQ(server->Map[2].Bytes[0], 0) << "a key that changed meanwhile is left as it came";
}

TEST_F(LockPartTest, ARefusedChangeLeavesNoStateAndTheDesktopAsItWas)
{
    auto server = std::make_shared<TFakeServer>();
    server->Map = { { 67, 0, 0x1008fe01, { SwitchScreen, 1, 0, 0, 0, 0, 0, 0 } } };
    server->Refuse = true;
    const std::string before = server->Text();
    TServerKeys keys(":7", std::make_unique<TFakeKeyMap>(server));
    // TakeOut returns false before Edit runs, so the map keeps its actions.
    EXPECT_FALSE(keys.Take());
    EXPECT_FALSE(keys.Taken());
    EXPECT_NE(keys.Message.find("stay on"), std::string::npos) << keys.Message;
    EXPECT_EQ(server->Text(), before);
    EXPECT_FALSE(keys.StateFile().Exists());
}

// TFakeKWin reads the script file at load time, so the text must already hold the game's pid when
// loadScript is called, and start must follow it.
TEST_F(LockPartTest, KWinLoadsTheScriptForTheGameFromItsStateFile)
{
    TKWinScript script(4242);
    ASSERT_TRUE(script.Take()) << script.Message;
    EXPECT_EQ(m_kwin->Scripts(), std::string(TKWinScript::PluginName) + ":started;");
    EXPECT_NE(m_kwin->ScriptText(TKWinScript::PluginName).find("const gamePid = 4242;"), std::string::npos);
}

TEST_F(LockPartTest, AScriptOfOurNameWithoutItsFileIsUnloadedFirst)
{
    // The runtime folder of an earlier session went, its script stayed in KWin.
    {
        // Leaves the script loaded in KWin with no state file to say so.
        TKWinScript earlier(1);
        ASSERT_TRUE(earlier.Take());
        earlier.StateFile().Remove();
    }
    TKWinScript script(4242);
    // Since loadScript refuses a name already loaded, this succeeds with pid 4242 only if Take
    // unloads the leftover script first.
    ASSERT_TRUE(script.Take()) << script.Message;
    EXPECT_NE(m_kwin->ScriptText(TKWinScript::PluginName).find("const gamePid = 4242;"), std::string::npos);
}

// With only blur loaded, Take finds nothing to unload. It fails with a message, writes no state,
// and changes no effect.
TEST_F(LockPartTest, NoEffectLoadedMeansNothingToTake)
{
    m_kwin->SetEffects({ "blur" });
    TKWinEffects effects;
    EXPECT_FALSE(effects.Take());
    EXPECT_NE(effects.Message.find("None of KWin's effects"), std::string::npos) << effects.Message;
    EXPECT_FALSE(effects.StateFile().Exists());
    EXPECT_EQ(m_kwin->Effects(), std::set<std::string>({ "blur" }));
}

// --- The desktop table ------------------------------------------------------------------------

TEST(DesktopTable, TheDesktopIsToldByItsSigns)
{
    struct TCase {
        TDesktopSigns Signs;
        TDesktop Expected;
    };
    // An xcb platform gives X11 and offscreen gives None, whatever the other signs say.
    // CurrentDesktop is matched per colon-separated entry, so "ubuntu:GNOME" counts as GNOME, and
    // "wayland-egl" counts as Wayland. An empty desktop name can still be told apart by the
    // boolean signs.
    const TCase cases[] = {
        { { "xcb", "GNOME", false, true, false, false }, TDesktop::X11 },
        { { "xcb", "KDE", true, false, true, false }, TDesktop::X11 },
        { { "wayland", "ubuntu:GNOME", false, false, false, false }, TDesktop::GnomeWayland },
        { { "wayland", "", false, true, false, false }, TDesktop::GnomeWayland },
        { { "wayland-egl", "KDE", false, false, true, false }, TDesktop::KWinWayland },
        { { "wayland", "sway", false, false, false, false }, TDesktop::Wlroots },
        { { "wayland", "", false, false, false, true }, TDesktop::Wlroots },
        { { "wayland", "GNOME", true, true, false, false }, TDesktop::ToddlerSession },
        { { "wayland", "Hyprland", false, false, false, false }, TDesktop::OtherWayland },
        { { "offscreen", "GNOME", false, true, false, false }, TDesktop::None },
    };
    // The enums are compared as int, and a failure names the platform and desktop of the row.
    for (const TCase& test : cases)
        EXPECT_EQ(int(DetectDesktop(test.Signs)), int(test.Expected))
            << test.Signs.Platform << " " << test.Signs.CurrentDesktop;
}

TEST(DesktopTable, EveryDesktopHasOneRowAndEveryPartIsWalkedOnce)
{
    std::set<int> desktops;
    // insert reports false for a desktop already seen, which flags a second row for it.
    for (const TDesktopRow& row : DesktopTable())
        EXPECT_TRUE(desktops.insert(int(row.Desktop)).second) << row.Name << " has two rows";
    EXPECT_EQ(desktops.size(), 7u);
    std::set<std::string> names;
    // Each maker builds a part, and its Name must differ from every other, giving exactly the four
    // parts the per-part cases cover.
    for (const TPartMaker make : EveryPart())
        EXPECT_TRUE(names.insert(make({ 1, ":9" })->Name()).second);
    EXPECT_EQ(names, std::set<std::string>({ "serverkeys", "restoreshortcuts", "kwinscript", "kwineffects" }));
    EXPECT_EQ(RowOf(TDesktop::X11).Keyboard, TKeyboardHold::Grab);
    EXPECT_EQ(RowOf(TDesktop::ToddlerSession).Keyboard, TKeyboardHold::Inhibit);
}

TEST_F(LockPartTest, ALockDownTakesItsRowAndGivesBackWhatOtherDesktopsLeft)
{
    m_kwin->SetEffects({ "overview" });
    // A KWin run whose game and guardian died left its script and effects.
    {
        TKWinScript script(1);
        TKWinEffects effects;
        ASSERT_TRUE(script.Take() && effects.Take());
    }
    ASSERT_EQ(m_kwin->Effects(), std::set<std::string>());
    std::vector<std::string> said;
    TLockDown lockDown(TDesktop::Wlroots, { 4242, "" });
    // The Wlroots row has no parts of its own, yet Take still gives back the leftovers found in
    // state files and reports each one through the callback.
    lockDown.Take([&said](const std::string& Line) { said.push_back(Line); });
    EXPECT_FALSE(lockDown.AnyTaken()) << "sway's row has no part to take";
    EXPECT_EQ(m_kwin->Scripts(), "");
    EXPECT_EQ(m_kwin->Effects(), std::set<std::string>({ "overview" }));
    // Two lines, one for each leftover part given back.
    EXPECT_EQ(said.size(), 2u) << "each leftover given back is said, nothing else";

    TLockDown kwin(TDesktop::KWinWayland, { 4242, "" });
    // The KWinWayland row takes the script and the effects, so overview is unloaded again.
    kwin.Take([](const std::string&) {});
    EXPECT_TRUE(kwin.AnyTaken());
    EXPECT_EQ(m_kwin->Effects(), std::set<std::string>());
    // GiveBack restores KWin to what it was before: no script loaded and overview back.
    kwin.GiveBack([](const std::string&) {});
    EXPECT_FALSE(kwin.AnyTaken());
    EXPECT_EQ(m_kwin->Scripts(), "");
    EXPECT_EQ(m_kwin->Effects(), std::set<std::string>({ "overview" }));
}

TEST_F(LockPartTest, TheGuardianGivesBackEveryPartWithAStateAndNamesThem)
{
    m_kwin->SetEffects({ "overview", "cube" });
    {
        TKWinScript script(4242);
        TKWinEffects effects;
        ASSERT_TRUE(script.Take() && effects.Take());
    }
    std::vector<std::string> said;
    // Gives back each part that has a state file and returns their names in walk order. The second
    // call finds no state files and returns an empty list.
    const std::vector<std::string> given
        = GiveBackEverySaved({ 4242, "" }, [&said](const std::string& Line) { said.push_back(Line); });
    EXPECT_EQ(given, std::vector<std::string>({ "kwinscript", "kwineffects" }));
    EXPECT_EQ(said.size(), 2u);
    EXPECT_EQ(m_kwin->Scripts(), "");
    EXPECT_EQ(m_kwin->Effects(), std::set<std::string>({ "overview", "cube" }));
    EXPECT_TRUE(GiveBackEverySaved({ 4242, "" }, [](const std::string&) {}).empty());
}

} // namespace
