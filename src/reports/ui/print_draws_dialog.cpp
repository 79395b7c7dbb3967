/*
 * Lets the user choose draw views and print options, then sends the checked draws to a print sink
 * as one job, or opens the settings of a single view. The constructor fills the list and the
 * widgets; Options() and CheckedViews() read them back when they are needed. On OK, PrintAndClose
 * stores the options, has PrintDraws write into a collecting sink and passes the gathered document
 * to the real sink, which prints it or writes a PDF file. PrintAndClose, done() and the destructor
 * share FSaved, so that options already stored are not stored again.
 */
#include "reports/ui/print_draws_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "reports/ui/draw_page_setup.h"
#include "reports/ui/report_preview.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/reference/date_display.h"
#include "views/draw/orvane_draw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::reports {

namespace {

QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

TOrvaneDraw* ViewOf(const QTreeWidgetItem* item) {
    return ItemRecord<TOrvaneDraw>(item);
}

// Gathers the jobs of one print into one document, each page keeping the orientation of its job, so
// that the print goes out as one job: one print dialog, one PDF file.
class TCollectingDrawPrintSink : public TDrawPrintSink {
public:
    explicit TCollectingDrawPrintSink(TDrawPrintSink& output) : FOutput(output) {}
    TPage PageMetrics(TPrinterOrientation orientation) override { return FOutput.PageMetrics(orientation); }
    // Appends the pages instead of printing them. True here means gathered, not printed, so the
    // caller must still send Document() and undo what a successful job changed if that fails.
    bool PrintDocument(const TReportDocument& doc) override {
        // Title and setup come from the first job that meets an empty document; later jobs add
        // only their pages. A job without pages leaves the document empty, so the next one sets
        // both again.
        if (FDocument.Pages.empty()) {
            FDocument.Title = doc.Title;
            FDocument.Setup = doc.Setup;
        }
        for (TReportPage page : doc.Pages) {
            // A page without its own orientation gets that of its job, because only one job's
            // setup survives: after a portrait job, the pages of a landscape job would otherwise
            // fall back to portrait.
            page.Orientation = page.Orientation.value_or(doc.Setup.Orientation);
            FDocument.Pages.push_back(std::move(page));
        }
        return true;
    }
    void PreviewDocument(const TReportDocument& doc) override { FOutput.PreviewDocument(doc); }
    void ShowMessage(const QString& text) override { FOutput.ShowMessage(text); }
    const TReportDocument& Document() const { return FDocument; }

private:
    TDrawPrintSink& FOutput;
    TReportDocument FDocument;
};

}  // namespace

// ---- TPrinterDrawPrintSink

TPrinterDrawPrintSink::TPrinterDrawPrintSink(QWidget* parent, TMessageSink& messages)
    : FParent(parent), FMessages(messages), FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    FPrintersInstalled = [] { return PrintersInstalled(); };
    // The dialog writes the user's choices into the printer it is given, so an accepted dialog
    // leaves FPrinter ready for PrintReport.
    FPrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, FParent);
        return dialog.exec() == QDialog::Accepted;
    };
}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TPrinterDrawPrintSink::~TPrinterDrawPrintSink() = default;

TPage TPrinterDrawPrintSink::PageMetrics(TPrinterOrientation orientation) {
    // Without a printer the draws are laid out on the PDF's A4.
    if (!FPrintersInstalled())
        return PdfPageMetrics(orientation);
    // pageLayout() returns a copy: turning it measures the wanted orientation on the printer's
    // current paper and leaves the printer itself unturned.
    QPageLayout layout = FPrinter->pageLayout();
    layout.setOrientation(orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return PageMetricsOf(layout, FPrinter->resolution());
}

// With a printer, the print dialog comes first and a cancel sends nothing; without one, a file
// name is asked for and a PDF is written. The busy cursor starts only after the questions are
// answered.
bool TPrinterDrawPrintSink::PrintDocument(const TReportDocument& doc) {
    if (FPrintersInstalled()) {
        if (!FPrintDialog(*FPrinter))
            return false;
        TBusyCursor busy;
        return PrintReport(doc, *FPrinter);
    }
    QString file = FMessages.ChooseSaveFile({.Caption = QStringLiteral("Save Draws as PDF"),
                                             .Start = PdfFileProposed,
                                             .Filter = QStringLiteral("PDF files (*.pdf)"),
                                             .DefaultSuffix = QStringLiteral("pdf"),
                                             .OverwriteAsked = true},
                                            FParent);
    if (file.isEmpty())
        return false;
    // The suffix is completed before the existence test, so that the test and the question concern
    // the file really written: "draws" becomes "draws.pdf", while "Draws.PDF" stays as it is.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    if (QFileInfo::exists(file) &&
        !FMessages.ConfirmWarning(
            QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(file), FParent))
        return false;
    QString error;
    bool written = false;
    {
        TBusyCursor busy;
        written = WriteReportPdf(doc, file, &error);
    }
    if (!written)
        ShowMessage(error);
    return written;
}

void TPrinterDrawPrintSink::PreviewDocument(const TReportDocument& doc) {
    // Draw sheets are pictures: the preview offers printing and PDF only.
    HidePreviewExports();
    // A guard rather than a plain call, so that the exports come back even when the preview
    // throws; the preview is modal, so they stay hidden while it is open.
    struct TShowAgain {
        ~TShowAgain() { ShowPreviewExports(); }
    } showAgain;
    PreviewReportModal(doc, FParent, FMessages);
}

void TPrinterDrawPrintSink::ShowMessage(const QString& text) {
    FMessages.ShowMessage(text, TMessageKind::Information, FParent);
}

// ---- TfrmPrintDraws

TfrmPrintDraws::TfrmPrintDraws(TTournament& tournament, TFileSettings& fileSettings,
                               TDrawPrintConfig& config,
                               std::function<std::vector<TOrvaneDraw*>(TDraw&)> viewsOf, TDrawPrintSink& sink,
                               QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament), FFileSettings(fileSettings), FConfig(config),
      FViewsOf(std::move(viewsOf)), FSink(sink) {
    setObjectName(QStringLiteral("TfrmPrintDraws"));
    setWindowTitle(QStringLiteral("Print Draws"));
    // Taken first, since the "Until" entries and LoadOptions both depend on FDays.
    for (TTournamentDay* day : tournament.TournamentDays())
        FDays.push_back(day->Date());

    FPageSetup = [this](TPrintDraw& item) {
        TFormDrawPrinterPreview setup(
            item, [this](TPrinterOrientation o) { return FSink.PageMetrics(o); }, this, *Seams.Messages);
        setup.setWindowState(setup.windowState() | Qt::WindowMaximized);
        return setup.exec() == QDialog::Accepted;
    };
    // Null for a sink of another class: there is then no printer to set up, the setup does nothing
    // and the label shows NoPrinterMessage().
    auto* printerSink = dynamic_cast<TPrinterDrawPrintSink*>(&sink);
    FPrinterName = [printerSink] {
        if (!printerSink)
            return NoPrinterMessage();
        return printerSink->FPrintersInstalled() ? printerSink->Printer().printerName()
                                                 : NoPrinterMessage() + QStringLiteral(": OK saves a PDF file");
    };
    FPrinterSetup = [this, printerSink] {
        if (!printerSink)
            return;
        // Works on the sink's own printer, so what is accepted here applies to later page metrics
        // and to the job.
        QPrintDialog dialog(&printerSink->Printer(), this);
        dialog.exec();
    };

    auto* layout = new QVBoxLayout(this);
    pgPages = new QTabWidget(this);
    layout->addWidget(pgPages, 1);

    // "Draws"
    auto* draws = new QWidget(pgPages);
    auto* drawsLayout = new QVBoxLayout(draws);
    drawsLayout->addWidget(new QLabel(QStringLiteral("Double click any draw to preview and adjust settings"), draws));
    lvDraws = new QTreeWidget(draws);
    lvDraws->setObjectName(QStringLiteral("lvDraws"));
    lvDraws->setRootIsDecorated(false);
    // RefreshRow writes these columns by number, 0 for "Draw" to 6 for "Modified", so both must
    // change together.
    lvDraws->setHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Stage"), QStringLiteral("Zoom"),
                              QStringLiteral("Fit To Page"), QStringLiteral("Center"), QStringLiteral("Orientation"),
                              QStringLiteral("Modified")});
    drawsLayout->addWidget(lvDraws, 1);
    auto* drawButtons = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("All"), draws);
    btnNone = new QPushButton(QStringLiteral("None"), draws);
    btnDefault = new QPushButton(QStringLiteral("Default"), draws);
    btnDefault->hide();
    btnSettings = new QPushButton(QStringLiteral("Settings"), draws);
    for (QPushButton* b : {btnAll, btnNone, btnDefault, btnSettings})
        drawButtons->addWidget(b);
    drawButtons->addStretch();
    drawsLayout->addLayout(drawButtons);
    pgPages->addTab(draws, QStringLiteral("Draws"));

    // "Options"
    auto* options = new QWidget(pgPages);
    auto* optionsLayout = new QVBoxLayout(options);
    rbScaled = new QRadioButton(QStringLiteral("Print scaled"), options);
    optionsLayout->addWidget(rbScaled);
    auto* scaledText = new QLabel(
        QStringLiteral("Use this option to print the draws exactly as they appear on your screen. You can set the "
                       "scaling of each draw."),
        options);
    scaledText->setWordWrap(true);
    optionsLayout->addWidget(scaledText);
    rbSections = new QRadioButton(QStringLiteral("Print in sections"), options);
    optionsLayout->addWidget(rbSections);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Check this option to print the draws in sections of 8, 16, 32 or 64."), options));
    auto* elimination = new QGroupBox(QStringLiteral("Elimination draws"), options);
    auto* eliminationLayout = new QHBoxLayout(elimination);
    eliminationLayout->addWidget(new QLabel(QStringLiteral("Max lines per page:"), elimination));
    cbMaxLines = new QComboBox(elimination);
    for (int lines : kMaxLinesChoices)
        cbMaxLines->addItem(QString::number(lines));
    eliminationLayout->addWidget(cbMaxLines);
    eliminationLayout->addStretch();
    optionsLayout->addWidget(elimination);
    auto* scheduled = new QHBoxLayout;
    scheduled->addWidget(new QLabel(QStringLiteral("Show scheduled matches:"), options));
    cbScheduled = new QComboBox(options);
    cbScheduled->addItem(QStringLiteral("All"));
    cbScheduled->addItem(QStringLiteral("None"));
    // Index 0 is "All", 1 is "None" and day i of FDays stands at i + 2: with three days, the last
    // one is item 4. The option that is stored is this index.
    for (const TDateTime& day : FDays)
        cbScheduled->addItem(QStringLiteral("Until") + QLatin1Char(' ') + DayDateText(day));
    scheduled->addWidget(cbScheduled);
    scheduled->addStretch();
    optionsLayout->addLayout(scheduled);
    cbColor = new QCheckBox(QStringLiteral("Print color"), options);
    cbGroup = new QCheckBox(QStringLiteral("Print draws in same stage together"), options);
    optionsLayout->addWidget(cbColor);
    optionsLayout->addWidget(cbGroup);
    optionsLayout->addStretch();
    pgPages->addTab(options, QStringLiteral("Options"));

    // Bottom: the printer, OK and Cancel.
    auto* bottom = new QHBoxLayout;
    lblPrinter = new QLabel(this);
    lblPrinter->setObjectName(QStringLiteral("lblPrinter"));
    btnPrinter = new QPushButton(QStringLiteral("Printer"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bottom->addWidget(lblPrinter, 1);
    bottom->addWidget(btnPrinter);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    connect(btnAll, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
            lvDraws->topLevelItem(i)->setCheckState(0, Qt::Checked);
    });
    connect(btnNone, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
            lvDraws->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    });
    connect(btnSettings, &QPushButton::clicked, this, &TfrmPrintDraws::Settings);
    // The signal's item is not used: a double click also makes its row the current one, which
    // Settings() reads.
    connect(lvDraws, &QTreeWidget::itemDoubleClicked, this, [this] { Settings(); });
    connect(btnPrinter, &QPushButton::clicked, this, [this] {
        if (FPrinterSetup)
            FPrinterSetup();
        ShowPrinterName();
    });
    connect(btnOK, &QPushButton::clicked, this, &TfrmPrintDraws::PrintAndClose);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    pgPages->setCurrentIndex(0);
    cbScheduled->setCurrentIndex(0);
    FillList();
    ShowPrinterName();
    LoadOptions();
    resize(640, 480);
}

// Covers a dialog destroyed without passing through done(). SaveOptions can still read the
// widgets, because child widgets are deleted by the base class destructor, which runs afterwards.
TfrmPrintDraws::~TfrmPrintDraws() {
    // Nothing may leave a destructor; a file that refuses the options here has no window to tell it.
    if (!FSaved)
        RunReportingFailure(NullMessageSink(), QString(), [this] { SaveOptions(); });
}

void TfrmPrintDraws::done(int result) {
    // The options are stored however the dialog closes: OK stores them before it prints (a refusal
    // keeps the dialog with what was chosen); a cancel tells a refusal and leaves all the same.
    if (!FSaved) {
        // Set before the attempt, so that the destructor does not try again after a refusal that
        // was already told.
        FSaved = true;
        StoreFromWindow(*this, *Seams.Messages, [this] { SaveOptions(); });
    }
    QDialog::done(result);
}

// One row per view, in the order of events, draws and views; a draw with two views gets two rows
// with the same starting check mark. Rows hold plain pointers, so the views must live as long as
// the list. Without FViewsOf the list stays empty.
void TfrmPrintDraws::FillList() {
    lvDraws->clear();
    for (TEvent* event : FTournament.Events())
        for (TDraw* draw : event->Draws())
            for (TOrvaneDraw* view : FViewsOf ? FViewsOf(*draw) : std::vector<TOrvaneDraw*>{}) {
                auto* item = new QTreeWidgetItem(lvDraws);
                SetItemRecord(item, view);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, draw->PrintModified() ? Qt::Checked : Qt::Unchecked);
                RefreshRow(item);
            }
    for (int c = 0; c < lvDraws->columnCount(); ++c)
        lvDraws->resizeColumnToContents(c);
}

// Rewrites the texts from the view and its draw but leaves the check mark alone, so the user's
// choice survives a refresh. A view without a draw shows an empty stage and "No" under "Modified".
void TfrmPrintDraws::RefreshRow(QTreeWidgetItem* item) {
    TOrvaneDraw* view = ViewOf(item);
    if (!view)
        return;
    const TDraw* draw = view->Draw();
    item->setText(0, view->DrawName());
    item->setText(1, draw && draw->Stage() ? draw->Stage()->Name() : QString());
    item->setText(2, QString::number(view->PrintZoom));
    item->setText(3, YesNo(view->FitToPage));
    item->setText(4, YesNo(view->Center));
    item->setText(5, view->PaperOrientation == poLandscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    item->setText(6, YesNo(draw && draw->PrintModified()));
}

void TfrmPrintDraws::ShowPrinterName() { lblPrinter->setText(FPrinterName ? FPrinterName() : QString()); }

void TfrmPrintDraws::LoadOptions() {
    const TPrintDrawsOptions o = LoadPrintDrawsOptions(FFileSettings, FConfig, static_cast<int>(FDays.size()));
    cbScheduled->setCurrentIndex(o.ScheduledMatchesItem);
    cbColor->setChecked(o.PrintColor);
    cbGroup->setChecked(o.GroupDraws);
    (o.PrintScaled ? rbScaled : rbSections)->setChecked(true);
    // The number is looked up as text; when the list lacks it, findText gives -1, the box shows no
    // choice and Options() falls back to 32.
    cbMaxLines->setCurrentIndex(cbMaxLines->findText(QString::number(o.MaxLines)));
}

// Reads the widgets as they stand, stored or not, so Settings() and a print use the choices of
// this moment.
TPrintDrawsOptions TfrmPrintDraws::Options() const {
    TPrintDrawsOptions o;
    o.ScheduledMatchesItem = cbScheduled->currentIndex();
    o.PrintColor = cbColor->isChecked();
    o.GroupDraws = cbGroup->isChecked();
    o.PrintScaled = rbScaled->isChecked();
    bool ok = false;
    const int lines = cbMaxLines->currentText().toInt(&ok);
    o.MaxLines = ok ? lines : 32;
    return o;
}

void TfrmPrintDraws::SaveOptions() { SavePrintDrawsOptions(Options(), FFileSettings, FConfig); }

std::vector<TOrvaneDraw*> TfrmPrintDraws::CheckedViews() const {
    std::vector<TOrvaneDraw*> views;
    for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
        if (lvDraws->topLevelItem(i)->checkState(0) == Qt::Checked)
            views.push_back(ViewOf(lvDraws->topLevelItem(i)));
    return views;
}

TOrvaneDraw* TfrmPrintDraws::SelectedView() const { return ViewOf(lvDraws->currentItem()); }

void TfrmPrintDraws::Settings() {
    TOrvaneDraw* view = SelectedView();
    if (!view) {
        Seams.Messages->ShowMessage(QStringLiteral("No draw is currently selected"), TMessageKind::Error,
                                    this);
        return;
    }
    const TDraw* draw = view->Draw();
    // In sections mode, a draw whose type or size cannot be cut still gets the page setup, as does
    // a view without a draw.
    if (rbSections->isChecked() && draw && CanPrintInSections(draw->DrawType(), draw->DrawSize())) {
        PrintSectionViews(FTournament, {view}, Options(), FDays, FSink, true, false);
        return;
    }
    PageSetupDraw(*view);
}

// Edits a print item made from the view, not the view's own settings: they are copied in, the
// window changes the item, and only OK copies them back. When a zoom of 100 is set to 80, a cancel
// leaves 100 in the view, while OK puts 80 there and in the row.
void TfrmPrintDraws::PageSetupDraw(TOrvaneDraw& view) {
    TDrawPrinter printer([this](TPrinterOrientation o) { return FSink.PageMetrics(o); });
    PrepareViewForPrint(view, Options(), FDays);
    // Calls PutViewToRest on each return below. Declared after printer, it runs before the printer
    // is destroyed.
    struct TRest {
        TOrvaneDraw& View;
        ~TRest() { PutViewToRest(View); }
    } rest{view};
    TPrintDraw* item = printer.Add(view);
    if (!item) {
        FSink.ShowMessage(NothingToPrintMessage({view.DrawName()}));
        return;
    }
    item->SetZoom(view.PrintZoom);
    item->FFitToPage = view.FitToPage;
    item->FCenter = view.Center;
    item->FPaperOrientation = view.PaperOrientation;
    if (!FPageSetup || !FPageSetup(*item))
        return;
    view.PrintZoom = item->Zoom();
    view.FitToPage = item->FFitToPage;
    view.Center = item->FCenter;
    view.PaperOrientation = item->FPaperOrientation;
    RefreshRow(lvDraws->currentItem());
    if (FSavePrintSettings)
        FSavePrintSettings(view);
}

// Options are stored first, so a refusal stops before anything is laid out. The marks are then
// remembered, the pages gathered and the whole sent at once; when that sending fails, the marks go
// back and the dialog stays.
void TfrmPrintDraws::PrintAndClose() {
    if (!StoreFromWindow(*this, *Seams.Messages, [this] { SaveOptions(); }))
        return;
    FSaved = true;
    const std::vector<TOrvaneDraw*> views = CheckedViews();
    // The marks as they were, for a job that does not go out.
    std::vector<std::pair<TDraw*, bool>> marks;
    // Two checked views of one draw give two entries; both are taken before PrintDraws runs, so
    // they restore the same value.
    for (TOrvaneDraw* view : views)
        if (TDraw* draw = view->Draw())
            marks.emplace_back(draw, draw->PrintModified());
    TCollectingDrawPrintSink collected(FSink);
    PrintDraws(FTournament, views, Options(), FDays, collected);
    // No pages means nothing to send, so no print dialog or file chooser appears and the dialog
    // closes as after a normal job.
    if (collected.Document().Pages.empty()) {
        accept();
        return;
    }
    // The sink shows the hourglass while a job is sent: its messages appear with the normal cursor.
    if (!FSink.PrintDocument(collected.Document())) {
        // The collector reports success for each document it gathers, so marks may have changed
        // though nothing was printed; only those that differ are set back.
        for (const auto& [draw, modified] : marks)
            if (draw->PrintModified() != modified)
                draw->SetPrintModified(modified);
        // The "Modified" column shows the marks, so the rows are rewritten once these are
        // restored.
        for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
            RefreshRow(lvDraws->topLevelItem(i));
        // The dialog stays: what is chosen from here on is stored when it closes.
        FSaved = false;
        return;
    }
    accept();
}

}  // namespace orvane::reports
