// Tdm: the data module. It owns the connection to the open tournament file, loads the file into the
// tournament model, writes every save and delete of the model back (the handlers wired by ConnectDB),
// flushes the model's save batches on their commit and writes the structure of new draws.
//
// The file is opened with journal_mode=WAL and synchronous=FULL: a change is durable once its commit
// returns, and a crash or power cut at any moment leaves the last committed state; a save batch is one
// transaction. Every commit is written from the log into the file before it returns, so that the file
// alone, copied without its log after a crash, holds every acknowledged change; a kill before that point
// leaves the file as the commit before left it. While it is open the file is held with SQLite's
// exclusive lock, so a second program (another copy of this one included) is refused rather than
// writing beside it. Foreign keys stay off: the model deletes related records one by one in its own order,
// and a reference to a gone row loads as no reference.
#pragma once

#include "database/column_map.h"
#include "database/query_builder.h"
#include "database/settings_store.h"
#include "database/tournament_tables.h"
#include "model/core/tournament.h"
#include "model/draws/draw_file_service.h"
#include "platform/durable_file.h"
#include "platform/sqlite_database.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace orvane {

// A stored value of a column read as its column type asks; null for SQL null. A number column that
// holds text or a blob raises EDatabaseError naming the column and the table.
// A date (ctDateTime) outside the years 1 to 9999 is refused the same way.
TColumnValue ReadColumnValue(const TSqliteStatement& q, int column, TColumnType type, const QString& table);
// A row's id, refused (EDatabaseError) unless it is a number from 1 to 2^31-1.
int ReadRowId(const TSqliteStatement& q, int column, const QString& table);

// The first and beyond the last day of the calendar the file's dates may fall on (1 January of the year
// 1 and 1 January 10000).
inline constexpr double kFirstStoredDay = -693593.0;
inline constexpr double kLastStoredDay = 2958466.0;

// Binds a number as the field writers store it in a new row: none (0) leaves the column null.
void BindNumberOrNull(TSqliteStatement& q, const char* name, int64_t value);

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

class Tdm : public TDrawFileService {
public:
    explicit Tdm(TTournament& tournament);
    ~Tdm() override;
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    // Makes a new, empty tournament file with every table; an existing file of that name is replaced
    // only when the new one is complete (written beside it and renamed over it).
    static void CreateFile(const QString& fileName);

    // Opens a tournament file. A file that is not an SQLite database, is damaged, or lacks a table or
    // column of the program raises EDatabaseError, leaves the file as it was and the module closed.
    // Nothing is written into the file yet: the tables and columns it lacks, the log's mode and the
    // checkpoint after every commit come with the end of OpenTournament, once every value has been
    // read, or with the first write (or Settings, Database) when the file is not loaded.
    void Open(const QString& fileName);
    // Closes the file, its log written into it first, so that the file alone holds everything. When that
    // write fails the connection is closed all the same, the log stays beside the file with every
    // committed change, and the failure is raised.
    void Close();
    bool IsOpen() const { return FDb.IsOpen(); }
    // Writes the log of committed changes into the file itself (and empties the log): after it a copy
    // of the file alone is whole. For backup, save-as and compacting of the open file.
    void Checkpoint();

    // The file's "Version" as it was before any upgrade: read by Open, set anew by the file service
    // when it has upgraded the file. Draws of files older than 201102 are numbered again at load.
    int TournamentFileVersion() const { return FFileVersion; }
    void SetTournamentFileVersion(int version) { FFileVersion = version; }

    // Assigns the tournament's save and delete events of every stored kind to the handlers.
    void ConnectDB();
    // Assigns the begin and commit events of the tournament's save batch.
    void ConnectTransactions();

    // Fills the (cleared) tournament from the open file. On an error the connection is closed, the
    // model cleared, and the error raised to the caller. What the load found and let pass (references
    // to records the file lacks, texts longer than their fields) is in LoadNotes, one text a finding.
    const QStringList& LoadNotes() const { return FLoadNotes; }
    void OpenTournament();
    // (Re)reads one draw's nodes, links them by planning code, repairs a missing third-place node,
    // numbers the draw when it has never been numbered (a round-number batch) and recalculates its
    // standings.
    void LoadDraw(TDraw* draw) override;

    // --- Batched writes
    void BeginTransaction() {}
    void CommitTransaction();

    // --- Draw structure (draw_writers.cpp)
    void CreateDraw(TDraw* draw) override;
    void ResizeDraw(TDraw* draw) override;
    void AddConsolation(TDraw* draw) override;
    // Adds the consolation play-off's nodes, or points the loser targets of those already there anew.
    void AddConsolationPlayoff(TDraw* draw) override;
    // The draw's automatic links (source ranking above 0) that it lacks; hand-made ones are kept and
    // not counted.
    void AddLinks(TDraw* draw) override;

    // --- What the draw dialogs ask of the file (TDrawFileService)
    void RunInTransaction(const std::function<void()>& work) override;
    void SetProgressHandler(TProgressUpdate handler) override { OnProgressUpdate = std::move(handler); }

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
    TProgressUpdate OnLoadProgress;

    // Told once, at the first save that finds the file's path no longer naming the open file (the file
    // or its folder deleted or moved while it is open): the saves go on into the open file, which is
    // gone once it is closed. None by default.
    std::function<void()> OnFileGone;

    // Told once a change was made but the file itself could not be brought up to date from its log
    // (a full disk): the text for the user (MadeInTheLogMessage). Once for as long as the file stays
    // behind; each next commit's checkpoint tries again, and a failure after the file caught up is told
    // again. Told after the write that met it has finished with the model. None by default.
    std::function<void(const QString& message)> OnFileBehindLog;

    // Done and total steps of the long writers (ResizeDraw, AddConsolationPlayoff, the time slots), on
    // one scale.
    TProgressUpdate OnProgressUpdate;

    // The columns the match batch writes for each kind of batch.
    static const QStringList& MatchListColumnNames(TMatchListType type);

    // The settings and the connection, for reading and writing: the file is made ready for writing
    // first (as by the first write).
    TSettingsStore& Settings() override;
    TSqliteDatabase& Database();
    const TOrvaneDBSchema& Schema() const { return FSchema; }

    // --- The generic handlers every stored kind goes through
    template <class T> void SaveRecord(const TTable<T>& table, T& record, unsigned groups = cgPlain);
    template <class T> void DeleteRecord(const TTable<T>& table, T& record);

private:
    // Close for the paths that already fail: what the checkpoint met is not raised over their error.
    void CloseAfterFailure() noexcept;
    // Counts a loaded value the load lets pass: a reference whose record is not there, an overlong text.
    template <class T> void NoteLoadedValue(const TColumn<T>& c, const T& record, const TColumnValue& value, const QString& table);
    template <class T> void LoadTable(const TTable<T>& table, TCollection<T>& collection,
                                      const std::function<void(T&)>& after = {}, const QString& order = {});
    // Reads a table of records each player holds one of (its KZR, its UTR) into the loaded players.
    template <class T> void LoadPlayerRatings(const TTable<T>& table, T* (TPlayer::*held)());
    // Writes the picked columns of a record as the field writers do: the stored row is read and only
    // the columns whose value differs are assigned (a null compares as its type's empty value, so an
    // empty text or a 0 leaves a null column null). Without a row (unless updateOnly) it inserts one
    // and gives a new record its id. False when updateOnly found no row.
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
        const TProgressUpdate& FReport;
        std::int64_t FRows;
        std::int64_t FRow = 0;
        int FLast = -1;
    };
    // The rows of a stored table, counted only when the load reports progress (else 0).
    std::int64_t LoadStepRows(const QString& tableName);
    void FinishDrawLoad(TDraw* draw, const std::vector<TDrawNodeLinks>& nodes);
    // LoadDraw for all the loaded draws, from one scan of the node table.
    void LoadDraws(const std::vector<TDraw*>& draws);
    // Sets the references the rows left for later (FDeferred, FLate) and empties the list.
    void ResolveReferences(std::vector<std::function<void()>>& pending);
    bool DrawNeedsNumbering(const TDraw* draw) const;
    void NumberDraw(TDraw* draw);
    void WriteTournamentTimes();
    void LoadLocationCountry();
    // Gives the loaded days' slots their times, ids and court counts.
    void LoadTournamentTimes();
    // Reads the structure and admits the file (file_admission.h): false when it lacks only what
    // AddMissingRecordTables then adds.
    bool CheckStructure();
    void AddMissingRecordTables();
    // The records a batch gave new ids, made new again when the batch fails.
    using TBatchUndo = std::vector<TRecord*>;
    // Runs a write of the model's own (one record's save, or a save batch) that is its own transaction
    // on disk. The columns its writes change are journaled with the values the file held; when it
    // fails, the records get those values back, newest first, so that the model keeps what the file
    // kept (a dialog whose OK the disk refused leaves the lists as they were) and the failure is
    // raised. No model code runs between a write and its put-back, so every journaled record is alive.
    void WriteKeepingModel(const std::function<void()>& write);
    void SaveMatchList(TBatchList<TMatch>& list, TMatchListType type);
    template <class T> void SaveList(const TTable<T>& table, TBatchList<T>& list, TBatchUndo& undo);
    void DeleteIDList(const TTableInfo& table, TIdList& ids);
    void InsertSkeleton(TDraw* draw, const class TDBMatches& matches);

    // Whether the path of the open file still names the file opened (OnFileGone once when not).
    void CheckFileStillThere();
    // Makes the open file ready for writing (see Open); nothing once it is, or while the load runs.
    void MakeWritable();
    bool FWritable = false;
    bool FAddTables = false;
    bool FLoading = false;
    // Set while the loader copies rows into their records and resolves their references (see
    // SaveRecord).
    bool FReadingRows = false;
    // The connection's report of a checkpoint that failed after a commit.
    static void CheckpointFailed(void* self, const ESqliteError& cause);
    // Tells OnFileBehindLog what is waiting, unless a write of the model is still running.
    void TellFileBehindLog();
    // The writes of the model running now (WriteKeepingModel, CommitTransaction): what the checkpoint
    // met is told when the outermost one ends.
    int FModelWrites = 0;
    QString FBehindMessage;

    TTournament& FTournament;
    TSqliteDatabase FDb;
    TFileIdentity FOpened;
    bool FGoneTold = false;
    // The ids of the stored draws saved while the open save batch runs, written by its commit.
    std::set<int> FBatchDraws;
    // The same for the stored fields.
    std::set<int> FBatchCourts;
    TOrvaneDBSchema FSchema;
    int FFileVersion = 0;
    std::unique_ptr<TSettingsStore> FSettings;
    std::unordered_map<QString, TSqliteStatement> FStatements;
    // Loading: references to records that are read after the record itself.
    std::vector<std::function<void()>> FDeferred;
    // ... and references read once every table is there.
    std::vector<std::function<void()>> FLate;
    QStringList FLoadNotes;
    // The put-backs of WriteKeepingModel, journaled only while one runs.
    std::vector<std::function<void()>> FPutBack;
    bool FJournal = false;
    std::map<QString, int> FOverlong;
    std::map<QString, int> FDangling;
};

}  // namespace orvane
