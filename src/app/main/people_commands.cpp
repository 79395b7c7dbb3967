/*
 * Adds, deletes, edits and looks up teams, players, officials and entries. Handler turns an action
 * name into a method, which takes the page's selection or asks for a record and passes it to a
 * shared helper such as ShowTeamMatches, FindTeamInDraw or FindTeamInRoster. Dialogs come from
 * P.Factory, and changes are told through P.Notice so that the lists follow. FDeleted holds the
 * ids of deleted teams that came from online entries; FileOpened must fill it before a team is
 * deleted, since a delete writes the whole list back.
 */
#include "app/main/people_commands.h"

#include "controls/orvane_listview.h"
#include "app/dialogs/user_dialogs.h"
#include "app/main/change_notice.h"
#include "app/main/dialog_factory.h"
#include "app/pages/draws_page.h"
#include "app/pages/officials_page.h"
#include "app/pages/people_pages.h"
#include "app/pages/roster_page.h"
#include "lists/entry_list_model.h"
#include "lists/event_list_model.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "shell/tournament_file_service.h"

#include <QHash>

#include <algorithm>

namespace orvane {

std::function<void()> TPeopleCommands::Handler(const QString& name) {
    using TMember = void (TPeopleCommands::*)();
    // The lookup is case-sensitive, so the keys must match the action names letter for letter,
    // including the small f in TeamfindInDraw.
    static const QHash<QString, TMember> handlers = {
        {QStringLiteral("TeamAdd"), &TPeopleCommands::TeamAdd},
        {QStringLiteral("TeamDelete"), &TPeopleCommands::TeamDelete},
        {QStringLiteral("TeamProperties"), &TPeopleCommands::TeamProperties},
        {QStringLiteral("TeamShowMatches"), &TPeopleCommands::TeamShowMatches},
        {QStringLiteral("TeamfindInDraw"), &TPeopleCommands::TeamFindInDraw},
        {QStringLiteral("TeamFindInEntryList"), &TPeopleCommands::TeamFindInEntryList},
        {QStringLiteral("FindPlayerInDraw"), &TPeopleCommands::FindPlayerInDraw},
        {QStringLiteral("PlayerMatches"), &TPeopleCommands::PlayerMatches},
        {QStringLiteral("PlayerAdd"), &TPeopleCommands::PlayerAdd},
        {QStringLiteral("PlayerDelete"), &TPeopleCommands::PlayerDelete},
        {QStringLiteral("PlayerProperties"), &TPeopleCommands::PlayerProperties},
        {QStringLiteral("OfficialAdd"), &TPeopleCommands::OfficialAdd},
        {QStringLiteral("OfficialDelete"), &TPeopleCommands::OfficialDelete},
        {QStringLiteral("OfficialProperties"), &TPeopleCommands::OfficialProperties},
        {QStringLiteral("OfficialShowMatches"), &TPeopleCommands::OfficialShowMatches},
        {QStringLiteral("OfficialMatches"), &TPeopleCommands::OfficialMatches},
        {QStringLiteral("EntryLVProperties"), &TPeopleCommands::EntryLVProperties},
    };
    const auto it = handlers.constFind(name);
    // An action that is not in the table gives an empty function, which the caller must test
    // before calling.
    if (it == handlers.constEnd())
        return {};
    const TMember member = *it;
    return [this, member] { (this->*member)(); };
}

void TPeopleCommands::FileOpened() {
    // DeleteTeam overwrites this setting with all of the ids in FDeleted, so ids not read here
    // would be lost at the next delete.
    FDeleted.Seed(FileSettingsOf(P.Service).GetMemo(kDeletedInternetPlayersSetting));
}

// --- Teams

// A new team (type 2) or player (type 1) is saved at once, so that the dialog has its ID; a cancelled
// dialog deletes it again, and both reach the file. A delete the file refuses leaves the record listed
// and told, and it goes at the next chance.
void TPeopleCommands::AddPerson(int playerType) {
    const bool team = playerType == 2;
    // The cast gives both branches the common page type; without it the conditional would have two
    // unrelated reference types.
    TPeoplePage& page = team ? static_cast<TPeoplePage&>(P.Teams) : P.Players;
    P.SetActivePage(team ? 2 : 3);
    TPlayer* person = (team ? P.Tournament.Teams() : P.Tournament.Players()).Add();
    person->SetPlayerType(playerType);
    team ? person->CopyToTeamsList() : person->CopyToPlayersList();
    SaveNewRecord(person);
    // Told before the dialog opens, so the lists already know the record. Players are announced
    // with the same Teams change.
    P.Notice.Notify(TChange::Teams);
    if (team ? P.Factory.TeamProperties(*person, nullptr) : P.Factory.PlayerProperties(*person, nullptr)) {
        P.Notice.Notify(TChange::Teams);
        page.SelectRecord(person);
        page.List()->setFocus();
    } else {
        // Taken now, because the texts and the later check need the name when the person may be
        // gone.
        const QString name = person->FormatName();
        const QString kind = team ? QStringLiteral("team") : QStringLiteral("player");
        // A team called Lions is named in the message as The new team "Lions"; one with a blank
        // name as The new team without a name.
        const QString what = name.trimmed().isEmpty() ? QStringLiteral("The new %1 without a name").arg(kind)
                                                      : QStringLiteral("The new %1 \"%2\"").arg(kind, name);
        try {
            // The first function tells whether the record may go: one that was renamed, or that
            // can no longer be deleted, is kept. The second puts it back into the list of its own
            // type.
            P.Tournament.LeftoverRecords().Remove<TPlayer>(
                person, what, [name](TPlayer& p) { return p.FormatName() == name && p.CanDelete(); },
                [team](TPlayer& p) { team ? p.CopyToTeamsList() : p.CopyToPlayersList(); });
        } catch (const ELeftoverRecord& e) {
            // The record still exists here, so it is listed and selected before the user is told
            // why it stayed.
            P.Notice.Notify(TChange::Teams);
            page.SelectRecord(person);
            P.Dialogs.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            return;
        }
        P.Notice.Notify(TChange::Teams);
    }
}

void TPeopleCommands::TeamAdd() { AddPerson(2); }

void TPeopleCommands::TeamDelete() {
    const std::vector<TPlayer*> selected = P.Teams.SelectedRecords();
    if (selected.empty())
        return;
    const QString question = selected.size() == 1
                                 ? QStringLiteral("Delete team %1?").arg(selected.front()->FormatName())
                                 : QStringLiteral("Delete %1 teams?").arg(selected.size());
    if (!P.Dialogs.Confirm(question))
        return;
    // The record is remembered and not its row, since rows shift as teams go.
    TPlayer* focused = P.Teams.Model().Record(P.Teams.List()->currentIndex().row());
    int refused = 0;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        TPlayer* team = *it;
        // Teams that cannot go are counted and skipped, and the others are still deleted. Of three
        // selected with one in a draw, two go and the message for a single team appears.
        if (!team->CanDelete()) {
            ++refused;
            continue;
        }
        // Cleared before the delete, as the pointer must not be used afterwards; the selection
        // then ends up with no record.
        if (team == focused)
            focused = nullptr;
        DeleteTeam(team);
        // Sent after each delete and not once at the end, so the lists are brought up to date
        // before the next team goes.
        P.Notice.Notify(TChange::Teams);
    }
    P.Teams.SelectRecord(focused);
    if (refused == 1)
        P.Dialogs.ShowMessage(QStringLiteral("This team cannot be deleted. This team still is in 1 or more draws."),
                              TMessageKind::Error);
    else if (refused > 1)
        P.Dialogs.ShowMessage(
            QStringLiteral("%1 teams could not be deleted. These teams are still in 1 or more draws.").arg(refused),
            TMessageKind::Error);
}

void TPeopleCommands::DeleteTeam(TPlayer* team) {
    // Must come before the delete, since the id is read from the team. The setting is written only
    // if the team came from an online entry, Add accepted the id and a file service is there.
    if (CameFromOnlineEntry(*team) && FDeleted.Add(team->OnlineEntrantID) && P.Service)
        P.Service->Settings().SetMemo(kDeletedInternetPlayersSetting, FDeleted.Ids());
    team->Delete();
    // Deleted by the user: not to be deleted again at the next chance.
    P.Tournament.LeftoverRecords().Forget(team);
}

void TPeopleCommands::TeamProperties() {
    if (TPlayer* team = P.Teams.SelectedRecord()) {
        // The page is handed to the dialog here, while ShowTeamProperties and AddPerson pass none.
        // The result is not looked at, so the notice goes out after a cancel as well.
        P.Factory.TeamProperties(*team, &P.Teams);
        P.Notice.Notify(TChange::Teams);
    }
}

void TPeopleCommands::ShowTeamProperties(TPlayer* team) {
    if (!team)
        return;
    P.Factory.TeamProperties(*team, nullptr);
    P.Notice.Notify(TChange::Teams);
}

void TPeopleCommands::TeamShowMatches() { ShowTeamMatches(P.Teams.SelectedRecord()); }

// Nothing selected arrives here as null and ends the command quietly.
void TPeopleCommands::ShowTeamMatches(TPlayer* team) {
    if (!team)
        return;
    TMatchList matches;
    for (TEntry* entry : team->Entries()) {
        // Called for its effect on the entry: it must run before ScheduledMatches is read in the
        // loop below.
        entry->GetScheduledMatches();
        for (TMatch* m : entry->ScheduledMatches())
            matches.Add(m);
    }
    // The matches were gathered entry by entry, so they need sorting to form one list across the
    // events.
    matches.Sort();
    ShowMatches(team, nullptr, matches);
}

// The callers here give either a team or an official and null for the other. A choice without a
// match means the window was closed without going anywhere; a jump whose callback is not set does
// nothing.
void TPeopleCommands::ShowMatches(TPlayer* team, TOfficial* official, const TMatchList& matches) {
    const TMatchesWindowChoice choice = P.Factory.TeamMatches(team, official, matches);
    if (!choice.Match)
        return;
    if (choice.Show == TMatchesWindowChoice::InDraw && P.ShowMatchInDraw)
        P.ShowMatchInDraw(choice.Match);
    else if (choice.Show == TMatchesWindowChoice::InLists && P.ShowMatch)
        P.ShowMatch(choice.Match);
}

void TPeopleCommands::PlayerMatches() {
    TPlayer* team = nullptr;
    // Asks for a team in spite of the command's name. Both the OK and a team are needed, since the
    // dialog may be accepted with none chosen.
    if (P.Factory.SelectTeam(QStringLiteral("Select Team"), team) && team)
        ShowTeamMatches(team);
}

void TPeopleCommands::TeamFindInDraw() { FindTeamInDraw(P.Teams.SelectedRecord()); }

void TPeopleCommands::FindPlayerInDraw() {
    TPlayer* team = nullptr;
    if (P.Factory.SelectTeam(QStringLiteral("Select Team"), team) && team)
        FindTeamInDraw(team);
}

// Collects one pair for each view in which an entry of the team has a visible match. No pair gives
// a message, one pair is shown at once, and with more the user chooses a view.
void TPeopleCommands::FindTeamInDraw(TPlayer* team) {
    if (!team)
        return;
    struct TPair {
        QObject* View;
        TMatch* Match;
    };
    std::vector<TPair> pairs;
    std::vector<TDraw*> draws;
    const TDrawViewHooks& hooks = P.Draws.Hooks();
    for (TEntry* entry : team->Entries()) {
        // An entry can have many matches in one draw; the search keeps each draw in the list once,
        // so its views are not gone through again for every match.
        for (TMatch* m : entry->Matches())
            if (m->Draw() && std::find(draws.begin(), draws.end(), m->Draw()) == draws.end())
                draws.push_back(m->Draw());
        for (TDraw* draw : draws)
            for (QObject* view : P.Draws.ViewsOfDraw(*draw)) {
                // Of the entry's matches visible in this view the one with the lowest Planning is
                // taken: with 12 and 5 it is 5, and on equal values the first one met stays.
                // Without the IsMatchVisible hook no match counts as visible.
                TMatch* lowest = nullptr;
                for (TMatch* m : entry->Matches())
                    if (hooks.IsMatchVisible && hooks.IsMatchVisible(view, m) &&
                        (!lowest || m->Planning() < lowest->Planning()))
                        lowest = m;
                if (lowest)
                    pairs.push_back({view, lowest});
            }
    }
    if (pairs.empty()) {
        P.Dialogs.ShowMessage(QStringLiteral("This team is not found in any draw."));
        return;
    }
    if (pairs.size() == 1) {
        P.ShowMatchInDraw(pairs.front().Match);
        return;
    }
    std::vector<TChoiceItem> items;
    for (const TPair& pair : pairs) {
        // The name comes from the view's own draw where the hook can tell it, else from the match.
        // The items are added in the order of the pairs, so the chosen index fits both.
        TDraw* draw = hooks.DrawOf ? hooks.DrawOf(pair.View) : pair.Match->Draw();
        items.push_back({draw ? draw->Name() : QString(), QString(), 57});
    }
    int chosen = 0;
    // The index is checked against the pairs before use, and a cancelled choice shows nothing.
    if (P.Factory.ChooseDrawView(items, chosen) && chosen >= 0 && chosen < static_cast<int>(pairs.size()))
        P.ShowMatchInDraw(pairs[static_cast<size_t>(chosen)].Match);
}

void TPeopleCommands::TeamFindInEntryList() {
    TPlayer* team = nullptr;
    if (P.Factory.SelectTeam(QStringLiteral("Select Team"), team) && team)
        FindTeamInRoster(team);
}

void TPeopleCommands::FindTeamInRoster(TPlayer* team) {
    if (!team)
        return;
    // Only a team without any entry is reported. One that has entries but no stage entries ends
    // further down without a message.
    if (team->Entries().IsEmpty()) {
        P.Dialogs.ShowMessage(QStringLiteral("This team is not entered in any event"));
        return;
    }
    std::vector<TStageEntry*> stageEntries;
    std::vector<TChoiceItem> items;
    for (TEntry* entry : team->Entries())
        for (TStageEntry* se : entry->StageEntries()) {
            // The two vectors grow together, so the index chosen among the items picks the stage
            // entry at the same place.
            stageEntries.push_back(se);
            items.push_back({entry->Event() ? entry->Event()->FullName() : QString(),
                             se->Stage() ? se->Stage()->Name() : QString(), -1});
        }
    if (stageEntries.empty())
        return;
    // Stays 0 when the dialog is skipped, which then selects the only stage entry.
    int chosen = 0;
    // With one stage entry there is nothing to choose.
    if (stageEntries.size() > 1 && !P.Factory.ChooseEntryList(items, chosen))
        return;
    if (chosen < 0 || chosen >= static_cast<int>(stageEntries.size()))
        return;
    TStageEntry* se = stageEntries[static_cast<size_t>(chosen)];
    ShowStageEntry(se->Entry(), se);
}

void TPeopleCommands::ShowStageEntry(TEntry* entry, TStageEntry* stageEntry) {
    if (!stageEntry || !stageEntry->Stage())
        return;
    // The page is switched before the event is looked up, so the roster comes to the front even
    // when the event is not in its list.
    P.SetActivePage(5);
    TEvent* event = stageEntry->Stage()->Event();
    if (!event || P.Roster.EventModel().RowOf(event) < 0)
        return;
    // Selected only when it differs from the current one, and before ShowEntry, which looks for
    // the entry in the selected event's stage.
    if (P.Roster.SelectedEvent() != event)
        P.SelectEvent(event);
    P.Roster.ShowEntry(entry, stageEntry->Stage());
}

// --- Players

void TPeopleCommands::PlayerAdd() { AddPerson(1); }

void TPeopleCommands::PlayerDelete() {
    // Switched before the selection is read, so the user sees the players the question is about.
    P.SetActivePage(3);
    const std::vector<TPlayer*> selected = P.Players.SelectedRecords();
    if (selected.empty())
        return;
    if (selected.size() == 1) {
        TPlayer* player = selected.front();
        // A single player still in matches is refused before any question is asked.
        if (!player->SubMatches().IsEmpty()) {
            P.Dialogs.ShowMessage(QStringLiteral("This player cannot be deleted, he is still in 1 or more playermatches"),
                                  TMessageKind::Error);
            return;
        }
        if (!P.Dialogs.Confirm(QStringLiteral("Are you sure you want to delete player %1").arg(player->FormatName())))
            return;
        player->Delete();
        // Like a deleted team, the player must not stay on the list of records still to be
        // removed.
        P.Tournament.LeftoverRecords().Forget(player);
    } else {
        // The number is that of the selection: with five selected and two still in matches the
        // question says 5 and three are deleted.
        if (!P.Dialogs.Confirm(QStringLiteral("Are you sure you want to delete %1 players?").arg(selected.size())))
            return;
        // Players still in rubbers stay, without a word.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            if (TPlayer* player = *it; player->SubMatches().IsEmpty()) {
                player->Delete();
                P.Tournament.LeftoverRecords().Forget(player);
            }
    }
    P.Notice.Notify(TChange::Teams);
}

void TPeopleCommands::PlayerProperties() {
    if (TPlayer* player = P.Players.SelectedRecord()) {
        P.Factory.PlayerProperties(*player, &P.Players);
        P.Notice.Notify(TChange::Teams);
    }
}

// --- Officials

void TPeopleCommands::OfficialAdd() {
    // The official exists before the dialog opens, so the dialog edits a real record. No notice is
    // sent until OK, and a cancel just deletes the record again.
    TOfficial* official = P.Tournament.Officials().Add();
    if (P.Factory.OfficialProperties(*official)) {
        P.Notice.Notify(TChange::Teams);
        P.Officials.SelectRecord(official);
    } else
        official->Delete();
}

void TPeopleCommands::OfficialDelete() {
    TOfficial* official = P.Officials.SelectedRecord();
    if (!official)
        return;
    // An official can be tied to matches in two ways, and either one prevents the delete.
    if (!official->MatchOfficials().IsEmpty() || !official->Matches().IsEmpty()) {
        P.Dialogs.ShowMessage(QStringLiteral("This Official cannot be deleted. Still in 1 or more matches"),
                              TMessageKind::Error);
        return;
    }
    if (!P.Dialogs.ConfirmOkCancel(QStringLiteral("Are you sure you want to delete official %1?").arg(official->LFName())))
        return;
    // The list lets go of the official before it is freed.
    P.Officials.Model().RemoveRecord(official);
    official->Delete();
    P.Notice.Notify(TChange::Teams);
}

void TPeopleCommands::OfficialProperties() {
    if (TOfficial* official = P.Officials.SelectedRecord()) {
        P.Factory.OfficialProperties(*official);
        P.Notice.Notify(TChange::Teams);
    }
}

void TPeopleCommands::OfficialShowMatches() { ShowOfficialMatches(P.Officials.SelectedRecord()); }

void TPeopleCommands::OfficialMatches() {
    TOfficial* official = nullptr;
    if (P.Factory.SelectOfficial(official) && official)
        ShowOfficialMatches(official);
}

void TPeopleCommands::ShowOfficialMatches(TOfficial* official) {
    if (!official)
        return;
    TMatchList matches;
    // The same match can come up through several of these records, so it is added once; records
    // without a match are passed over.
    for (TMatchOfficial* mo : official->MatchOfficials())
        if (mo->Match() && !matches.Contains(mo->Match()))
            matches.Add(mo->Match());
    matches.Sort();
    ShowMatches(nullptr, official, matches);
}

// --- Entries

void TPeopleCommands::EntryLVProperties() {
    TOrvaneListview* list = P.Roster.CurrentEntryListview();
    TStage* stage = P.Roster.CurrentStage();
    const std::vector<TEntry*> entries = P.Roster.SelectedEntries();
    if (!list || !stage || entries.empty())
        return;
    // With several entries selected only the first is opened.
    TEntry* entry = entries.front();
    if (TStageEntry* se = entry->StageEntries().FindStage(stage))
        se->Properties();
    // The entry may have left the stage in the dialog.
    P.Notice.Notify(TChange::Entries);
    // Uses the entry and the stage kept from before the dialog, not the stage entry, which may no
    // longer exist by now.
    P.Roster.ShowEntry(entry, stage);
}

void TPeopleCommands::DoEntryProperties(TEntry* entry) {
    // Unlike the team and player commands, this sends the notice only when the dialog returns
    // true. A null entry is ignored.
    if (entry && P.Factory.EntryProperties(*entry))
        P.Notice.Notify(TChange::Entries);
}

void TPeopleCommands::DoStageEntryProperties(TStageEntry* stageEntry) {
    if (stageEntry && P.Factory.StageEntryProperties(*stageEntry))
        P.Notice.Notify(TChange::Entries);
}

}  // namespace orvane
