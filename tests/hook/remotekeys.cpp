// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// Presses keys, and with monitors named on its command line also moves the pointer, presses its
// buttons and touches the screen, on GNOME Shell through mutter's remote-desktop interface, for
// the tests: one session for the whole run (mutter ends a session when its caller leaves the
// bus, so a one-shot call cannot press anything). Absolute pointer positions and touches need a
// screen-cast stream per monitor (which needs PipeWire running):
//   remotekeys [<monitor connector>...]
// Reads lines from standard input and answers each with "ok" or the error, so the caller knows
// the input was handed over:
//   <Linux key code> down|up
//   move <monitor index> <x> <y>              the pointer, in the monitor's own coordinates
//   button <Linux button code> down|up         (BTN_LEFT 272, BTN_RIGHT 273, BTN_MIDDLE 274)
//   touch <monitor index> <slot> down|motion <x> <y>
//   touch <monitor index> <slot> up
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString ScreenCast = QStringLiteral("org.gnome.Mutter.ScreenCast");

QDBusMessage Call(const QString& Destination, const QString& Path, const QString& Interface, const QString& Method,
    const QVariantList& Arguments = {})
{
    QDBusMessage call = QDBusMessage::createMethodCall(Destination, Path, Interface, Method);
    call.setArguments(Arguments);
    return QDBusConnection::sessionBus().call(call);
}

bool Failed(const QDBusMessage& Reply, const char* What)
{
    if (Reply.type() != QDBusMessage::ErrorMessage)
        return false;
    std::fprintf(stderr, "remotekeys: %s: %s\n", What, qPrintable(Reply.errorMessage()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QDBusMessage created
        = Call(Service, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), Service, QStringLiteral("CreateSession"));
    if (Failed(created, "no session") || created.arguments().isEmpty())
        return 1;
    const QString session = created.arguments().constFirst().value<QDBusObjectPath>().path();
    const QString interface = Service + QStringLiteral(".Session");

    // A screen cast of each monitor named, in the remote-desktop session: its streams are what
    // absolute positions are given in.
    std::vector<QString> streams;
    if (argc > 1) {
        const QDBusMessage id = Call(Service, session, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"), { interface, QStringLiteral("SessionId") });
        if (Failed(id, "no session id"))
            return 1;
        QVariantMap options;
        options.insert(QStringLiteral("remote-desktop-session-id"), id.arguments().constFirst().value<QDBusVariant>().variant());
        const QDBusMessage cast = Call(ScreenCast, QStringLiteral("/org/gnome/Mutter/ScreenCast"), ScreenCast,
            QStringLiteral("CreateSession"), { options });
        if (Failed(cast, "no screen-cast session"))
            return 1;
        const QString castSession = cast.arguments().constFirst().value<QDBusObjectPath>().path();
        for (int i = 1; i < argc; ++i) {
            const QDBusMessage stream = Call(ScreenCast, castSession, ScreenCast + QStringLiteral(".Session"),
                QStringLiteral("RecordMonitor"), { QString::fromLocal8Bit(argv[i]), QVariantMap() });
            if (Failed(stream, "no stream of the monitor"))
                return 1;
            streams.push_back(stream.arguments().constFirst().value<QDBusObjectPath>().path());
        }
    }
    if (Failed(Call(Service, session, interface, QStringLiteral("Start")), "the session does not start"))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        QDBusMessage reply;
        auto stream = [&](unsigned Index) { return QDBusObjectPath(Index < streams.size() ? streams[Index] : QString()); };
        if (first == "move") {
            unsigned monitor = 0;
            double x = 0, y = 0;
            words >> monitor >> x >> y;
            reply = Call(Service, session, interface, QStringLiteral("NotifyPointerMotionAbsolute"),
                { QVariant::fromValue(stream(monitor).path()), x, y });
        } else if (first == "button") {
            int button = 0;
            std::string state;
            words >> button >> state;
            reply = Call(Service, session, interface, QStringLiteral("NotifyPointerButton"), { button, state == "down" });
        } else if (first == "touch") {
            unsigned monitor = 0, slot = 0;
            std::string state;
            double x = 0, y = 0;
            words >> monitor >> slot >> state >> x >> y;
            if (state == "up")
                reply = Call(Service, session, interface, QStringLiteral("NotifyTouchUp"), { slot });
            else
                reply = Call(Service, session, interface,
                    state == "down" ? QStringLiteral("NotifyTouchDown") : QStringLiteral("NotifyTouchMotion"),
                    { stream(monitor).path(), slot, x, y });
        } else {
            std::istringstream number(first);
            unsigned code = 0;
            std::string state;
            number >> code;
            words >> state;
            reply = Call(Service, session, interface, QStringLiteral("NotifyKeyboardKeycode"), { code, state == "down" });
        }
        std::printf("%s\n", reply.type() == QDBusMessage::ErrorMessage ? qPrintable(reply.errorMessage()) : "ok");
        std::fflush(stdout);
    }
    Call(Service, session, interface, QStringLiteral("Stop"));
    return 0;
}
