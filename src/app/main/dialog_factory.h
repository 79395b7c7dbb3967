// TDialogFactory: the one door through which the main window's commands open their dialogs. It is
// made of one interface per command group (people, matches, set-up), so that no header grows with
// every dialog; Provides tells which dialogs exist, and a command whose dialog does not exist stays
// disabled. The program's dialogs are TProgramDialogs; tests put a scripted factory in its place.
//
// Adding a dialog: a value in TDialogKind, a virtual function in its group's header (answering false,
// so that other factories need not know it), and in TProgramDialogs the override beside its group's
// others and the kind in Provides. A new command group gets its own header and joins the bases below.
#pragma once

#include "app/main/match_dialogs.h"
#include "app/main/people_dialogs.h"
#include "app/main/setup_dialogs.h"

namespace orvane {

enum class TDialogKind {
    TeamProperties,
    PlayerProperties,
    OfficialProperties,
    EntryProperties,
    StageEntryProperties,
    TournamentProperties,
    SelectTeam,
    SelectOfficial,
    TeamMatches,
    ChooseDrawView,
    ChooseEntryList,
    MatchProperties,
    TournamentPropertiesV2,
    Fixtures,
    SelectEntry,
};

class TDialogFactory : public TPeopleDialogs, public TMatchDialogs, public TSetupDialogs {
public:
    virtual bool Provides(TDialogKind Dialog) const { return false; }
};

} // namespace orvane
