// What File > Print prints for the page in view. Each page of the main window says it through
// TPrintablePage; the print command asks the window (TfrmMain::PagePrint) and either prints the
// page's document or runs the report action named.
#pragma once

#include <QString>

class QTextDocument;

namespace orvane {

struct TPagePrint {
    enum class TKind {
        Nothing,   // the page prints nothing
        Document,  // the page's own document (the start page), pages 1 to LastPage
        Report,    // the report of the action named ReportAction
    };
    TKind Kind = TKind::Nothing;
    const QTextDocument* Document = nullptr;
    int LastPage = 100;
    QString ReportAction;

    static TPagePrint Report(const QString& action) { return {TKind::Report, nullptr, 100, action}; }
    static TPagePrint OfDocument(const QTextDocument* document) { return {TKind::Document, document, 100, QString()}; }
};

class TPrintablePage {
public:
    virtual ~TPrintablePage() = default;
    virtual TPagePrint PagePrint() const = 0;
};

}  // namespace orvane
