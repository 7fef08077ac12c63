// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "about/formsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <utility>

namespace {

// Returns the same pointer type, so a new expression can be wrapped and assigned in one step; the
// object name lets the widget be found by name, and the accessible name is what screen readers
// announce.
template <class Widget> Widget* Named(Widget* W, const char* ObjectName, const QString& Accessible)
{
    W->setObjectName(QLatin1String(ObjectName));
    W->setAccessibleName(Accessible);
    return W;
}

QGroupBox* Group(QWidget* Parent, const char* Name, const QString& Title)
{
    auto* box = new QGroupBox(Title, Parent);
    box->setObjectName(QLatin1String(Name));
    return box;
}

// A control with its label before it, the label naming it for the keyboard and screen readers.
QHBoxLayout* Row(QLabel* Label, QWidget* Control)
{
    Label->setBuddy(Control);
    auto* row = new QHBoxLayout;
    row->addWidget(Label);
    // Stretch factor 1 gives the control all the spare width, so the label keeps only its natural
    // width.
    row->addWidget(Control, 1);
    return row;
}

// Words that wrap: in a box layout, which gives them the height their width needs.
QLabel* Words(const QString& Text, QWidget* Parent)
{
    // Labels are parented to the given widget, so Qt deletes them with it.
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

// The default content's languages by the names their speakers use. Qt names some after the
// country it picks for the language alone ("American English", "español de España").
constexpr std::pair<const char*, const char*> OwnNames[] = {
    { "de", "Deutsch" },
    { "en", "English" },
    { "es", "Español" },
    { "fr", "Français" },
    { "it", "Italiano" },
    { "nl", "Nederlands" },
    { "pl", "Polski" },
    { "pt", "Português" },
    { "ru", "Русский" },
    { "sv", "Svenska" },
    { "tr", "Türkçe" },
};

} // namespace

QString ContentSetDisplayName(const std::string& Code)
{
    // An exact, case-sensitive match in the table wins; "pt" is found here, but "pt_BR" goes on to
    // QLocale.
    for (const auto& [code, name] : OwnNames)
        if (Code == code)
            return QString::fromUtf8(name);
    const QString code = QString::fromStdString(Code);
    const QLocale locale(code);
    // QLocale gives C or AnyLanguage for a code it cannot read; such a code is shown unchanged.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return code;
    QString name = locale.nativeLanguageName();
    if (name.isEmpty())
        return code;
    // Qt names English after the territory it picks for "en" ("American English").
    if (locale.language() == QLocale::English && !code.contains(u'_'))
        name = QStringLiteral("English");
    // The name cannot be empty here, so indexing the first character is safe; only that character
    // is upper-cased.
    name[0] = name[0].toUpper();
    // The territory is added only for codes with an underscore and only when Qt knows its native
    // name: "pt_BR" gives "Português (Brasil)".
    if (code.contains(u'_') && !locale.nativeTerritoryName().isEmpty())
        name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
    return name;
}

TfrmSettings::TfrmSettings(QWidget* Parent, TSettingsServices Services)
    : QDialog(Parent)
    , m_services(std::move(Services))
{
    CreateComponents();
    // m_before is read once here and kept unchanged; Save hands it to WriteGameSettings together
    // with the page's values.
    m_before = ReadGameSettings();
    ShowSettings(m_before);
}

void TfrmSettings::CreateComponents()
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(tr("Settings"));
    setModal(true);
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Words(tr("These settings are read each time the game starts."), this));

    QGroupBox* sound = Group(this, "grpSound", tr("Sound"));
    auto* soundLayout = new QVBoxLayout(sound);
    chkSound = Named(new QCheckBox(tr("&Play sounds"), sound), "chkSound", tr("Play sounds"));
    sldVolume = Named(new QSlider(Qt::Horizontal, sound), "sldVolume", tr("Volume"));
    sldVolume->setRange(0, 100);
    // Page Up/Down and clicks in the groove move the volume by 10 within 0 to 100.
    sldVolume->setPageStep(10);
    soundLayout->addWidget(chkSound);
    soundLayout->addLayout(Row(new QLabel(tr("&Volume:"), sound), sldVolume));
    // The slider is usable only while sound is on. ShowSettings still sets this state itself,
    // because setChecked emits toggled only on a change.
    connect(chkSound, &QCheckBox::toggled, sldVolume, &QWidget::setEnabled);
    layout->addWidget(sound);

    QGroupBox* language = Group(this, "grpLanguage", tr("Language of the pictures and words"));
    auto* languageLayout = new QVBoxLayout(language);
    cbLanguage
        = Named(new QComboBox(language), "cbLanguage", tr("Language of the pictures and words"));
    // Its data is an empty string, so an empty saved language selects this item through findData.
    cbLanguage->addItem(tr("As the desktop"), QString());
    QStringList installed;
    if (m_services.InstalledSets) {
        for (const std::string& set : m_services.InstalledSets()) {
            const QString name = ContentSetDisplayName(set);
            // Each item carries its set's code as data; Shown saves that code, not the displayed
            // name.
            cbLanguage->addItem(name, QString::fromStdString(set));
            installed << name;
        }
    }
    // A combo box is known by its label on the accessibility bus; its own name is its choice.
    languageLayout->addLayout(Row(new QLabel(tr("&Language:"), language), cbLanguage));
    lblInstalled = Named(
        Words(installed.isEmpty()
                ? tr("No picture sets are installed.")
                : tr("Installed picture sets: %1").arg(installed.join(QStringLiteral(", "))),
            language),
        "lblInstalled", tr("Installed languages"));
    languageLayout->addWidget(lblInstalled);
    layout->addWidget(language);

    QGroupBox* own = Group(this, "grpOwnContent", tr("Own pictures and sounds"));
    auto* ownLayout = new QVBoxLayout(own);
    edtFolder = Named(new QLineEdit(own), "edtFolder", tr("Folder of own pictures and sounds"));
    // The field is read-only: m_folder changes only through ChooseFolder and the default button.
    edtFolder->setReadOnly(true);
    auto* ownButtons = new QHBoxLayout;
    btnChooseFolder = Named(
        new QPushButton(tr("C&hoose a folder..."), own), "btnChooseFolder", tr("Choose a folder"));
    btnDefaultContent = Named(new QPushButton(tr("Use the &default pictures"), own),
        "btnDefaultContent", tr("Use the default pictures"));
    ownButtons->addWidget(btnChooseFolder);
    ownButtons->addWidget(btnDefaultContent);
    lblFolderCheck = Named(Words(QString(), own), "lblFolderCheck", tr("Folder check"));
    // Plain text keeps folder faults, which may contain file names, from being read as markup;
    // being selectable lets them be copied.
    lblFolderCheck->setTextFormat(Qt::PlainText);
    lblFolderCheck->setTextInteractionFlags(
        Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    ownLayout->addWidget(edtFolder);
    ownLayout->addLayout(ownButtons);
    ownLayout->addWidget(lblFolderCheck);
    connect(btnChooseFolder, &QPushButton::clicked, this, [this] { btnChooseFolderClick(); });
    connect(btnDefaultContent, &QPushButton::clicked, this, [this] { btnDefaultContentClick(); });
    layout->addWidget(own);

    QGroupBox* limit = Group(this, "grpTimeLimit", tr("Time limit"));
    auto* limitLayout = new QVBoxLayout(limit);
    cbTimeLimit = Named(new QComboBox(limit), "cbTimeLimit", tr("Time limit"));
    for (const int minutes : TimeLimitChoices)
        cbTimeLimit->addItem(minutes == 0 ? tr("Off") : tr("%1 minutes").arg(minutes), minutes);
    limitLayout->addLayout(Row(new QLabel(tr("&Stop the game after:"), limit), cbTimeLimit));
    limitLayout->addWidget(Words(tr("Then the game says goodbye and answers no more keys. "
                                    "It stays locked until a grown-up presses Ctrl + Alt + Q."),
        limit));
    layout->addWidget(limit);

    QGroupBox* letters = Group(this, "grpLetters", tr("Letters"));
    auto* lettersLayout = new QVBoxLayout(letters);
    chkAutoLetters = Named(
        new QCheckBox(tr("Show a letter by itself after 4 seconds without a &key"), letters),
        "chkAutoLetters", tr("Automatic letters"));
    // Both radio buttons share the group box as parent, so Qt's auto-exclusivity unchecks one when
    // the other is checked.
    rbCapitals = Named(new QRadioButton(tr("Letters as c&apitals (A B C)"), letters), "rbCapitals",
        tr("Letters as capitals"));
    rbSmallLetters = Named(new QRadioButton(tr("Letters as s&mall letters (a b c)"), letters),
        "rbSmallLetters", tr("Letters as small letters"));
    lettersLayout->addWidget(chkAutoLetters);
    lettersLayout->addWidget(rbCapitals);
    lettersLayout->addWidget(rbSmallLetters);
    layout->addWidget(letters);

    auto* buttons = new QHBoxLayout;
    btnSave = Named(new QPushButton(tr("Save"), this), "btnSave", tr("Save"));
    btnCancel = Named(new QPushButton(tr("Cancel"), this), "btnCancel", tr("Cancel"));
    // Enter saves; Escape rejects the dialog like Cancel and writes nothing.
    btnSave->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSettings::ShowSettings(const TGameSettings& Settings)
{
    chkSound->setChecked(Settings.EnableMusic);
    sldVolume->setValue(Settings.Volume);
    // When the checkbox is already unchecked and EnableMusic is false, setChecked emits no toggled
    // signal, so the slider would stay enabled without this line.
    sldVolume->setEnabled(Settings.EnableMusic);
    int language = cbLanguage->findData(Settings.Language);
    // Example: a saved "nl" with only de and en installed adds "Nederlands (not installed)" with
    // "nl" as its data, so Save keeps "nl" unless another item is picked.
    if (language < 0) {
        // A set chosen before and removed since: kept, and said to be missing.
        cbLanguage->addItem(
            tr("%1 (not installed)").arg(ContentSetDisplayName(Settings.Language.toStdString())),
            Settings.Language);
        language = cbLanguage->count() - 1;
    }
    cbLanguage->setCurrentIndex(language);
    m_folder = Settings.ContentFolder;
    ShowFolder();
    // A minute count that is not among the choices makes findData return -1; max(0, ...) then
    // selects the first choice, and Save would write that choice's minutes.
    cbTimeLimit->setCurrentIndex(std::max(0, cbTimeLimit->findData(Settings.TimeLimitMinutes)));
    chkAutoLetters->setChecked(Settings.AutomaticLetters);
    // If LetterCase matches neither value, both buttons stay unchecked and Shown reads Capitals.
    rbCapitals->setChecked(Settings.LetterCase == TLetterCase::Capitals);
    rbSmallLetters->setChecked(Settings.LetterCase == TLetterCase::SmallLetters);
}

void TfrmSettings::ShowFolder()
{
    edtFolder->setText(m_folder.isEmpty() ? tr("The default pictures") : m_folder);
    // The default button is disabled when the default content is already in use.
    btnDefaultContent->setEnabled(!m_folder.isEmpty());
}

TGameSettings TfrmSettings::Shown() const
{
    TGameSettings settings;
    settings.EnableMusic = chkSound->isChecked();
    settings.Volume = sldVolume->value();
    settings.Language = cbLanguage->currentData().toString();
    // The folder comes from m_folder, not from edtFolder, because the field shows a caption in
    // place of an empty folder.
    settings.ContentFolder = m_folder;
    settings.TimeLimitMinutes = cbTimeLimit->currentData().toInt();
    settings.AutomaticLetters = chkAutoLetters->isChecked();
    settings.LetterCase
        = rbSmallLetters->isChecked() ? TLetterCase::SmallLetters : TLetterCase::Capitals;
    return settings;
}

bool TfrmSettings::ChooseFolder(const QString& Folder)
{
    // Without a CheckFolder service, the fault list is empty and any folder is accepted.
    const QStringList faults
        = m_services.CheckFolder ? m_services.CheckFolder(Folder) : QStringList();
    if (!faults.isEmpty()) {
        // On failure, m_folder and the field keep the previous folder; only the message changes.
        SayFolderCheck(tr("This folder cannot be used:") + u'\n' + faults.join(u'\n'));
        return false;
    }
    SayFolderCheck(tr("The folder is fine: the game will show its pictures."));
    m_folder = Folder;
    ShowFolder();
    return true;
}

void TfrmSettings::SayFolderCheck(const QString& Text)
{
    lblFolderCheck->setText(Text);
    // The label keeps its name; a screen reader reads what the check said as its description.
    lblFolderCheck->setAccessibleDescription(Text);
}

QString TfrmSettings::FolderMessage() const { return lblFolderCheck->text(); }

void TfrmSettings::btnChooseFolderClick()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a folder of own pictures and sounds"), m_folder);
    // An empty result means the parent cancelled the folder dialog, so nothing changes.
    if (!folder.isEmpty())
        ChooseFolder(folder);
}

void TfrmSettings::btnDefaultContentClick()
{
    m_folder.clear();
    SayFolderCheck(QString());
    ShowFolder();
    // ShowFolder has just disabled the default button, which held the focus, so the focus is moved
    // to the button beside it.
    btnChooseFolder->setFocus();
}

void TfrmSettings::btnSaveClick()
{
    // The page's values are written against m_before, and accept then closes the page.
    WriteGameSettings(Shown(), m_before);
    accept();
}
