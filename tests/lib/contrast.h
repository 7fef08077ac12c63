// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The contrast ratio of two colours, written out from the published formula on its own, so
// that the tests do not check the game's arithmetic with itself.
#pragma once

#include <QColor>
#include <cmath>

namespace Wcag {

inline double Luminance(const QColor& colour)
{
    auto channel = [](int value) {
        const double s = value / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green())
        + 0.0722 * channel(colour.blue());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

} // namespace Wcag
