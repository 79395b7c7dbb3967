// TfrmInternetEntries: the online entries wizard. Page 0 introduces it, page 1 picks the entries up
// and shows the log, page 2 lists the teams as new, existing, deleted and withdrawn, with a preview
// of what importing the checked ones changes; Finish imports them. The pickup and the import are
// the online library's.
#pragma once

#include "online/online_entries.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvane {

class TfrmInternetEntries : public QDialog {
    Q_OBJECT
public:
    TfrmInternetEntries(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                        QWidget* parent = nullptr);

    // After an import: the main window loads its team list again.
    std::function<void()> OnImported;
    // Help topic of the wizard.
    std::function<void(int)> ShowHelp;

    void ShowPage(int page);
    int Page() const { return FPage; }
    void Next();
    void StartPickup();
    // True when the wizard may close.
    bool ImportCheckedEntries();
    const TEntryPickup& Pickup() const { return FPickup; }
    // The check marks of the rows, in the order of Pickup().Entries.Rows.
    std::vector<bool> CheckedRows() const;
    QTreeWidget* List(TEntryListKind kind) const { return FLists[size_t(kind)]; }

    QLabel* lblPageTitle;
    QLabel* lblPageSubtitle;
    QLabel* Image1;
    QStackedWidget* PageControl1;
    QLabel* lblInfo;
    QPlainTextEdit* Memo1;
    QTabWidget* PageControl2;
    QTreeWidget* lvNew;
    QTreeWidget* lvExisting;
    QTreeWidget* lvDeleted;
    QTreeWidget* lvWithdrawn;
    QPlainTextEdit* memPreview;
    QPushButton* btnCancel;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnHelp;

private:
    void UpdateButtons();
    void FillLists();
    void UpdatePreview();
    void Log(const QString& line);

    TTournament& FTournament;
    TFileSettings& FSettings;
    TWebSession& FSession;
    TEntryPickup FPickup;
    std::array<QTreeWidget*, 4> FLists{};
    std::vector<QTreeWidgetItem*> FItems;  // one a row of FPickup.Entries.Rows
    int FPage = 0;
    bool FFilling = false;
};

}  // namespace orvane
