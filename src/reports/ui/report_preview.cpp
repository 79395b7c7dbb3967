/*
 * Turns a laid-out report into a preview on screen, a print job or an exported file. PrintReport
 * and PrintReportPages need no window; the dialog holds the document by value and paints it
 * whenever the preview widget asks, with the same PaintReportPage that the page-range print uses.
 * Tool bar, menu and keys lead to the same slots, and the page moves meet in GotoPage. Print
 * passes the sent pages to FOnPrinted after a successful job.
 */
#include "reports/ui/report_preview.h"

#include "controls/busy_cursor.h"
#include "reports/report_export.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane::reports {

namespace {
// Shared by the whole program and read while a TReportPreview is constructed, so a change affects
// windows built later and leaves an open preview as it is.
bool gExportsShown = true;
}

void HidePreviewExports() { gExportsShown = false; }
void ShowPreviewExports() { gExportsShown = true; }

bool PrintersInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString NoPrinterMessage() { return QStringLiteral("No printers are installed on this computer"); }

bool PrintReport(const TReportDocument& doc, QPrinter& printer) {
    printer.setFullPage(true);
    printer.setPageOrientation(doc.Setup.Orientation);
    printer.setDocName(doc.Title);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintReportDocument(painter, printer, doc);
    // end() finishes the job, so it comes before the printer state is read; an error or abort
    // reported by then still makes the result false.
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

TPrintJobResult PrintReportPages(const TReportDocument& doc, QPrinter& printer, int currentPage) {
    TPrintJobResult result;
    // Pages count from 1 here, as in the print dialog, but from 0 in doc.Pages and PagesSent: page
    // 3 is painted from index 2 and reported as 2.
    int first = 1, last = doc.PageCount();
    // The range is cut to the document: of 10 pages, 8 to 20 becomes 8 to 10. An end of 0 stands
    // for the last page. A start of 0 skips this branch and keeps the whole document.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(last, printer.toPage() > 0 ? printer.toPage() : last);
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = std::clamp(currentPage, 1, std::max(1, doc.PageCount()));
    }
    printer.setFullPage(true);
    printer.setPageOrientation(doc.Setup.Orientation);
    printer.setDocName(doc.Title);
    // A document without pages printed whole gives 1 > 0, and a range of 12 to 15 in 10 pages
    // gives 12 > 10. Returning before begin() starts no job and leaves the result unsuccessful.
    if (first > last)
        return result;
    QPainter painter;
    if (!painter.begin(&printer))
        return result;
    std::vector<int> sent;
    for (int page = first; page <= last; ++page) {
        // begin() already opens the first sheet, so newPage() belongs between pages; before the
        // first it would put out a blank one. A refused page leaves sent too short for the check
        // below.
        if (page > first && !printer.newPage())
            break;
        PaintReportPage(painter, doc.Pages[page - 1], printer.logicalDpiX(), printer.logicalDpiY());
        sent.push_back(page - 1);
    }
    const bool ended = painter.end();
    const bool failed = printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
    // Success needs the whole range: pages 3 to 5 must leave 3 entries in sent. After a job that
    // broke off, PagesSent stays empty.
    result.Succeeded = ended && !failed && sent.size() == std::size_t(last - first + 1);
    if (result.Succeeded)
        result.PagesSent = std::move(sent);
    return result;
}

TReportPreview::TReportPreview(TReportDocument doc, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FMessages(messages), FDoc(std::move(doc)),
      FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("TQROrvanePreview"));
    // The settings come from FDoc because doc has been moved from by now. FPrinter is prepared
    // before FView is built on it.
    FPrinter->setFullPage(true);
    FPrinter->setPageOrientation(FDoc.Setup.Orientation);
    FPrinter->setDocName(FDoc.Title);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FToolBar = new QToolBar(this);
    FToolBar->setMovable(false);
    FToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(FToolBar);
    FView = new QPrintPreviewWidget(FPrinter.get(), this);
    layout->addWidget(FView, 1);
    auto* status = new QStatusBar(this);
    FProgressLabel = new QLabel(QStringLiteral("0 %"), status);
    FProgressLabel->setMinimumWidth(40);
    FPageLabel = new QLabel(status);
    status->addWidget(FProgressLabel);
    status->addWidget(FPageLabel, 1);
    layout->addWidget(status);

    FZoomModes = {AddAction(QStringLiteral("Zoom To Fit"), {}, &TReportPreview::ZoomFit),
                  AddAction(QStringLiteral("100%"), {}, &TReportPreview::Zoom100),
                  AddAction(QStringLiteral("Zoom Width"), {}, &TReportPreview::ZoomWidth)};
    for (QAction* a : FZoomModes)
        a->setCheckable(true);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("Zoom In"), {}, &TReportPreview::ZoomIn);
    AddAction(QStringLiteral("Zoom Out"), {}, &TReportPreview::ZoomOut);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("First Page"), {}, &TReportPreview::FirstPage);
    AddAction(QStringLiteral("Previous Page"), {}, &TReportPreview::PrevPage);
    AddAction(QStringLiteral("Next Page"), {}, &TReportPreview::NextPage);
    AddAction(QStringLiteral("Last Page"), {}, &TReportPreview::LastPage);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("Goto Page"), {}, &TReportPreview::AskGotoPage);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("Print Setup"), {}, &TReportPreview::PrintSetup);
    AddAction(QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &TReportPreview::Print);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("Export PDF"), QKeySequence(Qt::CTRL | Qt::Key_D), &TReportPreview::ExportPdf);
    // The exports of the rows share one button with their menu: each a button of its own, the bar
    // would be wider than the screen and put Close out of sight.
    auto* exports = new QToolButton(FToolBar);
    exports->setObjectName(QStringLiteral("ExportRows"));
    exports->setText(QStringLiteral("Export"));
    exports->setPopupMode(QToolButton::InstantPopup);
    auto* exportMenu = new QMenu(exports);
    exports->setMenu(exportMenu);
    // The actions are hidden one by one as well as the button, since AddAction also attaches them
    // to the dialog for their shortcuts.
    for (QAction* a : {AddAction(QStringLiteral("Export Excel"), QKeySequence(Qt::CTRL | Qt::Key_X),
                                 &TReportPreview::ExportExcel, exportMenu),
                       AddAction(QStringLiteral("Export Word"), {}, &TReportPreview::ExportWord, exportMenu),
                       AddAction(QStringLiteral("Export HTML"), {}, &TReportPreview::ExportHtml, exportMenu),
                       AddAction(QStringLiteral("Export Text"), {}, &TReportPreview::ExportText, exportMenu),
                       AddAction(QStringLiteral("Export Comma Separated"), {}, &TReportPreview::ExportCsv, exportMenu)})
        a->setVisible(gExportsShown);
    // QToolBar shows and hides an added widget through the action that addWidget returns;
    // setVisible on the button itself would not work.
    FToolBar->addWidget(exports)->setVisible(gExportsShown);
    FToolBar->addSeparator();
    AddAction(QStringLiteral("Close"), {}, &TReportPreview::reject);

    // Connected before updatePreview(), because that call emits paintRequested and Paint()
    // supplies the pages. previewChanged keeps the page label in step when the view moves without
    // GotoPage, as in scrolling.
    connect(FView, &QPrintPreviewWidget::paintRequested, this, &TReportPreview::Paint);
    connect(FView, &QPrintPreviewWidget::previewChanged, this, &TReportPreview::RefreshPageInfo);
    UpdateCaption();
    FView->updatePreview();
    // Paint() reports no progress for a document without pages, so 100 is reported here for that
    // case too.
    ReportProgress(100);
    FView->setCurrentPage(1);
    RefreshPageInfo();
    resize(1000, 760);
}

TReportPreview::~TReportPreview() = default;

// The caption is button text, object name and the key that Action() searches for, so it has to be
// unique within the window. The action belongs to the menu or tool bar that created it; FActions
// just refers to it.
QAction* TReportPreview::AddAction(const QString& caption, const QKeySequence& shortcut,
                                   void (TReportPreview::*slot)(), QMenu* menu) {
    QAction* action = menu ? menu->addAction(caption) : FToolBar->addAction(caption);
    // The dialog gets the menu's action as well, so its window shortcut hangs on a widget that is
    // visible while the menu is closed.
    if (menu)
        addAction(action);
    action->setObjectName(caption);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, slot);
    FActions.push_back(action);
    return action;
}

QAction* TReportPreview::Action(const QString& caption) const {
    for (QAction* a : FActions)
        if (a->text() == caption)
            return a;
    return nullptr;
}

// Draws the whole document again at each paintRequested. Progress is in whole percent after each
// page: 3 pages give 33, 66 and 100.
void TReportPreview::Paint(QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const int count = FDoc.PageCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            printer->newPage();
        PaintReportPage(painter, FDoc.Pages[i], printer->logicalDpiX(), printer->logicalDpiY());
        ReportProgress(count > 0 ? (i + 1) * 100 / count : 100);
    }
    painter.end();
}

int TReportPreview::CurrentPage() const { return FView->currentPage(); }
int TReportPreview::PageCount() const { return FDoc.PageCount(); }
QString TReportPreview::PageInfo() const { return FPageLabel->text(); }
double TReportPreview::ZoomFactor() const { return FView->zoomFactor(); }

void TReportPreview::ReportProgress(int percent) {
    const QString text = FProgress.Report(percent);
    // Null differs from empty here: null keeps the label's text, while an empty string would clear
    // it.
    if (!text.isNull())
        FProgressLabel->setText(text);
}

void TReportPreview::RefreshPageInfo() { FPageLabel->setText(PageInfoText(CurrentPage(), PageCount())); }

void TReportPreview::UpdateCaption() {
    QString printer = FPrinter->printerName();
    if (printer.isEmpty())
        printer = QStringLiteral("PDF");
    setWindowTitle(QStringLiteral("Print Preview - ") + printer);
}

// The fit depends on the view's real size, so it follows the base class's handling of the event.
// Showing the window again resets the zoom.
void TReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ZoomFit();
}

void TReportPreview::ZoomFit() {
    // Layout and resize events still in the queue reach the view before it is fitted.
    QApplication::processEvents();
    FView->fitInView();
}

void TReportPreview::Zoom100() {
    QApplication::processEvents();
    // In custom mode the view keeps the factor when resized; in a fit mode it would work out a new
    // one.
    FView->setZoomMode(QPrintPreviewWidget::CustomZoom);
    FView->setZoomFactor(1.0);
}

void TReportPreview::ZoomWidth() {
    QApplication::processEvents();
    FView->fitToWidth();
}

void TReportPreview::ZoomIn() {
    // A stepped factor belongs to none of the three modes, so their buttons are unchecked.
    for (QAction* a : FZoomModes)
        a->setChecked(false);
    FView->setZoomMode(QPrintPreviewWidget::CustomZoom);
    FView->setZoomFactor(FView->zoomFactor() + 0.1);
}

void TReportPreview::ZoomOut() {
    for (QAction* a : FZoomModes)
        a->setChecked(false);
    FView->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // Stops at 10 %: 0.15 would drop to 0.05 and becomes 0.1, so the factor stays above zero.
    FView->setZoomFactor(std::max(0.1, FView->zoomFactor() - 0.1));
}

// The page moves rely on this clamp: on page 12 of 12, Next asks for 13 and stays on 12. The upper
// bound is at least 1 because std::clamp needs ordered bounds even without pages.
void TReportPreview::GotoPage(int page) {
    FView->setCurrentPage(std::clamp(page, 1, std::max(1, PageCount())));
    RefreshPageInfo();
}

void TReportPreview::FirstPage() { GotoPage(1); }
void TReportPreview::PrevPage() { GotoPage(CurrentPage() - 1); }
void TReportPreview::NextPage() { GotoPage(CurrentPage() + 1); }
void TReportPreview::LastPage() { GotoPage(PageCount()); }

void TReportPreview::AskGotoPage() {
    const TNumberAnswer answer = FMessages.AskNumber(QStringLiteral("Select a page from 1 to %1").arg(PageCount()),
                                                     QStringLiteral("Go to page >>"), 1, this);
    if (answer.Answered)
        GotoPage(GotoPageNumber(answer.Number, PageCount()));
}

void TReportPreview::PrintSetup() {
    if (!PrintersInstalled()) {
        FMessages.ShowMessage(NoPrinterMessage(), TMessageKind::Information, this);
        return;
    }
    // The dialog works on FPrinter, which the preview is painted on, so caption and pages are
    // refreshed after it. Print() creates its own QPrinter and does not read this one.
    QPrintDialog dialog(FPrinter.get(), this);
    if (dialog.exec() == QDialog::Accepted) {
        UpdateCaption();
        FView->updatePreview();
    }
}

// A set FPrintJob replaces the default path with its printer check, dialog and failure message.
// Without a printer, or after a cancelled dialog, job keeps its unsuccessful initial state and
// FOnPrinted is not called.
void TReportPreview::Print() {
    // Action() returns null for an unknown caption, so this text must match the one given in the
    // constructor.
    QAction* print = Action(QStringLiteral("Print"));
    // Blocks a second Print while a dialog or job is open. Each branch runs on to the line that
    // enables the action again; an early return added between them would leave it disabled.
    print->setEnabled(false);
    TPrintJobResult job;
    if (FPrintJob) {
        job = FPrintJob(FDoc);
    } else if (!PrintersInstalled()) {
        FMessages.ShowMessage(NoPrinterMessage(), TMessageKind::Information, this);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, std::max(1, PageCount()));
        if (dialog.exec() == QDialog::Accepted) {
            job = PrintReportPages(FDoc, printer, CurrentPage());
            if (!job.Succeeded) {
                const QString text = QStringLiteral("The report could not be printed.");
                FMessages.ShowMessage(text, TMessageKind::Error, this);
            }
        }
    }
    if (job.Succeeded && FOnPrinted)
        FOnPrinted(job.PagesSent);
    print->setEnabled(true);
}

void TReportPreview::ExportPdf() {
    const QString filter = QStringLiteral("pdf (*.pdf)");
    const QString file = FMessages.ChooseSaveFile({.Caption = QStringLiteral("Export PDF"),
                                                   .Start = {},
                                                   .Filter = filter,
                                                   .DefaultSuffix = QStringLiteral("pdf")},
                                                  this);
    if (file.isEmpty())
        return;
    QString target = file;
    // The check ignores case: "draw.PDF" stays as it is, while "draw.v2" becomes "draw.v2.pdf".
    if (!target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        target += QStringLiteral(".pdf");
    QString error;
    // The lambda ends the busy cursor's scope before an error message is shown.
    const bool ok = [&] {
        const TBusyCursor busy;
        return WriteReportPdf(FDoc, target, &error);
    }();
    if (!ok)
        FMessages.ShowMessage(error, TMessageKind::Error, this);
}

// The format is the int value of a TExportFormat, cast back for writing. "Text" and "txt" build
// the filter "Text (*.txt)". An empty file name ends the export without writing.
void TReportPreview::Export(int format, const QString& description, const QString& extension) {
    const QString filter = description + QStringLiteral(" (*.") + extension + QLatin1Char(')');
    const QString file = FMessages.ChooseSaveFile(
        {.Caption = QStringLiteral("Save report"), .Start = {}, .Filter = filter, .DefaultSuffix = extension},
        this);
    if (file.isEmpty())
        return;
    QString target = file;
    if (!target.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        target += QLatin1Char('.') + extension;
    QString error;
    if (!WriteReportExport(FDoc, static_cast<TExportFormat>(format), target, &error))
        FMessages.ShowMessage(error, TMessageKind::Error, this);
}

void TReportPreview::ExportText() { Export(int(TExportFormat::Text), QStringLiteral("Text"), QStringLiteral("txt")); }
void TReportPreview::ExportCsv() {
    Export(int(TExportFormat::Csv), QStringLiteral("Comma Separated"), QStringLiteral("csv"));
}
void TReportPreview::ExportExcel() {
    Export(int(TExportFormat::Excel), QStringLiteral("Excel"), QStringLiteral("xlsx"));
}
// The Word format is saved under the odt extension, and its filter text says OpenDocument
// accordingly.
void TReportPreview::ExportWord() {
    Export(int(TExportFormat::Word), QStringLiteral("OpenDocument Text"), QStringLiteral("odt"));
}
void TReportPreview::ExportHtml() { Export(int(TExportFormat::Html), QStringLiteral("HTML"), QStringLiteral("htm")); }

void TReportPreview::keyPressEvent(QKeyEvent* event) {
    // The whole modifier set is compared, so Ctrl+Shift+PageUp counts as a plain PageUp and moves
    // one page.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_PageUp:
        ctrl ? FirstPage() : PrevPage();
        return;
    case Qt::Key_PageDown:
        ctrl ? LastPage() : NextPage();
        return;
    case Qt::Key_Home:
        FirstPage();
        return;
    case Qt::Key_End:
        LastPage();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The window gets its own copy of doc and lives on the stack until exec() returns at closing.
void PreviewReportModal(const TReportDocument& doc, QWidget* parent, TMessageSink& messages) {
    TReportPreview preview(doc, parent, messages);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

}  // namespace orvane::reports
