/*
 * Wraps each editor dialog in one call: build it on the stack, hand it its records, run it modally
 * and turn the result into a bool. The selecting and finding calls return true only when the user
 * confirmed and something was really chosen. They write their reference parameters only in that
 * case, so after false the caller still has its old values. The dialog is destroyed on return, so
 * results are copied out of its fields first.
 */
#include "editors/ui/editor_dialogs.h"

#include "editors/ui/entry_properties_dialog.h"
#include "editors/ui/match_properties_dialog.h"
#include "editors/ui/select_dialogs.h"
#include "model/core/tournament.h"

#include <QTreeWidget>

namespace orvane::editors {

bool ExecMatchProperties(TTournament& tournament, TMatch& match, bool autoCompleteScore, QWidget* parent,
                         TMessageSink& messages) {
    // Tested before the dialog is built, so a bye shows no window and gives the caller the same
    // false as a cancel.
    if (match.ForwardBye())
        return false;
    TfrmMatchProperties Dialog(tournament, autoCompleteScore, parent, messages);
    Dialog.SetMatch(&match);
    return Dialog.exec() == QDialog::Accepted;
}

bool ExecEntryProperties(TEntry& entry, QWidget* parent, TMessageSink& messages) {
    TfrmEntryProperties Dialog(parent, messages);
    Dialog.SetEntry(&entry);
    return Dialog.exec() == QDialog::Accepted;
}

// Differs from ExecEntryProperties only in the setter: SetStageEntry finds the entry through the
// stage entry and then fills the dialog the same way.
bool ExecStageEntryProperties(TStageEntry& stageEntry, QWidget* parent, TMessageSink& messages) {
    TfrmEntryProperties Dialog(parent, messages);
    Dialog.SetStageEntry(&stageEntry);
    return Dialog.exec() == QDialog::Accepted;
}

bool ExecSelectTeam(TTournament& tournament, const QString& caption, TPlayer*& team, QWidget* parent,
                    TMessageSink& messages) {
    TfrmSelectTeam Dialog(tournament, parent, messages);
    if (!caption.isEmpty())
        Dialog.setWindowTitle(caption);
    // OK with no row chosen leaves Player null and counts as a cancel, so a caller that gets true
    // can use team without a null check.
    if (Dialog.exec() != QDialog::Accepted || !Dialog.Player)
        return false;
    team = Dialog.Player;
    return true;
}

bool ExecSelectOfficial(TTournament& tournament, TOfficial*& official, QWidget* parent,
                        TMessageSink& messages) {
    TfrmSelectOfficial Dialog(tournament, parent, messages);
    if (Dialog.exec() != QDialog::Accepted || !Dialog.Official)
        return false;
    official = Dialog.Official;
    return true;
}

bool ExecSelectEntry(TMatch* match, const TStageEntryList& stageEntries, const TStageEntryList& allEntries,
                     const TLinkList* links, TEntry*& entry, TLink*& link, QWidget* parent,
                     TMessageSink& messages) {
    TfrmSelectEntry Dialog(parent, messages);
    Dialog.SetMatch(match);
    Dialog.SetStageEntries(stageEntries);
    Dialog.SetAllEntries(allEntries);
    // links may be null; the dialog is then opened without any links being set.
    if (links)
        Dialog.SetLinks(*links);
    if (Dialog.exec() != QDialog::Accepted || (!Dialog.Entry && !Dialog.Link))
        return false;
    // Both are written together, so whichever was not chosen overwrites the caller's old value
    // with null. Test which one is set before using it.
    entry = Dialog.Entry;
    link = Dialog.Link;
    return true;
}

bool ExecFindPlayerInDraw(const std::vector<TFinderRow>& rows, int& chosen, QWidget* parent,
                          TMessageSink& messages) {
    TfrmFindPlayerInDraw Dialog(parent, messages);
    // No record is attached to the rows, since the answer is a row number. Rows are added in the
    // order of the vector so that the number also serves as an index into rows.
    for (const TFinderRow& r : rows)
        Dialog.AddDraw(r.Caption, nullptr);
    // A chosen outside the list preselects nothing here. With three rows, 2 selects the last one,
    // while -1 and 3 fail the test.
    if (chosen >= 0 && chosen < Dialog.lvDraws->topLevelItemCount())
        Dialog.lvDraws->setCurrentItem(Dialog.lvDraws->topLevelItem(chosen));
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenRow < 0)
        return false;
    chosen = Dialog.ChosenRow;
    return true;
}

bool ExecFindPlayerInEntryLists(const std::vector<TFinderRow>& rows, int& chosen, QWidget* parent,
                                TMessageSink& messages) {
    TfrmFindPlayerInEntryLists Dialog(parent, messages);
    for (const TFinderRow& r : rows)
        Dialog.AddStageEntry(r.Caption, r.Detail, nullptr);
    if (chosen >= 0 && chosen < Dialog.lvEntryLists->topLevelItemCount())
        Dialog.lvEntryLists->setCurrentItem(Dialog.lvEntryLists->topLevelItem(chosen));
    // A negative ChosenRow means no row was picked, so even a confirmed dialog then returns false
    // and chosen keeps its incoming value.
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenRow < 0)
        return false;
    chosen = Dialog.ChosenRow;
    return true;
}

}  // namespace orvane::editors
