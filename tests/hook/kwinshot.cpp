// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// KWin's own picture of its active window, for the tests: what KWin composes from the window's
// buffers, alpha channel included, through org.kde.KWin.ScreenShot2 (KWin run with
// KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1, as no desktop file grants the test that interface).
//   kwinshot <file.png>
// Exit code 0 with the picture written, else 1 and the reason on standard error.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QVariantMap>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Everything KWin writes into the pipe until it closes its end; empty after 10 s of silence.
QByteArray ReadAll(int fd)
{
  QByteArray data;
  char chunk[65536];
  for (;;) {
    pollfd ready{ fd, POLLIN, 0 };
    if (poll(&ready, 1, 10000) <= 0)
      return {};
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0)
      return {};
    if (got == 0)
      return data;
    data.append(chunk, got);
  }
}

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kwinshot <file.png>\n");
    return 1;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    std::perror("kwinshot: pipe");
    return 1;
  }
  QDBusMessage reply;
  {
    // The call holds a copy of the pipe's end as well; it must be gone before reading, or the
    // pipe never ends.
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"),
      QStringLiteral("/org/kde/KWin/ScreenShot2"), QStringLiteral("org.kde.KWin.ScreenShot2"),
      QStringLiteral("CaptureActiveWindow"));
    const QVariantMap options{ { QStringLiteral("include-decoration"), false },
      { QStringLiteral("include-cursor"), false }, { QStringLiteral("native-resolution"), true } };
    call << options << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
    close(ends[1]);
    reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
  }
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    std::fprintf(stderr, "kwinshot: %s\n", qPrintable(reply.errorMessage()));
    return 1;
  }
  const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
  const QByteArray pixels = ReadAll(ends[0]);
  close(ends[0]);
  const int width = results.value(QStringLiteral("width")).toInt();
  const int height = results.value(QStringLiteral("height")).toInt();
  const int stride = results.value(QStringLiteral("stride")).toInt();
  const auto format = static_cast<QImage::Format>(results.value(QStringLiteral("format")).toInt());
  if (width <= 0 || height <= 0 || static_cast<qsizetype>(stride) * height > pixels.size()) {
    std::fprintf(stderr, "kwinshot: KWin sent %lld bytes for a %dx%d picture of stride %d\n",
      static_cast<long long>(pixels.size()), width, height, stride);
    return 1;
  }
  const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride, format);
  if (!picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "kwinshot: could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
