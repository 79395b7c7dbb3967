/*
 * Moves the rows of older tournament files into the layout later code reads, working on the open
 * database with plain SQL and not through the tournament model. The payment, court and planning
 * steps are independent of each other and rewrite rows in place or add them row by row. The stage
 * step has three phases: events without stages are read into a TStageConverter, converted in
 * memory, then written back as stage and stageentry rows with the draws pointed at them. None of
 * these functions begins a transaction, so whether a failure partway undoes the rows already
 * written is up to the caller.
 */
#include "database/dated_upgrades.h"

#include "database/stage_conversion.h"
#include "platform/sqlite_database.h"

#include <QDateTime>

namespace orvane {

namespace {

TSqliteStatement Query(TSqliteDatabase& db, const char* sql) { return db.Prepare(QString::fromLatin1(sql)); }

int IntOf(const TSqliteStatement& q, int column) { return static_cast<int>(q.ColumnInt(column)); }

}  // namespace

// Reads the clock once, so the payments added by one run all carry the same date and time.
void UpdatePayments200902(TSqliteDatabase& db) {
    UpdatePayments200902(db, TDateTime::FromQDateTime(QDateTime::currentDateTime()));
}

// Adds one payment per team with a positive payed amount, the team's id going into the player
// column. Run it once per file: nothing marks a team as done, so a second run would add the
// payments again.
void UpdatePayments200902(TSqliteDatabase& db, TDateTime now) {
    // Amounts are the scaled four-decimal currency values; the team rows stay as they are.
    auto teams = Query(db, "SELECT [id], [payed] FROM [team] WHERE [payed] > 0 ORDER BY [id]");
    auto insert = Query(db, "INSERT INTO [payment] ([player], [amount], [paymentdate], [paymenttype]) "
                            "VALUES (@player, @amount, @date, 1)");
    while (teams.Step()) {
        insert.Reset();
        insert.BindInt("@player", teams.ColumnInt(0));
        // Copied as the raw scaled integer, without conversion: 12.50 is stored as 125000 in both
        // tables.
        insert.BindInt("@amount", teams.ColumnInt(1));
        insert.BindFloat("@date", now.Value);
        insert.Execute();
    }
}

// Gives courts and time slots without a location the one with the lowest id, adding a location
// first when the table has none.
void UpdateLocationCourts200911(TSqliteDatabase& db) {
    int64_t location = 0;
    {
        auto first = Query(db, "SELECT [id] FROM [location] ORDER BY [id] LIMIT 1");
        if (first.Step())
            location = first.ColumnInt(0);
    }
    // Still 0 means that the query found no row; the id of the new row then takes its place for
    // both updates below.
    if (location == 0) {
        auto add = Query(db, "INSERT INTO [location] ([name]) VALUES (@name)");
        add.BindText("@name", QStringLiteral("Main Location"));
        add.Execute();
        location = db.LastInsertRowId();
    }
    auto courts = Query(db, "UPDATE [court] SET [location] = @location WHERE [location] IS NULL OR [location] = 0");
    courts.BindInt("@location", location);
    courts.Execute();
    // A time slot's location of 0 is kept: only an empty one is filled.
    auto timeSlots = Query(db, "UPDATE [tournamenttime] SET [location] = @location WHERE [location] IS NULL");
    timeSlots.BindInt("@location", location);
    timeSlots.Execute();
}

// Shifts two ranges of planning codes and returns other values unchanged, 92999 between them
// included. 90001 becomes 3 and 92998 becomes 3000; 93000 becomes 100002 and 98999 becomes 106001.
// The results lie outside both ranges, so a value mapped once is not moved again.
int RemapPlanning201011(int value) {
    if (value >= 90001 && value <= 92998)
        return value - 89998;
    if (value >= 93000 && value <= 98999)
        return value + 7002;
    return value;
}

// The WHERE of each teammatch statement admits only the two ranges, which is why the ELSE branch
// can add 7002 without a test of its own. A change to the ranges has to be made in the CASE, in
// the WHERE and in RemapPlanning201011 alike. Draws with a nonzero playoff or consolationplayoff
// get that flag cleared and its size set to 4.
void UpdatePlayoff201011(TSqliteDatabase& db) {
    // One statement a column, with the same ranges as RemapPlanning201011; nulls stay null.
    for (const char* sql : {
             "UPDATE [teammatch] SET [planning] = CASE WHEN [planning] BETWEEN 90001 AND 92998 THEN [planning] - 89998 "
             "ELSE [planning] + 7002 END WHERE [planning] BETWEEN 90001 AND 92998 OR [planning] BETWEEN 93000 AND 98999",
             "UPDATE [teammatch] SET [van1] = CASE WHEN [van1] BETWEEN 90001 AND 92998 THEN [van1] - 89998 "
             "ELSE [van1] + 7002 END WHERE [van1] BETWEEN 90001 AND 92998 OR [van1] BETWEEN 93000 AND 98999",
             "UPDATE [teammatch] SET [van2] = CASE WHEN [van2] BETWEEN 90001 AND 92998 THEN [van2] - 89998 "
             "ELSE [van2] + 7002 END WHERE [van2] BETWEEN 90001 AND 92998 OR [van2] BETWEEN 93000 AND 98999",
             "UPDATE [teammatch] SET [wn] = CASE WHEN [wn] BETWEEN 90001 AND 92998 THEN [wn] - 89998 "
             "ELSE [wn] + 7002 END WHERE [wn] BETWEEN 90001 AND 92998 OR [wn] BETWEEN 93000 AND 98999",
             "UPDATE [teammatch] SET [vn] = CASE WHEN [vn] BETWEEN 90001 AND 92998 THEN [vn] - 89998 "
             "ELSE [vn] + 7002 END WHERE [vn] BETWEEN 90001 AND 92998 OR [vn] BETWEEN 93000 AND 98999",
             "UPDATE [draw] SET [playoff] = 0, [playoffsize] = 4 WHERE [playoff] <> 0",
             "UPDATE [draw] SET [consolationplayoff] = 0, [consolationplayoffsize] = 4 WHERE [consolationplayoff] <> 0",
         })
        db.Execute(sql);
}

// Appends to the converter one event for each event row that has no stage yet; events with a stage
// are left out.
void ReadStagelessEvents(TSqliteDatabase& db, TStageConverter& converter) {
    auto events = Query(db, "SELECT [id] FROM [event] WHERE NOT EXISTS "
                            "(SELECT 1 FROM [stage] WHERE [stage].[event] = [event].[id]) ORDER BY rowid");
    auto entries = Query(db, "SELECT [id], [seed1], [seed2] FROM [entry] WHERE [event] = @event ORDER BY rowid");
    // Sorting by drawgroup first is essential: the loop below compares a draw only with the stage
    // before it, so unsorted groups would be split over several stages.
    auto draws = Query(db, "SELECT [id], [drawgroup], [qualification], [position], [drawtype], [drawsize], [name] "
                           "FROM [draw] WHERE [event] = @event ORDER BY [drawgroup], [position], [name]");
    auto players = Query(db, "SELECT DISTINCT [entry] FROM [teammatch] WHERE [draw] = @draw");
    while (events.Step()) {
        auto event = std::make_unique<TTempEvent>();
        event->EventID = IntOf(events, 0);
        entries.Reset();
        entries.BindInt("@event", event->EventID);
        while (entries.Step()) {
            auto e = std::make_unique<TTempEntry>();
            e->EntryID = IntOf(entries, 0);
            e->Seed1 = IntOf(entries, 1);
            e->Seed2 = IntOf(entries, 2);
            event->EntryList.push_back(std::move(e));
        }
        draws.Reset();
        draws.BindInt("@event", event->EventID);
        TTempStage* stage = nullptr;
        while (draws.Step()) {
            auto d = std::make_unique<TTempDraw>();
            d->DrawID = IntOf(draws, 0);
            d->DrawGroup = IntOf(draws, 1);
            d->Qualification = draws.ColumnInt(2) != 0;
            d->Position = IntOf(draws, 3);
            d->SchemaType = IntOf(draws, 4);
            d->SchemaSize = IntOf(draws, 5);
            // A new stage starts whenever the group changes: draws of groups 1, 1, 2 give two
            // stages, the first with two draws. The raw pointer stays valid after the move because
            // the list takes over the same object.
            if (!stage || stage->DrawGroup != d->DrawGroup) {
                auto s = std::make_unique<TTempStage>();
                s->EventID = event->EventID;
                s->DrawGroup = d->DrawGroup;
                stage = s.get();
                event->StageList.push_back(std::move(s));
            }
            players.Reset();
            players.BindInt("@draw", d->DrawID);
            while (players.Step()) {
                TTempEntry* e = event->FindID(IntOf(players, 0));
                // Skips ids that are not among this event's entries, and entries already in the
                // stage through another draw of the same group. NumStages therefore counts stages,
                // not draws. The stage only borrows the pointer; the event's EntryList owns the
                // entry.
                if (!e || std::find(stage->EntryList.begin(), stage->EntryList.end(), e) != stage->EntryList.end())
                    continue;
                stage->EntryList.push_back(e);
                ++e->NumStages;
            }
            stage->DrawList.push_back(std::move(d));
        }
        converter.EventList.push_back(std::move(event));
    }
}

// Reading is finished before the first insert, as a new stage row would change which events count
// as having none. Convert has to run in between: the reader does not set the Name, StageType and
// DisplayOrder written below.
void UpdateStagesDB2020(TSqliteDatabase& db) {
    TStageConverter converter;
    ReadStagelessEvents(db, converter);
    converter.Convert();
    auto addStage = Query(db, "INSERT INTO [stage] ([event], [name], [stagetype], [displayorder]) "
                              "VALUES (@event, @name, @type, @order)");
    auto setDraw = Query(db, "UPDATE [draw] SET [stage] = @stage WHERE [id] = @draw");
    auto addEntry = Query(db, "INSERT INTO [stageentry] ([entry], [stage], [seed1], [seed2], [status]) "
                              "VALUES (@entry, @stage, @seed1, @seed2, 0)");
    // Writes one stageentry row with status 0. An entry in two stages gets two rows, both with the
    // seeds held in its one TTempEntry.
    auto writeEntry = [&](const TTempEntry& e, int64_t stage) {
        addEntry.Reset();
        addEntry.BindInt("@entry", e.EntryID);
        addEntry.BindInt("@stage", stage);
        addEntry.BindInt("@seed1", e.Seed1);
        addEntry.BindInt("@seed2", e.Seed2);
        addEntry.Execute();
    };
    for (const auto& event : converter.EventList) {
        int64_t lastStage = 0;
        for (const auto& s : event->StageList) {
            addStage.Reset();
            addStage.BindInt("@event", event->EventID);
            addStage.BindText("@name", s->Name);
            addStage.BindInt("@type", s->StageType);
            addStage.BindInt("@order", s->DisplayOrder);
            addStage.Execute();
            // Taken before any stageentry insert, which would replace the connection's last row
            // id. It is declared outside the stage loop because the entries without a stage need
            // it afterwards.
            lastStage = db.LastInsertRowId();
            // A draw row that is gone is skipped: the update then changes nothing.
            for (const auto& d : s->DrawList) {
                setDraw.Reset();
                setDraw.BindInt("@stage", lastStage);
                setDraw.BindInt("@draw", d->DrawID);
                setDraw.Execute();
            }
            for (const TTempEntry* e : s->EntryList)
                writeEntry(*e, lastStage);
        }
        // Entries that play in no draw go to the last stage, which is always "Exclude".
        for (const auto& e : event->EntryList)
            if (e->NumStages == 0)
                writeEntry(*e, lastStage);
    }
}

}  // namespace orvane
