// The import wizards (TfrmImportEntries, TfrmImportPlayers, TfrmImportOfficials): choose a .xlsx,
// .xls or .csv file, map its columns to the fields, check the rows read with what each will do (add,
// update or skip), choose the events for teams, and import with progress. The work is the exchange
// library's; the wizard only maps its controls.
#pragma once

#include "base/date_time.h"
#include "exchange/import_fields.h"
#include "exchange/official_import.h"
#include "exchange/player_import.h"
#include "exchange/sheet_import.h"
#include "exchange/team_import.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvane {

class TMessageSink;
class TTournament;

enum class TImportKind { Teams, Players, Officials };

class TfrmImportWizard : public QDialog {
    Q_OBJECT
public:
    // The wizard's pages; players and officials have no events page.
    enum TPage { pgFile, pgFields, pgResult, pgEvents, pgImporting };

    TfrmImportWizard(TImportKind kind, TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);

    // The sheet of a workbook with several filled sheets (-1 for Cancel); by default "Select Sheet".
    std::function<int(const QStringList&)> ChooseSheet;
    std::function<TDateTime()> Now;

    // What "Browse" does with a chosen file: checks its extension and opens it.
    void TakeFile(const QString& fileName);
    TPage Page() const { return FPage; }
    bool ValidFile() const { return FValidFile; }
    const TImportResult& Result() const { return FResult; }

    QLabel* lblTitle;
    QLabel* lblSubtitle;
    QStackedWidget* Pages;
    QLineEdit* edtFile;
    QPushButton* btnBrowse;
    QComboBox* cbDelimiter;
    QComboBox* cbEncoding;
    std::vector<QComboBox*> Mappings;  // one a field, in the order of the field table
    QTreeWidget* lvResult;
    QPushButton* btnAll;
    QPushButton* btnNone;
    QLineEdit* edtSearch;
    QListWidget* lvEvent = nullptr;
    QLabel* lblStatus;
    QProgressBar* pbImport;
    QLabel* lblCut;        // shown with lvCut when texts were cut
    QListWidget* lvCut;    // "Row 7: Name, E-mail" a row imported with texts cut
    QPushButton* btnCancel;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnHelp;

private:
    const std::vector<TImportField>& Fields() const;
    void ShowPage(TPage page);
    void UpdateButtons();
    void Next();
    void Back();
    void Browse();
    void FillMappings();
    TColumnMapping Mapping() const;
    void ReadRows();
    void FillResult();
    void UpdateActions(QTreeWidgetItem* item);
    void UpdateAllActions();
    void CheckAllRows(bool checked);
    void Search(const QString& text);
    bool ConfirmImport();
    void RunImport();
    std::vector<bool> CheckedRows() const;

    TImportKind FKind;
    TTournament& FTournament;
    TMessageSink& FMessages;
    TPage FPage = pgFile;
    bool FValidFile = false;
    QString FFileName;  // the file the sheet was read from
    TSheetImport FSheet;
    QString FCsvFile;  // the .csv file chosen last, read again with another separator or encoding
    std::vector<TImportTeam> FTeams;
    std::vector<bool> FTeamsFound;  // the rows whose team the tournament has
    std::vector<TImportPlayer> FPlayers;
    std::vector<TImportOfficial> FOfficials;
    TImportResult FResult;
    bool FFilling = false;
};

// The three wizards under their names.
class TfrmImportEntries : public TfrmImportWizard {
public:
    TfrmImportEntries(TTournament& t, TMessageSink& m, QWidget* parent = nullptr)
        : TfrmImportWizard(TImportKind::Teams, t, m, parent) {}
};
class TfrmImportPlayers : public TfrmImportWizard {
public:
    TfrmImportPlayers(TTournament& t, TMessageSink& m, QWidget* parent = nullptr)
        : TfrmImportWizard(TImportKind::Players, t, m, parent) {}
};
class TfrmImportOfficials : public TfrmImportWizard {
public:
    TfrmImportOfficials(TTournament& t, TMessageSink& m, QWidget* parent = nullptr)
        : TfrmImportWizard(TImportKind::Officials, t, m, parent) {}
};

}  // namespace orvane
