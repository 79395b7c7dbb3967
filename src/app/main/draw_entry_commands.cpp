#include "app/main/draw_entry_commands.h"

#include "app/dialogs/user_dialogs.h"
#include "app/main/dialog_factory.h"
#include "app/pages/draws_page.h"
#include "app/pages/roster_page.h"
#include "controls/busy_cursor.h"
#include "model/core/tournament.h"

#include <QTabWidget>

namespace orvane {

void TDrawEntryCommands::DrawDelete() {
    P.SetActivePage(5);
    P.Roster.Tabs()->setCurrentIndex(1);
    const std::vector<TDraw*> selected = P.Roster.SelectedDraws();
    if (!P.Dialogs.Confirm(QStringLiteral("Are you sure you want to delete %1 draws?").arg(selected.size())))
        return;
    {
        TBusyCursor busy;
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            TDraw* draw = *it;
            // The sheets let go of the draw's views before the draw takes them away.
            if (P.Draws.ShowsDraw(draw))
                P.Draws.RemoveSheets();
            // Each match of the draw empties and saves the court that holds it as it goes.
            draw->Delete();
        }
    }
    P.Roster.ShowRoster();
    P.Draws.ShowDraws();
    P.UpdateStatusText();
}

void TDrawEntryCommands::DoSelectEntry(TMatch* Match, TStageEntryList* StageEntries, TStageEntryList* AllEntries,
                                       TLinkList* Links) {
    ChooseEntry(Match, true, StageEntries, AllEntries, Links);
}

void TDrawEntryCommands::DoSelectConsolationEntry(TMatch* Match, TStageEntryList* StageEntries, TLinkList* Links) {
    ChooseEntry(Match, false, StageEntries, nullptr, Links);
}

void TDrawEntryCommands::ChooseEntry(TMatch* Match, bool PassMatch, TStageEntryList* StageEntries,
                                     TStageEntryList* AllEntries, TLinkList* Links) {
    if (!Match || !P.Factory.Provides(TDialogKind::SelectEntry))
        return;
    const TStageEntryList none;
    TEntry* entry = nullptr;
    TLink* link = nullptr;
    if (!P.Factory.SelectEntry(PassMatch ? Match : nullptr, StageEntries ? *StageEntries : none,
                               AllEntries ? *AllEntries : none, Links, entry, link))
        return;
    if (entry)
        Match->SetEntry(entry);
    if (link)
        Match->SetLink(link);
    Match->Save();
}

}  // namespace orvane
