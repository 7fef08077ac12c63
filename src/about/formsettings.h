// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The parent's settings page, opened from the About window: sound and volume, the language of
// the pictures and words, a folder of one's own pictures and sounds (checked before it is
// taken), a time limit, the automatic letters and the letters' case. Save writes only what was
// changed on the page; Cancel and Escape write nothing.
#pragma once

#include "platform/system/gamesettings.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// What the page asks of the game's side, which the About window may not reach itself.
struct TSettingsServices {
    // The installed content sets by folder name ("de", "en").
    std::function<std::vector<std::string>()> InstalledSets;
    // The faults of a folder of one's own content in plain words; empty when it can be used.
    std::function<QStringList(const QString& Folder)> CheckFolder;
};

// A set's name in its own language, as a speaker would look for it: "Deutsch", "Français",
// "Português (Brasil)". A code that names no language is shown as it is.
QString ContentSetDisplayName(const std::string& Code);

class TfrmSettings : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TfrmSettings)

public:
    explicit TfrmSettings(QWidget* Parent = nullptr, TSettingsServices Services = {});

    // The settings as the page shows them now.
    TGameSettings Shown() const;
    // Checks Folder and takes it when it passes; otherwise says what is wrong and keeps the
    // folder shown before. The folder button asks the parent for one, then calls this.
    bool ChooseFolder(const QString& Folder);
    // The plain words of the last folder check (empty when it passed or none was made).
    QString FolderMessage() const;

    void btnSaveClick();
    void btnChooseFolderClick();
    void btnDefaultContentClick();

private:
    void CreateComponents();
    void ShowSettings(const TGameSettings& Settings);
    void ShowFolder();
    void SayFolderCheck(const QString& Text);

    TSettingsServices m_services;
    TGameSettings m_before; // as read when the page opened
    QString m_folder; // the own content folder the page holds; empty: the default content

    QCheckBox* chkSound = nullptr;
    QSlider* sldVolume = nullptr;
    QComboBox* cbLanguage = nullptr;
    QLabel* lblInstalled = nullptr;
    QLineEdit* edtFolder = nullptr;
    QPushButton* btnChooseFolder = nullptr;
    QPushButton* btnDefaultContent = nullptr;
    QLabel* lblFolderCheck = nullptr;
    QComboBox* cbTimeLimit = nullptr;
    QCheckBox* chkAutoLetters = nullptr;
    QRadioButton* rbCapitals = nullptr;
    QRadioButton* rbSmallLetters = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
};
