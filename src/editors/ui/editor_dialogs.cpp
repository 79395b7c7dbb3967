#include "editors/ui/editor_dialogs.h"

#include "editors/ui/entry_properties_dialog.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "model/core/tournament.h"

#include <QTreeWidget>

namespace orvane::editors {

bool ExecMatchProperties(TTournament& Tournament, TMatch& Match, bool AutoCompleteScore, QWidget* Parent,
                         TMessageSink& Messages) {
    if (Match.ForwardBye())
        return false;
    TfrmMatchProperties Dialog(Tournament, AutoCompleteScore, Parent, Messages);
    Dialog.SetMatch(&Match);
    return Dialog.exec() == QDialog::Accepted;
}

bool ExecEntryProperties(TEntry& Entry, QWidget* Parent, TMessageSink& Messages) {
    TfrmEntryProperties Dialog(Parent, Messages);
    Dialog.SetEntry(&Entry);
    return Dialog.exec() == QDialog::Accepted;
}

bool ExecStageEntryProperties(TStageEntry& StageEntry, QWidget* Parent, TMessageSink& Messages) {
    TfrmEntryProperties Dialog(Parent, Messages);
    Dialog.SetStageEntry(&StageEntry);
    return Dialog.exec() == QDialog::Accepted;
}

bool ExecSelectTeam(TTournament& Tournament, const QString& Caption, TPlayer*& Team, QWidget* Parent,
                    TMessageSink& Messages) {
    TfrmSelectTeam Dialog(Tournament, Parent, Messages);
    if (!Caption.isEmpty())
        Dialog.setWindowTitle(Caption);
    if (Dialog.exec() != QDialog::Accepted || !Dialog.Player)
        return false;
    Team = Dialog.Player;
    return true;
}

bool ExecSelectOfficial(TTournament& Tournament, TOfficial*& Official, QWidget* Parent,
                        TMessageSink& Messages) {
    TfrmSelectOfficial Dialog(Tournament, Parent, Messages);
    if (Dialog.exec() != QDialog::Accepted || !Dialog.Official)
        return false;
    Official = Dialog.Official;
    return true;
}

bool ExecSelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                     const TLinkList* Links, TEntry*& Entry, TLink*& Link, QWidget* Parent,
                     TMessageSink& Messages) {
    TfrmSelectEntry Dialog(Parent, Messages);
    Dialog.SetMatch(Match);
    Dialog.SetStageEntries(StageEntries);
    Dialog.SetAllEntries(AllEntries);
    if (Links)
        Dialog.SetLinks(*Links);
    if (Dialog.exec() != QDialog::Accepted || (!Dialog.Entry && !Dialog.Link))
        return false;
    Entry = Dialog.Entry;
    Link = Dialog.Link;
    return true;
}

bool ExecFindPlayerInDraw(const std::vector<TFinderRow>& Rows, int& Chosen, QWidget* Parent,
                          TMessageSink& Messages) {
    TfrmFindPlayerInDraw Dialog(Parent, Messages);
    for (const TFinderRow& r : Rows)
        Dialog.AddDraw(r.Caption, nullptr);
    if (Chosen >= 0 && Chosen < Dialog.lvDraws->topLevelItemCount())
        Dialog.lvDraws->setCurrentItem(Dialog.lvDraws->topLevelItem(Chosen));
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenRow < 0)
        return false;
    Chosen = Dialog.ChosenRow;
    return true;
}

bool ExecFindPlayerInEntryLists(const std::vector<TFinderRow>& Rows, int& Chosen, QWidget* Parent,
                                TMessageSink& Messages) {
    TfrmFindPlayerInEntryLists Dialog(Parent, Messages);
    for (const TFinderRow& r : Rows)
        Dialog.AddStageEntry(r.Caption, r.Detail, nullptr);
    if (Chosen >= 0 && Chosen < Dialog.lvEntryLists->topLevelItemCount())
        Dialog.lvEntryLists->setCurrentItem(Dialog.lvEntryLists->topLevelItem(Chosen));
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenRow < 0)
        return false;
    Chosen = Dialog.ChosenRow;
    return true;
}

}  // namespace orvane::editors
