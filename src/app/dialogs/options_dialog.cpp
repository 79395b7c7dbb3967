/*
 * Builds the Options dialog in code, fills it from the configuration and writes the user's changes
 * back. The constructor creates the controls, loads one TOptionsValues into them, sets which edits
 * are enabled and only then connects the signals. OK and Apply share one path: Values gathers the
 * controls, ValidateOptions may refuse them, and ApplyOptions writes them to the configuration.
 * Cancel only closes the dialog, so edits since the last Apply are dropped while values applied
 * earlier stay.
 */
#include "app/dialogs/options_dialog.h"

#include "app/dialogs/user_dialogs.h"
#include "app/help/html_help.h"
#include "shell/configuration.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// Enabled edits are white, disabled ones take the button face, as the other dialogs show them.
void SetEditEnabled(QLabel* label, QLineEdit* edit, bool enabled) {
    label->setEnabled(enabled);
    edit->setEnabled(enabled);
    QPalette palette = edit->palette();
    // The colour is set explicitly for every colour group, so it no longer follows the enabled
    // state by itself. Switching these edits with setEnabled alone would leave the old background
    // behind.
    palette.setColor(QPalette::Base, enabled ? QColor(Qt::white) : palette.color(QPalette::Button));
    edit->setPalette(palette);
}

// Creates the edit and its button and hands them back through the reference parameters, so the
// caller's members are set once this returns. Neither widget has a parent yet; they get one when
// the row joins a form that is installed on a page.
QHBoxLayout* FolderRow(QLineEdit*& edit, QPushButton*& button) {
    auto* row = new QHBoxLayout;
    edit = new QLineEdit;
    button = new QPushButton(QStringLiteral("..."));
    button->setFixedWidth(32);
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

}  // namespace

TfrmOptions::TfrmOptions(TConfiguration& config, TUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FConfig(config), FDialogs(dialogs) {
    setWindowTitle(QStringLiteral("Options"));
    THTMLHelp::SetHelpContext(this, 13100);
    THTMLHelp::InstallF1(this);

    Tabs = new QTabWidget;
    // General
    auto* general = new QWidget;
    // F1 looks from the focused widget up through its parents for the nearest context. A field on
    // this page finds 13100 and one on the Internet page 13400, while the buttons below the tabs
    // fall through to the dialog's own 13100.
    THTMLHelp::SetHelpContext(general, 13100);
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(QStringLiteral("Default Tournament Folder:"), FolderRow(edTournamentFolder, btnTournamentFolder));
    generalForm->addRow(QStringLiteral("Default Backup Folder:"), FolderRow(edBackupFolder, btnBackupFolder));
    edCountryCode = new QLineEdit;
    edCountryCode->setMaxLength(3);
    // The pattern also accepts an empty text, so the code can be cleared.
    edCountryCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edCountryCode));
    generalForm->addRow(QStringLiteral("Country code:"), edCountryCode);
    auto* dateGroup = new QGroupBox(QStringLiteral("Date Format"));
    auto* dateLayout = new QVBoxLayout(dateGroup);
    auto* dateButtons = new QButtonGroup(this);
    // The position is the stored DateFormat: 0 is day and date, 1 day only, 2 date only. The fill
    // and Values both use the index into rbDate, so reordering the captions would change what
    // saved settings mean.
    const char* const dateCaptions[] = {"Day and date", "Day only", "Date only"};
    for (int i = 0; i < 3; ++i) {
        rbDate[i] = new QRadioButton(QString::fromLatin1(dateCaptions[i]));
        dateButtons->addButton(rbDate[i], i);
        dateLayout->addWidget(rbDate[i]);
    }
    generalForm->addRow(dateGroup);
    cbMatchLine = new QCheckBox(QStringLiteral("Draw line between match times"));
    generalForm->addRow(cbMatchLine);
    Tabs->addTab(general, QStringLiteral("General"));

    // Internet
    auto* internet = new QWidget;
    THTMLHelp::SetHelpContext(internet, 13400);
    auto* internetLayout = new QVBoxLayout(internet);
    auto* serviceGroup = new QGroupBox(QStringLiteral("Web Service"));
    auto* serviceForm = new QFormLayout(serviceGroup);
    edWebService = new QLineEdit;
    edWebService->setPlaceholderText(QStringLiteral("https://"));
    serviceForm->addRow(QStringLiteral("Address:"), edWebService);
    internetLayout->addWidget(serviceGroup);
    auto* proxyGroup = new QGroupBox(QStringLiteral("Proxy Server"));
    auto* proxyForm = new QFormLayout(proxyGroup);
    cbUseProxy = new QCheckBox(QStringLiteral("Use a proxy server"));
    proxyForm->addRow(cbUseProxy);
    lblProxyAddress = new QLabel(QStringLiteral("Address:"));
    edProxyAddress = new QLineEdit;
    proxyForm->addRow(lblProxyAddress, edProxyAddress);
    lblProxyPort = new QLabel(QStringLiteral("Port:"));
    edProxyPort = new QLineEdit;
    proxyForm->addRow(lblProxyPort, edProxyPort);
    internetLayout->addWidget(proxyGroup);
    auto* mailGroup = new QGroupBox(QStringLiteral("Email"));
    auto* mailForm = new QFormLayout(mailGroup);
    edMailServer = new QLineEdit;
    mailForm->addRow(QStringLiteral("Outgoing mail (SMTP):"), edMailServer);
    edMailPort = new QLineEdit;
    mailForm->addRow(QStringLiteral("Port:"), edMailPort);
    edFromEmail = new QLineEdit;
    mailForm->addRow(QStringLiteral("From email address:"), edFromEmail);
    cbMailLogin = new QCheckBox(QStringLiteral("My server requires authentication"));
    mailForm->addRow(cbMailLogin);
    lblAccount = new QLabel(QStringLiteral("Account Name:"));
    edAccount = new QLineEdit;
    mailForm->addRow(lblAccount, edAccount);
    lblPassword = new QLabel(QStringLiteral("Password:"));
    edPassword = new QLineEdit;
    // Only the display is masked; text() still returns the real password, which Values relies on.
    edPassword->setEchoMode(QLineEdit::Password);
    mailForm->addRow(lblPassword, edPassword);
    auto* sslRow = new QHBoxLayout;
    cbMailSSL = new QCheckBox(QStringLiteral("This server requires an encrypted connection (SSL)"));
    btnSSLHelp = new QPushButton(QStringLiteral("Help"));
    sslRow->addWidget(cbMailSSL);
    sslRow->addWidget(btnSSLHelp);
    mailForm->addRow(sslRow);
    internetLayout->addWidget(mailGroup);
    internetLayout->addStretch();
    Tabs->addTab(internet, QStringLiteral("Internet"));

    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnApply = new QPushButton(QStringLiteral("Apply"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnApply);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addLayout(buttons);

    // Fill from the configuration; the folders go through their fallback.
    const TOptionsValues v = OptionsFromConfiguration(FConfig);
    edTournamentFolder->setText(v.TournamentFolder);
    edBackupFolder->setText(v.BackupFolder);
    edCountryCode->setText(v.CountryCode);
    // A stored value out of range still selects a button: 7 becomes 2 and -1 becomes 0. One button
    // is therefore checked from the start, and Values finds a format to return.
    rbDate[std::clamp(v.DateFormat, 0, 2)]->setChecked(true);
    cbMatchLine->setChecked(v.MatchLine);
    cbUseProxy->setChecked(v.UseProxy);
    edProxyAddress->setText(v.ProxyAddress);
    edProxyPort->setText(v.ProxyPort);
    edWebService->setText(v.WebServiceAddress);
    edMailServer->setText(v.MailServer);
    edMailPort->setText(v.MailPort);
    edFromEmail->setText(v.FromEmail);
    cbMailLogin->setChecked(v.MailLogin);
    edAccount->setText(v.MailAccount);
    edPassword->setText(v.MailPassword);
    cbMailSSL->setChecked(v.MailSSL);
    // These calls are needed even though the boxes were just set: toggled is not connected yet,
    // and a box that stays unticked emits nothing. Without them the edits would be enabled under
    // an unticked box.
    UpdateProxyState();
    UpdateLoginState();
    Tabs->setCurrentIndex(0);

    connect(cbUseProxy, &QCheckBox::toggled, this, &TfrmOptions::UpdateProxyState);
    connect(cbMailLogin, &QCheckBox::toggled, this, [this] {
        // Unticking drops the account and password: they are only kept while log-in is on.
        if (!cbMailLogin->isChecked()) {
            // Only the edits are emptied; the configuration keeps its account and password until
            // Apply, so Cancel still preserves them. Ticking the box again does not bring the text
            // back.
            edAccount->clear();
            edPassword->clear();
        }
        UpdateLoginState();
    });
    connect(btnSSLHelp, &QPushButton::clicked, this, [] { HTMLHelp().ShowContext(13400); });
    connect(btnTournamentFolder, &QPushButton::clicked, this, [this] { ChooseFolder(edTournamentFolder); });
    connect(btnBackupFolder, &QPushButton::clicked, this, [this] { ChooseFolder(edBackupFolder); });
    // A refusal keeps the dialog open with the input as typed, so the user can correct it.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (Apply())
            accept();
    });
    connect(btnApply, &QPushButton::clicked, this, &TfrmOptions::Apply);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Unlike the log-in box, unticking the proxy only disables its edits. The address and port keep
// their text and are still saved.
void TfrmOptions::UpdateProxyState() {
    const bool on = cbUseProxy->isChecked();
    SetEditEnabled(lblProxyAddress, edProxyAddress, on);
    SetEditEnabled(lblProxyPort, edProxyPort, on);
}

void TfrmOptions::UpdateLoginState() {
    const bool on = cbMailLogin->isChecked();
    SetEditEnabled(lblAccount, edAccount, on);
    SetEditEnabled(lblPassword, edPassword, on);
}

// Passes the edit's current text to the chooser. An empty answer leaves the edit unchanged, and a
// chosen folder reaches the configuration only through Apply.
void TfrmOptions::ChooseFolder(QLineEdit* edit) {
    const QString folder = FDialogs.ChooseFolder(edit->text(), this);
    if (!folder.isEmpty())
        edit->setText(folder);
}

// Reads the controls as they stand, without trimming or converting, and includes disabled edits.
// With the proxy off, for example, its address is still returned, so ticking the box later finds
// it again.
TOptionsValues TfrmOptions::Values() const {
    TOptionsValues v;
    v.TournamentFolder = edTournamentFolder->text();
    v.BackupFolder = edBackupFolder->text();
    v.CountryCode = edCountryCode->text();
    for (int i = 0; i < 3; ++i)
        if (rbDate[i]->isChecked())
            v.DateFormat = i;
    v.MatchLine = cbMatchLine->isChecked();
    v.UseProxy = cbUseProxy->isChecked();
    v.ProxyAddress = edProxyAddress->text();
    v.ProxyPort = edProxyPort->text();
    v.WebServiceAddress = edWebService->text();
    v.MailServer = edMailServer->text();
    v.MailPort = edMailPort->text();
    v.FromEmail = edFromEmail->text();
    v.MailLogin = cbMailLogin->isChecked();
    v.MailAccount = edAccount->text();
    v.MailPassword = edPassword->text();
    v.MailSSL = cbMailSSL->isChecked();
    return v;
}

// Validation comes before the first write, so a refused set of values leaves the configuration
// untouched. The warnings further down come after the values are applied; they neither undo
// anything nor change the result, so OK still closes the dialog after them.
bool TfrmOptions::Apply() {
    const TOptionsValues v = Values();
    if (const auto refusal = ValidateOptions(v)) {
        FDialogs.ShowMessage(*refusal, TMessageKind::Error);
        return false;
    }
    ApplyOptions(v, FConfig);
    // The folders are read back so that the edits show what the configuration now holds, even
    // where that differs from the typed text.
    edTournamentFolder->setText(FConfig.FTournamentFolder);
    edBackupFolder->setText(FConfig.FBackupFolder);
    if (FConfig.MailLoginWithoutEncryption())
        FDialogs.ShowMessage(QString::fromLatin1(kMailWithoutEncryptionWarning), TMessageKind::Warning);
    if (FConfig.TakePasswordNotStoredNotice())
        FDialogs.ShowMessage(QString::fromLatin1(kPasswordNotStoredMessage), TMessageKind::Warning);
    return true;
}

}  // namespace orvane
