// Tdm: the data module. It owns the connection to the open tournament file, loads the file into the
// tournament model, writes every save and delete of the model back (the handlers wired by ConnectDB),
// flushes the model's save batches on their commit and writes the structure of new draws.
//
// The file is opened with journal_mode=WAL and synchronous=FULL: a change is durable once its commit
// returns, and a crash or power cut at any moment leaves the last committed state. Foreign keys stay
// off: the model deletes related records one by one in its own order, and a reference to a gone row
// loads as no reference.
#pragma once

#include "database/column_map.h"
#include "database/query_builder.h"
#include "database/settings_store.h"
#include "database/tournament_tables.h"
#include "model/core/tournament.h"
#include "platform/sqlite_database.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace orvane {

// A stored value of a column read as its column type asks; null for SQL null. A number column that
// holds text or a blob raises EDatabaseError naming the column and the table.
TColumnValue ReadColumnValue(const TSqliteStatement& q, int column, TColumnType type, const QString& table);

// The page settings of a printed draw view, stored a draw and sheet.
struct TDrawPrintSettings {
    int Zoom = 100;
    bool FitToPage = false;
    bool Center = false;
    int Orientation = 0;
};

// The progress of row `row` (from 1) of `rows` in one step of a load: row x 100 / rows to the nearest
// whole number, halves to even; 0 for a step without rows.
int LoadProgressPercent(std::int64_t row, std::int64_t rows);

// The first file version whose draws were stored with their round and match numbers.
inline constexpr int kFirstNumberedFileVersion = 201102;

class Tdm {
public:
    explicit Tdm(TTournament& tournament);
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    // Makes a new, empty tournament file with every table; an existing file of that name is replaced
    // only when the new one is complete (written beside it and renamed over it).
    static void CreateFile(const QString& fileName);

    // Opens a tournament file. A file that is not an SQLite database, is damaged, or lacks a table or
    // column of the program raises EDatabaseError, leaves the file as it was and the module closed.
    void Open(const QString& fileName);
    void Close();
    bool IsOpen() const { return FDb.IsOpen(); }

    // The file's "Version" as it was before any upgrade: read by Open, set anew by the file service
    // when it has upgraded the file. Draws of files older than 201102 are numbered again at load.
    int TournamentFileVersion() const { return FFileVersion; }
    void SetTournamentFileVersion(int version) { FFileVersion = version; }

    // Assigns the tournament's save and delete events of every stored kind to the handlers.
    void ConnectDB();
    // Assigns the begin and commit events of the tournament's save batch.
    void ConnectTransactions();

    // Fills the (cleared) tournament from the open file. On an error the connection is closed, the
    // model cleared, and the error raised to the caller.
    void OpenTournament();
    // (Re)reads one draw's nodes, links them by planning code, repairs a missing third-place node,
    // numbers the draw when it has never been numbered (a round-number batch) and recalculates its
    // standings.
    void LoadDraw(TDraw* draw);

    // --- Batched writes
    void BeginTransaction() {}
    void CommitTransaction();

    // --- Draw structure (draw_writers.cpp)
    void CreateDraw(TDraw* draw);
    void ResizeDraw(TDraw* draw);
    void AddConsolation(TDraw* draw);
    // Adds the consolation play-off's nodes, or points the loser targets of those already there anew.
    void AddConsolationPlayoff(TDraw* draw);
    void AddLinks(TDraw* draw);

    // --- Time slots and print settings (time_slots.cpp)
    // Rewrites the time-slot table from the tournament's days, their slots and the courts of each
    // location in them; one transaction, so an error keeps the slots stored before and is raised.
    void SaveTournamentTimes();
    // Stores the print settings of the views of a draw's sheet (one row a draw and sheet).
    void SaveOrvaneDrawSettings(int drawId, int sheet, const TDrawPrintSettings& settings);
    // Reads them into settings; false, and settings untouched, when none are stored.
    bool LoadOrvaneDrawSettings(int drawId, int sheet, TDrawPrintSettings& settings);

    // Builds the views of a draw being loaded (their layouts, visible columns, headers, footers, cursors
    // and print settings) once its nodes are read and linked and any missing third-place node is
    // added, while the draw still counts as loading. The view layer assigns it; unassigned, a draw
    // loads without views.
    std::function<void(TDraw* draw)> OnBuildDrawViews;

    // The progress of each table step while OpenTournament reads it (0 to 100, see LoadProgressPercent),
    // each value once a step; a step of no rows, and the time slots, report nothing.
    std::function<void(int percent)> OnLoadProgress;

    // Done and total steps of the long writers (ResizeDraw, AddConsolationPlayoff, the time slots), on
    // one scale.
    std::function<void(int done, int total)> OnProgressUpdate;

    // The columns the match batch writes for each kind of batch.
    static const QStringList& MatchListColumnNames(TMatchListType type);

    TSettingsStore& Settings() { return *FSettings; }
    TSqliteDatabase& Database() { return FDb; }
    const TOrvaneDBSchema& Schema() const { return FSchema; }

    // --- The generic handlers every stored kind goes through
    template <class T> void SaveRecord(const TTable<T>& table, T& record, unsigned groups = cgPlain);
    template <class T> void DeleteRecord(const TTable<T>& table, T& record);

private:
    template <class T> void LoadTable(const TTable<T>& table, TCollection<T>& collection,
                                      const std::function<void(T&)>& after = {}, const QString& order = {});
    // Reads a table of records each player holds one of (its KZR, its UTR) into the loaded players.
    template <class T> void LoadPlayerRatings(const TTable<T>& table, T* (TPlayer::*held)());
    // Writes the picked columns of a record: an update by its id or keys, else (unless updateOnly) an
    // insert that gives a new record its id. False when updateOnly found no row.
    template <class T> bool WriteRecord(const TTable<T>& table, T& record,
                                        const std::function<bool(const TColumn<T>&)>& pick, bool updateOnly);
    TSqliteStatement& Cached(const QString& sql);
    // A loaded node and the planning codes of its links, which are resolved once its draw is read.
    struct TDrawNodeLinks {
        TMatch* Node;
        int Codes[4];
    };
    void BeginDrawLoad(TDraw* draw);
    // Makes (or, on a reload, finds) the node of every row of q whose draw nodesOf gives a list for,
    // and appends it there.
    // rows: the rows q gives, for the load's progress (0: none reported).
    void ReadDrawNodes(TSqliteStatement& q, const std::function<std::vector<TDrawNodeLinks>*(int drawId)>& nodesOf,
                       std::int64_t rows = 0);
    // The progress of one load step over the rows of a table.
    class TLoadStep {
    public:
        TLoadStep(const Tdm& dm, std::int64_t rows) : FReport(dm.OnLoadProgress), FRows(rows) {}
        void NextRow();

    private:
        const std::function<void(int)>& FReport;
        std::int64_t FRows;
        std::int64_t FRow = 0;
        int FLast = -1;
    };
    // The rows of a stored table, counted only when the load reports progress (else 0).
    std::int64_t LoadStepRows(const QString& tableName);
    void FinishDrawLoad(TDraw* draw, const std::vector<TDrawNodeLinks>& nodes);
    // LoadDraw for all the loaded draws, from one scan of the node table.
    void LoadDraws(const std::vector<TDraw*>& draws);
    bool DrawNeedsNumbering(const TDraw* draw) const;
    void NumberDraw(TDraw* draw);
    void WriteTournamentTimes();
    void LoadLocationCountry();
    // Gives the loaded days' slots their times, ids and court counts.
    void LoadTournamentTimes();
    // False when the file lacks tables of the kinds beyond the core or columns added since (which
    // AddMissingRecordTables then adds); raises for any other table or column the file lacks.
    bool CheckStructure();
    void AddMissingRecordTables();
    void SaveMatchList(TBatchList<TMatch>& list, TMatchListType type);
    template <class T> void SaveList(const TTable<T>& table, TBatchList<T>& list);
    void DeleteIDList(const TTableInfo& table, TIdList& ids);
    void InsertSkeleton(TDraw* draw, const class TDBMatches& matches);

    TTournament& FTournament;
    TSqliteDatabase FDb;
    TOrvaneDBSchema FSchema;
    int FFileVersion = 0;
    std::unique_ptr<TSettingsStore> FSettings;
    std::unordered_map<QString, TSqliteStatement> FStatements;
    // The parameter of each column a cached statement binds, in the order of its text.
    std::unordered_map<const TSqliteStatement*, std::vector<int>> FParameterIndexes;
    // Loading: references to records that are read after the record itself.
    std::vector<std::function<void()>> FDeferred;
    // ... and references read once every table is there.
    std::vector<std::function<void()>> FLate;
};

}  // namespace orvane
