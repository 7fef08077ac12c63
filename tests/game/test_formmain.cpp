// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The game window on a 1280 x 1024 screen. The FormMainLayout tests run twice: on Qt's offscreen
// platform and in a real X11 window under a window manager.
#include "game/formmain.h"
#include "platform/system/productidentity.h"
#include "platform/system/programpath.h"
#include "platform/system/shell.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

#include "lib/formfixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <cstdlib>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Form and Component come from TFormFixture; every layout number below assumes the 1280 x 1024
// screen that the first test checks.
class FormMainTest : public TFormFixture<TfrmMain> {
protected:
    // Where a component lies in the window.
    QRect InWindow(const char* Name) const
    {
        const QWidget* widget = Component(Name);
        // mapTo gives the top-left in window coordinates; an unknown name yields a null rectangle,
        // which fails the comparison instead of crashing.
        return widget ? QRect(widget->mapTo(Form.get(), QPoint(0, 0)), widget->size()) : QRect();
    }

    void ShowAndWait()
    {
        Form->show();
        // Waits until the window is exposed, so under X11 the window manager has placed it before
        // any geometry is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
};

using FormMainLayout = FormMainTest;
using FormMain = FormMainTest;

TEST_F(FormMainLayout, CoversThePrimaryScreenWithoutABorderAboveOtherWindows)
{
    ShowAndWait();
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 1024));
    // Frame and client geometry being equal shows that no border was added.
    EXPECT_EQ(Form->frameGeometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(Form->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_TRUE(Form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Form->isFullScreen());
}

TEST_F(FormMainLayout, BandColumnAndDescriptionAreWhereTheScreenPutsThem)
{
    ShowAndWait();
    // The band is 204 high and the column 408 wide, so the right parts are 1280 - 408 = 872 wide
    // and the lower ones 1024 - 204 = 820 high; Panel1 sits at the column's foot, at 1024 - 300 =
    // 724. A one-pixel bevel shrinks its content by 2 each way: 408 x 204 gives 406 x 202, and 872
    // x 820 gives 870 x 818.
    const struct {
        const char* Name;
        QRect Bounds;
    } cases[] = {
        { "panelTop", { 0, 0, 1280, 204 } },
        { "panelLeftTop", { 0, 0, 408, 204 } },
        { "m_textKeyName", { 1, 1, 406, 202 } }, // inside the raised bevel
        { "panelRightTop", { 408, 0, 872, 204 } },
        { "panelBottom", { 0, 204, 1280, 820 } },
        { "panelLeftBottom", { 0, 204, 408, 820 } },
        { "Panel1", { 0, 724, 408, 300 } },
        { "panelRightBottom", { 408, 204, 872, 820 } },
        { "m_transitionView", { 409, 205, 870, 818 } }, // inside the lowered bevel
        { "LabelAbout", { 16, 764, 169, 19 } },
        { "LabelHomePage", { 16, 793, 169, 19 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(InWindow(c.Name), c.Bounds) << c.Name;

    // The description: centred in the band's height, 50 right of the name area, and as high as
    // 100 lines were on 768 lines: 133 here.
    const QRect desc = InWindow("m_textKeyDesc");
    // 100 lines on 768 become 100 * 1024 / 768 = 133.33, cut to 133, and centring that in the
    // 204-line band gives (204 - 133) / 2 = 35.
    EXPECT_EQ(desc.topLeft(), QPoint(408 + 50, 35));
    EXPECT_EQ(desc.height(), 133);
    EXPECT_GT(desc.width(), 0);
}

TEST_F(FormMainLayout, TheNameAreaIsRaisedAndThePictureAreaLowered)
{
    ShowAndWait();
    // The window rendered to an image, so its pixel colours are read the same way on both
    // platforms.
    const QImage image = Form->grab().toImage();
    // A raised bevel draws highlight on its top and left edges and shadow on its right and bottom,
    // a lowered one the other way round: (407, 1) and (1, 203) are the name area's right and
    // bottom edges, (408, 204) the picture area's first pixel.
    const struct {
        QPoint At;
        QRgb Colour;
    } cases[] = {
        { { 0, 0 }, TPanel::BtnHighlight }, // name area, top left
        { { 0, 202 }, TPanel::BtnHighlight },
        { { 407, 1 }, TPanel::BtnShadow }, // name area, right edge
        { { 1, 203 }, TPanel::BtnShadow }, // name area, bottom edge
        { { 408, 204 }, TPanel::BtnShadow }, // picture area, top left
        { { 1279, 1023 }, TPanel::BtnHighlight }, // picture area, bottom right
        { { 408, 1022 }, TPanel::BtnShadow },
        { { 1200, 190 }, qRgb(0, 0, 0) }, // the band, right of the description
        { { 200, 400 }, qRgb(0, 0, 0) }, // the links' column
    };
    for (const auto& c : cases)
        EXPECT_EQ(image.pixel(c.At) | 0xFF000000, c.Colour | 0xFF000000)
            << "at (" << c.At.x() << ", " << c.At.y() << ")";
}

// Compares each parent's object name; the window itself is named frmMain.
TEST_F(FormMain, ComponentsSitInTheirParents)
{
    const struct {
        const char* Name;
        const char* Parent;
    } cases[] = {
        { "panelTop", "frmMain" },
        { "panelBottom", "frmMain" },
        { "panelLeftTop", "panelTop" },
        { "panelRightTop", "panelTop" },
        { "m_textKeyName", "panelLeftTop" },
        { "m_textKeyDesc", "panelRightTop" },
        { "panelLeftBottom", "panelBottom" },
        { "panelRightBottom", "panelBottom" },
        { "m_transitionView", "panelRightBottom" },
        { "Panel1", "panelLeftBottom" },
        { "LabelAbout", "Panel1" },
        { "LabelHomePage", "Panel1" },
        { "StaticText1", "Panel1" },
        { "Label1", "Panel1" },
    };
    for (const auto& c : cases) {
        const QWidget* widget = Component(c.Name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), c.Parent) << c.Name;
    }
}

TEST_F(FormMain, PanelsHaveTheirBevelsAndColours)
{
    const struct {
        const char* Name;
        TPanelBevel Outer;
        QColor Colour;
    } cases[] = {
        { "panelTop", bvNone, Qt::black },
        { "panelLeftTop", bvRaised, Qt::black },
        { "panelRightTop", bvNone, Qt::black },
        { "panelBottom", bvNone, QColor() },
        { "panelLeftBottom", bvNone, Qt::black },
        { "Panel1", bvNone, Qt::black },
        { "panelRightBottom", bvLowered, Qt::black },
    };
    for (const auto& c : cases) {
        const TPanel* panel = Component<TPanel>(c.Name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->BevelOuter(), c.Outer) << c.Name;
        EXPECT_EQ(panel->BevelInner(), bvNone) << c.Name;
        // An invalid colour in a row, as for panelBottom, leaves that panel's colour unchecked.
        if (c.Colour.isValid()) {
            EXPECT_EQ(panel->Color(), c.Colour) << c.Name;
        }
    }
    EXPECT_EQ(Form->palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(FormMain, TextsHaveTheirCaptionsAndFonts)
{
    // The grown heights are 96 * 1024 / 768 = 128 and 64 * 1024 / 768 = 85.33, cut to 85; the
    // other texts keep fixed heights.
    const struct {
        const char* Name;
        const char* Caption;
        int Height;
        bool Bold;
        bool Underline;
    } cases[] = {
        // The name's and the description's grow with the screen: 96 and 64 on 768 lines.
        { "m_textKeyName", "ABC", 128, true, false },
        { "m_textKeyDesc", "Description...", 85, true, false },
        { "LabelAbout", "About", 16, false, true },
        { "LabelHomePage", "Home Page", 16, false, true },
        { "StaticText1", "Quillon Soft.", 32, true, false },
        { "Label1", nullptr, 13, false, false },
    };
    for (const auto& c : cases) {
        const TLabel* text = Component<TLabel>(c.Name);
        ASSERT_NE(text, nullptr);
        // Label1's row has no caption; its long text is checked in the next test.
        if (c.Caption) {
            EXPECT_EQ(text->Caption().toStdString(), c.Caption);
        }
        EXPECT_EQ(text->font().family(), QStringLiteral("Tahoma")) << c.Name;
        EXPECT_EQ(text->font().pixelSize(), c.Height) << c.Name;
        EXPECT_EQ(text->font().bold(), c.Bold) << c.Name;
        EXPECT_EQ(text->font().underline(), c.Underline) << c.Name;
        EXPECT_EQ(text->FontColor(), QColor(Qt::white)) << c.Name;
        EXPECT_EQ(text->palette().color(QPalette::Window), QColor(Qt::black)) << c.Name;
    }
    EXPECT_TRUE(Component<TLabel>("m_textKeyName")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Component<TLabel>("m_textKeyDesc")->alignment() & Qt::AlignHCenter);
    // The window's own font is 11 pixels; each text above sets its own.
    EXPECT_EQ(Form->font().pixelSize(), 11);
}

TEST_F(FormMain, TheNoteForParentsHasSixLinesAndAHint)
{
    const TLabel* note = Component<TLabel>("Label1");
    ASSERT_NE(note, nullptr);
    // The \r\n breaks give the six lines: the heading, an empty line, rule one over two lines, an
    // empty line and rule two.
    EXPECT_EQ(note->Caption(),
        QStringLiteral("Note:\r\n\r\n1. Don't let your baby play with this game \r\n"
                       "     for more than 15 minutes every time.\r\n\r\n2. Press Ctrl + Alt + Q "
                       "to exit game."));
    EXPECT_EQ(note->toolTip(),
        QStringLiteral(
            "As everybody knows, a child's attention span is limited. Don't let your baby play "
            "with this game for more than 15 minutes at a time. "));
    // Relative to Panel1, which starts at 724, so 924 down in the window.
    EXPECT_EQ(note->pos(), QPoint(16, 200));
    // It sizes itself to the six lines, whatever the font turns out to be.
    EXPECT_GE(note->height(), 6 * note->fontMetrics().height());
}

TEST_F(FormMain, CtrlAltQClosesWithOrWithoutShiftAndNothingElseDoes)
{
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Closes;
    } cases[] = {
        { Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, true },
        { Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, true },
        { Qt::Key_Q, Qt::ControlModifier, false },
        { Qt::Key_Q, Qt::AltModifier, false },
        { Qt::Key_Q, Qt::NoModifier, false },
        { Qt::Key_W, Qt::ControlModifier | Qt::AltModifier, false },
        { Qt::Key_Escape, Qt::NoModifier, false },
        { Qt::Key_F4, Qt::AltModifier, false },
    };
    for (const auto& c : cases) {
        // A new window per case, since a closing chord leaves the previous one hidden.
        TfrmMain form;
        form.show();
        QTest::keyClick(&form, c.Key, c.Modifiers);
        // Closing is judged by visibility: Shift may be added, but Ctrl or Alt alone, another
        // letter, Escape or Alt+F4 leave the game open.
        EXPECT_EQ(!form.isVisible(), c.Closes) << "key " << c.Key << ", modifiers " << c.Modifiers;
    }
}

TEST_F(FormMain, TheChordClosesRightAfterOtherKeys)
{
    Form->show();
    // Plain letters first, so whatever state they leave must not block the chord.
    for (Qt::Key key : { Qt::Key_A, Qt::Key_B, Qt::Key_C })
        QTest::keyClick(Form.get(), key);
    QTest::keyClick(Form.get(), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(FormMain, AMouseButtonPausesTheIdleDemoAndTheMouseNeverCloses)
{
    Form->show();
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        for (const char* where : { "m_textKeyDesc", "m_transitionView", "Label1" }) {
            // Enabled again before every press, so each button on each place is seen to pause the
            // demo by itself.
            Form->IdleTimer().SetEnabled(true);
            QTest::mousePress(Component(where), button, Qt::NoModifier, QPoint(3, 3));
            EXPECT_FALSE(Form->IdleTimer().Enabled()) << where << ", button " << button;
            // Released so that no button stays held into the next press.
            QTest::mouseRelease(Component(where), button, Qt::NoModifier, QPoint(3, 3));
        }
    }
    QTest::mouseMove(Component("m_transitionView"), QPoint(10, 10));
    QTest::mouseMove(Component("LabelAbout"), QPoint(3, 3));
    // Neither the presses nor the moves closed the window.
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(FormMain, RightClickOpensNoMenuAndIsTraced)
{
    Form->show();
    for (const char* where : { "m_textKeyName", "Label1", "m_transitionView" }) {
        QWidget* target = Component(where);
        // A mouse-caused context menu request, sent straight to the widget as a right click would
        // cause it.
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(3, 3), target->mapToGlobal(QPoint(3, 3)));
        testing::internal::CaptureStderr();
        QApplication::sendEvent(target, &event);
        const std::string written = testing::internal::GetCapturedStderr();
        // The trace line on standard error shows the request reached the game, and no popup opened
        // for it.
        EXPECT_NE(written.find("  WM_CONTEXTMENU captured...\n"), std::string::npos) << where;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << where;
    }
    // Qt's own context menu handling is switched off for the whole window.
    EXPECT_EQ(Form->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(FormMain, LinksTurnRedWithAHandCursorWhileTheMouseIsOverThem)
{
    for (const char* name : { "LabelAbout", "LabelHomePage" }) {
        TLabel* link = Component<TLabel>(name);
        ASSERT_NE(link, nullptr);
        // Enter and leave are sent directly, so no real pointer is needed.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->FontColor(), QColor(Qt::red)) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(link->FontColor(), QColor(Qt::white)) << name;
        // After leaving, the cursor is unset rather than set to an arrow, so the label shows its
        // parent's cursor again.
        EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor)) << name << " keeps the default cursor";
    }
}

// A link leads out of the game: a child's click, with any button or two at once, only counts as
// input; a grown-up's, with the exit chord's Ctrl and Alt held, follows it.
TEST_F(FormMain, LinksNeedAGrownUpsCtrlAndAlt)
{
    const struct {
        const char* Name;
        QString Target;
    } links[] = {
        { "LabelHomePage", HomePageUrl },
        // A second instance without arguments: it shows the About window.
        { "LabelAbout", QString::fromStdString(ProgramFilePath().string()) },
    };
    const struct {
        const char* What;
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Modifiers;
        bool Double;
    } childClicks[] = {
        { "left click", Qt::LeftButton, Qt::NoModifier, false },
        { "middle click", Qt::MiddleButton, Qt::NoModifier, false },
        { "right click", Qt::RightButton, Qt::NoModifier, false },
        { "double click", Qt::LeftButton, Qt::NoModifier, true },
        { "Ctrl+click", Qt::LeftButton, Qt::ControlModifier, false },
        { "Alt+click", Qt::LeftButton, Qt::AltModifier, false },
        { "Ctrl+Alt+right click", Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false },
    };
    for (const auto& link : links) {
        // A fresh window per link, because the grown-up's click at the end hides it.
        TfrmMain form;
        form.show();
        auto* label = form.findChild<TLabel*>(QLatin1String(link.Name));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible()) << link.Name;
        EXPECT_FALSE(label->toolTip().isEmpty()) << link.Name << " tells a grown-up how";
        // Opened lists what the window asked to open; emptied so that only this link's clicks
        // count.
        Opened.clear();
        for (const auto& click : childClicks) {
            // Re-enabled per click so that each click's pause is seen.
            form.IdleTimer().SetEnabled(true);
            if (click.Double)
                QTest::mouseDClick(label, click.Button, click.Modifiers);
            else
                QTest::mouseClick(label, click.Button, click.Modifiers);
            EXPECT_TRUE(Opened.empty()) << link.Name << ", " << click.What;
            EXPECT_TRUE(form.isVisible()) << link.Name << ", " << click.What;
            EXPECT_FALSE(form.IdleTimer().Enabled()) << link.Name << ", " << click.What << " pauses the demo";
        }
        // Only the left button with both Ctrl and Alt follows a link; the same chord with the
        // right button stayed a child's click above.
        QTest::mouseClick(label, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
        ASSERT_EQ(Opened.size(), 1u) << link.Name;
        EXPECT_EQ(Opened[0], link.Target) << link.Name;
        // Following a link also hides the game window.
        EXPECT_FALSE(form.isVisible()) << link.Name;
    }
}

// The toddler's own session has no desktop to go to: the links are not there to click.
TEST_F(FormMain, TheToddlerSessionShowsNoLinks)
{
    for (const char* session : { "x11", "wayland" }) {
        // The variable is read while the window is built, so it is removed right after and does
        // not reach later tests.
        setenv("TAPSY_SESSION", session, 1);
        TfrmMain form;
        unsetenv("TAPSY_SESSION");
        form.show();
        for (const char* name : { "LabelAbout", "LabelHomePage" }) {
            auto* label = form.findChild<TLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->isVisible()) << session << ": " << name;
        }
        // The note for parents stays in both sessions.
        EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("Label1"))->isVisible()) << session;
    }
}

} // namespace
