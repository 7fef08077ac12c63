// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "game/goodbye.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// A row pairing a language code with the goodbye's two texts. Language is compared with the
// leading part of each requested language.
struct TWordsRow {
    std::string_view Language;
    const char* Name;
    const char* Desc;
};

// The content sets' languages. Written here, not translated with the program's texts: they
// follow the set shown, not the desktop.
constexpr std::array<TWordsRow, 11> WordsTable { {
    { "en", "Bye-bye!", "Time for a rest." },
    { "de", "Tschüss!", "Zeit für eine Pause." },
    { "fr", "Au revoir\u00A0!", "C'est l'heure de se reposer." },
    { "es", "¡Adiós!", "Es hora de descansar." },
    { "it", "Ciao ciao!", "È ora di riposare." },
    { "pt", "Tchau!", "Hora de descansar." },
    { "nl", "Dag dag!", "Tijd om uit te rusten." },
    { "pl", "Pa, pa!", "Czas na odpoczynek." },
    { "sv", "Hej då!", "Dags att vila." },
    { "tr", "Hoşça kal!", "Dinlenme zamanı." },
    { "ru", "Пока-пока!", "Пора отдохнуть." },
} };

} // namespace

// Tries Languages in order and returns the first one that has a row. Only the part before the
// first underscore or hyphen counts, so "pt-BR" matches "pt". The comparison is case-sensitive. An
// empty list or no match gives the English row, row 0.
TGoodbyeWords GoodbyeWords(const std::vector<std::string>& Languages)
{
    for (const std::string& each : Languages) {
        // With no separator, find_first_of gives npos and substr keeps the whole string.
        const std::string_view language
            = std::string_view(each).substr(0, std::string_view(each).find_first_of("_-"));
        for (const TWordsRow& row : WordsTable)
            if (row.Language == language)
                return { QString::fromUtf8(row.Name), QString::fromUtf8(row.Desc) };
    }
    return { QString::fromUtf8(WordsTable[0].Name), QString::fromUtf8(WordsTable[0].Desc) };
}

QImage DrawGoodbyePicture(QSize Size)
{
    QImage image(Size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, Size.height());
    sky.setColorAt(0, QColor(10, 16, 48));
    sky.setColorAt(1, QColor(46, 62, 112));
    painter.fillRect(image.rect(), sky);

    // A hundredth of the shorter side, so the moon and stars keep their shape on wide screens;
    // 1920x1080 gives 10.8 pixels.
    const double unit = std::min(Size.width(), Size.height()) / 100.0;
    // The moon: a disc less a disc moved towards its upper right.
    const QPointF centre(Size.width() * 0.62, Size.height() * 0.42);
    QPainterPath moon;
    moon.addEllipse(centre, 22 * unit, 22 * unit);
    QPainterPath shadow;
    // The smaller, offset disc cuts away the upper right and leaves a crescent open to the lower
    // left.
    shadow.addEllipse(centre + QPointF(10 * unit, -7 * unit), 20 * unit, 20 * unit);
    painter.fillPath(moon.subtracted(shadow), QColor(250, 236, 170));

    // Stars at fixed places, so every goodbye looks the same.
    const std::array<QPointF, 7> stars { { { 0.15, 0.2 }, { 0.3, 0.55 }, { 0.22, 0.8 },
        { 0.45, 0.15 }, { 0.85, 0.2 }, { 0.88, 0.7 }, { 0.6, 0.85 } } };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 230, 250));
    // Positions are fractions of width and height, so the stars spread over the whole picture at
    // any size.
    for (const QPointF& star : stars)
        painter.drawEllipse(
            QPointF(star.x() * Size.width(), star.y() * Size.height()), 1.2 * unit, 1.2 * unit);
    return image;
}

// Builds a whole WAV file in memory: 16-bit mono PCM at 22050 Hz, the header followed by the
// samples.
QByteArray SoftChimeWav()
{
    constexpr int Rate = 22050;
    constexpr double Amplitude = 0.12 * 32767; // soft: about 18 dB below full scale
    // Two notes falling a fifth (G5 to C5), each fading out.
    const std::array<std::pair<double, double>, 2> notes { { { 783.99, 0.45 }, { 523.25, 0.75 } } };
    QByteArray samples;
    for (const auto& [frequency, seconds] : notes) {
        // The count truncates: 0.45 s gives 9922 samples and 0.75 s gives 16537.
        const int count = int(seconds * Rate);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / Rate;
            // A 20 ms ramp avoids a click at each note's start. The fade reaches e^-4, about 2%,
            // at the note's end, so the jump to the next note stays small.
            const double attack = std::min(1.0, t / 0.02);
            const double fade = std::exp(-4.0 * t / seconds);
            const double value
                = Amplitude * attack * fade * std::sin(2 * std::numbers::pi * frequency * t);
            const qint16 sample = qToLittleEndian(qint16(std::lround(value)));
            samples.append(reinterpret_cast<const char*>(&sample), 2);
        }
    }

    QByteArray wav;
    const auto put32 = [&wav](quint32 v) {
        v = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&v), 4);
    };
    const auto put16 = [&wav](quint16 v) {
        v = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&v), 2);
    };
    wav.append("RIFF");
    // The RIFF size counts the bytes after this field: 4 for "WAVE", 24 for the fmt chunk with its
    // header, and 8 for the data header, hence 36 plus the samples.
    put32(quint32(36 + samples.size()));
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(Rate);
    // The byte rate: Rate samples a second, 2 bytes each.
    put32(Rate * 2);
    // The block align of 2 bytes per sample frame, then 16 bits per sample.
    put16(2);
    put16(16);
    wav.append("data");
    put32(quint32(samples.size()));
    wav.append(samples);
    return wav;
}
