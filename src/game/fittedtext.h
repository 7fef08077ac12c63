// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// A static text that shows its caption as large as its box allows, up to a wanted font height.
// It places the caption by its ink (the glyphs' own outlines, accents and descenders included),
// not by the font's line: a capital sits in the middle of its box, and the ring of an Å or the
// tail of a Щ keeps a margin from the edges at every size.
#pragma once

#include "platform/widgets/label.h"

#include <QPainterPath>
#include <QSize>

class TFittedText : public TStaticText {
public:
    explicit TFittedText(QWidget* Parent = nullptr);

    // Height: the font height wanted, in pixels; a caption whose ink would not fit at it is shown
    // in the largest smaller font that fits. Margin: the pixels kept free between the ink and
    // each edge. Box: with AutoSize, the largest size the text may take; it then grows from its
    // top-left corner to the ink's width and takes the box's height. Without AutoSize the text
    // fits whatever size its parent gives it once it is shown.
    void SetFit(int Height, int Margin, QSize Box = {});

    int WantedFontHeight() const { return m_wantedHeight; }
    int Margin() const { return m_margin; }

protected:
    void AdjustBounds() override;
    void resizeEvent(QResizeEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    int m_wantedHeight = 0; // 0 until SetFit: a plain static text
    int m_margin = 0;
    QSize m_box;
    bool m_fitting = false;
    QPainterPath m_outline; // the caption in the font shown, its origin on the baseline
};
