// The "Print Draws" dialog: the draw views to print (checked when their draw changed since it was last
// printed), the road (scaled pictures of the views or sections of elimination draws), lines per page,
// colour, grouping and which scheduled matches appear; "Settings" opens a view's page setup or the
// preview of its sections. The printing itself goes to a TDrawPrintSink; TPrinterDrawPrintSink drives
// the system printer and the preview window.
#pragma once

#include "reports/draw_print_rules.h"
#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvane::reports {

// Printing through the system's print dialog (which also offers a PDF file), or, when no printer is
// installed, straight to a PDF file on A4 whose name is chosen through the message sink (asking before
// a file is replaced); previews in the report preview window without its plain exports.
class TPrinterDrawPrintSink : public TDrawPrintSink {
public:
    explicit TPrinterDrawPrintSink(QWidget* parent, TMessageSink& messages);
    ~TPrinterDrawPrintSink() override;
    TPage PageMetrics(TPrinterOrientation orientation) override;
    // One job: true when it was printed or written, false when it was cancelled or failed (told).
    bool PrintDocument(const TReportDocument& doc) override;
    void PreviewDocument(const TReportDocument& doc) override;
    void ShowMessage(const QString& text) override;
    QPrinter& Printer() { return *FPrinter; }

    // Where the chooser of the PDF file of a job without a printer starts: a folder, or a file name
    // proposed in it.
    QString PdfFileProposed;
    // Whether a printer is installed (tests stand in for the system); by default PrintersInstalled.
    std::function<bool()> FPrintersInstalled;
    // The print dialog of a job on the printer: true for OK. By default QPrintDialog.
    std::function<bool(QPrinter&)> FPrintDialog;

private:
    QWidget* FParent;
    TMessageSink& FMessages;
    std::unique_ptr<QPrinter> FPrinter;
};

class TfrmPrintDraws : public QDialog {
    Q_OBJECT
public:
    // viewsOf gives the views of a draw in order; savePrintSettings stores a view's page settings.
    TfrmPrintDraws(TTournament& tournament, TFileSettings& fileSettings, TDrawPrintConfig& config,
                   std::function<std::vector<TOrvaneDraw*>(TDraw&)> viewsOf, TDrawPrintSink& sink,
                   QWidget* parent, TMessageSink& messages);
    ~TfrmPrintDraws() override;

    TPrintDrawsOptions Options() const;
    std::vector<TOrvaneDraw*> CheckedViews() const;
    TOrvaneDraw* SelectedView() const;

    // Seams: the page setup window of an item (true for OK), the printer setup, the printer's name, the
    // store of a view's page settings. Defaults: the page setup window and the print dialog.
    std::function<bool(TPrintDraw&)> FPageSetup;
    std::function<void()> FPrinterSetup;
    std::function<QString()> FPrinterName;
    std::function<void(TOrvaneDraw&)> FSavePrintSettings;
    TReportDialogSeams Seams;

    // "Settings" or a double click on the selected row.
    void Settings();
    void PageSetupDraw(TOrvaneDraw& view);
    // "OK": every checked draw in one job (one document on paper, one PDF file without a printer),
    // then closes; a cancelled or failed job leaves the dialog open and the draws' printed marks as
    // they were.
    void PrintAndClose();

    QTabWidget* pgPages = nullptr;
    QTreeWidget* lvDraws = nullptr;
    QPushButton* btnAll = nullptr;
    QPushButton* btnNone = nullptr;
    QPushButton* btnSettings = nullptr;
    QPushButton* btnDefault = nullptr;
    QRadioButton* rbScaled = nullptr;
    QRadioButton* rbSections = nullptr;
    QComboBox* cbMaxLines = nullptr;
    QComboBox* cbScheduled = nullptr;
    QCheckBox* cbColor = nullptr;
    QCheckBox* cbGroup = nullptr;
    QLabel* lblPrinter = nullptr;
    QPushButton* btnPrinter = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void done(int result) override;

private:
    void FillList();
    void RefreshRow(QTreeWidgetItem* item);
    void LoadOptions();
    void SaveOptions();
    void ShowPrinterName();

    TTournament& FTournament;
    TFileSettings& FFileSettings;
    TDrawPrintConfig& FConfig;
    std::function<std::vector<TOrvaneDraw*>(TDraw&)> FViewsOf;
    TDrawPrintSink& FSink;
    std::vector<TDateTime> FDays;
    bool FSaved = false;
};

}  // namespace orvane::reports
