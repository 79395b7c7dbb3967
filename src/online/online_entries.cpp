/*
 * Brings teams that were entered online into the tournament, in separate stages. PickupEntries
 * fetches the answer and ReadOnlineEntries turns it into entrants and list rows, without changing
 * any team. PlanEntryImport works out what the ticked rows would do, DescribeEntryImport and
 * RemovedEntryLines put that into words, and ImportOnlineEntries carries it out in a transaction.
 * The online team id, stored as OnlineEntrantID, is what links a team of the answer to one in the
 * tournament. Plan steps point into the answer, so it must stay alive and unchanged until the
 * import is over.
 */
#include "online/online_entries.h"

#include "archive/program_folder.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/reference/countries.h"
#include "base/file_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orvane {

namespace {

QString Item(const TXMLNode* group, const char* id) {
    return TZaradaDod::GetItemAsString(group, QString::fromLatin1(id));
}

// Entrants and teams both arrive as groups; other nodes beside them are skipped by this test.
bool IsGroup(const TXMLNode* node) { return node->Name().compare(QLatin1String("GROUP"), Qt::CaseInsensitive) == 0; }

// Reads one entrant with its teams. Teams without a usable id go to leftOut as text for the user,
// not into the result.
TOnlineEntrant ReadEntrant(const TXMLNode* e, QStringList& leftOut) {
    TOnlineEntrant entrant;
    entrant.Status = TZaradaDod::GetItemAsInteger(e, QStringLiteral("Status"));
    // Pairs each item name of the answer with the member that takes it, so a further text item
    // needs just one more line here.
    static const std::pair<const char*, QString TOnlineEntrant::*> texts[] = {
        {"FirstName", &TOnlineEntrant::FirstName},   {"MiddleName", &TOnlineEntrant::MiddleName},
        {"LastName", &TOnlineEntrant::LastName},     {"Address1", &TOnlineEntrant::Address1},
        {"PostalCode", &TOnlineEntrant::PostalCode}, {"City", &TOnlineEntrant::City},
        {"State", &TOnlineEntrant::State},           {"Country", &TOnlineEntrant::Country},
        {"PhoneHome", &TOnlineEntrant::PhoneHome},   {"PhoneWork", &TOnlineEntrant::PhoneWork},
        {"PhoneMobile", &TOnlineEntrant::PhoneMobile}, {"Email", &TOnlineEntrant::Email},
        {"Comments", &TOnlineEntrant::Comments},
    };
    for (const auto& [id, field] : texts) entrant.*field = Item(e, id);
    try {
        entrant.EntryDate = TZaradaDod::GetItemAsDateTime(e, QStringLiteral("EntryDate"));
    } catch (const std::out_of_range&) {
        // This leaves ReadOnlineEntries as well, so a single bad date gives up the whole answer;
        // PickupEntries catches it and writes the text to the log.
        throw std::runtime_error("An entry date of the answer is out of range.");
    }
    const TXMLNode* teams = TZaradaDod::GetGroup(e, QStringLiteral("Teams"));
    // An entrant without a Teams group is kept and counted, but gives no rows in the list.
    if (!teams) return entrant;
    for (int i = 0; i < teams->Nodes().Count(); ++i) {
        const TXMLNode* t = teams->Nodes().Items(i);
        if (!IsGroup(t)) continue;
        TOnlineTeam team;
        team.ID = TZaradaDod::GetItemAsInteger(t, QStringLiteral("ID"));
        team.Name = Item(t, "Name");
        // A team the answer gives no id cannot be told apart from the others: it is left out and
        // reported, the rest of the pickup goes on.
        if (team.ID <= 0) {
            leftOut << QStringLiteral("%1 (%2)").arg(team.Name.trimmed().isEmpty() ? QStringLiteral("A team without a name")
                                                                                    : team.Name.trimmed(),
                                                     EntrantContactName(entrant.FirstName, entrant.MiddleName,
                                                                        entrant.LastName));
            continue;
        }
        team.EventID = TZaradaDod::GetItemAsInteger(t, QStringLiteral("EventID"));
        entrant.Teams.push_back(std::move(team));
    }
    return entrant;
}

// One entry that can't be deleted is enough. A team without entries has no matches, so a
// withdrawal may delete it.
bool HasMatches(const TPlayer& team) {
    for (int i = 0; i < team.Entries().Count(); ++i)
        if (!team.Entries().Get(i)->CanDelete()) return true;
    return false;
}

// Entries are compared by event pointer, so a null event matches only an entry that has no event.
bool EnteredIn(const TPlayer& team, const TEvent* event, const std::vector<TEntry*>& except = {}) {
    for (int i = 0; i < team.Entries().Count(); ++i) {
        TEntry* entry = team.Entries().Get(i);
        if (entry->Event() == event && std::find(except.begin(), except.end(), entry) == except.end()) return true;
    }
    return false;
}

// The first entrant in the answer with a team of that id.
const TOnlineEntrant* EntrantOfTeam(const TOnlineEntryAnswer& entries, int id) {
    for (const TOnlineEntrant& entrant : entries.Entrants)
        for (const TOnlineTeam& team : entrant.Teams)
            if (team.ID == id) return &entrant;
    return nullptr;
}

// What importing the team does, by the tournament as it is now.
TEntryImportStep PlanStep(TTournament& t, const TOnlineEntryRow* row, const TOnlineEntrant* entrant,
                          const TOnlineTeam* online) {
    // Changes nothing in the tournament. It runs once for the preview and again for each step
    // during the import, so both follow the same rules. A step that comes back with a null Entrant
    // means there is nothing to do, and the callers drop it.
    TEntryImportStep step;
    step.Row = row;
    step.Entrant = entrant;
    step.Online = online;
    if (!entrant) return step;
    step.Team = t.Teams().ItemByOnlineEntrantID(online->ID);
    // An EventID of 0 means no event was chosen.
    step.Event = online->EventID != 0 ? t.Events().ItemByID(online->EventID) : nullptr;
    if (entrant->Withdrawn()) {
        if (!step.Team) {
            step.Entrant = nullptr;  // nothing to do
            return step;
        }
        // A withdrawn team is deleted only while none of its entries has matches. Otherwise it
        // goes on below and is handled like a team that is still taking part.
        if (!HasMatches(*step.Team)) {
            step.DeleteTeam = true;
            return step;
        }
    }
    if (step.Team)
        for (int i = step.Team->Entries().Count() - 1; i >= 0; --i) {
            // Entries that can't be deleted are kept whatever the event. Take a team in A without
            // matches and in B with matches, now entered online for C: A is listed for removal, B
            // stays and C is added. Without an online event, every deletable entry is listed.
            TEntry* entry = step.Team->Entries().Get(i);
            // An entry in the event entered online stays as it is, with its seeding and stage.
            if (entry->CanDelete() && (!step.Event || entry->Event() != step.Event)) step.RemovedEntries.push_back(entry);
        }
    // Also true for a team that does not exist yet, as long as its event was found.
    step.AddEntry = step.Event && !(step.Team && EnteredIn(*step.Team, step.Event));
    return step;
}

// The team's data from the entrant and the team entered.
void FillTeam(TTournament& t, TPlayer& team, const TOnlineEntrant& e, const TOnlineTeam& online) {
    // Overwrites the team's own data with the online data, except for the memo, which is only
    // added to.
    team.SetName(online.Name);
    team.Contact = EntrantContactName(e.FirstName, e.MiddleName, e.LastName);
    team.Address = e.Address1;
    team.PostalCode = e.PostalCode;
    team.SetCity(e.City);
    team.SetState(e.State);
    team.SetCountry(e.Country.isEmpty() ? nullptr : t.Countries().FindCode(e.Country));
    team.PhoneHome = e.PhoneHome;
    team.PhoneOffice = e.PhoneWork;
    team.Mobile = e.PhoneMobile;
    team.Email = e.Email;
    team.EntryDate = e.EntryDate;
    // ReadOnlineEntries compares this date with the one in the next answer; if it were not stored,
    // the team would be listed as changed at every pickup.
    team.OnlineEntrantDate = e.EntryDate;
    team.EntryMethod = 1;
    // This makes ItemByOnlineEntrantID find the team at the next pickup, or later in the same
    // import when an id is repeated.
    team.OnlineEntrantID = online.ID;
    // The test keeps the same comment from being added again each time the team is imported.
    if (!e.Comments.isEmpty() && !team.Memo.contains(e.Comments)) team.Memo += QStringLiteral("\r\n") + e.Comments;
}

QString EventName(const TEntry* entry) { return entry->Event() ? entry->Event()->Name() : QString(); }

}  // namespace

QString EntrantContactName(const QString& first, const QString& middle, const QString& last) {
    // Trimming after each part keeps an empty one from leaving a double space: "Ann", "" and "Lee"
    // become "Ann", then "Ann " plus "Lee", so "Ann Lee".
    QString name = first.trimmed() + QLatin1Char(' ');
    name = (name + middle).trimmed() + QLatin1Char(' ');
    return (name + last).trimmed();
}

// The headings must keep the order and number of the cells that ReadOnlineEntries puts in
// row.Columns, eleven in both.
QStringList OnlineEntryColumns() {
    return {QStringLiteral("Team"),    QStringLiteral("Event"),   QStringLiteral("Name"),
            QStringLiteral("Address"), QStringLiteral("Postal Code"), QStringLiteral("City"),
            QStringLiteral("Country"), QStringLiteral("Phone 1"), QStringLiteral("Phone 2"),
            QStringLiteral("Phone 3"), QStringLiteral("E-mail")};
}

TOnlineEntryAnswer ReadOnlineEntries(const TXMLNode* result, TTournament& t, const QStringList& deletedIds) {
    TOnlineEntryAnswer entries;
    // Without a result node the answer is simply empty, with no rows and all counts untouched.
    if (!result) return entries;
    for (int i = 0; i < result->Nodes().Count(); ++i)
        if (IsGroup(result->Nodes().Items(i)))
            entries.Entrants.push_back(ReadEntrant(result->Nodes().Items(i), entries.LeftOut));
    // Entrants are walked from last to first, so the rows show the end of the answer at the top;
    // the teams of one entrant keep their order.
    for (int e = int(entries.Entrants.size()) - 1; e >= 0; --e) {
        const TOnlineEntrant& entrant = entries.Entrants[size_t(e)];
        for (int i = 0; i < int(entrant.Teams.size()); ++i) {
            const TOnlineTeam& online = entrant.Teams[size_t(i)];
            TPlayer* team = t.Teams().ItemByOnlineEntrantID(online.ID);
            TEvent* event = online.EventID != 0 ? t.Events().ItemByID(online.EventID) : nullptr;
            TOnlineEntryRow row;
            // Both are indexes into the answer, Entrants and that entrant's Teams, so neither list
            // may be reordered once the rows exist.
            row.Entrant = e;
            row.Team = i;
            row.IsNew = !team;
            // A known team whose entry date differs from the one stored at its last import is
            // listed with the new ones, so that the change is noticed.
            row.IsChanged = team && !SameMoment(team->OnlineEntrantDate, entrant.EntryDate);
            // Unknown teams start ticked and known ones unticked, so an update of an existing team
            // has to be chosen by the user.
            row.Checked = !team;
            // Marks a known team that has entries, but none in the event entered online.
            row.OtherEvents = team && !team->Entries().IsEmpty() && !EnteredIn(*team, event);
            if (entrant.Withdrawn())
                row.List = TEntryListKind::Withdrawn;
            else if (!team && deletedIds.contains(QString::number(online.ID))) {
                // The user deleted this team earlier; it is offered in a list of its own and
                // unticked, so it does not come back by itself. The ids are compared as decimal
                // text.
                row.List = TEntryListKind::Deleted;
                row.Checked = false;
                ++entries.DeletedTeams;
            } else
                row.List = row.IsNew || row.IsChanged ? TEntryListKind::New : TEntryListKind::Existing;
            row.Columns = QStringList{online.Name,
                                      event ? event->Name() : QString(),
                                      EntrantContactName(entrant.FirstName, entrant.MiddleName, entrant.LastName),
                                      entrant.Address1,
                                      entrant.PostalCode,
                                      entrant.City,
                                      QString(),
                                      entrant.PhoneHome,
                                      entrant.PhoneWork,
                                      entrant.PhoneMobile,
                                      entrant.Email};
            // Counted by whether the team is in the tournament, whatever list the row is in. One
            // known team, one unknown and one unknown but deleted earlier give ExistingTeams 1,
            // NewTeams 2 and DeletedTeams 1.
            if (team)
                ++entries.ExistingTeams;
            else
                ++entries.NewTeams;
            entries.Rows.push_back(std::move(row));
        }
    }
    return entries;
}

// Fetches and reads the entries but imports nothing. Errors thrown inside the try block end as a
// line in the log; the caller learns the outcome from Published and Succeeded.
TEntryPickup PickupEntries(TTournament& t, TFileSettings& s, TWebSession& session) {
    TEntryPickup pickup;
    // The sink is optional in the session; the null sink saves a test at each message.
    TMessageSink& sink = session.Sink ? *session.Sink : NullMessageSink();
    const QString webCode = s.GetString(QStringLiteral("webcode"), QString());
    if (webCode.isEmpty()) {
        pickup.Published = false;
        sink.ShowMessage(QStringLiteral("Your tournament has not been published. You can not pickup entries."),
                         TMessageKind::Error);
        return pickup;
    }
    QStringList& log = pickup.Log;
    try {
        // Thrown inside the try block, so a session without a transport ends as a logged error
        // like the others.
        if (!session.Transport) throw std::logic_error("no web-service transport");
        log << QStringLiteral("Connecting to server") << QStringLiteral("Retreiving entries (This may take several minutes)");
        TXBKSync request(QStringLiteral("GETONLINEENTRIES"));
        request.SetEndpoint(session.Endpoint);
        request.AddLicenseInfo(PublishClientIdentity(t, false, session.Environment.ClientID));
        request.AddActionData(QStringLiteral("Code"), webCode);
        if (request.Synchronize(*session.Transport) != 0) {
            // Asked first, so that a cancelled exchange is logged as such and brings no advice
            // about the firewall.
            if (request.Cancelled())
                log << request.ResultMessage();
            else if (request.ResultID() == 100)
                log << QStringLiteral("Make sure you are connected to the internet. Otherwise your firewall (or "
                                      "virusscanner) may prevent %1 from reaching the webserver. Turn it off "
                                      "temporarily and try again.")
                           .arg(GetApplicationTitle())
                    << request.ServerLine();
            else if (request.ResultID() == 5003) {
                sink.ShowMessage(QStringLiteral("This version can not pickup entries. You need an update. You can "
                                                "order the update on %1")
                                     .arg(session.Website),
                                 TMessageKind::Error);
                if (session.OpenUrl) session.OpenUrl(session.UpdatePage);
            } else
                log << request.ErrorText();
        } else {
            // Read before anything is stored: if the answer can't be read, the exception skips the
            // pickup time, the counts and Succeeded.
            TOnlineEntryAnswer entries = ReadOnlineEntries(request.ResultNode(), t,
                                                       s.GetMemo(QStringLiteral("DeletedInternetPlayers")));
            // A time set in the session's environment takes the place of the clock.
            const TDateTime now = session.Environment.Now.IsZero()
                                      ? TDateTime::FromQDateTime(QDateTime::currentDateTime())
                                      : session.Environment.Now;
            s.SetFloat(QStringLiteral("LastEntryPickup"), now.Value);
            log << QStringLiteral("%1 entries on the server").arg(entries.Entrants.size());
            ShowClientMessages(t, session);
            log << QStringLiteral("%1 new teams added, %2 teams already in the tournament, %3 deleted teams")
                       .arg(entries.NewTeams)
                       .arg(entries.ExistingTeams)
                       .arg(entries.DeletedTeams);
            for (const QString& team : entries.LeftOut)
                log << QStringLiteral("Left out, the answer gives this team no id: %1").arg(team);
            if (!entries.LeftOut.isEmpty())
                sink.ShowMessage(QStringLiteral("%1 team(s) of the online entries could not be picked up, because the "
                                                "answer gives them no id:\n%2")
                                     .arg(entries.LeftOut.size())
                                     .arg(entries.LeftOut.join(QLatin1Char('\n'))),
                                 TMessageKind::Warning);
            // Done last, after the log and the messages have used the entries, because the move
            // empties them.
            pickup.Entries = std::move(entries);
            pickup.Succeeded = true;
        }
    } catch (const std::exception& e) {
        log << QStringLiteral("An error occured: %1").arg(QString::fromUtf8(e.what()));
    }
    // Written after success, failure and exception alike, so each attempt to connect is closed off
    // in the log.
    log << QStringLiteral("Connection ended") << QStringLiteral("----------------------");
    return pickup;
}

// The steps come list by list in this fixed order, new teams first and withdrawals last, and
// within a list in row order. Their Row and Entrant point into entries.
std::vector<TEntryImportStep> PlanEntryImport(TTournament& t, const TOnlineEntryAnswer& entries,
                                              const std::vector<bool>& checked) {
    std::vector<TEntryImportStep> steps;
    for (TEntryListKind list : {TEntryListKind::New, TEntryListKind::Existing, TEntryListKind::Deleted,
                                TEntryListKind::Withdrawn})
        for (size_t i = 0; i < entries.Rows.size(); ++i) {
            const TOnlineEntryRow& row = entries.Rows[i];
            // checked runs parallel to entries.Rows; rows beyond its end count as not ticked.
            if (row.List != list || i >= checked.size() || !checked[i]) continue;
            const TOnlineTeam& online = entries.TeamOf(row);
            // The entrant is looked up by team id rather than by the row's index, so when an id is
            // repeated, each of its rows gets the first entrant that has it.
            TEntryImportStep step = PlanStep(t, &row, EntrantOfTeam(entries, online.ID), &online);
            if (step.Entrant) steps.push_back(std::move(step));
        }
    return steps;
}

QStringList DescribeEntryImport(const std::vector<TEntryImportStep>& steps) {
    QStringList lines;
    for (const TEntryImportStep& step : steps) {
        // A team yet to be added has no record to format, so the name from the answer is used.
        const QString team = step.Team ? step.Team->FormatName() : step.Online->Name.trimmed();
        if (step.DeleteTeam) {
            // Deleting the team is all that happens in such a step, so no lines about its entries
            // follow.
            lines << QStringLiteral("%1 is deleted: the team withdrew").arg(team);
            continue;
        }
        lines << (step.Team ? QStringLiteral("%1 is updated").arg(team) : QStringLiteral("%1 is added").arg(team));
        for (const TEntry* entry : step.RemovedEntries)
            lines << QStringLiteral("%1 leaves %2").arg(team, EventName(entry));
        if (step.AddEntry) lines << QStringLiteral("%1 enters %2").arg(team, step.Event->Name());
    }
    return lines;
}

// Lists just the entries that an import with removeEntries set would delete, one line for each
// team and event.
QStringList RemovedEntryLines(const std::vector<TEntryImportStep>& steps) {
    QStringList lines;
    for (const TEntryImportStep& step : steps)
        for (const TEntry* entry : step.RemovedEntries)
            lines << QStringLiteral("%1 - %2").arg(step.Team ? step.Team->FormatName() : QString(), EventName(entry));
    return lines;
}

// Carries out the planned steps. If one of them throws, the teams added so far are deleted again
// and the exception goes on to the caller.
void ImportOnlineEntries(TTournament& t, const std::vector<TEntryImportStep>& planned, bool removeEntries,
                         QStringList& log) {
    // Declared outside the transaction so that the catch block can still reach the teams made in
    // it.
    std::vector<TPlayer*> added;
    try {
        t.Transaction().Run([&] {
            for (const TEntryImportStep& p : planned) {
                // Planned again: an earlier step may have made or deleted the team of a repeated id.
                const TEntryImportStep step = PlanStep(t, p.Row, p.Entrant, p.Online);
                // The new plan can find nothing left to do, for instance when an earlier step has
                // already deleted a withdrawn team.
                if (!step.Entrant) continue;
                if (step.DeleteTeam) {
                    // Taken off the list before it is deleted; otherwise the catch block would
                    // delete the same team a second time after a later error.
                    std::erase(added, step.Team);
                    step.Team->Delete();
                    continue;
                }
                TPlayer* team = step.Team;
                if (!team) {
                    team = t.Teams().Add();
                    team->SetPlayerType(2);
                    team->CopyToTeamsList();
                    added.push_back(team);
                }
                FillTeam(t, *team, *step.Entrant, *step.Online);
                // The team is saved before an entry is made that refers to it.
                team->Save();
                // When the caller leaves removeEntries off, the old entries stay and the team can
                // end up in several events.
                if (removeEntries)
                    for (TEntry* entry : step.RemovedEntries) entry->Delete();
                // Looks at the team's entries as they are now, so a repeated row does not enter
                // the team twice in the same event.
                if (step.Event && !EnteredIn(*team, step.Event)) {
                    TEntry* entry = t.Entries().Add();
                    entry->SetEvent(step.Event);
                    entry->SetPlayer1(team);
                    entry->Save();
                    entry->AddToStageType(stMainDraw);
                }
                log << QStringLiteral("%1 added").arg(team->FormatName());
            }
        });
    } catch (...) {
        // Reached after Run has let the exception through. Only teams made by this call are
        // deleted here; teams that already existed are not touched by this loop.
        for (TPlayer* team : added) team->Delete();
        throw;
    }
}

}  // namespace orvane
