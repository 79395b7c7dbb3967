// The "Page Setup" window of one draw printed scaled: the pages as they will come out, side by side,
// with the zoom, fit to page, centring and paper orientation to change, and the draw printer's draws
// to write as PDF. The window works on a copy of the caller's item; OK copies the settings back.
//
//     TFormDrawPrinterPreview setup(item, pages, parent, messages);   // pages: the printer's page metrics
//     if (setup.exec() == QDialog::Accepted) ... item's settings changed ...
#pragma once

#include "controls/widget_message_sink.h"
#include "reports/draw_printer.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace orvane::reports {

class TFormDrawPrinterPreview : public QDialog {
    Q_OBJECT
public:
    // Messages: where a PDF that could not be written is told.
    TFormDrawPrinterPreview(TPrintDraw& orgDraw, TqrDrawPrinter::TPageSource pages, QWidget* parent,
                            TMessageSink& messages);
    ~TFormDrawPrinterPreview() override;

    const TPrintDraw& WorkingCopy() const { return Draw; }
    // The page image as last rendered and its page columns and rows.
    const QImage& PageImage() const { return FImage; }
    int PageColumns() const { return FColumns; }
    int PageRows() const { return FRows; }
    int Renderings() const { return FRenderings; }

    QComboBox* cbOrientation = nullptr;
    QCheckBox* cbCenter = nullptr;
    QCheckBox* cbFitToPage = nullptr;
    QComboBox* cbZoom = nullptr;
    QPushButton* btnZoomIn = nullptr;
    QPushButton* btnZoomOut = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnPDF = nullptr;

    void RenderPreview();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateControls();
    void ZoomTextChanged(const QString& text);
    void StepZoom(bool in);
    void ShowZoom();
    void SaveOK();
    void SavePDF();

    TMessageSink& FMessages;
    TPrintDraw& OrgDraw;
    TPrintDraw Draw;
    TqrDrawPrinter::TPageSource FPages;
    int PreviewLockCount = 0;
    bool FUpdating = false;
    QWidget* FPaper = nullptr;
    QLabel* FPageLabel = nullptr;
    QImage FImage;
    int FColumns = 0, FRows = 0, FRenderings = 0;
};

}  // namespace orvane::reports
