// "Scoresheets": chooses the matches of one tournament day by time window, location and event, skips
// unknown or already printed ones, sorts them and previews their score sheets. The preview prints and
// saves PDF; after a print job that succeeded, the matches whose sheets were all sent are marked as
// printed. PreviewScoreSheets shows the sheets of a given list (the match lists' "Score Sheet...").
#pragma once

#include "model/core/tournament.h"
#include "reports/score_sheets/score_sheet_report.h"
#include "reports/score_sheets/score_sheet_selection.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace orvane::reports {

class TReportPreview;

// The default printer's paper in portrait millimetres; A4 without a printer.
QSizeF ReportPrinterPaperMM();

// A preview of the report's sheets that marks the printed matches after a print job that succeeded.
std::unique_ptr<TReportPreview> MakeScoreSheetPreview(TqrScoreSheet& report, QWidget* parent,
                                                      TMessageSink& messages);

// The score sheets of the matches in the preview, modally; the preview's plain exports are off while
// it is shown. afterPrinted runs when sheets were marked as printed.
void PreviewScoreSheets(TTournament& tournament, const TMatchList& matches, QWidget* parent,
                        TMessageSink& messages, const std::function<void()>& afterPrinted = {});

class TfrmPrintScoreSheets : public QDialog {
    Q_OBJECT
public:
    TfrmPrintScoreSheets(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                         TMessageSink& messages);

    TReportDialogSeams Seams;
    // Shows the report of the chosen matches; by default the score-sheet preview, modally.
    std::function<void(TqrScoreSheet&)> FPreview;

    QTreeWidget* lvDay = nullptr;
    QLineEdit* Time1 = nullptr;
    QLineEdit* Time2 = nullptr;
    QComboBox* cbLocation = nullptr;
    QComboBox* cbSortering = nullptr;
    QCheckBox* chkSkipUnknown = nullptr;
    QCheckBox* chkSkipPrinted = nullptr;
    QComboBox* cbShow = nullptr;
    QComboBox* cbEvent = nullptr;
    QPushButton* btnOK = nullptr;

    void LoadSettings();
    void SaveSettings();
    // The filter as the controls hold it; false (with the edit to blame) when a time is not valid.
    bool Filter(TScoreSheetFilter& filter, QLineEdit** invalid) const;

public:
    void accept() override;

private:
    TTournament& FTournament;
    TFileSettings& FSettings;
};

}  // namespace orvane::reports
