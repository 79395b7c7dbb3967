/*
 * Reads player rows from a sheet and adds them to the tournament with their clubs and team
 * memberships. ReadImportPlayers interprets and cuts the cells into plain records without touching
 * the tournament; ImportPlayers then works in three passes over them: clubs, players, memberships.
 * The passes share vectors indexed by row, so each must keep one entry per record. An exception in
 * any pass leads to one handler that deletes the players and clubs noted so far.
 */
#include "exchange/player_import.h"

#include "database/tournament_tables.h"
#include "exchange/sheet_import.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/reference/countries.h"

#include <QLocale>
#include <QRegularExpression>

#include <tuple>

namespace orvane {

// Tries the cell as a date number, then as bare digits in day, month, year order, then as ISO
// text, and last in the locale's short format. Whatever fits none of these gives an empty date.
TDateTime DateOfBirthFromCell(const TSheetCell& cell) {
    // A number not marked as a date is not interpreted, even if its digits look like one. For a
    // real date the time of day is dropped.
    if (cell.IsNumber())
        return cell.IsDate ? TDateTime(TDateTime(cell.Number).DatePart()) : TDateTime();
    if (cell.Type != TCellType::Text)
        return {};
    const QString t = cell.Text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QDate date;
    if (digits.match(t).hasMatch()) {
        // Six digits fall in the 1900s: "310585" is 31 May 1985. Eight carry the full year, as in
        // "31051985"; any other length leaves the date invalid.
        if (t.size() == 6)
            date = QDate(1900 + t.mid(4, 2).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
        else if (t.size() == 8)
            date = QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
    } else {
        date = QDate::fromString(t, Qt::ISODate);
        if (!date.isValid()) {
            QString format = QLocale().dateFormat(QLocale::ShortFormat);
            // A short format with a two-digit year is widened, so "M/d/yy" becomes "M/d/yyyy" and
            // the text must give the full year. The check comes first because replacing "yy"
            // inside "yyyy" would double it.
            if (!format.contains(QLatin1String("yyyy")))
                format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
            date = QLocale().toDate(t, format);
        }
    }
    return date.isValid() ? TDateTime::FromQDate(date) : TDateTime();
}

QString GenderFromCell(const TSheetCell& cell) {
    if (cell.Type != TCellType::Text)
        return {};
    const QString g = cell.Text.trimmed().toUpper();
    if (g == QLatin1String("M"))
        return QStringLiteral("M");
    // "V" is accepted as well as "F", and both are stored as "F". Case and surrounding spaces do
    // not matter.
    if (g == QLatin1String("V") || g == QLatin1String("F"))
        return QStringLiteral("F");
    return {};
}

std::vector<TImportPlayer> ReadImportPlayers(const TSheetImport& sheet, const TColumnMapping& m) {
    std::vector<TImportPlayer> rows;
    if (m.size() < pifCount)
        return rows;
    for (int r = sheet.FirstRow(); r <= sheet.LastRow(); ++r) {
        auto column = [&](int field) { return m[static_cast<std::size_t>(field)]; };
        // A row without any mapped value would only give a player without a name.
        bool any = false;
        // One filled cell in a mapped column is enough to keep the row, even when its name is
        // empty. Cells in unmapped columns do not count.
        for (int f = 0; f < pifCount; ++f)
            any = any || (column(f) >= 0 && sheet.Cell(column(f), r).Type != TCellType::Empty);
        if (!any)
            continue;
        auto text = [&](int field) { return sheet.CellAsString(column(field), r); };
        TImportPlayer p;
        p.MemberID = text(pifMemberID);
        p.Name = text(pifName);
        p.FirstName = text(pifFirstName);
        p.MiddleName = text(pifMiddleName);
        p.Country = text(pifCountry);
        p.Club = text(pifClub);
        p.ClubID = text(pifClubID);
        p.Email = text(pifEmail);
        p.TeamID = text(pifTeamID);
        p.Team = text(pifTeam);
        // Unmapped fields hold -1, which is no column to read a cell from, so the record keeps its
        // initial value.
        if (column(pifDateOfBirth) >= 0)
            p.DOB = DateOfBirthFromCell(sheet.Cell(column(pifDateOfBirth), r));
        if (column(pifGender) >= 0)
            p.Gender = GenderFromCell(sheet.Cell(column(pifGender), r));
        if (column(pifPosition) >= 0)
            p.Position = sheet.CellAsInteger(column(pifPosition), r);
        p.Cut.SheetRow = r + 1;
        const auto& fields = PlayerImportFields();
        // Country, team and team ID are not cut, because the import only looks records up by them
        // and does not store them.
        for (auto [value, column, field] : {std::tuple{&p.MemberID, "memberid", pifMemberID}, {&p.Name, "name", pifName},
                                            {&p.FirstName, "firstname", pifFirstName},
                                            {&p.MiddleName, "middlename", pifMiddleName}, {&p.Email, "email", pifEmail}})
            p.Cut.Cut(*value, PlayerTable(), column, fields[field]);
        // A club is made from the row's name and club ID.
        p.Cut.Cut(p.Club, ClubTable(), "name", fields[pifClub]);
        // Cutting before the import means that the club lookup compares the same shortened ID that
        // a new club is given.
        p.Cut.Cut(p.ClubID, ClubTable(), "clubid", fields[pifClubID]);
        rows.push_back(std::move(p));
    }
    return rows;
}

QString PlayerImportStatus(int added, int updated) {
    return QStringLiteral("Status: %1 players added, %2 players updated.").arg(added).arg(updated);
}

// Every row becomes a new player; existing players are not searched, so the updated count stays 0.
TImportResult ImportPlayers(TTournament& tournament, const std::vector<TImportPlayer>& rows,
                            const TImportProgress& progress) {
    TImportResult result;
    std::vector<TClub*> clubs(rows.size(), nullptr);
    std::vector<TClub*> addedClubs;
    std::vector<TPlayer*> added;
    const int maximum = static_cast<int>(rows.size()) - 1;
    try {
        // The clubs are written before the players that name them.
        tournament.Transaction().Run([&] {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const TImportPlayer& row = rows[i];
                // The club ID decides first and the name is the fallback. A club found by name is
                // used as it is, without taking over the row's ID.
                TClub* club = row.ClubID.isEmpty() ? nullptr : tournament.Clubs().FindClubID(row.ClubID);
                if (!club)
                    club = tournament.Clubs().FindName(row.Club);
                // A new club needs both an ID and a name; with only one of them and no match, the
                // player gets no club.
                if (!club && !row.ClubID.isEmpty() && !row.Club.isEmpty()) {
                    club = tournament.Clubs().Add();
                    club->SetName(row.Club);
                    club->ClubID = row.ClubID;
                    club->Save();
                    addedClubs.push_back(club);
                }
                // Stored even when null, so that clubs[i] belongs to rows[i] in the next pass.
                clubs[i] = club;
            }
        });
        tournament.Transaction().Run([&] {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const TImportPlayer& row = rows[i];
                TPlayer* p = tournament.Players().Add();
                p->SetPlayerType(1);
                p->CopyToPlayersList();
                // Noted before Save, so a player whose Save throws is deleted too. One entry per
                // row also lets the membership pass use added[i] for rows[i].
                added.push_back(p);
                ++result.Added;
                p->SetMemberID(row.MemberID);
                p->SetName(row.Name);
                p->SetFirstName(row.FirstName);
                p->SetMiddleName(row.MiddleName);
                // Without a recognised gender no setter is called and the new player keeps its
                // default.
                if (row.Gender == QLatin1String("M"))
                    p->SetGender(1);
                else if (row.Gender == QLatin1String("F"))
                    p->SetGender(2);
                p->SetDateOfBirth(row.DOB);
                p->Email = row.Email;
                p->SetClub(clubs[i]);
                // The text is tried as a country code first and then as a country name.
                TCountry* country = tournament.Countries().FindCode(row.Country);
                p->SetCountry(country ? country : tournament.Countries().FindName(row.Country));
                p->Save();
                if (!row.Cut.Fields.isEmpty())
                    result.CutRows << row.Cut.Line();
                // Only this pass reports progress; memberships are still to be written when the
                // last position is reached.
                if (progress)
                    progress(static_cast<int>(i), maximum, PlayerImportStatus(result.Added, 0));
            }
        });
        // Memberships are written at once, so they follow the batch that gave the players their IDs.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TImportPlayer& row = rows[i];
            const QString teamId = row.TeamID.trimmed();
            // The team ID is matched against the teams' member IDs, and the team name serves only
            // when that finds nothing.
            TPlayer* team = teamId.isEmpty() ? nullptr : tournament.Teams().ItemByMemberID(teamId);
            if (!team)
                team = tournament.Teams().ItemByName(row.Team.trimmed(), QString());
            TPlayer* p = added[i];
            // A player without a matching team is still imported, just without a membership; one
            // already in the team is not added twice.
            if (!team || team->TeamPlayers().FindPlayer(p))
                continue;
            TTeamPlayer* m = tournament.TeamPlayers().Add();
            m->SetTeam(team);
            m->SetPlayer(p);
            m->SetPlayerOrder(row.Position);
            m->Save();
        }
    } catch (const std::exception& e) {
        // Players go before clubs because they refer to them through SetClub.
        for (TPlayer* p : added)
            p->Delete();
        for (TClub* c : addedClubs)
            c->Delete();
        result.Error = QString::fromUtf8(e.what());
        result.Added = 0;
        result.CutRows.clear();
    }
    return result;
}

}  // namespace orvane
