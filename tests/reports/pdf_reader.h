// Reads a written PDF back: its pages' sizes and texts, and renders pages to PNG files.
#pragma once

#include "reports/report_document.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::reports {

struct TPdfContents {
    bool Loaded = false;
    QString Title;
    std::vector<QSizeF> PageSizes;  // points
    QStringList PageTexts;
    int PageCount() const { return static_cast<int>(PageSizes.size()); }
    QString AllText() const { return PageTexts.join(QLatin1Char('\n')); }
};

TPdfContents ReadPdf(const QString& fileName);

// One word of a PDF page as Poppler reads it, with its box in points from the page's top-left.
struct TPdfTextBox {
    QString Text;
    QRectF Box;
};
// The words of one page (0-based); none when the file or page cannot be read.
std::vector<TPdfTextBox> PageTextBoxes(const QString& pdfFileName, int page);
// Every pair of words whose boxes overlap by more than a sliver (a quarter point each way), as
// "word1 / word2" texts: two texts drawn over each other.
QStringList OverlappingTexts(const std::vector<TPdfTextBox>& boxes);
// Renders the PDF's first page at 60 dots to the inch into the PNG file; false when it cannot.
bool RenderFirstPagePng(const QString& pdfFileName, const QString& pngFileName);
// Renders one page (0-based) the same way.
bool RenderPagePng(const QString& pdfFileName, int page, const QString& pngFileName);

// The folder for the pictures of the reports (created on demand), ending with a slash.
QString PictureDir();
// Writes the document as "<name>.pdf" and "<name>.png" (first page) under PictureDir and reads the
// PDF back.
TPdfContents WriteReportPictures(const TReportDocument& doc, const QString& name);

}  // namespace orvane::reports
