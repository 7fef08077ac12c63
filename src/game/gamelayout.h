// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The arithmetic of the game window's layout, apart from any screen.
#pragma once

#include <algorithm>
#include <cstdint>

struct TGameLayout {
    int32_t BandHeight; // panelTop: the upper band with the key's name and description
    int32_t ColumnWidth; // panelLeftTop (the name area) and panelLeftBottom (the links)
    int32_t DescHeight; // m_textKeyDesc
    int32_t DescTop; // within panelRightTop; negative when the band is lower than DescHeight
    int32_t DescLeft; // within panelRightTop
    int32_t NameFontHeight; // m_textKeyName's font, for a caption that fits at it
    int32_t DescFontHeight; // m_textKeyDesc's font, likewise
    int32_t CaptionMargin; // kept free between a caption's ink and the edges of its text
};

// The form was drawn for screens of about 768 lines, whose band is 153 high: its font heights
// (96 for the name, 64 for the description) and the description's height (100) grow with the
// band from there, and stay as drawn on lower screens.
constexpr int32_t DesignBandHeight = 768 / 5;

constexpr int32_t ScaledWithBand(int32_t DesignValue, int32_t BandHeight)
{
    return BandHeight > DesignBandHeight ? DesignValue * BandHeight / DesignBandHeight
                                         : DesignValue;
}

// The band is a fifth of the screen, the left column twice as wide as the band is high, and
// the description centred in the band's height. Integer division truncates toward zero. The
// screen's width does not come into it: the right-hand areas take what is left.
constexpr TGameLayout ComputeGameLayout(int32_t ScreenHeight)
{
    TGameLayout layout {};
    layout.BandHeight = ScreenHeight / 5;
    layout.ColumnWidth = 2 * layout.BandHeight;
    layout.DescHeight = ScaledWithBand(100, layout.BandHeight);
    layout.DescTop = (layout.BandHeight - layout.DescHeight) / 2;
    layout.DescLeft = 50;
    layout.NameFontHeight = ScaledWithBand(96, layout.BandHeight);
    layout.DescFontHeight = ScaledWithBand(64, layout.BandHeight);
    // Room for antialiasing and a little air, growing with the band.
    layout.CaptionMargin = std::max<int32_t>(4, layout.BandHeight / 24);
    return layout;
}
