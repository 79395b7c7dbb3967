// The main window's actions described once as data: name, caption, category, shortcut, picture
// and whether the action needs an open tournament. The main window builds its actions from this
// table and the enable rule below decides their state; tests walk the same table.
#pragma once

#include "model/core/enumerations.h"

#include <QString>

#include <vector>

namespace orvane {

struct TActionInfo {
    const char* Name;
    const char* Caption;
    const char* Category;
    const char* Shortcut;  // portable key text ("Ctrl+O"), empty for none
    int Picture;           // picture number of the icon registry, -1 for none
    bool NeedsTournament;  // enabled only while a tournament is open
};

const std::vector<TActionInfo>& ActionTable();
// nullptr for an unknown name.
const TActionInfo* FindActionInfo(const QString& name);

// What the enable rule needs to know of the window's state.
struct TActionState {
    bool TournamentOpen = false;
    bool HasFileService = false;  // tournament files can be opened and created
    int Sport = spHockey;
};

// Whether the action has a command in this program yet; the others stay disabled until the
// command is built.
bool ActionHasCommand(const QString& name);
// The File commands that need the tournament file service.
bool ActionNeedsFileService(const QString& name);

bool ActionEnabled(const TActionInfo& action, const TActionState& state);
bool ActionVisible(const TActionInfo& action, const TActionState& state);

// The caption a list's pop-up menu ("Teams", "Officials", "DrawList") gives an action where it
// names it otherwise than the main menu; nullptr where the pop-up shows the action's own caption.
const char* PopupCaption(const QString& popup, const QString& action);

// The menus of the main menu: caption and items, an empty item marking a separator.
struct TMenuInfo {
    const char* Caption;
    std::vector<const char*> Items;  // action names; "" separator; ">Caption" starts a sub-menu, "<" ends it
    bool AlwaysHidden = false;
};
const std::vector<TMenuInfo>& MainMenuTable();

// The tool bars: name and action names ("" separator).
struct TToolBarInfo {
    const char* Name;
    std::vector<const char*> Items;
    int Page;  // the page the bar is shown on, 0 for always
};
const std::vector<TToolBarInfo>& ToolBarTable();

}  // namespace orvane
