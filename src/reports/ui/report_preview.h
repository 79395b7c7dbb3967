// The report preview window: the pages of a laid-out report in a print preview with zoom, page moves,
// "Goto Page", printing, PDF and the plain exports (text, comma-separated, HTML). Every report of the
// program is shown here:
//
//     TReportDocument doc = ...;          // laid out by the report's own code
//     PreviewReportModal(doc, parent, messages);    // or: TReportPreview preview(doc, parent, messages);
//     preview.exec();
//
// Printing needs an installed printer; preview, PDF and exports never do.
#pragma once

#include "controls/widget_message_sink.h"
#include "reports/preview_rules.h"
#include "reports/report_document.h"

#include <QDialog>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QMenu;
class QToolBar;

namespace orvane::reports {

// Whether the preview offers the plain export buttons; on at program start. The draw and score-sheet
// printing switch them off while their graphical reports are shown.
void HidePreviewExports();
void ShowPreviewExports();

// Whether the system has a printer; "No printers are installed on this computer" otherwise.
bool PrintersInstalled();
QString NoPrinterMessage();

// Paints the document on the printer in full-page mode, in the document's orientation; false when the
// job could not be started or ended in an error.
bool PrintReport(const TReportDocument& doc, QPrinter& printer);

// What a print job did: whether it succeeded (the printer took every page it was given), and the
// pages (0-based) that were sent.
struct TPrintJobResult {
    bool Succeeded = false;
    std::vector<int> PagesSent;
};
// Paints the pages of the printer's chosen range (all, a page range or the current page) and tells
// whether the job went through.
TPrintJobResult PrintReportPages(const TReportDocument& doc, QPrinter& printer, int currentPage = 1);

class TReportPreview : public QDialog {
    Q_OBJECT
public:
    // Messages: where the preview tells that there is no printer or that a file could not be written.
    explicit TReportPreview(TReportDocument doc, QWidget* parent,
                            TMessageSink& messages);
    ~TReportPreview() override;

    int CurrentPage() const;
    int PageCount() const;
    QString PageInfo() const;
    double ZoomFactor() const;
    const TReportDocument& Document() const { return FDoc; }

    // The toolbar's actions by caption ("Zoom To Fit", "Next Page", "Export PDF", ...); none for an
    // unknown caption.
    QAction* Action(const QString& caption) const;

    // The print job of "Print": by default the printer dialog, then the pages on the chosen printer;
    // a cancelled dialog is a job that did not succeed and sent nothing.
    std::function<TPrintJobResult(const TReportDocument&)> FPrintJob;
    // Told after a print job succeeded, with the pages it sent (the score sheets mark their matches).
    std::function<void(const std::vector<int>& pagesSent)> FOnPrinted;

    // Shows the page and refreshes the page information.
    void GotoPage(int page);
    // Progress of page generation as the status bar's first field shows it.
    void ReportProgress(int percent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // An action of the tool bar, or of the menu when one is given (its shortcut works all the same).
    QAction* AddAction(const QString& caption, const QKeySequence& shortcut, void (TReportPreview::*slot)(),
                       QMenu* menu = nullptr);
    void ZoomFit();
    void Zoom100();
    void ZoomWidth();
    void ZoomIn();
    void ZoomOut();
    void FirstPage();
    void PrevPage();
    void NextPage();
    void LastPage();
    void AskGotoPage();
    void PrintSetup();
    void Print();
    void ExportPdf();
    void ExportExcel();
    void ExportWord();
    void ExportText();
    void ExportCsv();
    void ExportHtml();
    void Export(int format, const QString& description, const QString& extension);
    void RefreshPageInfo();
    void UpdateCaption();
    void Paint(QPrinter* printer);

    TMessageSink& FMessages;
    TReportDocument FDoc;
    std::unique_ptr<QPrinter> FPrinter;
    QPrintPreviewWidget* FView = nullptr;
    QToolBar* FToolBar = nullptr;
    QLabel* FProgressLabel = nullptr;
    QLabel* FPageLabel = nullptr;
    TPreviewProgress FProgress;
    std::vector<QAction*> FActions;
    std::vector<QAction*> FZoomModes;
};

// Shows the document in a new preview window, modally.
void PreviewReportModal(const TReportDocument& doc, QWidget* parent,
                        TMessageSink& messages);

}  // namespace orvane::reports
