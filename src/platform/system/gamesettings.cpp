// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "platform/system/gamesettings.h"

#include "platform/system/debuglog.h"

#include <QSettings>
#include <algorithm>
#include <optional>

const QString GameSettingsGroup = QStringLiteral("Control Panel/Screen Saver.Tapsy");

namespace {

const QString EnableMusicName = QStringLiteral("EnableMusic");
const QString VolumeName = QStringLiteral("Volume");
const QString LanguageName = QStringLiteral("Language");
const QString ContentFolderName = QStringLiteral("ContentFolder");
const QString TimeLimitName = QStringLiteral("TimeLimit");
const QString AutomaticLettersName = QStringLiteral("AutomaticLetters");
const QString SmallLettersName = QStringLiteral("SmallLetters");

// The same file and format as the registry stand-in's.
#define TAPSY_USER_SETTINGS(name)                                                                  \
    QSettings name(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),         \
        QStringLiteral("Tapsy"))

class TReader {
public:
    explicit TReader(QSettings& Settings)
        : m_settings(Settings)
    {
    }

    // The value as text, or nothing when it is absent.
    std::optional<QString> Text(const QString& Name) const
    {
        const QVariant value = m_settings.value(GameSettingsGroup + u'/' + Name);
        if (!value.isValid())
            return std::nullopt;
        // A list ("a, b" unquoted) comes back as a string list: join it as it was written.
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }

    // An integer for which Valid holds, else Default (traced when the value was there).
    template <class Check> int Integer(const QString& Name, int Default, Check Valid) const
    {
        const std::optional<QString> text = Text(Name);
        if (!text)
            return Default;
        bool ok = false;
        const int value = text->trimmed().toInt(&ok);
        if (ok && Valid(value))
            return value;
        Broken(Name, *text, QString::number(Default));
        return Default;
    }

    bool Switch(const QString& Name, bool Default) const
    {
        return Integer(Name, Default ? 1 : 0, [](int v) { return v == 0 || v == 1; }) != 0;
    }

    static void Broken(const QString& Name, const QString& Value, const QString& Default)
    {
        DebugLog(
            QStringLiteral("Setting %1=\"%2\" is not understood; %3 is used.")
                .arg(Name, Value, Default.isEmpty() ? QStringLiteral("the default") : Default));
    }

private:
    QSettings& m_settings;
};

// A content set's folder name: letters, digits, '_' and '-' only, so that it never leads out of
// the content folder.
bool IsSetName(const QString& Name)
{
    if (Name.isEmpty() || Name.size() > 16)
        return false;
    return std::all_of(Name.begin(), Name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'_' || c == u'-';
    });
}

} // namespace

TGameSettings ReadGameSettings()
{
    TAPSY_USER_SETTINGS(file);
    const TReader read(file);
    TGameSettings settings;
    // As the game has always read it: any integer but 0 is on, and what is no integer leaves
    // the sound on.
    if (const std::optional<QString> music = read.Text(EnableMusicName)) {
        bool ok = false;
        const int value = music->trimmed().toInt(&ok);
        if (ok)
            settings.EnableMusic = value != 0;
        else
            TReader::Broken(EnableMusicName, *music, QStringLiteral("1"));
    }
    settings.Volume = read.Integer(VolumeName, 100, [](int v) { return v >= 0 && v <= 100; });
    if (const std::optional<QString> language = read.Text(LanguageName)) {
        const QString name = language->trimmed();
        if (name.isEmpty() || IsSetName(name))
            settings.Language = name;
        else
            TReader::Broken(LanguageName, *language, QStringLiteral("the desktop's language"));
    }
    if (const std::optional<QString> folder = read.Text(ContentFolderName)) {
        // Only an absolute path names the same folder whatever the current directory is.
        if (folder->isEmpty() || folder->startsWith(u'/'))
            settings.ContentFolder = *folder;
        else
            TReader::Broken(ContentFolderName, *folder, QStringLiteral("the default content"));
    }
    settings.TimeLimitMinutes = read.Integer(TimeLimitName, 0, [](int v) {
        return std::find(TimeLimitChoices.begin(), TimeLimitChoices.end(), v)
            != TimeLimitChoices.end();
    });
    settings.AutomaticLetters = read.Switch(AutomaticLettersName, true);
    settings.LetterCase
        = read.Switch(SmallLettersName, false) ? TLetterCase::SmallLetters : TLetterCase::Capitals;
    return settings;
}

void WriteGameSettings(const TGameSettings& Settings, const TGameSettings& Before)
{
    TAPSY_USER_SETTINGS(file);
    const auto put = [&file](const QString& Name, const QVariant& Value) {
        file.setValue(GameSettingsGroup + u'/' + Name, Value);
    };
    if (Settings.EnableMusic != Before.EnableMusic)
        put(EnableMusicName, Settings.EnableMusic ? 1 : 0);
    if (Settings.Volume != Before.Volume)
        put(VolumeName, Settings.Volume);
    if (Settings.Language != Before.Language)
        put(LanguageName, Settings.Language);
    if (Settings.ContentFolder != Before.ContentFolder)
        put(ContentFolderName, Settings.ContentFolder);
    if (Settings.TimeLimitMinutes != Before.TimeLimitMinutes)
        put(TimeLimitName, Settings.TimeLimitMinutes);
    if (Settings.AutomaticLetters != Before.AutomaticLetters)
        put(AutomaticLettersName, Settings.AutomaticLetters ? 1 : 0);
    if (Settings.LetterCase != Before.LetterCase)
        put(SmallLettersName, Settings.LetterCase == TLetterCase::SmallLetters ? 1 : 0);
    file.sync();
}

int64_t TimeLimitMilliseconds(const TGameSettings& Settings)
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TAPSY_TIME_LIMIT_SECONDS", &ok);
    if (ok && seconds > 0)
        return int64_t(seconds) * 1000;
    return int64_t(Settings.TimeLimitMinutes) * 60 * 1000;
}
