// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/gamerandom.h"
#include "game/keycolours.h"

#include "lib/contrast.h"

#include <array>
#include <gtest/gtest.h>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

std::string Name(const QColor& colour) { return colour.name().toStdString(); }

} // namespace

// Ratios as the published tools give them, for the test's formula and the game's alike.
TEST(KeyColours, ContrastRatiosOfKnownPairs)
{
    struct Case {
        QColor A, B;
        double Ratio;
    };
    const Case cases[] = {
        { White, Black, 21.0 },
        { White, White, 1.0 },
        { QColor(0x76, 0x76, 0x76), White, 4.54 }, // the darkest grey that fails on white
        { QColor(0x77, 0x77, 0x77), White, 4.48 },
        { QColor(255, 0, 0), White, 4.00 },
        { QColor(255, 0, 0), Black, 5.25 },
        { QColor(0, 0, 255), White, 8.59 },
        { QColor(0, 255, 255), Black, 16.75 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.A) + " on " + Name(c.B));
        EXPECT_NEAR(Wcag::Contrast(c.A, c.B), c.Ratio, 0.005);
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.005);
        EXPECT_NEAR(ContrastRatio(c.B, c.A), c.Ratio, 0.005);
    }
}

// Presses as the game makes them: one draw for the colours, then one for the effect's style.
TEST(KeyColours, TenThousandPressesEachReadAtFourAndAHalfToOne)
{
    TGameRandom random;
    random.Seed(20260101);
    int whiteCaptions = 0;
    for (int press = 0; press < 10000; ++press) {
        const uint32_t draw = random.Draw() % 0x7FFFFFFF;
        random.Draw();
        const TKeyColours colours = KeyColoursFromDraw(draw);
        // The background is the draw's colour, red in the lowest byte.
        ASSERT_EQ(colours.Background, QColor(draw & 0xFF, (draw >> 8) & 0xFF, (draw >> 16) & 0xFF))
            << press;
        ASSERT_TRUE(colours.Caption == White || colours.Caption == Black) << Name(colours.Caption);
        ASSERT_GE(Wcag::Contrast(colours.Caption, colours.Background), 4.5)
            << "press " << press << ": " << Name(colours.Caption) << " on "
            << Name(colours.Background);
        whiteCaptions += colours.Caption == White;
    }
    // Both captions are needed; white, the game's own, still on a good part of the presses.
    EXPECT_GT(whiteCaptions, 2000);
    EXPECT_LT(whiteCaptions, 8000);
}

// Every colour a draw can give: the caption reads, and it is white wherever white reads.
TEST(KeyColours, EveryBackgroundGetsACaptionThatReads)
{
    // Luminance adds up over the channels, so three tables of 256 give every colour's.
    std::array<double, 256> red {}, green {}, blue {};
    for (int v = 0; v < 256; ++v) {
        red[v] = Wcag::Luminance(QColor(v, 0, 0));
        green[v] = Wcag::Luminance(QColor(0, v, 0));
        blue[v] = Wcag::Luminance(QColor(0, 0, v));
    }
    for (uint32_t value = 0; value < 0x1000000; ++value) {
        const TKeyColours colours = KeyColoursFromDraw(value);
        const double background
            = red[value & 0xFF] + green[(value >> 8) & 0xFF] + blue[value >> 16];
        const double onWhite = 1.05 / (background + 0.05);
        const double onBlack = (background + 0.05) / 0.05;
        const double ratio = colours.Caption == White ? onWhite
            : colours.Caption == Black                ? onBlack
                                                      : 0;
        ASSERT_GE(ratio, 4.5) << Name(colours.Caption) << " on " << Name(colours.Background);
        if (onWhite >= 4.5) {
            ASSERT_EQ(colours.Caption, White) << Name(colours.Background);
        }
    }
}
