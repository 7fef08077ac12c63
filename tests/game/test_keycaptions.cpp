// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The key's name and description as a child sees them, on the screen this binary is run with
// (it is registered once per screen size): pressed through the game window with content of
// its own, then rendered and measured by their ink.
#include "game/formmain.h"
#include "platform/system/datetime.h"
#include "platform/system/productidentity.h"
#include "platform/widgets/label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

// What each key of the test's content shows: accents above the capital, descenders below the
// line, a key name longer than any letter, and a description much wider than the band.
const struct {
    char Key;
    const char* Name;
    const char* Desc;
} Captions[] = {
    { 'A', "A", "AHA" },
    { 'B', "Ä", "Äpfel" },
    { 'C', "Ö", "Öl" },
    { 'D', "Ü", "Über" },
    { 'E', "Å", "Ål" },
    { 'F', "Ё", "Ёжик" },
    { 'G', "Й", "Йогурт" },
    { 'H', "İ", "İnek" },
    { 'I', "g", "gy" },
    { 'J', "y", "yoyo" },
    { 'K', "Щ", "Щука" },
    { 'L', "Backspace", "Backspace" },
    { 'M', "Shift", "Jump!" },
    { 'N', "M",
        "A long description, written by a grown-up who had a great deal to say about Ä, Й and g" },
};

// How tall the capital A of the name is at least, by screen height: as a share of the screen
// no smaller than the design's 70 pixels were on 768 lines.
const struct {
    int ScreenHeight;
    int CapitalHeight;
} Screens[] = {
    { 768, 66 },
    { 1080, 92 },
    { 2160, 185 },
};

constexpr TDateTime Second = EncodeTime(0, 0, 1, 0);

// Where the pixels of Image differ from Background.
QRect Ink(const QImage& Image, QColor Background)
{
    const QRgb background = Background.rgb() | 0xFF000000;
    int left = Image.width(), top = Image.height(), right = -1, bottom = -1;
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if ((Image.pixel(x, y) | 0xFF000000) == background)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

class KeyCaptions : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const fs::path system(m_dir.path().toStdString());
        std::ofstream ini(system / "TapsyV.ini");
        for (const auto& c : Captions)
            ini << "[VK_" << c.Key << "]\r\nDisplay=" << c.Name << "\r\nDesc=" << c.Desc << "\r\n";
        ini.close();
        setenv("TAPSY_SYSTEM_DIR", system.c_str(), 1);
        InitProductIdentity();
        QApplication::setQuitOnLastWindowClosed(false);
        Form = std::make_unique<TfrmMain>();
        Form->SetClock([this] { return m_clock; });
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    void TearDown() override
    {
        Form.reset();
        unsetenv("TAPSY_SYSTEM_DIR");
    }

    void Press(char Key)
    {
        m_clock += Second; // well past the repeat guard
        uint16_t key = uint16_t(Key);
        Form->FormKeyDown(Form.get(), key, TShiftState());
    }
    TStaticText* Text(const char* Name) const
    {
        return Form->findChild<TStaticText*>(QLatin1String(Name));
    }
    // The caption's ink, in the label's own coordinates, as the screen shows it.
    static QRect InkOf(TStaticText& Text) { return Ink(Text.grab().toImage(), Text.Color()); }

    std::unique_ptr<TfrmMain> Form;

private:
    QTemporaryDir m_dir;
    TDateTime m_clock = Now() + 1.0;
};

int ScreenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

// The ink keeps this many pixels from every edge of its label.
constexpr int Margin = 3;

void ExpectInside(const QRect& InkRect, const QSize& Box, const char* What, const char* Caption)
{
    ASSERT_FALSE(InkRect.isNull()) << What << " \"" << Caption << "\" shows nothing";
    EXPECT_GE(InkRect.left(), Margin) << What << " \"" << Caption << "\"";
    EXPECT_GE(InkRect.top(), Margin) << What << " \"" << Caption << "\"";
    EXPECT_LT(InkRect.right(), Box.width() - Margin) << What << " \"" << Caption << "\"";
    EXPECT_LT(InkRect.bottom(), Box.height() - Margin) << What << " \"" << Caption << "\"";
}

TEST_F(KeyCaptions, TheCapitalGrowsWithTheScreen)
{
    const auto* row = std::find_if(std::begin(Screens), std::end(Screens),
        [](const auto& s) { return s.ScreenHeight == ScreenHeight(); });
    ASSERT_NE(row, std::end(Screens)) << "no row for a screen " << ScreenHeight() << " high";
    Press('A');
    TStaticText* name = Text("m_textKeyName");
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->Caption(), QStringLiteral("A"));
    EXPECT_GE(InkOf(*name).height(), row->CapitalHeight) << "on " << ScreenHeight() << " lines";
}

// Accents, descenders and long captions stay whole, inside their labels, and the labels inside
// their panels; the name sits in the middle of its box.
TEST_F(KeyCaptions, NothingIsCutAndTheNameIsCentred)
{
    TStaticText* name = Text("m_textKeyName");
    TStaticText* desc = Text("m_textKeyDesc");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(desc, nullptr);
    const QWidget* descPanel = desc->parentWidget();
    for (const auto& c : Captions) {
        Press(c.Key);
        ASSERT_EQ(name->Caption(), QString::fromUtf8(c.Name));
        ASSERT_EQ(desc->Caption(), QString::fromUtf8(c.Desc));

        const QRect nameInk = InkOf(*name);
        ExpectInside(nameInk, name->size(), "name", c.Name);
        // The font's own account of the glyphs: a shorter ink was cut somewhere.
        const QRect nameGlyphs = QFontMetrics(name->font()).tightBoundingRect(name->Caption());
        EXPECT_NEAR(nameInk.width(), nameGlyphs.width(), 3) << c.Name;
        EXPECT_NEAR(nameInk.height(), nameGlyphs.height(), 3) << c.Name;
        const QPointF offCentre = QRectF(nameInk).center() - QRectF(name->rect()).center();
        EXPECT_LE(std::abs(offCentre.x()), 2.0) << c.Name;
        EXPECT_LE(std::abs(offCentre.y()), 2.0) << c.Name;

        const QRect descInk = InkOf(*desc);
        ExpectInside(descInk, desc->size(), "description", c.Desc);
        const QRect descGlyphs = QFontMetrics(desc->font()).tightBoundingRect(desc->Caption());
        EXPECT_NEAR(descInk.width(), descGlyphs.width(), 3) << c.Desc;
        EXPECT_NEAR(descInk.height(), descGlyphs.height(), 3) << c.Desc;
        EXPECT_TRUE(descPanel->rect().contains(desc->geometry()))
            << c.Desc << ": " << desc->geometry().x() << "," << desc->geometry().y() << " "
            << desc->width() << "x" << desc->height() << " in " << descPanel->width() << "x"
            << descPanel->height();
    }
}

} // namespace
