// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "app/application.h"
#include "platform/system/exception.h"
#include "platform/system/productidentity.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One application object for the whole binary, made by the first test that needs it.
TApplication& App()
{
    // The count and the name are static so they stay valid as long as the application object built
    // from them, which is itself kept until the program ends.
    static int argc = 1;
    static char name[] = "test_application";
    static char* argv[] = { name, nullptr };
    // Must run before the object is built; a platform already chosen in the environment is kept,
    // so the same binary can also run on a real display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Built on the first call only; every later call returns this same object, and tests that
    // never call App() run without one.
    static TApplication app(argc, argv);
    return app;
}

// What a message box showed; the watcher closes every box it sees, as a user pressing OK.
struct TShownBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
};

// Every 10 ms, while an event loop runs, it looks at the active modal widget; when that is a
// QMessageBox it records the box and accepts it. A box's own modal loop keeps the timer firing, so
// the call that showed the box returns.
class TBoxWatcher {
public:
    TBoxWatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Read before accept(), which closes the box.
                Boxes.push_back({ box->windowTitle(), box->text(), box->icon() });
                box->accept();
            }
        });
        m_timer.start(10);
    }
    std::vector<TShownBox> Boxes;

private:
    // Stops with the watcher, so a box shown after the watcher is gone stays open.
    QTimer m_timer;
};

TEST(ProductIdentity, AddressesAreBuiltFromTheDomainAndTheProductId)
{
    InitProductIdentity();
    EXPECT_EQ(ProductTitle, QStringLiteral("Tapsy"));
    EXPECT_EQ(ProductId, QStringLiteral("Tapsy_V1"));
    EXPECT_EQ(ApplicationTitle(), ProductTitle);
    const struct {
        QString Url;
        QString PathAndQuery;
    } links[] = {
        { WebSiteUrl, QStringLiteral("/?come_from=Tapsy_V1") },
        { HomePageUrl, QStringLiteral("/en/Tapsy_Screen_Saver_Detail.aspx?come_from=Tapsy_V1") },
    };
    for (const auto& link : links) {
        // StrictMode makes isValid() false for any malformed part instead of mending it.
        const QUrl url(link.Url, QUrl::StrictMode);
        EXPECT_TRUE(url.isValid()) << link.Url.toStdString();
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.host(), MakerDomain);
        // With scheme and host removed only path and query are left, e.g. the web site's address
        // gives "/?come_from=Tapsy_V1".
        EXPECT_EQ(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), link.PathAndQuery);
    }
    EXPECT_EQ(SupportEmail, QStringLiteral("support@") + MakerDomain);
}

// A full stop is added only when the text ends in none of '.', '!' or '?'; the empty message stays
// empty.
TEST(ExceptionDisplay, MessageEndsInAFullStop)
{
    const struct {
        const char* Message;
        const char* Shown;
    } cases[] = {
        { "'' is not a valid integer value", "'' is not a valid integer value." },
        { "Cannot open file.", "Cannot open file." },
        { "Stop!", "Stop!" },
        { "Why?", "Why?" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExceptionMessageText(Exception(c.Message)).toStdString(), c.Shown);
}

TEST(ExceptionDisplay, ShowsTheStandardErrorBoxAndTellsStandardError)
{
    App();
    InitProductIdentity();
    TBoxWatcher watcher;
    testing::internal::CaptureStderr();
    // Returns only after the watcher has accepted the box it shows.
    ShowException(EConvertError("' xyz' is not a valid integer value"));
    const std::string written = testing::internal::GetCapturedStderr();

    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Title, QStringLiteral("Tapsy"));
    EXPECT_EQ(watcher.Boxes[0].Text, QStringLiteral("' xyz' is not a valid integer value."));
    EXPECT_EQ(watcher.Boxes[0].Icon, QMessageBox::Critical);
    // Searched for rather than compared, so other output around the line does not matter.
    EXPECT_NE(written.find("Tapsy: ' xyz' is not a valid integer value.\n"), std::string::npos)
        << written;
}

// Throws out of event() on a user event, as a broken handler would; every other event takes the
// normal way.
class TThrowingObject : public QObject {
public:
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::User)
            throw Exception("Broken handler");
        return QObject::event(Event);
    }
};

TEST(ExceptionDisplay, AnExceptionFromAnEventHandlerIsShownAndTheLoopGoesOn)
{
    App();
    InitProductIdentity();
    TBoxWatcher watcher;
    TThrowingObject thrower;
    QEventLoop loop;
    bool carriedOn = false;
    // Posted, not sent, so it is delivered inside loop.exec(); the zero timer is queued after it,
    // so carriedOn is set only if the loop goes on after the throw.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTimer::singleShot(0, &loop, [&] {
        carriedOn = true;
        loop.quit();
    });
    testing::internal::CaptureStderr();
    loop.exec();
    // Only keeps the error line off the test output; its words are checked in the test above.
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(carriedOn);
    ASSERT_EQ(watcher.Boxes.size(), 1u);
    EXPECT_EQ(watcher.Boxes[0].Text, QStringLiteral("Broken handler."));
}

// A teardown that never returns (as Qt's Wayland client's can) still ends the process, with the
// program's own exit code, and says why.
TEST(ProcessEndDeathTest, AHangingTeardownEndsWithinTheLimit)
{
    // The block runs in a child process and never returns by itself: only EndProcessWithin can end
    // it, and exit code 3 with the stderr text, matched as a regular expression, shows that it
    // did.
    EXPECT_EXIT(
        {
            alarm(60); // a fuse: without the limit the child would wait for ever
            EndProcessWithin(std::chrono::milliseconds(200), 3);
            for (;;)
                pause();
        },
        testing::ExitedWithCode(3), "end took longer than 200 ms; it ends now");
}

} // namespace
