// TChangeNotice: the one notice that a command changed the tournament, saying what changed. The
// menus, pages, status bar, Overview, court menus and TV feed listen to it (the main window's
// TournamentChanged), so that every command group (people, matches, set-up, draws, messages, files,
// online, imports) only tells what it changed and never refreshes a list, a page or the status bar
// itself. What a command shows of its own work (the page it turns to, the record it selects) stays the
// command's.
#pragma once

#include <QFlags>

#include <functional>
#include <vector>

namespace orvane {

enum class TChange : unsigned {
    Courts = 1u << 0,   // courts, locations and their matches on court
    Teams = 1u << 1,    // teams, players and officials
    Entries = 1u << 2,  // events, stages and entries
    Draws = 1u << 3,    // draws, their positions and links
    Matches = 1u << 4,  // planning and court assignments of matches
    Results = 1u << 5,  // scores and winners
    Settings = 1u << 6, // the tournament's properties, days and time slots
    Messages = 1u << 7, // the tournament's messages to teams
    File = 1u << 8,     // a tournament file was opened or closed: everything is read anew
};
Q_DECLARE_FLAGS(TChanges, TChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TChanges)

class TChangeNotice {
public:
    using TListener = std::function<void(TChanges what)>;
    void Listen(TListener listener) { FListeners.push_back(std::move(listener)); }
    // Tells every listener, in the order they listened; a notice while one is told is kept and told
    // after it, so that a listener that changes the tournament in turn does not run in the middle.
    void Notify(TChanges what);

private:
    std::vector<TListener> FListeners;
    TChanges FPending;
    bool FTelling = false;
};

} // namespace orvane
