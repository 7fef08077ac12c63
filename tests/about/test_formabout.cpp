// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "about/formabout.h"
#include "lib/privatesessionbus.h"
#include "platform/system/productidentity.h"
#include "platform/system/shell.h"
#include "platform/system/shortcutspermission.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

#include "lib/formfixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds the tested form with the program's executable path, TAPSY_EXECUTABLE, as its second
// argument.
class FormAbout : public TFormFixture<TfrmAbout> {
protected:
    std::unique_ptr<TfrmAbout> MakeForm() override
    {
        return std::make_unique<TfrmAbout>(nullptr, QStringLiteral(TAPSY_EXECUTABLE));
    }

    // Sends a press and a release straight to the named widget at (3, 3) in its own coordinates.
    // Delivery is synchronous, so the click's effects are in place once this returns.
    void Click(const char* Name)
    {
        QWidget* widget = Component(Name);
        ASSERT_NE(widget, nullptr);
        const QPoint at(3, 3);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The release carries NoButton as the held buttons, because the left button is up by then.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at),
            widget->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
};

TEST_F(FormAbout, IsAFixedDialogTitledAbout)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(Form->size(), QSize(414, 279));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    EXPECT_EQ(Form->windowType(), Qt::Dialog);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(
        Form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(FormAbout, ShowsTheTitleAndTheProgramsVersion)
{
    const TLabel* title = Component<TLabel>("lblProductFullName");
    const TLabel* version = Component<TLabel>("lblVersion");
    ASSERT_TRUE(title && version);
    EXPECT_EQ(title->Caption(), QStringLiteral("Tapsy"));
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 13);
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(title->geometry(), QRect(32, 24, 334, 16));
    EXPECT_EQ(version->Caption().toStdString(), std::string("Version:") + TAPSY_PROJECT_VERSION);
    EXPECT_EQ(version->pos(), QPoint(136, 68));
}

TEST_F(FormAbout, WithoutAVersionTheLabelSaysVersionAlone)
{
    // This test program carries no version.
    TfrmAbout about;
    // This form is built with the default constructor, so it is searched directly rather than
    // through the fixture's Form.
    const TLabel* version = about.findChild<TLabel*>(QStringLiteral("lblVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Caption(), QStringLiteral("Version:"));
}

TEST_F(FormAbout, NamesTheInstalledSetsOfPicturesAndWordsInTheirOwnLanguages)
{
    // Each case pairs the installed sets with the caption expected. The language names appear in
    // their own languages, and an empty list gets a sentence of its own.
    const struct {
        std::vector<std::string> Sets;
        QString Expected;
    } cases[] = {
        { { "de", "en", "fr" }, QStringLiteral("Pictures and words: Deutsch, English, Fran\u00E7ais") },
        { {}, QStringLiteral("No pictures and words are installed.") },
    };
    for (const auto& c : cases) {
        TSettingsServices services;
        // The lambda holds c by reference, which stays valid because each form lives only for its
        // own loop pass.
        services.InstalledSets = [&c] { return c.Sets; };
        TfrmAbout about(nullptr, QString(), std::move(services));
        const TLabel* sets = about.findChild<TLabel*>(QStringLiteral("lblContentSets"));
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(sets->Caption(), c.Expected);
        EXPECT_EQ(sets->parentWidget()->objectName(), QStringLiteral("Panel1"));
        // The label's geometry is in Panel1's coordinates, and 145 is the panel's height checked
        // at 767.
        EXPECT_LE(sets->geometry().bottom(), 145) << "inside the panel";
    }
}

TEST_F(FormAbout, ComponentsAreWhereTheyBelong)
{
    const TPanel* panel = Component<TPanel>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(16, 8, 385, 145));
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    // The panel gets a lowered inner bevel in addition to the raised outer one a TPanel starts
    // with.
    EXPECT_EQ(panel->BevelInner(), bvLowered);

    // An empty Caption means the caption is not compared here. lblVersion's is checked in its own
    // test, and Label3's only for being non-empty at 794.
    const struct {
        const char* Name;
        const char* Parent;
        QString Caption;
        QPoint TopLeft;
        bool Underlined;
    } labels[] = {
        { "lblVersion", "Panel1", {}, { 136, 68 }, false },
        { "Label3", "frmAbout", {}, { 112, 172 }, false },
        { "labelWeb", "frmAbout", QStringLiteral("https://tapsy.example.org"), { 160, 200 }, true },
        { "labelMail", "frmAbout", QStringLiteral("support@tapsy.example.org"), { 160, 224 },
            true },
    };
    for (const auto& c : labels) {
        const TLabel* label = Component<TLabel>(c.Name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget()->objectName().toStdString(), c.Parent) << c.Name;
        if (!c.Caption.isEmpty()) {
            EXPECT_EQ(label->Caption(), c.Caption) << c.Name;
        }
        EXPECT_EQ(label->pos(), c.TopLeft) << c.Name;
        EXPECT_EQ(label->font().underline(), c.Underlined) << c.Name;
    }
    EXPECT_FALSE(Component<TLabel>("Label3")->Caption().isEmpty());

    // The two names end where their links begin, however wide the font draws them.
    for (const auto& [name, caption] :
        { std::pair { "Label4", "Web Site:" }, std::pair { "Label5", "Support Email:" } }) {
        const TLabel* label = Component<TLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption().toStdString(), caption);
        // right() is inclusive, so adding 1 gives the exclusive right edge: the last pixel column
        // is 150.
        EXPECT_EQ(label->geometry().right() + 1, 151) << name;
    }

    const struct {
        const char* Name;
        const char* Caption;
        QRect Bounds;
    } buttons[] = {
        { "btnVisitHomePage", "Visit Home Page", { 0, 248, 91, 25 } },
        { "btnAllowLockdown", "Allow Lock-down...", { 140, 248, 131, 25 } },
        { "btnClose", "Close", { 320, 248, 91, 25 } },
    };
    for (const auto& c : buttons) {
        const QPushButton* button = Component<QPushButton>(c.Name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text().toStdString(), c.Caption);
        EXPECT_EQ(button->geometry(), c.Bounds) << c.Name;
    }
}

TEST_F(FormAbout, LinksTurnBlueWithAHandCursorWhileTheMouseIsOverThem)
{
    for (const char* name : { "labelWeb", "labelMail" }) {
        TLabel* link = Component<TLabel>(name);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->FontColor(), QColor(Qt::black)) << name;
        // Local, scene and global positions are all (2, 2).
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(link, &enter);
        EXPECT_EQ(link->FontColor(), QColor(Qt::blue)) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        EXPECT_EQ(link->FontColor(), QColor(Qt::black)) << name;
        // A cleared WA_SetCursor means the link no longer has a cursor of its own and uses its
        // parent's again.
        EXPECT_FALSE(link->testAttribute(Qt::WA_SetCursor)) << name;
    }
}

TEST_F(FormAbout, LinksOpenTheirTargetsAndTheWindowStays)
{
    // Shown, so that each click can be checked to leave the window visible.
    Form->show();
    const struct {
        const char* Name;
        QString Target;
    } cases[] = {
        { "btnVisitHomePage", HomePageUrl },
        { "labelWeb", WebSiteUrl },
        { "labelMail", QStringLiteral("mailto:support@tapsy.example.org") },
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a count of one belongs to this click alone.
        Opened.clear();
        Click(c.Name);
        ASSERT_EQ(Opened.size(), 1u) << c.Name;
        EXPECT_EQ(Opened[0], c.Target) << c.Name;
        EXPECT_TRUE(Form->isVisible()) << c.Name;
    }
}

TEST_F(FormAbout, CloseClosesTheWindow)
{
    Form->show();
    Click("btnClose");
    EXPECT_FALSE(Form->isVisible());
    // Closing opens no target.
    EXPECT_TRUE(Opened.empty());
}

// The consent button, against the real permission store on a session bus of the test's own.
class FormAboutConsent : public FormAbout {
protected:
    // Runs once for the suite. An empty answer means the private bus is in use; otherwise the text
    // says why not.
    static void SetUpTestSuite()
    {
        const QString failure = UsePrivateSessionBus();
        ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);
    }
    void SetUp() override
    {
        FormAbout::SetUp();
        // Deletes the whole shortcuts-inhibitor entry in the gnome table, so each test starts with
        // no stored answer.
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
            QStringLiteral("/org/freedesktop/impl/portal/PermissionStore"),
            QStringLiteral("org.freedesktop.impl.portal.PermissionStore"), QStringLiteral("Delete"));
        call << QStringLiteral("gnome") << QStringLiteral("shortcuts-inhibitor");
        QDBusConnection::sessionBus().call(call); // "not found" when there was nothing
    }

    // Clicks Name and answers the message boxes it opens, in turn, with the buttons Answers
    // names; Texts gets what each box said. A box without such a button is closed (and the
    // test fails), so that nothing waits for ever.
    void ClickAndAnswer(const char* Name, const std::vector<QString>& Answers, std::vector<QString>& Texts)
    {
        // How many boxes have been answered, which is also the index of the next expected answer.
        size_t next = 0;
        // Polls every 20 ms, because Click does not return while a modal box runs its own event
        // loop, and this timer fires inside that loop.
        QTimer answerer;
        answerer.setInterval(20);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            // Polls that find no visible message box are skipped.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            Texts.push_back(box->text());
            for (QAbstractButton* button : box->buttons()) {
                // Mnemonic ampersands are removed, so a button labelled &Cancel matches Cancel.
                if (next < Answers.size() && button->text().remove(u'&') == Answers[next]) {
                    ++next;
                    button->click();
                    return;
                }
            }
            ADD_FAILURE() << "no button " << (next < Answers.size() ? qPrintable(Answers[next]) : "(none expected)")
                          << " in the box saying: " << qPrintable(box->text());
            // Rejecting the box lets its modal loop end, so that Click can return.
            box->reject();
        });
        answerer.start();
        Click(Name);
        // Fewer answers than expected means some expected box never appeared.
        EXPECT_EQ(next, Answers.size()) << "not every expected box came";
    }
};

TEST_F(FormAboutConsent, AllowSaysWhatItDoesThenStoresGranted)
{
    Form->show();
    std::vector<QString> texts;
    // The first box asks for consent and gets Allow; the second reports the result and gets OK.
    ClickAndAnswer("btnAllowLockdown", { QStringLiteral("Allow"), QStringLiteral("OK") }, texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], LockdownConsentText());
    // Only the start of the result text is fixed here.
    EXPECT_TRUE(texts[1].startsWith(u"Done: GNOME lets Tapsy hold its keyboard shortcuts")) << qPrintable(texts[1]);
    // Reads the entry back from the store on the test's own bus.
    EXPECT_EQ(LookupShortcutsPermission().Permission, TShortcutsPermission::Granted);
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(FormAboutConsent, CancelStoresNothing)
{
    std::vector<QString> texts;
    // Cancelling the first box must leave the store without an entry, as SetUp left it.
    ClickAndAnswer("btnAllowLockdown", { QStringLiteral("Cancel") }, texts);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(LookupShortcutsPermission().Permission, TShortcutsPermission::NotStored);
}

} // namespace
