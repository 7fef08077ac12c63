// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The class library's label and static text: a caption in a font and colour on a filled
// background, that can size itself to its caption and reports clicks and the mouse entering
// and leaving it.
#pragma once

#include <QLabel>
#include <functional>

class TLabel : public QLabel {
    // Its own class to qobject_cast and findChild, not its Qt base's.
    Q_OBJECT

public:
    explicit TLabel(QWidget* Parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);

    bool AutoSize() const { return m_autoSize; }
    // A label that sizes itself keeps the edge its alignment names where it is: the left edge,
    // the right edge of right-aligned text, or the middle of centred text. Its top stays.
    void SetAutoSize(bool Value);

    QColor Color() const;
    void SetColor(const QColor& Value);
    QColor FontColor() const;
    void SetFontColor(const QColor& Value);

    // A left button pressed and released over the label. While OnClick is assigned the label
    // keeps its mouse presses to itself; otherwise they go on to its parent.
    std::function<void()> OnClick;
    // Any button pressed over a label that keeps its presses (OnClick assigned).
    std::function<void()> OnMouseDown;
    // The keyboard modifiers held when the last click was made, for OnClick to read.
    Qt::KeyboardModifiers ClickModifiers() const { return m_clickModifiers; }
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

    // Sizes the label to its caption when it sizes itself; called whenever the caption or the
    // font changes. A label that chooses its own font for the caption does so here.
    virtual void AdjustBounds();

    // Whether sizing to the caption keeps the top-left corner whatever the alignment.
    bool m_growFromTopLeft = false;

private:
    bool m_autoSize = false;
    bool m_pressed = false;
    Qt::KeyboardModifiers m_clickModifiers;
};

// A static text differs from a label in one way here: sized to its caption it always grows from
// its top-left corner, whatever the alignment of the text inside it.
class TStaticText : public TLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* Parent = nullptr)
        : TLabel(Parent)
    {
        m_growFromTopLeft = true;
    }
};
