// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
//
// The parent's settings page, driven with the keyboard as a parent without a mouse would: what
// it shows, what Save writes (only what was changed) and Cancel does not, the language list,
// the own folder's check, and a name for every control a screen reader lands on.
#include "about/formabout.h"
#include "about/formsettings.h"
#include "platform/system/gamesettings.h"

#include "lib/formfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

TSettingsServices FakeServices()
{
    TSettingsServices services;
    services.InstalledSets = [] { return std::vector<std::string> { "de", "en", "fr", "pt_BR" }; };
    services.CheckFolder = [](const QString& Folder) {
        if (Folder.endsWith(QStringLiteral("faulty")))
            return QStringList { QStringLiteral(
                "The picture a.bmp of [VK_A] is not in the folder TapsyData.") };
        return QStringList();
    };
    return services;
}

class FormSettings : public TFormFixture<TfrmSettings> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        TFormFixture::SetUp();
    }

    std::unique_ptr<TfrmSettings> MakeForm() override
    {
        return std::make_unique<TfrmSettings>(nullptr, FakeServices());
    }

    // A fresh page over the settings as the file holds them now.
    void Reopen() { Form = MakeForm(); }

    static QString Stored(const char* Name)
    {
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
            QStringLiteral("Tapsy"));
        return file
            .value(GameSettingsGroup + u'/' + QLatin1String(Name), QStringLiteral("<absent>"))
            .toString();
    }

    static void Store(const char* Name, const QString& Value)
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tapsy"),
            QStringLiteral("Tapsy"))
            .setValue(GameSettingsGroup + u'/' + QLatin1String(Name), Value);
    }

    // Tabs from the page's first control to the one named, as a parent with the keyboard does;
    // fails when the tab order never reaches it.
    void TabTo(const char* Name)
    {
        QWidget* target = Component(Name);
        ASSERT_NE(target, nullptr);
        for (int tabs = 0; tabs < 40; ++tabs) {
            if (QApplication::focusWidget() == target)
                return;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        FAIL() << Name << " is not reached with Tab";
    }

    void Show()
    {
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

private:
    QTemporaryDir m_config;
};

TEST_F(FormSettings, AParentSetsEverythingWithTheKeyboardAndSaveWritesOnlyThat)
{
    Store("EnableMusic", QStringLiteral("7")); // set by hand, left alone on the page
    Store("Volume", QStringLiteral("loud")); // broken, left alone: stays as written
    Reopen();
    Show();
    EXPECT_TRUE(Component<QCheckBox>("chkSound")->isChecked());
    EXPECT_EQ(Component<QSlider>("sldVolume")->value(), 100);

    TabTo("cbLanguage");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // "As the desktop" -> Deutsch
    TabTo("cbTimeLimit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Off -> 5 minutes
    TabTo("chkAutoLetters");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    TabTo("rbCapitals");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the small letters' button
    EXPECT_TRUE(Component<QRadioButton>("rbSmallLetters")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button: Save
    EXPECT_FALSE(Form->isVisible());

    EXPECT_EQ(Stored("Language"), "de");
    EXPECT_EQ(Stored("TimeLimit"), "5");
    EXPECT_EQ(Stored("AutomaticLetters"), "0");
    EXPECT_EQ(Stored("SmallLetters"), "1");
    EXPECT_EQ(Stored("EnableMusic"), "7");
    EXPECT_EQ(Stored("Volume"), "loud");
    EXPECT_EQ(Stored("ContentFolder"), "<absent>");

    // Sound off and a lower volume, then the page again shows all of it.
    Reopen();
    Show();
    TabTo("chkSound");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(Component<QSlider>("sldVolume")->isEnabled());
    Component<QSlider>("sldVolume")->setValue(40);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Stored("EnableMusic"), "0");
    EXPECT_EQ(Stored("Volume"), "40");
    Reopen();
    const TGameSettings shown = Form->Shown();
    EXPECT_FALSE(shown.EnableMusic);
    EXPECT_EQ(shown.Volume, 40);
    EXPECT_EQ(shown.Language, "de");
    EXPECT_EQ(shown.TimeLimitMinutes, 5);
    EXPECT_FALSE(shown.AutomaticLetters);
    EXPECT_EQ(shown.LetterCase, TLetterCase::SmallLetters);
}

TEST_F(FormSettings, EscapeAndCancelWriteNothing)
{
    for (const bool escape : { true, false }) {
        Reopen();
        Show();
        TabTo("cbTimeLimit");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End); // 30 minutes
        if (escape) {
            QTest::keyClick(Form.get(), Qt::Key_Escape);
        } else {
            TabTo("btnCancel");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        EXPECT_FALSE(Form->isVisible()) << escape;
        EXPECT_EQ(Stored("TimeLimit"), "<absent>") << escape;
    }
}

TEST_F(FormSettings, TheLanguagesAreTheInstalledSetsByTheirOwnNames)
{
    auto* languages = Component<QComboBox>("cbLanguage");
    QStringList shown;
    for (int i = 0; i < languages->count(); ++i)
        shown << languages->itemText(i) + u'=' + languages->itemData(i).toString();
    EXPECT_EQ(shown.join(u'|').toStdString(),
        "As the desktop=|Deutsch=de|English=en|Français=fr|Português (Brasil)=pt_BR");
    EXPECT_TRUE(Component<QLabel>("lblInstalled")
                    ->text()
                    .contains(QStringLiteral("Deutsch, English, Français")));

    // A set chosen before and removed since is said to be missing, not silently changed.
    Store("Language", QStringLiteral("sv"));
    Reopen();
    EXPECT_EQ(Component<QComboBox>("cbLanguage")->currentText(), "Svenska (not installed)");
    EXPECT_EQ(Form->Shown().Language, "sv");
}

TEST_F(FormSettings, AFaultyOwnFolderIsRefusedWithItsReasonAndTheDefaultIsOneClick)
{
    EXPECT_FALSE(Form->ChooseFolder(QStringLiteral("/home/anna/faulty")));
    EXPECT_TRUE(Form->FolderMessage().contains(QStringLiteral("cannot be used")));
    EXPECT_TRUE(Form->FolderMessage().contains(
        QStringLiteral("a.bmp of [VK_A] is not in the folder TapsyData")));
    EXPECT_EQ(Form->Shown().ContentFolder, QString());
    EXPECT_FALSE(Component<QPushButton>("btnDefaultContent")->isEnabled());

    EXPECT_TRUE(Form->ChooseFolder(QStringLiteral("/home/anna/pictures")));
    EXPECT_EQ(Form->Shown().ContentFolder, QStringLiteral("/home/anna/pictures"));
    Form->btnSaveClick();
    EXPECT_EQ(Stored("ContentFolder"), "/home/anna/pictures");

    Reopen();
    Show();
    auto* useDefault = Component<QPushButton>("btnDefaultContent");
    ASSERT_TRUE(useDefault->isEnabled());
    TabTo("btnDefaultContent");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Form->Shown().ContentFolder, QString());
    Form->btnSaveClick();
    EXPECT_EQ(Stored("ContentFolder"), "");
}

TEST_F(FormSettings, EveryControlHasAnAccessibleNameAndIsReachedWithTab)
{
    Show();
    QStringList controls;
    for (QWidget* widget : Form->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(Form.get()))
            continue;
        controls << widget->objectName();
        // A disabled button is no Tab stop, nor is the unchecked one of a pair of choices (Qt
        // leaves Tab to the checked one; the arrow keys move between them), nor the folder
        // check's words, which the reader reads with the folder's controls.
        const bool tabStop = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        if (tabStop)
            TabTo(widget->objectName().toLatin1().constData());
    }
    controls.sort();
    EXPECT_EQ(controls.join(u' ').toStdString(),
        "btnCancel btnChooseFolder btnDefaultContent btnSave cbLanguage cbTimeLimit "
        "chkAutoLetters chkSound edtFolder lblFolderCheck rbCapitals rbSmallLetters sldVolume");
}

// The About window opens the page with its Settings button, with the services it was given.
TEST(FormAboutSettings, TheSettingsButtonOpensThePage)
{
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    TfrmAbout about(nullptr, QString(), FakeServices());
    about.show();
    auto* button = about.findChild<QPushButton*>(QStringLiteral("btnSettings"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Settings..."));
    QString seen;
    QTimer::singleShot(0, [&seen] {
        auto* page = dynamic_cast<TfrmSettings*>(QApplication::activeModalWidget());
        if (!page)
            return;
        seen = page->findChild<QComboBox*>(QStringLiteral("cbLanguage"))->itemText(1);
        page->reject();
    });
    button->click();
    EXPECT_EQ(seen, QStringLiteral("Deutsch"));
}

} // namespace
