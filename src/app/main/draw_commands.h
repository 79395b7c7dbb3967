// The commands of the Draw menu, of the roster's draw list and of the draw views' pop-up menu: the
// draw wizard, the draw properties, deleting draws, the make-draws wizard, the links, standings,
// clear, location and calculation dialogs, and the commands on the current draw view and its
// selected cell. The dialogs come through the dialog factory.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace orvane {

class TChangeNotice;
class TCommandRunner;
class TConfiguration;
class TDialogFactory;
class TDraw;
class TDrawFileService;
class TDrawsPage;
class TEvent;
class TMatch;
class TOrvaneDraw;
class TPlayer;
class TRosterPage;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

struct TDrawCommandParts {
    QWidget* Window;
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TDialogFactory& Factory;
    TTournamentFileService* Service;
    TRosterPage& Roster;
    TDrawsPage& Draws;
    std::function<void(int page)> SetActivePage;
    // Told what the commands changed; the pages and the status bar follow it.
    TChangeNotice& Notice;
    std::function<void(TMatch*)> ShowMatchInDraw;
    // Makes the event current and shows its roster, entries and draws.
    std::function<void(TEvent*)> SelectEvent;
    // Reads the open file again after a change the file refused.
    std::function<void()> ReloadFile;
    std::function<QAction*(const QString&)> Action;
    // Runs the items of the draw view's own menu.
    const TCommandRunner* Runner = nullptr;
    // Opens a team's properties and shows the team list again (the pop-up menu's player buttons).
    std::function<void(TPlayer*)> OnTeamProperties;
};

class TDrawCommands {
public:
    explicit TDrawCommands(TDrawCommandParts parts);

    // The actions these commands handle, and the handler of one (empty for any other name).
    static QStringList ActionNames();
    std::function<void()> Handler(const QString& name);
    // Whether the action may run now: its dialogs exist, the file's draw service is there and the
    // selected cell of the current draw view allows it.
    bool Allowed(const QString& name) const;
    // Sets the enabled state of the actions that follow the current view's selection.
    void UpdateDrawActions();
    // The current view changed (its current cell moved).
    void DrawChange(QObject* view);
    // The pop-up menu of a draw view; the caller shows it.
    void FillDrawMenu(QMenu& menu);
    // The players the pop-up menu offers for a cell, at most four: the first and second player of the
    // entry it holds, or else of the entries in its first and then its second source.
    static std::vector<TPlayer*> MenuPlayers(const TMatch* match);
    static constexpr int kTeamPicture = 68;

    TOrvaneDraw* CurrentView() const;
    TMatch* SelectedMatch() const;

    void DrawNew();
    void DrawProperties();
    void DrawDelete();
    void DrawMakeDraw();
    void DrawStandings(TDraw* select);
    void DrawLinks(TDraw* select);
    void DrawClear();
    void DrawLocation();
    void DrawCalculate();
    void DrawClearRoundSchedule();
    void DrawHighlight();
    void DrawSwapHomeAway();
    void ShowDrawStandings(TDraw* draw) { DrawStandings(draw); }
    void ShowDrawLinks(TDraw* draw) { DrawLinks(draw); }

private:
    TDrawFileService* File() const;
    // Tells that the event's draws changed and shows the event again.
    void RefreshRoster(TEvent* event);
    void InvalidateCurrentView();
    TDrawCommandParts P;
};

}  // namespace orvane
