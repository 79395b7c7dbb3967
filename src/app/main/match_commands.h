// The match and court commands of the main window: putting a scheduled match on a court and freeing
// courts (the Match tool bar's court menus, the court overview and dropping a match onto it), the
// match commands of the lists (swap home and away, move up and down), planning a match, a round, a
// round robin and a day, match numbers, and what follows the model's requests to plan a match and to
// show a match's properties.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMimeData;
class QWidget;

namespace orvane {

class TCommandRunner;

class TChangeNotice;
class TCourt;
class TDraw;
class TCourtOverview;
class TDialogFactory;
class TDrawsPage;
class TMatch;
class TMatchesPage;
class TFileSettings;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

struct TMatchCommandParts {
    QWidget* Window;
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TDialogFactory& Factory;
    TTournamentFileService* Service;
    TMatchesPage& Matches;
    TDrawsPage& Draws;
    const TCommandRunner& Runner;
    // Told what the commands changed.
    TChangeNotice& Notice;
    // The standings and the links dialogs of a draw, with that draw selected.
    std::function<void(TDraw*)> DrawStandings;
    std::function<void(TDraw*)> DrawLinks;
};

class TMatchCommands : public QObject {
    Q_OBJECT
public:
    explicit TMatchCommands(TMatchCommandParts parts);
    ~TMatchCommands() override;

    // Connects the actions and the court overview.
    void Connect();
    // Rebuilds the two court menus and sizes the court overview (after a file is opened).
    void LoadCourts();
    void AssignMatchToCourt(TMatch* match, TCourt* court);
    void FreeCourt(TCourt* court, bool ask);
    void RemoveMatchFromCourts(TMatch* match);
    void DoPlanMatch(TMatch* match);
    void DoMatchProperties(TMatch* match);
    // The round of the match (or its whole round-robin draw), the day schedule, match numbers.
    void PlanRound(TMatch* match, bool roundRobin);
    void SchedulePerDay();
    void MatchNumbers();
    void MatchToCourt();
    void MoveMatch(bool up);
    void SwapHomeAway();
    // The selected match of the draw view on the Draws page; none without one.
    TMatch* DrawViewMatch() const;
    // The match a drag from the scheduled list carries; none for a drag of anything else.
    TMatch* DraggedMatch(const QMimeData* data) const;

    TCourtOverview& Overview() const;
    QMenu* PopupCourts = nullptr;
    QMenu* PopupCourtsFree = nullptr;
    QPoint CourtOverviewPos;
    // The settings rows of the open tournament file.
    TFileSettings& Settings();

private:
    void Refresh();
    // Runs a court command's work as one write of the fields and matches it changes.
    void RunOnFields(TMatch* match, TMatch* losing, const std::function<void()>& work);
    TMatchCommandParts P;
};

}  // namespace orvane
