// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The colours of a key's name: a background that comes from one draw of the game's generator,
// and a caption colour that reads on it.
#pragma once

#include <QColor>
#include <cstdint>

struct TKeyColours {
    QColor Background;
    QColor Caption;
};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white), as contrast ratios define it.
double RelativeLuminance(const QColor& Colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black and white.
double ContrastRatio(const QColor& A, const QColor& B);

// The least contrast a caption has on its background: what small text needs to read.
constexpr double MinCaptionContrast = 4.5;

// Any value of a draw is a colour: red in the lowest byte, then green, then blue, as the class
// library takes colour values (the bits above carry no colour). The caption is the game's
// white wherever white reaches MinCaptionContrast, else black: one of the two always reaches
// it, since their ratios multiply to 21 and so the larger is at least √21 ≈ 4.58.
TKeyColours KeyColoursFromDraw(uint32_t Value);
