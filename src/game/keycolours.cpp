// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/keycolours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// An 8-bit sRGB channel as linear light, worked out once for each of its 256 values.
double Linear(int Channel)
{
    // Filled by a static local's initialiser on the first call only; every later call just indexes
    // the 256 entries.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // Below the sRGB knee (i from 0 to 10) the curve is a straight line; above it, i = 128
            // gives c ≈ 0.502 and ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
            linear[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return linear;
    }();
    return table[size_t(Channel & 0xFF)];
}

} // namespace

double RelativeLuminance(const QColor& Colour)
{
    return 0.2126 * Linear(Colour.red()) + 0.7152 * Linear(Colour.green())
        + 0.0722 * Linear(Colour.blue());
}

double ContrastRatio(const QColor& A, const QColor& B)
{
    const double a = RelativeLuminance(A);
    const double b = RelativeLuminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TKeyColours KeyColoursFromDraw(uint32_t Value)
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    // Value 0x336699 gives red 0x99, green 0x66 and blue 0x33; bits 24 to 31 are dropped by the
    // masks and shifts.
    const QColor background(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
    const QColor caption = ContrastRatio(white, background) >= MinCaptionContrast ? white : black;
    return TKeyColours { background, caption };
}
