// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// While the game runs, every screen but the game's own is covered by a black, borderless,
// topmost window. On X11 it takes no focus and no window manager handles it, so a click on
// another monitor reaches nothing there. On Wayland, where no client places its windows, each
// cover is made full screen on its very output; the compositor may give it the keyboard, so it
// hands every key and click to the game. Screens that come or go while the game runs are
// covered or uncovered as they do. A kiosk compositor (the toddler's Wayland session) spreads
// the game over all its outputs: there is nothing to cover.
#pragma once

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <vector>

class TScreenCovers : public QObject {
public:
    // Keys and clicks on a cover go to Game (when not null).
    explicit TScreenCovers(QObject* Parent = nullptr, QWidget* Game = nullptr);
    ~TScreenCovers() override;

    // Covers every screen but the primary one, from now until Hide.
    void Show();
    void Hide();
    // Puts covers back over the screens they were made for, whole and on top, if the window
    // manager moved them (to another monitor, say).
    void Keep();

    // The cover windows, one per covered screen.
    std::vector<QWidget*> Covers() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Update();
    QWidget* MakeCover();

    struct TCover {
        QPointer<QWidget> Widget;
        QPointer<QScreen> Screen; // the one it covers, whatever the window manager made of it
    };
    QPointer<QWidget> m_game;
    bool m_shown = false;
    std::vector<TCover> m_covers;
};
