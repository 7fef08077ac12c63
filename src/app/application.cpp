// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "app/application.h"

#include "platform/system/productidentity.h"

#include <QMessageBox>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

QString ExceptionMessageText(const std::exception& E)
{
    QString text = QString::fromUtf8(E.what());
    if (!text.isEmpty() && !text.endsWith(u'.') && !text.endsWith(u'!') && !text.endsWith(u'?'))
        text += u'.';
    return text;
}

void ShowException(const std::exception& E)
{
    const QString text = ExceptionMessageText(E);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(ApplicationTitle()), qUtf8Printable(text));
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok);
    box.exec();
}

void EndProcessWithin(std::chrono::milliseconds Limit, int ExitCode)
{
    // Said now: by then the application object may be half torn down.
    const std::string said
        = QStringLiteral("%1: the program's end took longer than %2 ms; it ends now.\n")
              .arg(ApplicationTitle())
              .arg(Limit.count())
              .toStdString();
    std::thread([Limit, ExitCode, said] {
        std::this_thread::sleep_for(Limit);
        // Straight to the file descriptor and not exit(): a stream's lock or a destructor is what
        // may hang. The trace is written through line by line, so nothing is left in a buffer.
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, said.data(), said.size());
        _exit(ExitCode);
    }).detach();
}

TApplication::TApplication(int& Argc, char** Argv)
    : QApplication(Argc, Argv)
{
}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}
