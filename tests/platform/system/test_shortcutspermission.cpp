// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// GNOME's stored answer, against the real permission store (xdg-permission-store) on a session
// bus of the test's own; the switch of the game's GNOME Shell extension against a stand-in for
// GNOME Shell's extensions interface on that bus.
#include "platform/system/shortcutspermission.h"

#include "lib/privatesessionbus.h"
#include "lib/waituntil.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QThread>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using TEntries = QMap<QString, QStringList>;

// A call to the permission store under its well-known name and path; callers append the method's
// arguments in order.
QDBusMessage StoreCall(const QString& Method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
        QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
        QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), Method);
}

// The whole entry replaced, as GNOME Shell stores its dialog's answer (Set, data "av").
void StoreAsGnomeDoes(const TEntries& Entries)
{
    // Set takes the table, a create flag, the id, the map of applications to permissions and the
    // application data; the data is a variant around an empty variant list, which is the "av" that
    // GNOME stores.
    QDBusMessage call = StoreCall(QStringLiteral("Set"));
    call << QStringLiteral("gnome") << true << QStringLiteral("shortcuts-inhibitor") << QVariant::fromValue(Entries)
         << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QList<QDBusVariant>())));
    // The session bus here is the test's private one from SetUpTestSuite, so the real user's store
    // is never written.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << qPrintable(reply.errorMessage());
}

// Reads the entry's map of applications to permissions back; any error, such as no entry at all,
// gives an empty map.
TEntries Stored()
{
    QDBusMessage call = StoreCall(QStringLiteral("Lookup"));
    call << QStringLiteral("gnome") << QStringLiteral("shortcuts-inhibitor");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {};
    // The map is the first argument of the reply, turned back into TEntries through the type
    // registered in SetUpTestSuite.
    return qdbus_cast<TEntries>(reply.arguments().constFirst().value<QDBusArgument>());
}

class ShortcutsPermission : public testing::Test {
protected:
    // Both types must be registered before any message carries them, and the bus is switched once
    // for the suite; a non-empty failure text stops every test of the suite.
    static void SetUpTestSuite()
    {
        qDBusRegisterMetaType<TEntries>();
        qDBusRegisterMetaType<QList<QDBusVariant>>();
        const QString failure = UsePrivateSessionBus();
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }
    void SetUp() override
    {
        // Removing the entry before each test keeps one test's stored answer from deciding the
        // next test's lookup.
        QDBusMessage call = StoreCall(QStringLiteral("Delete"));
        call << QStringLiteral("gnome") << QStringLiteral("shortcuts-inhibitor");
        QDBusConnection::sessionBus().call(call); // "not found" when there was nothing
    }
};

TEST_F(ShortcutsPermission, NothingStoredIsNotStored)
{
    // Error holds the reason when a lookup fails, printed so that a failure says why.
    const TPermissionAnswer answer = LookupShortcutsPermission();
    EXPECT_EQ(answer.Permission, TShortcutsPermission::NotStored) << qPrintable(answer.Error);
}

struct TStoredCase {
    const char* Name;
    TEntries Entries;
    TShortcutsPermission Expected;
};

// Each parameter is one stored map and the permission it must read as; the fixture's reset runs
// before each one.
class ShortcutsPermissionStored : public ShortcutsPermission, public testing::WithParamInterface<TStoredCase> { };

TEST_P(ShortcutsPermissionStored, IsReadAsGnomeReadsIt)
{
    StoreAsGnomeDoes(GetParam().Entries);
    EXPECT_EQ(LookupShortcutsPermission().Permission, GetParam().Expected);
    // later stays empty until the callback runs, and context is the object the callback belongs
    // to, alive until the test ends.
    std::optional<TPermissionAnswer> later;
    QObject context;
    LookupShortcutsPermissionLater(&context, [&](const TPermissionAnswer& Answer) { later = Answer; });
    ASSERT_TRUE(WaitUntil([&] { return later.has_value(); })) << "the later lookup never answered";
    EXPECT_EQ(later->Permission, GetParam().Expected);
}

const QString Other = QStringLiteral("org.example.other.desktop");
const QString Game = QStringLiteral("tapsy.desktop");

// Only an entry for "tapsy.desktop" itself counts, and it is Granted only when its list is exactly
// GRANTED; Name becomes the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Cases, ShortcutsPermissionStored,
    testing::Values(TStoredCase { "Granted", { { Game, { "GRANTED" } } }, TShortcutsPermission::Granted },
        TStoredCase { "Denied", { { Game, { "DENIED" } }, { Other, { "GRANTED" } } }, TShortcutsPermission::Denied },
        // GNOME compares the whole list with GRANTED: anything else denies.
        TStoredCase { "OtherValue", { { Game, { "GRANTED", "DENIED" } } }, TShortcutsPermission::Other },
        TStoredCase { "OnlyAnotherApplication", { { Other, { "DENIED" } } }, TShortcutsPermission::NotStored },
        // The program file's name is not the desktop file id.
        TStoredCase { "WithoutDesktopSuffix", { { QStringLiteral("tapsy"), { "GRANTED" } } }, TShortcutsPermission::NotStored }),
    [](const testing::TestParamInfo<TStoredCase>& Info) { return Info.param.Name; });

// Grant may change only the game's item: Other keeps DENIED, so the entry is merged, not replaced
// by a map of the game alone.
TEST_F(ShortcutsPermission, GrantTurnsADenialIntoGrantedAndLeavesOthersAlone)
{
    StoreAsGnomeDoes({ { Game, { "DENIED" } }, { Other, { "DENIED" } } });
    const QString error = GrantShortcutsPermission();
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    const TEntries expected { { Game, { "GRANTED" } }, { Other, { "DENIED" } } };
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(LookupShortcutsPermission().Permission, TShortcutsPermission::Granted);
}

// With no entry at all, Grant creates one that holds only the game.
TEST_F(ShortcutsPermission, GrantMakesTheEntryWhenThereIsNone)
{
    EXPECT_TRUE(GrantShortcutsPermission().isEmpty());
    const TEntries expected { { Game, { "GRANTED" } } };
    EXPECT_EQ(Stored(), expected);
}

// GNOME Shell's org.gnome.Shell.Extensions, as far as the switch uses it: EnableExtension(uuid)
// answers whether the Shell knows that extension. Served from a thread and a connection of its
// own, so that the blocking call of the test's thread is answered.
class TFakeShell : public QThread {
public:
    // Starts the thread and waits until run() has registered the object and the name, so a call
    // made right after construction finds the service; the release store in run() pairs with this
    // acquire load.
    explicit TFakeShell(QStringList Installed)
        : m_installed(std::move(Installed))
    {
        start();
        while (!m_ready.loadAcquire())
            QThread::msleep(5);
    }
    // quit() ends exec() in run(), and wait() returns only after run() has unregistered and
    // disconnected, so the next TFakeShell can take the name again.
    ~TFakeShell() override
    {
        quit();
        wait();
    }
    QStringList Enabled()
    {
        QMutexLocker lock(&m_mutex);
        return m_enabled;
    }

protected:
    void run() override
    {
        {
            // A named connection of its own, separate from the one the test thread uses for its
            // blocking call.
            QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-shell"));
            TShellObject shell(this);
            bus.registerVirtualObject(QStringLiteral("/org/gnome/Shell"), &shell);
            // The name is taken after the object is registered, so a call arriving as soon as the
            // name exists finds the path.
            bus.registerService(QStringLiteral("org.gnome.Shell"));
            m_ready.storeRelease(1);
            exec();
            bus.unregisterService(QStringLiteral("org.gnome.Shell"));
            bus.unregisterObject(QStringLiteral("/org/gnome/Shell"));
        }
        // The inner block has ended by now, so shell and the copy of the connection are gone
        // before the connection is dropped.
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-shell"));
    }

private:
    class TShellObject : public QDBusVirtualObject {
    public:
        explicit TShellObject(TFakeShell* Shell)
            : m_shell(Shell)
        {
        }
        QString introspect(const QString&) const override
        {
            return QStringLiteral("<interface name=\"org.gnome.Shell.Extensions\"><method name=\"EnableExtension\">"
                                  "<arg type=\"s\" direction=\"in\"/><arg type=\"b\" direction=\"out\"/></method></interface>");
        }
        // Only EnableExtension of that interface is handled; false hands every other message back
        // to Qt.
        bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override
        {
            if (Message.interface() != u"org.gnome.Shell.Extensions" || Message.member() != u"EnableExtension")
                return false;
            const QString uuid = Message.arguments().value(0).toString();
            // m_installed is set only in the constructor, before the thread starts; m_enabled is
            // also read by Enabled() on the test's thread, so it is changed only under the mutex.
            const bool known = m_shell->m_installed.contains(uuid);
            if (known) {
                QMutexLocker lock(&m_shell->m_mutex);
                m_shell->m_enabled << uuid;
            }
            // The reply carries true only for an installed uuid, and only that uuid is recorded as
            // enabled.
            Connection.send(Message.createReply(QVariant(known)));
            return true;
        }

    private:
        TFakeShell* m_shell;
    };

    QStringList m_installed;
    QStringList m_enabled;
    QMutex m_mutex;
    QAtomicInt m_ready;
};

// Three cases in turn: a shell that knows the uuid, one that does not (error "not installed",
// nothing enabled), and no shell (error "does not answer"); each scope ends its shell and frees
// the name before the next.
TEST_F(ShortcutsPermission, TheExtensionIsSwitchedOnThroughTheShellThatKnowsIt)
{
    const QString uuid = QLatin1String(GnomeExtensionUuid);
    {
        TFakeShell shell({ uuid });
        const QString error = EnableGnomeExtension();
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        EXPECT_EQ(shell.Enabled(), QStringList { uuid });
    }
    {
        TFakeShell shell({ QStringLiteral("other@example.org") });
        EXPECT_TRUE(EnableGnomeExtension().contains(u"not installed"));
        EXPECT_TRUE(shell.Enabled().isEmpty());
    }
    // No GNOME Shell on the bus at all.
    EXPECT_TRUE(EnableGnomeExtension().contains(u"does not answer"));
}

} // namespace
