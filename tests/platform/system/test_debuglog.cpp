// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "platform/system/debuglog.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// One fixed moment for every case, so the expected lines never depend on the clock; its hour past
// noon tells a 12-hour format (2:05:09 PM) from a 24-hour one (14:05:09).
const QDateTime Moment(QDate(2026, 3, 7), QTime(14, 5, 9));

TEST(DebugLog, LineIsShortDateLongTimeTwoBlanksMessage)
{
    // Each locale with the whole line it must give: the short date, the long time, two blanks,
    // then the message.
    const struct {
        QLocale Locale;
        const char* Expected;
    } cases[] = {
        { QLocale(QLocale::German, QLocale::Germany), "07.03.26 14:05:09  hello" },
        { QLocale(QLocale::English, QLocale::UnitedStates), "3/7/26 2:05:09 PM  hello" },
        { QLocale(QLocale::English, QLocale::UnitedKingdom), "07/03/2026 14:05:09  hello" },
    };
    for (const auto& c : cases) {
        // Newer locale data (Qt 6.8's) puts a narrow no-break space before "PM".
        const QString line
            = DebugLogLine(Moment, c.Locale, QStringLiteral("hello")).replace(QChar(0x202F), u' ');
        EXPECT_EQ(line.toStdString(), c.Expected) << c.Locale.name().toStdString();
    }
}

TEST(DebugLog, LongTimeLeavesTheTimeZoneOut)
{
    for (const QLocale& locale :
        { QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English),
            QLocale(QLocale::Japanese, QLocale::Japan), QLocale::c() }) {
        // The 't' check keeps the time zone out, the 's' check keeps the seconds in, and the
        // trimmed check fails if dropping a zone left a blank at either end.
        const QString format = LongTimeFormat(locale);
        EXPECT_FALSE(format.contains(u't')) << format.toStdString();
        EXPECT_TRUE(format.contains(u's')) << format.toStdString();
        EXPECT_EQ(format, format.trimmed());
    }
}

TEST(DebugLog, MessageIsKeptAsGivenTrailingBlankIncluded)
{
    const QString message = QStringLiteral("按键过快，抑制。。。 ");
    // The C locale keeps the prefix simple, and the message's own trailing blank must still be
    // there at the very end.
    const QString line = DebugLogLine(Moment, QLocale::c(), message);
    EXPECT_TRUE(line.endsWith(QStringLiteral("  ") + message)) << line.toStdString();
}

TEST(DebugLog, WritesOneUtf8LineToStandardError)
{
    // One capture covers all three calls, one for each argument type, until GetCapturedStderr ends
    // it.
    testing::internal::CaptureStderr();
    DebugLog("WM_CONTEXTMENU captured...");
    DebugLog(std::string("Virtual CODE=0X41,Display=A"));
    DebugLog(QStringLiteral("按键过快"));
    const std::string written = testing::internal::GetCapturedStderr();

    // The third ending is given as raw bytes, so the check is on what was written to the stream
    // and not on a QString comparison.
    const std::string expectedEnds[] = { "  WM_CONTEXTMENU captured...",
        "  Virtual CODE=0X41,Display=A", "  \xe6\x8c\x89\xe9\x94\xae\xe8\xbf\x87\xe5\xbf\xab" };
    size_t start = 0;
    for (const std::string& end : expectedEnds) {
        const size_t newline = written.find('\n', start);
        ASSERT_NE(newline, std::string::npos) << written;
        const std::string line = written.substr(start, newline - start);
        // At least 8 bytes must come before the ending for the date and the time; e.g. "
        // WM_CONTEXTMENU captured..." is 28 bytes, so its line needs 36 or more.
        ASSERT_GE(line.size(), end.size() + 8) << line;
        EXPECT_EQ(line.substr(line.size() - end.size()), end);
        start = newline + 1;
    }
    // start reaches the end only if the third newline was the last byte written, so no call wrote
    // more than one line.
    EXPECT_EQ(start, written.size()) << "more than one line per call: " << written;
}

} // namespace
