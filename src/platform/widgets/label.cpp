// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "platform/widgets/label.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* Parent)
    : QLabel(Parent)
{
    // Plain text, so a caption is shown exactly as written and is never read as rich text or
    // markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& Value)
{
    setText(Value);
    // The size follows the text just set, so it is adjusted only after setText.
    AdjustBounds();
}

void TLabel::SetAutoSize(bool Value)
{
    // Setting the same value does nothing. Switching sizing on resizes at once, while switching it
    // off leaves the current geometry as it is.
    if (Value == m_autoSize)
        return;
    m_autoSize = Value;
    AdjustBounds();
}

// The Window role is painted only with autoFillBackground on, which SetColor switches on.
QColor TLabel::Color() const { return palette().color(QPalette::Window); }

void TLabel::SetColor(const QColor& Value)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Value);
    setPalette(colours);
    // Without a colour of its own the label shows its parent's.
    setAutoFillBackground(true);
}

QColor TLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void TLabel::SetFontColor(const QColor& Value)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Value);
    setPalette(colours);
}

void TLabel::AdjustBounds()
{
    if (!m_autoSize)
        return;
    // The caption's extent, without the style's margins.
    const QSize extent = fontMetrics().size(0, text()).expandedTo(QSize(1, 1));
    // Example: a right-aligned label at x 10, 100 wide, with a caption 40 wide, gets left = 10 +
    // 100 - 40 = 70, so its right edge stays at 110. Centred, it gets 10 + (100 - 40) / 2 = 40.
    int left = x();
    if (!m_growFromTopLeft) {
        if (alignment() & Qt::AlignRight)
            left = x() + width() - extent.width();
        else if (alignment() & Qt::AlignHCenter)
            left = x() + (width() - extent.width()) / 2;
    }
    // The height also becomes the caption's, and the top stays at y().
    setGeometry(left, y(), extent.width(), extent.height());
}

void TLabel::changeEvent(QEvent* Event)
{
    QLabel::changeEvent(Event);
    // Fonts set directly or inherited from a parent both arrive as FontChange, and fontMetrics
    // already reads the new font here.
    if (Event->type() == QEvent::FontChange)
        AdjustBounds();
}

void TLabel::enterEvent(QEnterEvent* Event)
{
    QLabel::enterEvent(Event);
    if (OnMouseEnter)
        OnMouseEnter();
}

void TLabel::leaveEvent(QEvent* Event)
{
    QLabel::leaveEvent(Event);
    if (OnMouseLeave)
        OnMouseLeave();
}

void TLabel::mousePressEvent(QMouseEvent* Event)
{
    // An ignored press travels on to the parent widget.
    if (!OnClick) {
        Event->ignore();
        return;
    }
    // Only a left press can start a click, but OnMouseDown fires for any button.
    m_pressed = Event->button() == Qt::LeftButton;
    Event->accept();
    if (OnMouseDown)
        OnMouseDown();
}

void TLabel::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!OnClick) {
        Event->ignore();
        return;
    }
    // A click needs the left button pressed on the label and released inside its rect, so dragging
    // out before releasing cancels it.
    const bool click = m_pressed && Event->button() == Qt::LeftButton
        && rect().contains(Event->position().toPoint());
    m_pressed = false;
    Event->accept();
    if (click) {
        // The modifiers are stored before OnClick so that the handler can read them through
        // ClickModifiers.
        m_clickModifiers = Event->modifiers();
        OnClick();
    }
}
