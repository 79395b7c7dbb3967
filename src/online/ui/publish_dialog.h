// TfrmPublish: the "Publish" dialog. It edits the publication settings of the open tournament
// (country flags, the online entry period, a message, the regulations), publishes the tournament on
// the web service and shows each step of the publication in its task list. The work is the online
// library's; the dialog maps its controls onto TPublishValues.
#pragma once

#include "online/publish.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace orvane {

class TfrmPublish : public QDialog {
    Q_OBJECT
public:
    // The settings, the session and the file outlive the dialog; the settings are written back when
    // it is destroyed.
    TfrmPublish(TTournament& tournament, TFileSettings& settings, TWebSession& session, TTournamentFileCopy file,
                QWidget* parent = nullptr);
    ~TfrmPublish() override;

    std::function<QDate()> Today;

    void LoadSettings();
    void SaveSettings();
    // What "Publish" does.
    void Publish();
    void LoadText();
    TPublishValues Values() const;
    void SetValues(const TPublishValues& values);

    QLabel* imgHeader;
    QTabWidget* PageControl;
    QCheckBox* chkShowFlags;
    QCheckBox* chkOnlineEntry;
    QLabel* lblStartDate;
    QLabel* lblFinalDate;
    QLabel* lblStartTime;
    QLabel* lblFinalTime;
    QDateEdit* dtStartEntry;
    QDateEdit* dtFinalEntry;
    QLineEdit* edtStartTime;
    QLineEdit* edtFinalTime;
    QPlainTextEdit* memMessage;
    QTreeWidget* lvTasks;
    QPushButton* btnLoadText;
    QPlainTextEdit* memRegulations;
    QPushButton* btnClose;
    QPushButton* btnPublish;
    int CurrentTask = -1;

private:
    void OnlineEntryChanged();
    void AddTask(const QString& caption);
    void TaskChanged(TPublishTask task, TPublishTaskState state);

    TTournament& FTournament;
    TFileSettings& FSettings;
    TWebSession& FSession;
    TTournamentFileCopy FFile;
};

}  // namespace orvane
