// The tournament's time slots (table tournamenttime, rewritten whole from the days, their slots and the
// courts each location offers in them) and the page settings of the printed draw views (printsettings,
// one row a draw and sheet).
#include "database/data_module.h"

namespace orvane {

// MakeWritable runs before the rewrite because WriteTournamentTimes does not call it itself; code
// that uses WriteTournamentTimes directly has to see to that first.
void Tdm::SaveTournamentTimes() {
    MakeWritable();
    WriteTournamentTimes();
}

// Walks days, then slots, then locations, and inserts a row for each combination that counts. With
// 2 days of 3 slots and 2 locations, the second offering courts in just one slot, the table ends
// up with 2 * 3 rows for the first location and 1 for the second, 7 in all.
void Tdm::WriteTournamentTimes() {
    TTournamentDays& days = FTournament.TournamentDays();
    const int dayCount = days.Count();
    const int slotsPerDay = days.NrOfTimesPerDay();
    // The delete and the inserts are one step: on any error the slots and capacities stored before stay
    // and the error reaches the caller.
    TSqliteTransaction transaction(FDb);
    // The table is emptied instead of compared: a slot past the current number per day is simply
    // not inserted again. The insert below names no id, so a row's id is not carried over.
    Cached(QStringLiteral("delete from tournamentTime;")).Execute();
    TSqliteStatement& insert = Cached(QStringLiteral(
        "INSERT INTO tournamentTime (tournamenttime, tournamentday, indexnr, location, courts) VALUES (@c1,@c2,@c3,@c4,@c5);"));
    for (int d = 0; d < dayCount; ++d) {
        TTournamentDay* day = days.GetItem(d);
        TTournamentTimes& times = day->TournamentTimes();
        // Both limits count: with 10 slots a day and a day that holds 8, indexnr runs from 0 to 7
        // and GetItem is not asked past the end.
        for (int slotIndex = 0; slotIndex < slotsPerDay && slotIndex < times.Count(); ++slotIndex) {
            TTournamentTime* slot = times.GetItem(slotIndex);
            int i = 0;
            for (TLocation* location : FTournament.Locations()) {
                const int courts = slot->GetLocationCapacity(location);
                // The first location has a row for every slot, 0 courts included; the others only where
                // they offer courts.
                if (i++ == 0 || courts != 0) {
                    // SQLite refuses new values on a statement that has run and was not reset, so
                    // the reset comes before the binds.
                    insert.Reset();
                    insert.BindFloat("@c1", slot->Time().Value);
                    insert.BindFloat("@c2", day->Date().Value);
                    // The zero-based place of the slot in its day; LoadTournamentTimes finds the
                    // slot again by this number and not by its time.
                    insert.BindInt("@c3", slotIndex);
                    insert.BindInt("@c4", location->ID());
                    insert.BindInt("@c5", courts);
                    insert.Execute();
                }
            }
        }
        if (OnProgressUpdate)
            OnProgressUpdate(d + 1, dayCount);
    }
    transaction.Commit();
}

// Fills slots that already exist and creates none: the days with their slots and the locations
// must be in the model before. A row whose day, index or location is not found there is passed
// over without an error.
void Tdm::LoadTournamentTimes() {
    TTournament& t = FTournament;
    TTournamentDays& days = t.TournamentDays();
    const TTableInfo& table = TournamentTimeTable();
    TSqliteStatement& q = Cached(QStringLiteral("select * from tournamenttime order by tournamentday,indexnr,location"));
    enum { kId, kDay, kIndex, kLocation, kTime, kCourts, kColumnCount };
    static const char* const names[kColumnCount] = {"id", "tournamentday", "indexnr", "location", "tournamenttime", "courts"};
    int columns[kColumnCount] = {-1, -1, -1, -1, -1, -1};
    // The select returns the columns in the order of the file's own table, so their places are
    // looked up by name, ignoring case.
    for (int i = 0; i < q.ColumnCount(); ++i)
        for (int k = 0; k < kColumnCount; ++k)
            if (q.ColumnName(i).compare(QLatin1String(names[k]), Qt::CaseInsensitive) == 0)
                columns[k] = i;
    for (int k = 0; k < kColumnCount; ++k)
        if (columns[k] < 0)
            throw EDatabaseError(QStringLiteral("Table %1 has no column %2").arg(table.Name(), QLatin1String(names[k])).toStdString());
    auto read = [&](int k) {
        const TColumnInfo* info = table.FindColumn(QLatin1String(names[k]));
        return ReadColumnValue(q, columns[k], info ? info->Type : TColumnType::ctInteger, table.Name());
    };
    // Rows come sorted by day, so the day found for one row serves the next ones until the date
    // part changes.
    TTournamentDay* current = nullptr;
    while (q.Step()) {
        // The index stays in 64 bits until its range is checked; narrowed first, 4294967296 would
        // turn into slot 0.
        const int64_t index = ValueToInt(read(kIndex));
        if (index < 0 || index >= days.NrOfTimesPerDay())
            continue;
        const TDateTime date(ValueToFloat(read(kDay)));
        if (!current || current->Date().DatePart() != date.DatePart())
            current = days.ItemByDate(date);
        if (!current || index >= current->TournamentTimes().Count())
            continue;
        const int64_t locationId = ValueToInt(read(kLocation));
        TLocation* location =
            locationId > 0 && locationId <= INT32_MAX ? t.Locations().ItemByID(static_cast<int>(locationId)) : nullptr;
        if (!location)
            continue;
        TTournamentTime* slot = current->TournamentTimes().GetItem(static_cast<int>(index));
        // Time and id belong to the slot but stand in the row of each location, so with several
        // locations the last row taken decides them.
        slot->SetTime(TDateTime(ValueToFloat(read(kTime))));
        slot->SetID(ReadRowId(q, columns[kId], table.Name()));
        slot->SetLocationCapacity(location, static_cast<int>(ValueToInt(read(kCourts))));
    }
}

void Tdm::SaveOrvaneDrawSettings(int drawId, int sheet, const TDrawPrintSettings& settings) {
    MakeWritable();
    // The order zoom, fittopage, center, orientation is shared by values, names, keep and the
    // select below: index k means the same column in all of them.
    const int64_t values[4] = {settings.Zoom, settings.FitToPage ? 1 : 0, settings.Center ? 1 : 0, settings.Orientation};
    static const char* const names[4] = {"@zoom", "@fittopage", "@center", "@orientation"};
    auto bindKeys = [&](TSqliteStatement& q) {
        q.BindInt("@drawid", drawId);
        q.BindInt("@sheet", sheet);
    };
    TSqliteTransaction transaction(FDb);
    // The row's stored values first: an unchanged column keeps what it holds (a null one stays null),
    // and a row with every value as it was is not written.
    TSqliteStatement& find = Cached(QStringLiteral(
        "SELECT [zoom], [fittopage], [center], [orientation] FROM [printsettings] "
        "WHERE ([drawid] = @drawid) AND ([sheet] = @sheet) ORDER BY rowid LIMIT 1"));
    bindKeys(find);
    if (find.Step()) {
        bool keep[4];
        bool changed = false;
        for (int k = 0; k < 4; ++k) {
            // A null counts as 0: with a null zoom, a setting of 0 keeps the null and 80 replaces
            // it. A value not stored as an integer does not match, so it is rewritten as a number
            // even if it looks the same.
            keep[k] = find.IsNull(k) ? values[k] == 0 : find.ColumnType(k) == TSqliteType::stInteger && find.ColumnInt(k) == values[k];
            changed = changed || !keep[k];
        }
        find.Reset();
        // No Commit is needed on this way out: the transaction has only read.
        if (!changed)
            return;
        TSqliteStatement& update = Cached(QStringLiteral(
            "UPDATE [printsettings] SET [zoom] = CASE WHEN @keep1 THEN [zoom] ELSE @zoom END, "
            "[fittopage] = CASE WHEN @keep2 THEN [fittopage] ELSE @fittopage END, "
            "[center] = CASE WHEN @keep3 THEN [center] ELSE @center END, "
            "[orientation] = CASE WHEN @keep4 THEN [orientation] ELSE @orientation END "
            "WHERE ([drawid] = @drawid) AND ([sheet] = @sheet)"));
        static const char* const keeps[4] = {"@keep1", "@keep2", "@keep3", "@keep4"};
        for (int k = 0; k < 4; ++k) {
            update.BindInt(keeps[k], keep[k] ? 1 : 0);
            update.BindInt(names[k], values[k]);
        }
        bindKeys(update);
        update.Execute();
    } else {
        find.Reset();
        TSqliteStatement& insert = Cached(QStringLiteral(
            "INSERT INTO [printsettings] ([drawid], [sheet], [zoom], [fittopage], [center], [orientation]) "
            "VALUES (@drawid, @sheet, @zoom, @fittopage, @center, @orientation)"));
        bindKeys(insert);
        for (int k = 0; k < 4; ++k)
            BindNumberOrNull(insert, names[k], values[k]);
        insert.Execute();
    }
    transaction.Commit();
}

// Gives false and leaves settings untouched when the draw has no row for that sheet, so the
// caller's values stand. Among several rows the lowest rowid is taken, the same row
// SaveOrvaneDrawSettings compares with.
bool Tdm::LoadOrvaneDrawSettings(int drawId, int sheet, TDrawPrintSettings& settings) {
    TSqliteStatement& q = Cached(QStringLiteral(
        "SELECT [zoom], [fittopage], [center], [orientation] FROM [printsettings] "
        "WHERE ([drawid] = @drawid) AND ([sheet] = @sheet) ORDER BY rowid"));
    q.BindInt("@drawid", drawId);
    q.BindInt("@sheet", sheet);
    if (!q.Step())
        return false;
    const TTableInfo& table = PrintSettingsTable();
    settings.Zoom = static_cast<int>(ValueToInt(ReadColumnValue(q, 0, TColumnType::ctInteger, table.Name())));
    settings.FitToPage = ValueToInt(ReadColumnValue(q, 1, TColumnType::ctFlag, table.Name())) != 0;
    settings.Center = ValueToInt(ReadColumnValue(q, 2, TColumnType::ctFlag, table.Name())) != 0;
    settings.Orientation = static_cast<int>(ValueToInt(ReadColumnValue(q, 3, TColumnType::ctInteger, table.Name())));
    q.Reset();
    return true;
}

}  // namespace orvane
