// The commands of the Team, Player and Official menus and of their lists, and the entry commands:
// adding, deleting and editing records through their dialogs, finding a team in the draws or in the
// entry lists, and the matches of a team or an official. Deletion is refused while a record is still
// in use; the data then stays as it was.
#pragma once

#include "shell/deleted_online_entrants.h"

#include <QString>

#include <functional>
#include <vector>

namespace orvane {

class TChangeNotice;
class TDialogFactory;
class TDrawsPage;
class TEntry;
class TEvent;
class TMatch;
class TMatchList;
class TOfficial;
class TOfficialsPage;
class TPlayer;
class TPlayersPage;
class TRosterPage;
class TStageEntry;
class TTeamsPage;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

struct TPeopleCommandParts {
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TDialogFactory& Factory;
    TTournamentFileService* Service;
    TTeamsPage& Teams;
    TPlayersPage& Players;
    TOfficialsPage& Officials;
    TRosterPage& Roster;
    TDrawsPage& Draws;
    std::function<void(int page)> SetActivePage;
    // Told what the commands changed; the pages and the status bar follow it.
    TChangeNotice& Notice;
    std::function<void(TMatch*)> ShowMatchInDraw;
    // Brings the match into view in the match lists.
    std::function<void(TMatch*)> ShowMatch;
    std::function<void(TEvent*)> SelectEvent;
};

class TPeopleCommands {
public:
    explicit TPeopleCommands(TPeopleCommandParts parts) : P(std::move(parts)) {}

    // The handler of an action of these commands; empty for any other name.
    std::function<void()> Handler(const QString& name);

    void TeamAdd();
    void TeamDelete();
    void TeamProperties();
    void TeamShowMatches();
    void TeamFindInDraw();
    void TeamFindInEntryList();  // F8: asks for the team first
    void FindPlayerInDraw();     // F9: asks for the team first
    void PlayerMatches();        // F10: asks for the team first
    void PlayerAdd();
    void PlayerDelete();
    void PlayerProperties();
    void OfficialAdd();
    void OfficialDelete();
    void OfficialProperties();
    void OfficialShowMatches();
    void OfficialMatches();      // asks for the official first
    void EntryLVProperties();

    void DeleteTeam(TPlayer* team);
    void ShowTeamMatches(TPlayer* team);
    void ShowOfficialMatches(TOfficial* official);
    void FindTeamInDraw(TPlayer* team);
    void FindTeamInRoster(TPlayer* team);
    void ShowStageEntry(TEntry* entry, TStageEntry* stageEntry);
    // A team button of a pop-up: the team's properties, then the team list again.
    void ShowTeamProperties(TPlayer* team);
    // The model's entry-property notifications.
    void DoEntryProperties(TEntry* entry);
    void DoStageEntryProperties(TStageEntry* stageEntry);

    // The deleted online entrants of the open file.
    TDeletedOnlineEntrants& DeletedOnlineEntrants() { return FDeleted; }
    // A file was opened: its stored list is read; closed: the list is emptied.
    void FileOpened();
    void FileClosed() { FDeleted.Clear(); }

private:
    void AddPerson(int playerType);
    // Shows the matches window and then what it was closed with.
    void ShowMatches(TPlayer* team, TOfficial* official, const TMatchList& matches);
    TPeopleCommandParts P;
    TDeletedOnlineEntrants FDeleted;
};

}  // namespace orvane
