/*
 * Connects the print actions to the dialogs that serve them and implements those dialogs for the
 * program. FilePrint does little printing itself: it looks at the active page and triggers that
 * page's report action, or prints the start page's document. PrintDraws lends the configuration's
 * options to its dialog and stores them back, while page settings go to the tournament file for
 * each view.
 */
#include "app/main/draw_print_commands.h"

#include "app/dialogs/user_dialogs.h"
#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/main/report_commands.h"
#include "base/message_sink.h"
#include "reports/ui/draw_layout_dialog.h"
#include "reports/ui/print_draws_dialog.h"
#include "reports/ui/report_preview.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"
#include "views/draw/orvane_draw.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextBrowser>

namespace orvane {

namespace {

using namespace orvane::reports;

}  // namespace

void ConnectDrawPrintCommands(const TDrawPrintCommandParts& parts) {
    // This helper is used only during the call and may refer to parts. The handlers below outlive
    // the call and therefore copy it; the runner and factory it points to must live as long as
    // they do.
    const auto on = [&parts](const char* name, std::function<void()> handler) { parts.Runner->Connect(name, std::move(handler)); };
    on("ReportDraws", [parts] { parts.Factory->PrintDraws(parts.ViewsOf); });
    on("DrawLayout", [parts] {
        if (parts.Factory->DrawLayout() && parts.RepaintDrawView)
            parts.RepaintDrawView();
    });
    on("FilePrint", [parts] {
        const auto run = [&parts](const char* name) {
            // Going through the action keeps its enabled state in force: on page 6 nothing is
            // printed while ReportDraws is disabled.
            if (QAction* a = parts.Runner->Action(QString::fromLatin1(name)); a && a->isEnabled())
                a->trigger();
        };
        // Without an ActivePage callback the page counts as 0, which falls to the default.
        switch (parts.ActivePage ? parts.ActivePage() : 0) {
        case 1:
            if (QTextBrowser* page = parts.StartPageInView ? parts.StartPageInView() : nullptr;
                page && parts.Factory->Provides(TDialogKind::PrintDocument))
                parts.Factory->PrintDocument(*page->document(), 100);
            break;
        case 2: run("ReportTeams"); break;
        case 4: run("ReportOfficials"); break;
        case 5: run(parts.RosterShowsEntries && parts.RosterShowsEntries() ? "ReportEntries" : "ReportDrawList"); break;
        case 6: run("ReportDraws"); break;
        case 7: run("ReportMatchesPerDay"); break;
        default: break;  // the other pages have nothing to print
        }
    });
}

// --- The program's draw printing dialogs

// The start page's HTML, on the printer.
bool TProgramDialogs::PrintDocument(const QTextDocument& document, int lastPage) {
    // Checked before a printer object or dialog is made, so that the user gets a message instead
    // of an empty choice.
    if (!PrintersInstalled()) {
        FMessages.ShowMessage(NoPrinterMessage(), TMessageKind::Information, FParent);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Presets the page range; FilePrint passes 100, which gives 1 to 100.
    printer.setFromTo(1, lastPage);
    QPrintDialog ask(&printer, FParent);
    ask.setObjectName(QStringLiteral("PrintDocument"));
    if (ask.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

// The print options are the configuration's, stored back after the dialog; each view's page settings
// go to the file as it is printed.
bool TProgramDialogs::PrintDraws(const std::function<std::vector<TOrvaneDraw*>(TDraw&)>& viewsOf) {
    TConfiguration& config = FConfig;
    // A working copy of the four options, declared outside the block because it is read after the
    // dialog is gone.
    TDrawPrintConfig values{config.PrintColorDraw, config.PrintGroupDraws, config.PrintSections,
                            config.PrintSectionsSingles};
    TFileSettings& settings = FileSettingsOf(FService);
    TPrinterDrawPrintSink sink(FParent, FMessages);
    // Without a printer the draws go to one PDF, proposed in the tournaments' folder.
    sink.PdfFileProposed = QDir(config.TournamentFolder()).filePath(QStringLiteral("Draws.pdf"));
    bool accepted = false;
    {
        TfrmPrintDraws dialog(FTournament, settings, values, viewsOf, sink, FParent, FMessages);
        TTournamentFileService* service = FService;
        // The service pointer is captured by value. Without a service, or for a view that has no
        // draw, there is nothing to store the settings under.
        dialog.FSavePrintSettings = [service](TOrvaneDraw& view) {
            if (!service || !view.Draw())
                return;
            TSheetPrintSettings s;
            s.Zoom = view.PrintZoom;
            s.FitToPage = view.FitToPage;
            s.Center = view.Center;
            // Landscape is stored as 1, any other orientation as 0.
            s.Orientation = view.PaperOrientation == poLandscape ? 1 : 0;
            service->SaveSheetPrintSettings(view.Draw()->ID(), view.SheetID(), s);
        };
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // Reached after a cancel too: whatever the working copy holds by then is saved, and only the
    // return value tells the two endings apart.
    config.PrintColorDraw = values.PrintColorDraw;
    config.PrintGroupDraws = values.PrintGroupDraws;
    config.PrintSections = values.PrintSections;
    config.PrintSectionsSingles = values.PrintSectionsSingles;
    config.Save();
    return accepted;
}

bool TProgramDialogs::DrawLayout() {
    TfrmDrawLayout dialog(FTournament, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvane
