/*
 * Previews one scaled draw as a grid of sheets and lets the user adjust its page settings. Each
 * change goes into the working copy Draw, after which the controls are synchronized and
 * RenderPreview lays the copy out again with a temporary printer. FUpdating marks changes the code
 * itself makes to controls, so that their signals are not taken for user input. OK assigns the
 * copy back to OrgDraw, while the PDF button writes from OrgDraw's own printer.
 */
#include "reports/ui/draw_page_setup.h"

#include "controls/busy_cursor.h"
#include "reports/report_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::reports {

namespace {

const int kZoomChoices[] = {10, 25, 50, 75, 100, 200, 400};
// Room left free around the page image on the paper panel.
constexpr int kPaperBorder = 20;

}  // namespace

TFormDrawPrinterPreview::TFormDrawPrinterPreview(TPrintDraw& orgDraw, TqrDrawPrinter::TPageSource pages,
                                                 QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FMessages(messages), OrgDraw(orgDraw), FPages(std::move(pages)) {
    setObjectName(QStringLiteral("TFormDrawPrinterPreview"));
    setWindowTitle(QStringLiteral("Page Setup"));
    // Only the settings are edited on the copy, but OrgDraw is kept by reference for OK and PDF,
    // so the caller's item must outlive this window.
    Draw.Assign(OrgDraw);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Orientation:"), this));
    cbOrientation = new QComboBox(this);
    cbOrientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    bar->addWidget(cbOrientation);
    cbCenter = new QCheckBox(QStringLiteral("&Center To Page"), this);
    cbFitToPage = new QCheckBox(QStringLiteral("&Fit To Page"), this);
    bar->addWidget(cbCenter);
    bar->addWidget(cbFitToPage);
    cbZoom = new QComboBox(this);
    cbZoom->setEditable(true);
    for (int z : kZoomChoices)
        cbZoom->addItem(QString::number(z));
    bar->addWidget(cbZoom);
    bar->addWidget(new QLabel(QStringLiteral("%"), this));
    btnZoomIn = new QPushButton(QStringLiteral("+"), this);
    btnZoomOut = new QPushButton(QStringLiteral("-"), this);
    bar->addWidget(btnZoomIn);
    bar->addWidget(btnZoomOut);
    bar->addStretch();
    btnPDF = new QPushButton(QStringLiteral("PDF"), this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bar->addWidget(btnPDF);
    bar->addWidget(btnOK);
    bar->addWidget(btnCancel);
    layout->addLayout(bar);

    // The page image lies on a paper-coloured panel.
    FPaper = new QWidget(this);
    FPaper->setObjectName(QStringLiteral("pnlPaper"));
    FPaper->setAutoFillBackground(true);
    QPalette paper = FPaper->palette();
    paper.setColor(QPalette::Window, QColor(0xF4, 0xF0, 0xE6));
    FPaper->setPalette(paper);
    auto* paperLayout = new QVBoxLayout(FPaper);
    FPageLabel = new QLabel(FPaper);
    FPageLabel->setAlignment(Qt::AlignCenter);
    paperLayout->addWidget(FPageLabel);
    layout->addWidget(FPaper, 1);

    // The controls get their starting values before any signal is connected, so filling them
    // triggers no rendering.
    cbZoom->setEditText(QString::number(Draw.Zoom()));
    UpdateControls();

    // A setting changed by the user: into the copy, then the controls and the pages follow.
    const auto changed = [this](auto store) {
        // Wraps a setter into a slot; the auto parameter lets one wrapper serve both the bool of
        // the check boxes and the int of the orientation box. The FUpdating test drops signals
        // raised by UpdateControls, which would otherwise store and render again.
        return [this, store](auto value) {
            if (FUpdating)
                return;
            store(value);
            UpdateControls();
            RenderPreview();
        };
    };
    connect(cbCenter, &QCheckBox::toggled, this, changed([this](bool on) { Draw.FCenter = on; }));
    connect(cbFitToPage, &QCheckBox::toggled, this, changed([this](bool on) { Draw.FFitToPage = on; }));
    // Index 0 is portrait, matching the order of the items added above and the mapping in
    // UpdateControls; the three must change together.
    connect(cbOrientation, &QComboBox::currentIndexChanged, this,
            changed([this](int index) { Draw.FPaperOrientation = index == 0 ? poPortrait : poLandscape; }));
    connect(cbZoom, &QComboBox::editTextChanged, this, &TFormDrawPrinterPreview::ZoomTextChanged);
    connect(btnZoomIn, &QPushButton::clicked, this, [this] { StepZoom(true); });
    connect(btnZoomOut, &QPushButton::clicked, this, [this] { StepZoom(false); });
    connect(btnOK, &QPushButton::clicked, this, &TFormDrawPrinterPreview::SaveOK);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPDF, &QPushButton::clicked, this, &TFormDrawPrinterPreview::SavePDF);
    resize(900, 700);
    RenderPreview();
}

TFormDrawPrinterPreview::~TFormDrawPrinterPreview() { Draw.ReleaseMetaFiles(); }

// Copies the check boxes and orientation from Draw to the controls. The zoom text is left out on
// purpose of ZoomTextChanged, which calls this while the user is still typing; ShowZoom writes
// that text instead.
void TFormDrawPrinterPreview::UpdateControls() {
    FUpdating = true;
    cbCenter->setChecked(Draw.FCenter);
    cbFitToPage->setChecked(Draw.FFitToPage);
    cbOrientation->setCurrentIndex(Draw.FPaperOrientation == poPortrait ? 0 : 1);
    FUpdating = false;
    for (QWidget* w : std::initializer_list<QWidget*>{btnZoomIn, btnZoomOut, cbZoom})
        w->setEnabled(!Draw.FFitToPage);
}

// Runs on each edit, so typing 150 passes 1, 15 and 150 to SetZoom in turn, with a rendering each
// time. Text that is not a whole number, such as an emptied box, is ignored and the previous zoom
// stays.
void TFormDrawPrinterPreview::ZoomTextChanged(const QString& text) {
    if (FUpdating)
        return;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return;
    Draw.SetZoom(value);
    UpdateControls();
    RenderPreview();
}

void TFormDrawPrinterPreview::StepZoom(bool in) {
    in ? Draw.ZoomIn() : Draw.ZoomOut();
    // The new zoom came from Draw, not from the box, so the box has to be brought in line.
    ShowZoom();
    RenderPreview();
}

void TFormDrawPrinterPreview::ShowZoom() {
    FUpdating = true;
    // A zoom from the list also selects its row. For one outside it, say 110, findText gives -1,
    // the row stays as it was and only the edit text shows 110.
    const int index = cbZoom->findText(QString::number(Draw.Zoom()));
    if (index >= 0)
        cbZoom->setCurrentIndex(index);
    cbZoom->setEditText(QString::number(Draw.Zoom()));
    FUpdating = false;
}

void TFormDrawPrinterPreview::SaveOK() {
    // Copied before accept(), so whoever reacts to the dialog closing already sees the new
    // settings.
    OrgDraw.Assign(Draw);
    accept();
}

void TFormDrawPrinterPreview::SavePDF() {
    const QString file = FMessages.ChooseSaveFile({.Caption = {},
                                                   .Start = {},
                                                   .Filter = QStringLiteral("pdf (*.pdf)"),
                                                   .DefaultSuffix = QStringLiteral("pdf")},
                                                  this);
    // Nothing is written when no file name comes back or when the caller's item has no draw
    // printer.
    if (file.isEmpty() || !OrgDraw.FDrawPrinter)
        return;
    QString error;
    TBusyCursor busy;
    // The draw printer's items as they are now: changes made here reach them only through OK.
    if (!WriteReportPdf(OrgDraw.FDrawPrinter->Document(PdfPageMetrics), file, &error))
        FMessages.ShowMessage(error, TMessageKind::Error, this);
}

// The image is made to fit the paper panel, so a new window size needs a new rendering.
void TFormDrawPrinterPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    RenderPreview();
}

void TFormDrawPrinterPreview::RenderPreview() {
    // Guards against re-entry: a call that arrives while a rendering is running returns at once
    // instead of nesting.
    if (PreviewLockCount > 0)
        return;
    ++PreviewLockCount;
    // Releases the lock on the early return below and on exceptions too; a count left above zero
    // would block all later renderings.
    struct TUnlock {
        int& Count;
        ~TUnlock() { --Count; }
    } unlock{PreviewLockCount};
    TBusyCursor busy;
    ++FRenderings;

    TqrDrawPrinter printer(FPages);
    printer.AddDraw(&Draw);
    printer.CalculatePages();
    FColumns = printer.FNrXPages;
    FRows = printer.FNrYPages;
    const TPage& page = printer.FPage;
    // Without pages or a sheet size there is nothing to scale, and the divisions below would have
    // a zero divisor. The old image is cleared so that it does not pass for the current layout.
    if (printer.FNrPages <= 0 || page.FPhysicalWidth <= 0 || page.FPhysicalLength <= 0) {
        FImage = QImage();
        FPageLabel->setPixmap(QPixmap());
        return;
    }
    double w = double(FColumns) * page.FPhysicalWidth;
    double h = double(FRows) * page.FPhysicalLength;
    const QSize room = FPaper->contentsRect().size() - QSize(2 * kPaperBorder, 2 * kPaperBorder);
    // The sheet grid is only ever shrunk, with one factor for both directions to keep its
    // proportions. Two sheets of 2000 by 3000 side by side make 4000 by 3000; in a room of 860 by
    // 540 the factor is min(0.215, 0.18) = 0.18, giving 720 by 540.
    if (w > room.width() || h > room.height()) {
        const double scale = std::min(room.width() / w, room.height() / h);
        w *= scale;
        h *= scale;
    }
    // A panel smaller than its borders gives a negative room and so a negative size, which is
    // clamped to 0. The image still gets at least one pixel each way, and the painting is skipped.
    const int iw = std::max(0, RoundToInt(w)), ih = std::max(0, RoundToInt(h));
    FImage = QImage(std::max(1, iw), std::max(1, ih), QImage::Format_RGB32);
    FImage.fill(Qt::white);
    if (iw > 0 && ih > 0) {
        QPainter painter(&FImage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int cw = RoundToInt(double(iw) / FColumns), ch = RoundToInt(double(ih) / FRows);
        const int PW = page.PrintableWidth(), PL = page.PrintableLength();
        // The printable area takes the same share of the cell as of the sheet: 1900 of 2000 units
        // in a cell 360 wide gives 342, which is then centred with 9 pixels on each side.
        const int pw = RoundToInt(double(PW) / page.FPhysicalWidth * cw), pl = RoundToInt(double(PL) / page.FPhysicalLength * ch);
        const TPixelRect target = page.TargetRect();
        // Size of one printer pixel in units of 1/254 inch, matching the 254 passed to
        // PaintReportPage. At 508 DPI a pixel is 0.5 units.
        const double ux = 254.0 / page.FPrinterDPIX, uy = 254.0 / page.FPrinterDPIY;
        for (int n = 1; n <= printer.FNrPages; ++n) {
            // Pages are numbered from 1 and run along a row before going down: with 3 columns,
            // page 5 lands in column 1, row 1, both counted from 0.
            const int col = (n - 1) % FColumns, row = (n - 1) / FColumns;
            // Taken from the full width rather than as col * cw, so rounding does not add up: 100
            // pixels in 3 columns start at 0, 33 and 67, not 66. The dotted lines use the same
            // formula and so meet the cells.
            const int cellX = RoundToInt(double(col) * iw / FColumns), cellY = RoundToInt(double(row) * ih / FRows);
            const QRect part(cellX + (cw - pw) / 2, cellY + (ch - pl) / 2, pw, pl);
            // Also keeps the scale below from dividing by a zero printable size.
            if (part.width() <= 0 || part.height() <= 0 || PW <= 0 || PL <= 0)
                continue;
            painter.save();
            painter.setClipRect(part);
            painter.translate(part.topLeft());
            // The painter applies these steps to a point in reverse order: the target's corner is
            // moved to the origin, the printable area is scaled to the part, and the result is
            // shifted into its cell. Swapping them would misplace the page.
            painter.scale(part.width() / (PW * ux), part.height() / (PL * uy));
            painter.translate(-target.Left * ux, -target.Top * uy);
            PaintReportPage(painter, printer.PageToMetaFile(n), 254, 254);
            painter.restore();
        }
        // Smoothing is turned off so that the one-pixel lines stay sharp. Dotted lines mark only
        // the joints between sheets, so a single page gets none.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen dotted(QColor(192, 192, 192));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        for (int c = 1; c < FColumns; ++c)
            painter.drawLine(RoundToInt(double(c) * iw / FColumns), 0, RoundToInt(double(c) * iw / FColumns), ih);
        for (int r = 1; r < FRows; ++r)
            painter.drawLine(0, RoundToInt(double(r) * ih / FRows), iw, RoundToInt(double(r) * ih / FRows));
        painter.setPen(QPen(Qt::black));
        painter.setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen reaches one pixel beyond the given width and
        // height; the -1 keeps the right and bottom edges inside the image.
        painter.drawRect(0, 0, iw - 1, ih - 1);
    }
    FPageLabel->setPixmap(QPixmap::fromImage(FImage));
}

}  // namespace orvane::reports
