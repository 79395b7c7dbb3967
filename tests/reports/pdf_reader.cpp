/*
 * Opens written PDFs with Poppler so that tests can check what really reached the paper: texts,
 * page sizes, word boxes and rendered pictures. Each function loads the file anew and keeps
 * nothing between calls. The reading functions answer a file they cannot open with an empty
 * result, not an error. WriteReportPictures ties them together: it writes the PDF, renders its
 * first page and reads the PDF back, reporting failures to the running GoogleTest test.
 */
#include "pdf_reader.h"

#include <QDir>
#include <QImage>
#include <poppler-qt6.h>

#include <gtest/gtest.h>

namespace orvane::reports {

TPdfContents ReadPdf(const QString& fileName) {
    TPdfContents contents;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(fileName);
    // The result then has Loaded false and no pages, so a test that checks PageCount fails there.
    if (!doc || doc->isLocked())
        return contents;
    contents.Loaded = true;
    contents.Title = doc->info(QStringLiteral("Title"));
    for (int i = 0; i < doc->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> page = doc->page(i);
        contents.PageSizes.push_back(page->pageSizeF());
        // An empty rectangle asks Poppler for the text of the whole page.
        contents.PageTexts << page->text(QRectF());
    }
    return contents;
}

std::vector<TPdfTextBox> PageTextBoxes(const QString& pdfFileName, int pageNr) {
    std::vector<TPdfTextBox> boxes;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdfFileName);
    if (!doc || pageNr < 0 || pageNr >= doc->numPages())
        return boxes;
    std::unique_ptr<Poppler::Page> page = doc->page(pageNr);
    for (const std::unique_ptr<Poppler::TextBox>& word : page->textList())
        boxes.push_back({word->text(), word->boundingBox()});
    return boxes;
}

QStringList OverlappingTexts(const std::vector<TPdfTextBox>& boxes) {
    constexpr double kSliver = 0.25;
    QStringList found;
    // Starting j after i compares each pair once and no box with itself.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            // Lines set close (a label over its value) touch at their ascent and descent: only words
            // that share much of their height are drawn over each other.
            const QRectF common = boxes[i].Box.intersected(boxes[j].Box);
            // The shared height is measured against the lower box, so a small word inside a tall
            // one still counts. Two boxes 10 points high must share more than 4 points: an overlap
            // of 3 passes, one of 5 is reported.
            const double lower = std::min(boxes[i].Box.height(), boxes[j].Box.height());
            if (common.width() > kSliver && common.height() > std::max(kSliver, 0.4 * lower))
                found << boxes[i].Text + QStringLiteral(" / ") + boxes[j].Text;
        }
    return found;
}

bool RenderFirstPagePng(const QString& pdfFileName, const QString& pngFileName) {
    return RenderPagePng(pdfFileName, 0, pngFileName);
}

bool RenderPagePng(const QString& pdfFileName, int pageNr, const QString& pngFileName) {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdfFileName);
    if (!doc || pageNr < 0 || pageNr >= doc->numPages())
        return false;
    doc->setRenderHint(Poppler::Document::Antialiasing);
    doc->setRenderHint(Poppler::Document::TextAntialiasing);
    std::unique_ptr<Poppler::Page> page = doc->page(pageNr);
    // At 60 dots to the inch, 72 points of the page become 60 pixels.
    const QImage image = page->renderToImage(60, 60);
    return !image.isNull() && image.save(pngFileName);
}

QString PictureDir() {
    // The macro has to come from the build and end with a slash, because callers append the file
    // name directly.
    const QString dir = QStringLiteral(BKW_PICTURE_DIR);
    QDir().mkpath(dir);
    return dir;
}

TPdfContents WriteReportPictures(const TReportDocument& doc, const QString& name) {
    const QString pdf = PictureDir() + name + QStringLiteral(".pdf");
    QString error;
    // EXPECT, not ASSERT: a fatal assertion can only return from a void function. After a failure
    // the work goes on, and the caller gets whatever ReadPdf can read.
    EXPECT_TRUE(WriteReportPdf(doc, pdf, &error)) << error.toStdString();
    EXPECT_TRUE(RenderFirstPagePng(pdf, PictureDir() + name + QStringLiteral(".png"))) << name.toStdString();
    return ReadPdf(pdf);
}

}  // namespace orvane::reports
