// Picking up the entries that teams made online for the published tournament (GETONLINEENTRIES):
// the answer read into entrants and their teams, each team sorted into new, existing, deleted or
// withdrawn, and the import of the teams the organiser checks, in one save batch. The online
// entries wizard shows the lists and the log and asks before entries are removed.
#pragma once

#include "online/publish.h"

#include <vector>

namespace orvane {

class TEntry;
class TEvent;
class TPlayer;

struct TOnlineTeam {
    int ID = 0;  // the online entrant id of the team
    QString Name;
    int EventID = 0;
};

// A person who entered online, with the teams entered.
struct TOnlineEntrant {
    int Status = 0;  // 100: withdrawn
    QString FirstName, MiddleName, LastName, Address1, PostalCode, City, State, Country;
    QString PhoneHome, PhoneWork, PhoneMobile, Email, Comments;
    TDateTime EntryDate;
    std::vector<TOnlineTeam> Teams;
    bool Withdrawn() const { return Status == 100; }
};

// "First Middle Last" without a double blank where a part is empty.
QString EntrantContactName(const QString& first, const QString& middle, const QString& last);

enum class TEntryListKind { New, Existing, Deleted, Withdrawn };

// One row of the wizard's lists: a team of an entrant.
struct TOnlineEntryRow {
    TEntryListKind List = TEntryListKind::New;
    int Entrant = 0;  // index into TOnlineEntryAnswer::Entrants
    int Team = 0;     // index into that entrant's teams
    bool Checked = false;
    bool IsNew = false;      // no team of the tournament has the id
    bool IsChanged = false;  // the entrant's entry date differs from the team's
    // The team exists and has entries, none of them in the event entered online.
    bool OtherEvents = false;
    QStringList Columns;  // Team, Event, Name, Address, Postal Code, City, Country, Phone 1-3, E-mail
};

struct TOnlineEntryAnswer {
    std::vector<TOnlineEntrant> Entrants;  // in the answer's order
    std::vector<TOnlineEntryRow> Rows;     // entrants from the last to the first, teams in order
    int NewTeams = 0;
    int ExistingTeams = 0;
    int DeletedTeams = 0;
    QStringList LeftOut;  // teams the answer gives no id, as "name (entrant)": not picked up
    const TOnlineEntrant& EntrantOf(const TOnlineEntryRow& row) const { return Entrants[size_t(row.Entrant)]; }
    const TOnlineTeam& TeamOf(const TOnlineEntryRow& row) const { return EntrantOf(row).Teams[size_t(row.Team)]; }
};

// The column captions of the lists.
QStringList OnlineEntryColumns();

// Reads the answer's result group and sorts its teams. deletedIds: the online entrant ids of
// teams deleted from the tournament earlier; a team that is not in the tournament and was deleted
// is listed on "Deleted", unchecked. Throws std::runtime_error for an answer it cannot read
// (a team without an id, a date out of range).
TOnlineEntryAnswer ReadOnlineEntries(const TXMLNode* result, TTournament& tournament, const QStringList& deletedIds);

struct TEntryPickup {
    bool Published = true;  // false: the tournament has no web code; the wizard closes
    bool Succeeded = false;
    QStringList Log;
    TOnlineEntryAnswer Entries;
};

// Fetches the entries with the tournament's "webcode", reads and sorts them, stores
// "LastEntryPickup" and shows the service's messages to this client. Every failure ends in the
// log (or a message box) and leaves the tournament and its settings as they were.
TEntryPickup PickupEntries(TTournament& tournament, TFileSettings& settings, TWebSession& session);

// What importing a checked team does.
struct TEntryImportStep {
    const TOnlineEntryRow* Row = nullptr;
    const TOnlineEntrant* Entrant = nullptr;  // the first entrant in the answer listing the team
    const TOnlineTeam* Online = nullptr;      // the row's team
    TPlayer* Team = nullptr;                  // none: the team is made
    TEvent* Event = nullptr;                  // the event entered online, when it exists
    bool DeleteTeam = false;                  // withdrawn, and none of its entries has a match
    std::vector<TEntry*> RemovedEntries;      // entries without matches in events other than Event
    bool AddEntry = false;                    // the team gets an entry in Event
};

// The steps for the checked rows, "New" first, then "Existing", "Deleted" and "Withdrawn", each
// list from the top. Changes nothing.
std::vector<TEntryImportStep> PlanEntryImport(TTournament& tournament, const TOnlineEntryAnswer& entries,
                                              const std::vector<bool>& checked);

// One line a change, for the preview.
QStringList DescribeEntryImport(const std::vector<TEntryImportStep>& steps);

// The entries the import would remove, as "team - event" lines.
QStringList RemovedEntryLines(const std::vector<TEntryImportStep>& steps);

// Carries out the steps in one save batch and logs "%s added" for each team imported. With
// removeEntries false the team's entries in other events stay. On an error the teams made are
// taken away again and the error is raised.
void ImportOnlineEntries(TTournament& tournament, const std::vector<TEntryImportStep>& steps, bool removeEntries,
                         QStringList& log);

}  // namespace orvane
