// TfrmOptions: the Options dialog over the configuration: folders, country code, date format, the
// match-time line, the proxy and the mail server.
#pragma once

#include "shell/options_rules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QPushButton;

namespace orvane {

class TConfiguration;
class TUserDialogs;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    TfrmOptions(TConfiguration& config, TUserDialogs& dialogs, QWidget* parent = nullptr);

    // Checks and applies the values; false (nothing applied) when a check refuses them.
    bool Apply();
    TOptionsValues Values() const;

    QTabWidget* Tabs;
    QLineEdit* edTournamentFolder;
    QLineEdit* edBackupFolder;
    QPushButton* btnTournamentFolder;
    QPushButton* btnBackupFolder;
    QLineEdit* edCountryCode;
    QRadioButton* rbDate[3];
    QCheckBox* cbMatchLine;
    QCheckBox* cbUseProxy;
    QLabel* lblProxyAddress;
    QLineEdit* edProxyAddress;
    QLabel* lblProxyPort;
    QLineEdit* edProxyPort;
    QLineEdit* edWebService;
    QLineEdit* edMailServer;
    QLineEdit* edMailPort;
    QLineEdit* edFromEmail;
    QCheckBox* cbMailLogin;
    QLabel* lblAccount;
    QLineEdit* edAccount;
    QLabel* lblPassword;
    QLineEdit* edPassword;
    QCheckBox* cbMailSSL;
    QPushButton* btnSSLHelp;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnApply;

private:
    void UpdateProxyState();
    void UpdateLoginState();
    void ChooseFolder(QLineEdit* edit);
    TConfiguration& FConfig;
    TUserDialogs& FDialogs;
};

}  // namespace orvane
