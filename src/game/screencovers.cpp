// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/screencovers.h"

#include "platform/system/debuglog.h"
#include "platform/system/desktopwindows.h"
#include "platform/system/toddlersession.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

bool IsCovering(const QWidget* Cover, const QScreen* Screen)
{
    if (!Cover->isVisible())
        return false;
    // A Wayland client learns only which output its window entered, not where it lies.
    if (OnWayland())
        return Cover->isFullScreen() && Cover->screen() == Screen;
    return Cover->geometry() == Screen->geometry();
}

// On Wayland the full-screen request names the output of the window's screen.
void ShowOn(QWidget* Cover, QScreen* Screen)
{
    Cover->windowHandle()->setScreen(Screen);
    Cover->setGeometry(Screen->geometry());
    if (OnWayland())
        Cover->showFullScreen();
    else
        Cover->show();
}

} // namespace

TScreenCovers::TScreenCovers(QObject* Parent, QWidget* Game)
    : QObject(Parent)
    , m_game(Game)
{
    auto* app = qGuiApp;
    connect(app, &QGuiApplication::screenAdded, this, [this] { Update(); });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { Update(); });
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { Update(); });
}

TScreenCovers::~TScreenCovers() { Hide(); }

QWidget* TScreenCovers::MakeCover()
{
    // On X11 past the window manager (override-redirect, as screen lockers do): no window
    // manager can move it to another monitor, make it full screen where it likes, or activate
    // it. A Wayland compositor gives the keyboard to what is clicked whatever the window asks.
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (!OnWayland())
        flags |= Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;
    auto* cover = new QWidget(nullptr, flags);
    cover->setObjectName(QStringLiteral("screenCover"));
    cover->setAttribute(Qt::WA_DeleteOnClose, false);
    cover->setContextMenuPolicy(Qt::PreventContextMenu);
    cover->setFocusPolicy(Qt::NoFocus);
    cover->setAutoFillBackground(true);
    QPalette colours = cover->palette();
    colours.setColor(QPalette::Window, Qt::black);
    cover->setPalette(colours);
    // Told apart from the game's own window by this title (the lock-down on KWin does).
    cover->setWindowTitle(QStringLiteral("Tapsy screen cover"));
    cover->winId();
    cover->windowHandle()->setProperty(ScreenCoverProperty, true);
    cover->installEventFilter(this);
    return cover;
}

void TScreenCovers::Show()
{
    m_shown = true;
    Update();
}

void TScreenCovers::Hide()
{
    m_shown = false;
    Update();
}

void TScreenCovers::Update()
{
    for (const TCover& cover : m_covers)
        delete cover.Widget.data();
    m_covers.clear();
    if (!m_shown || (OnWayland() && ToddlerSession() == TToddlerSession::Wayland))
        return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen == primary)
            continue;
        QWidget* cover = MakeCover();
        m_covers.push_back({ cover, screen });
        ShowOn(cover, screen);
    }
}

void TScreenCovers::Keep()
{
    for (const TCover& entry : m_covers) {
        QWidget* cover = entry.Widget;
        QScreen* screen = entry.Screen;
        if (!cover || !screen)
            continue;
        if (!IsCovering(cover, screen)) {
            DebugLog("A screen cover is put back over its screen.");
            ShowOn(cover, screen);
        }
        cover->raise();
    }
}

bool TScreenCovers::eventFilter(QObject* Watched, QEvent* Event)
{
    if (!m_game || !Watched->isWidgetType())
        return false;
    switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // What the child does on a cover is done in the game.
        QCoreApplication::sendEvent(m_game, Event);
        return true;
    case QEvent::WindowActivate:
        // Where the compositor lets a client pass the focus on, the game has it back at once.
        m_game->activateWindow();
        return false;
    default:
        return false;
    }
}

std::vector<QWidget*> TScreenCovers::Covers() const
{
    std::vector<QWidget*> covers;
    for (const TCover& cover : m_covers)
        if (cover.Widget)
            covers.push_back(cover.Widget.data());
    return covers;
}
