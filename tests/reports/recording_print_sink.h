// Where the draw printing sends its documents, for the tests: the PDF page's metrics, and the printed
// and previewed documents and the messages kept in order. A print job succeeds unless Succeeds is off.
#pragma once

#include "reports/draw_print_rules.h"
#include "reports/draw_printer.h"

#include <QStringList>

#include <vector>

namespace orvane::reports {

class TRecordingPrintSink : public TDrawPrintSink {
public:
    TPage PageMetrics(TPrinterOrientation orientation) override { return PdfPageMetrics(orientation); }
    bool PrintDocument(const TReportDocument& doc) override {
        Printed.push_back(doc);
        return Succeeds;
    }
    void PreviewDocument(const TReportDocument& doc) override { Previewed.push_back(doc); }
    void ShowMessage(const QString& text) override { Messages << text; }

    std::vector<TReportDocument> Printed, Previewed;
    QStringList Messages;
    bool Succeeds = true;
};

}  // namespace orvane::reports
