// The main window's draw printing commands: "Draws..." (the print dialog of the draw views), "Layout..."
// (footer and information columns of several draws) and File > "Print", which prints what the page in
// view shows.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QTextBrowser;
class QWidget;

namespace orvane {

class TCommandRunner;
class TDialogFactory;

class TDraw;
class TOrvaneDraw;

struct TDrawPrintCommandParts {
    QWidget* Window = nullptr;
    const TCommandRunner* Runner = nullptr;
    // The views of a draw that have a sheet, in order.
    std::function<std::vector<TOrvaneDraw*>(TDraw&)> ViewsOf;
    // Repaints the draw view in view (after the layout changed).
    std::function<void()> RepaintDrawView;
    // The main window's page in view (1 overview ... 8 messages), whether the roster page shows its
    // entries, and the start page when it is in view (none otherwise).
    std::function<int()> ActivePage;
    std::function<bool()> RosterShowsEntries;
    std::function<QTextBrowser*()> StartPageInView;
    // Opens the print and layout dialogs and the printer chooser of the start page.
    TDialogFactory* Factory = nullptr;
};

void ConnectDrawPrintCommands(const TDrawPrintCommandParts& parts);

}  // namespace orvane
