// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tapsy developers
#include "about/formabout.h"

#include "platform/system/productidentity.h"
#include "platform/system/programpath.h"
#include "platform/system/shell.h"
#include "platform/system/shortcutspermission.h"
#include "platform/widgets/formparts.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QFont SansSerif(int Height, TFontStyle Style = TFontStyle::Regular)
{
    return PixelFont(QStringLiteral("MS Sans Serif"), Height, Style);
}

// The window's labels size themselves to their captions, keeping the edge their alignment names.
TLabelLook SizedAt(QRect Bounds, Qt::Alignment Alignment = Qt::AlignLeft)
{
    TLabelLook look;
    look.Bounds = Bounds;
    look.Alignment = Alignment;
    look.Sizing = TLabelSizing::AutoSize;
    return look;
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, const QString& Caption, QRect Bounds)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(QLatin1String(Name));
    button->setGeometry(Bounds);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The flags give a dialog-style title bar with only a system menu and a close button:
// CustomizeWindowHint drops the window hints not named here, such as minimise and maximise.
TfrmAbout::TfrmAbout(QWidget* Parent, const QString& ExecutablePath, TSettingsServices Services)
    : QWidget(Parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_executablePath(ExecutablePath)
    , m_services(std::move(Services))
{
    // FormCreate writes captions into the labels that CreateComponents makes, so this order is
    // required; the other way round, it would reach labels that are still null.
    CreateComponents();
    FormCreate(this);
}

void TfrmAbout::CreateComponents()
{
    // The window has no layout: every geometry below is an absolute pixel position inside this
    // fixed 414 x 279 client area, and positions inside Panel1 are relative to the panel at 16, 8.
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About"));
    setFont(SansSerif(11));
    setFixedSize(414, 279);
    move(192, 107);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->SetBevelInner(bvLowered);
    Panel1->SetBevelOuter(bvRaised);
    Panel1->setGeometry(16, 8, 385, 145);

    lblProductFullName = new TLabel(Panel1);
    lblProductFullName->setObjectName(QStringLiteral("lblProductFullName"));
    lblProductFullName->setFont(SansSerif(13, TFontStyle::Bold));
    lblProductFullName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProductFullName->setGeometry(32, 24, 334, 16);

    // The caption stays empty until FormCreate adds the version.
    lblVersion = MakeLabel(Panel1, "lblVersion", QString(), SizedAt(QRect(136, 68, 89, 13)));
    // Below the version, so that a parent sees at once which languages the game can speak.
    lblContentSets = new TLabel(Panel1);
    lblContentSets->setObjectName(QStringLiteral("lblContentSets"));
    // Word wrap inside a fixed 353 x 44 box breaks a long list of languages into lines rather than
    // widening the panel.
    lblContentSets->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblContentSets->setWordWrap(true);
    lblContentSets->setGeometry(16, 92, 353, 44);

    Label3 = MakeLabel(this, "Label3", QStringLiteral("\u00A9 2026 The Tapsy developers"),
        SizedAt(QRect(112, 172, 160, 13)));
    // Right-aligned, so that they end where the links begin in any font.
    Label4 = MakeLabel(
        this, "Label4", tr("Web Site:"), SizedAt(QRect(104, 200, 47, 13), Qt::AlignRight));
    // Both right-aligned boxes end at x 151 (104 + 47 and 83 + 68), 9 pixels before the links,
    // which start at x 160.
    Label5 = MakeLabel(
        this, "Label5", tr("Support Email:"), SizedAt(QRect(83, 224, 68, 13), Qt::AlignRight));

    // The caption only shows the domain; clicking opens WebSiteUrl in labelWebClick, so changing
    // one constant does not change the other.
    labelWeb = MakeLabel(this, "labelWeb", QStringLiteral("https://") + MakerDomain,
        SizedAt(QRect(160, 200, 127, 13)));
    labelWeb->setFont(SansSerif(11, TFontStyle::Underlined));
    labelWeb->SetColor(palette().color(QPalette::Button));
    labelMail = MakeLabel(this, "labelMail", SupportEmail, SizedAt(QRect(160, 224, 115, 13)));
    labelMail->setFont(SansSerif(11, TFontStyle::Underlined));
    // Both links share the hover handlers despite their names; each lambda captures its own label,
    // so the handlers colour the label the pointer is over.
    for (TLabel* link : { labelWeb, labelMail }) {
        link->SetFontColor(Qt::black);
        link->OnMouseEnter = [this, link] { labelWebMouseEnter(link); };
        link->OnMouseLeave = [this, link] { labelWebMouseLeave(link); };
    }
    labelWeb->OnClick = [this] { labelWebClick(labelWeb); };
    labelMail->OnClick = [this] { labelMailClick(labelMail); };

    // The three buttons share one row at y 248, 25 high, so they end at 273 inside the 279-pixel
    // height; Close ends at x 411 of 414.
    btnVisitHomePage
        = MakeButton(this, "btnVisitHomePage", tr("Visit Home Page"), QRect(0, 248, 91, 25));
    btnAllowLockdown
        = MakeButton(this, "btnAllowLockdown", tr("Allow Lock-down..."), QRect(140, 248, 131, 25));
    btnClose = MakeButton(this, "btnClose", tr("Close"), QRect(320, 248, 91, 25));
    // With this window as the context object, Qt drops the connections when the window is
    // destroyed.
    connect(btnVisitHomePage, &QPushButton::clicked, this,
        [this] { btnVisitHomePageClick(btnVisitHomePage); });
    connect(btnAllowLockdown, &QPushButton::clicked, this,
        [this] { btnAllowLockdownClick(btnAllowLockdown); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
    // Right of the links, where the window has room; in the tab order after the consent.
    btnSettings = MakeButton(this, "btnSettings", tr("Settings..."), QRect(304, 196, 97, 25));
    // The accessible name leaves out the caption's ellipsis.
    btnSettings->setAccessibleName(tr("Settings"));
    connect(btnSettings, &QPushButton::clicked, this, [this] { btnSettingsClick(btnSettings); });
    // Qt's default tab order is creation order, so Settings, made last, would follow Close; these
    // two calls move it between Allow Lock-down and Close.
    setTabOrder(btnAllowLockdown, btnSettings);
    setTabOrder(btnSettings, btnClose);
}

void TfrmAbout::FormCreate(QObject*)
{
    lblProductFullName->SetCaption(ProductTitle);
    // An empty path falls back to the running program's own file.
    const QString path = m_executablePath.isEmpty()
        ? QString::fromStdString(ProgramFilePath().string())
        : m_executablePath;
    // The version string is appended straight after "Version:"; no space is added here.
    lblVersion->SetCaption(tr("Version:") + GetFileVersionString(path));
    // Without the InstalledSets service (as with a default-constructed TSettingsServices), the
    // label keeps its empty caption; with it, sets {"de", "fr"} give "Pictures and words: Deutsch,
    // Français".
    if (m_services.InstalledSets) {
        QStringList names;
        for (const std::string& set : m_services.InstalledSets())
            names << ContentSetDisplayName(set);
        lblContentSets->SetCaption(names.isEmpty() ? tr("No pictures and words are installed.")
                                                   : tr("Pictures and words: %1").arg(names.join(QStringLiteral(", "))));
    }
}

void TfrmAbout::btnCloseClick(QObject*) { close(); }

void TfrmAbout::btnVisitHomePageClick(QObject*) { ShellOpen(HomePageUrl); }

void TfrmAbout::btnAllowLockdownClick(QObject*)
{
    // NoButton leaves the box with only the two buttons added below.
    QMessageBox ask(QMessageBox::Question, ApplicationTitle(), LockdownConsentText(), QMessageBox::NoButton, this);
    ask.setObjectName(QStringLiteral("askAllowLockdown"));
    QPushButton* allow = ask.addButton(tr("Allow"), QMessageBox::AcceptRole);
    // Qt's own texts of the standard buttons come from its translations, which may be missing
    // or lack the language: the window says them itself.
    ask.addButton(QMessageBox::Cancel)->setText(tr("Cancel"));
    // Cancel as the default means Enter refuses the consent; only a click on Allow grants it.
    ask.setDefaultButton(QMessageBox::Cancel);
    ask.exec();
    // Cancel, Escape and closing the box all leave a different clickedButton, so each of them
    // returns without storing anything.
    if (ask.clickedButton() != allow)
        return;
    // An empty string means the consent was stored; otherwise it holds the reason it was not.
    const QString error = GrantShortcutsPermission();
    const QString said
        = LockdownConsentResult(error) + QStringLiteral("\n\n") + GnomeExtensionResult(EnableGnomeExtension());
    // The icon follows only the consent's error; the extension's result is reported in the text
    // but never turns the box into a warning.
    QMessageBox result(error.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, ApplicationTitle(),
        said, QMessageBox::Ok, this);
    result.button(QMessageBox::Ok)->setText(tr("OK"));
    result.setObjectName(QStringLiteral("allowLockdownResult"));
    result.exec();
}

void TfrmAbout::btnSettingsClick(QObject*)
{
    // The page receives its own copy of the services, since TfrmSettings takes them by value; exec
    // blocks here until Save or Cancel closes the page, which then ends with this scope.
    TfrmSettings page(this, m_services);
    page.exec();
}

void TfrmAbout::labelWebClick(QObject*) { ShellOpen(WebSiteUrl); }

void TfrmAbout::labelMailClick(QObject*) { ShellOpen(QStringLiteral("mailto:") + SupportEmail); }

// The pointing-hand cursor marks the label as clickable.
void TfrmAbout::labelWebMouseEnter(TLabel* Sender)
{
    Sender->SetFontColor(Qt::blue);
    Sender->setCursor(Qt::PointingHandCursor);
}

void TfrmAbout::labelWebMouseLeave(TLabel* Sender)
{
    Sender->SetFontColor(Qt::black);
    // unsetCursor returns the label to its parent's cursor rather than setting one of its own.
    Sender->unsetCursor();
}
