// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "platform/system/shortcutspermission.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

namespace {

// Service, Path and Interface address the desktop's permission store. Table and Id name the one
// record that holds GNOME's shortcut answers. Granted and Denied are the only two answer lists
// that Answer tells apart.
const QString Service = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString Path = QStringLiteral("/org/freedesktop/impl/portal/PermissionStore");
const QString Interface = QStringLiteral("org.freedesktop.impl.portal.PermissionStore");
const QString Table = QStringLiteral("gnome");
const QString Id = QStringLiteral("shortcuts-inhibitor");
const QString Granted = QStringLiteral("GRANTED");
const QString Denied = QStringLiteral("DENIED");

// The store is started on demand by the bus; that and its database read take well under this.
constexpr int CallTimeoutMs = 5000;

// Asks for the whole record of Table and Id. Answer reads it as a map from application id to that
// application's list of answers.
QDBusMessage LookupCall()
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Lookup"));
    call << Table << Id;
    return call;
}

// Without a connected session bus there is no desktop to ask. Without its address or the
// session's bus socket there is none to connect to: the bus library would only try to start one.
QString NoBusError()
{
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The bus counts as known if its address is set or $XDG_RUNTIME_DIR/bus exists. An empty
    // runtime dir counts as no socket, so "/bus" at the filesystem root is never checked.
    const bool busKnown = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        || (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus")));
    if (!busKnown)
        return QStringLiteral("there is no session bus (DBUS_SESSION_BUS_ADDRESS is not set)");
    // An empty result means a connected bus, and every caller goes on only then.
    if (QDBusConnection::sessionBus().isConnected())
        return QString();
    // The bus is known but not connected, so the connection's last error is added in brackets when
    // there is one, e.g. "there is no session bus (reason)".
    const QString why = QDBusConnection::sessionBus().lastError().message();
    return QStringLiteral("there is no session bus%1").arg(why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why));
}

// Turns a Lookup reply into one answer. An error reply sets Error, unless it is NotFound. A reply
// in an unreadable form also sets Error. Otherwise the game's entry decides Permission, and Error
// stays empty.
TPermissionAnswer Answer(const QDBusMessage& Reply)
{
    TPermissionAnswer answer;
    if (Reply.type() == QDBusMessage::ErrorMessage) {
        // An id without any entry is the store's way of saying "nothing stored".
        if (Reply.errorName() == u"org.freedesktop.portal.Error.NotFound")
            answer.Permission = TShortcutsPermission::NotStored;
        else
            answer.Error = QStringLiteral("the permission store did not answer: %1").arg(Reply.errorMessage());
        return answer;
    }
    // The first argument must be a D-Bus structure before qdbus_cast can read it as the map. No
    // argument, or a plain value, is an unknown form.
    if (Reply.arguments().isEmpty() || !Reply.arguments().constFirst().canConvert<QDBusArgument>()) {
        answer.Error = QStringLiteral("the permission store answered in an unknown form");
        return answer;
    }
    const auto permissions
        = qdbus_cast<QMap<QString, QStringList>>(Reply.arguments().constFirst().value<QDBusArgument>());
    // Only the game's own entry counts; the answers of other applications in the same record are
    // ignored.
    const auto entry = permissions.constFind(QLatin1String(GameDesktopFileId));
    if (entry == permissions.constEnd())
        answer.Permission = TShortcutsPermission::NotStored;
    // GNOME Shell compares the whole list with "GRANTED", so only that one value grants.
    else if (*entry == QStringList { Granted })
        answer.Permission = TShortcutsPermission::Granted;
    else if (*entry == QStringList { Denied })
        answer.Permission = TShortcutsPermission::Denied;
    else
        answer.Permission = TShortcutsPermission::Other;
    return answer;
}

} // namespace

// Blocks the calling thread for at most CallTimeoutMs. A call that times out comes back as an
// error reply, so it reaches the caller as Error.
TPermissionAnswer LookupShortcutsPermission()
{
    if (const QString error = NoBusError(); !error.isEmpty())
        return { TShortcutsPermission::NoStore, error };
    return Answer(QDBusConnection::sessionBus().call(LookupCall(), QDBus::Block, CallTimeoutMs));
}

// Done runs later through Context's event loop and never inside this call, whether or not there is
// a bus. The watcher is a child of Context and the connection names Context, so if Context is
// destroyed first, Done is not called.
void LookupShortcutsPermissionLater(QObject* Context, std::function<void(const TPermissionAnswer&)> Done)
{
    if (const QString error = NoBusError(); !error.isEmpty()) {
        QMetaObject::invokeMethod(Context, [Done, error] { Done({ TShortcutsPermission::NoStore, error }); },
            Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(LookupCall(), CallTimeoutMs), Context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, Context, [Done](QDBusPendingCallWatcher* Watcher) {
        // deleteLater rather than delete, because the watcher is still emitting finished when this
        // runs; its reply is read before it goes.
        Watcher->deleteLater();
        Done(Answer(Watcher->reply()));
    });
}

QString GrantShortcutsPermission()
{
    if (const QString error = NoBusError(); !error.isEmpty())
        return error;
    // SetPermission changes the game's entry only; Set, which GNOME Shell uses, would replace
    // the answers stored for every other application.
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("SetPermission"));
    // Arguments in the order SetPermission takes them: the table, the store's create flag, the id,
    // the game's desktop file id, and the single answer GRANTED.
    call << Table << true << Id << QString::fromLatin1(GameDesktopFileId) << QStringList { Granted };
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return QStringLiteral("the permission store refused: %1").arg(reply.errorMessage());
    // Reads the entry back, so a store that accepted the call but kept nothing, or kept another
    // list, is still reported as a failure. A lookup error is passed on as it stands.
    const TPermissionAnswer check = LookupShortcutsPermission();
    if (check.Permission != TShortcutsPermission::Granted)
        return check.Error.isEmpty() ? QStringLiteral("the permission store did not keep the answer") : check.Error;
    return QString();
}

// The two paragraphs are translated separately and joined by a blank line. Each %1 is filled only
// after translation, so translators see the placeholder.
QString LockdownConsentText()
{
    // Translated under the context "LockdownConsent": the About window and --allow-lockdown say it.
    return QCoreApplication::translate("LockdownConsent",
        "Tapsy keeps a small child inside the game. On GNOME (Wayland) it asks GNOME to pass the "
        "desktop's keyboard shortcuts (Super, Alt+Tab, Alt+F4 and the others) to the game while "
        "it runs. GNOME asks once, in a dialog \"Allow inhibiting shortcuts\" that a child "
        "answers Deny with a key or two (Escape, or Tab and Enter), and remembers that answer.\n\n"
        "This gives GNOME the answer Allow for Tapsy (%1), for your user only, in the desktop's "
        "permission store, so that GNOME does not ask. While the game runs it also switches off "
        "Super+Escape, GNOME's key that turns the shortcuts on again, and puts it back when the "
        "game ends. A grown-up leaves the game with Ctrl+Alt+Q.")
               .arg(QLatin1String(GameDesktopFileId))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("LockdownConsent",
            "It also switches on Tapsy's GNOME Shell extension (%1). Only while the game is on "
            "the screen, it turns off GNOME's swipes with three or four fingers on a touchscreen "
            "or touchpad (overview, workspaces) and gives the focus back to the game when "
            "something else takes it.")
              .arg(QLatin1String(GnomeExtensionUuid));
}

QString EnableGnomeExtension()
{
    if (const QString error = NoBusError(); !error.isEmpty())
        return error;
    // Asks GNOME Shell's Extensions interface to switch on the extension named by
    // GnomeExtensionUuid.
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"),
        QStringLiteral("/org/gnome/Shell"), QStringLiteral("org.gnome.Shell.Extensions"),
        QStringLiteral("EnableExtension"));
    call << QString::fromLatin1(GnomeExtensionUuid);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return QStringLiteral("GNOME Shell does not answer (%1)").arg(reply.errorMessage());
    // A missing first argument converts to false, so it fails here just like an explicit false.
    if (reply.arguments().value(0).toBool() != true)
        return QStringLiteral("GNOME Shell does not know the extension (it is not installed)");
    return QString();
}

// An empty Error means success, as EnableGnomeExtension returns it. Any other text is the failure
// reason.
QString GnomeExtensionResult(const QString& Error)
{
    if (Error.isEmpty())
        return QCoreApplication::translate("LockdownConsent",
            "Done: GNOME Shell runs Tapsy's extension (%1).").arg(QLatin1String(GnomeExtensionUuid));
    // The reason itself is the system's message and stays as it is.
    return QCoreApplication::translate("LockdownConsent",
        "Tapsy's GNOME Shell extension is not switched on: %1. Give consent again inside a GNOME "
        "session.").arg(Error);
}

// Takes the result of GrantShortcutsPermission: empty for success, otherwise the reason, which
// goes unchanged into "Nothing was stored: %1.".
QString LockdownConsentResult(const QString& Error)
{
    if (Error.isEmpty())
        return QCoreApplication::translate("LockdownConsent",
            "Done: GNOME lets Tapsy hold its keyboard shortcuts while the game runs (GRANTED for "
            "%1 in the permission store's table gnome, id shortcuts-inhibitor).")
            .arg(QLatin1String(GameDesktopFileId));
    // The reason itself is the system's message and stays as it is.
    return QCoreApplication::translate("LockdownConsent", "Nothing was stored: %1.").arg(Error);
}

QString AllowLockdownCommand()
{
    // The program's path is asked only while an application object exists. Without one, or with an
    // empty path, the bare name "tapsy" is used. The result is a command line to show the user,
    // the program followed by --allow-lockdown.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return (program.isEmpty() ? QStringLiteral("tapsy") : program) + QStringLiteral(" --allow-lockdown");
}
