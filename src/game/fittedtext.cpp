// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/fittedtext.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// Below this a caption would not read at all; it is drawn at this height and may then be cut.
constexpr int SmallestFontHeight = 6;

QPainterPath Outline(const QFont& Font, const QString& Text)
{
    QPainterPath outline;
    outline.addText(0, 0, Font, Text);
    return outline;
}

} // namespace

TFittedText::TFittedText(QWidget* Parent)
    : TStaticText(Parent)
{
}

void TFittedText::SetFit(int Height, int Margin, QSize Box)
{
    m_wantedHeight = Height;
    m_margin = Margin;
    m_box = Box;
    AdjustBounds();
}

void TFittedText::AdjustBounds()
{
    if (m_fitting)
        return;
    if (m_wantedHeight <= 0) {
        TStaticText::AdjustBounds();
        return;
    }
    // A text sized by its parent has its box once it is shown; until then it keeps the font
    // wanted, and fits when the layout has placed it.
    const QSize box = AutoSize() ? m_box : isVisible() ? size() : QSize();
    const QSizeF room(box.width() - 2.0 * m_margin, box.height() - 2.0 * m_margin);
    const auto fits = [&room](const QRectF& Ink) {
        return Ink.width() <= room.width() && Ink.height() <= room.height();
    };

    QFont shown = font();
    int height = m_wantedHeight;
    shown.setPixelSize(height);
    QPainterPath outline = Outline(shown, text());
    QRectF ink = outline.boundingRect();
    if (!room.isEmpty() && !ink.isEmpty() && !fits(ink)) {
        // The ink grows with the font height almost in proportion: one estimate, then single
        // steps down for what rounding in the glyphs' outlines adds.
        const double scale = std::min(room.width() / ink.width(), room.height() / ink.height());
        height = std::clamp(int(height * scale), SmallestFontHeight, height - 1);
        for (;;) {
            shown.setPixelSize(height);
            outline = Outline(shown, text());
            ink = outline.boundingRect();
            if (fits(ink) || height <= SmallestFontHeight)
                break;
            --height;
        }
    }

    m_outline = outline;
    m_fitting = true; // the font change below comes back here
    setFont(shown);
    if (AutoSize()) {
        const int width = int(std::ceil(ink.width())) + 2 * m_margin;
        setGeometry(x(), y(), std::min(width, box.width()), box.height());
    }
    m_fitting = false;
    update();
}

void TFittedText::resizeEvent(QResizeEvent* Event)
{
    TStaticText::resizeEvent(Event);
    // A text that sizes itself has just done so; one that is sized by its parent fits anew.
    if (!AutoSize() && Event->size() != Event->oldSize())
        AdjustBounds();
}

void TFittedText::showEvent(QShowEvent* Event)
{
    TStaticText::showEvent(Event);
    if (!AutoSize())
        AdjustBounds();
}

void TFittedText::paintEvent(QPaintEvent* Event)
{
    if (m_wantedHeight <= 0) {
        TStaticText::paintEvent(Event);
        return;
    }
    const QRectF ink = m_outline.boundingRect();
    const QRectF room = QRectF(rect()).adjusted(m_margin, m_margin, -m_margin, -m_margin);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    double left = room.left();
    if (align & Qt::AlignHCenter)
        left = room.center().x() - ink.width() / 2;
    else if (align & Qt::AlignRight)
        left = room.right() - ink.width();
    double top = room.top();
    if (align & Qt::AlignVCenter)
        top = room.center().y() - ink.height() / 2;
    else if (align & Qt::AlignBottom)
        top = room.bottom() - ink.height();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Whole pixels keep the stems as sharp as the glyphs allow.
    painter.translate(std::round(left - ink.left()), std::round(top - ink.top()));
    painter.fillPath(m_outline, palette().color(foregroundRole()));
}
