// The tournament file at a big tournament's size: 10,000 matches in 200 draws, 2,000 players and
// 2,000 entries (and a tenth of that for the scaling case). Each figure has its raw counterpart in the
// same run doing the same work:
//   BM_Load/N         open and load the file into the model   against BM_RawScan/N: the same rows read
//                     with prepared statements and no model (every table the load reads, every column);
//   BM_SaveMatch      one changed match saved by the model    against BM_RawUpdate: the same UPDATE text
//                     through a raw prepared statement in its own transaction;
//   BM_OpenInProgram/N  the same file opened as the program's File > Open does it: the load, the
//                     draw views, the pages' lists, the match lists and the start page, in the main
//                     window (offscreen); at most 1.5x BM_Load/N of the same run;
//   BM_BatchCommit    all 10,000 matches changed and written in one batch commit, inside the save
//                     batch and the classify batch that the program's mass changes of matches open
//                     (so the match lists are re-sorted once, at the end, as they are there).
// BM_SaveMatch and BM_BatchCommit run once for each way of keeping the file's log (argument "log"),
// so that what it costs to have the file whole by itself after every commit is measured in one run:
//   0  the log as the program keeps it (write-ahead log, written into the file at every commit);
//   1  write-ahead log written into the file only once it has grown to 1,000 pages;
//   2  rollback journal, deleted after every commit;
//   3  rollback journal, truncated after every commit.
// The files are made once, untimed, in a temporary folder, each a whole tournament as the program keeps
// one: every participant a team-table record with its player in the player table and their
// membership, every entry in its event's main stage, every draw in that stage. Each write case (each
// log of BM_SaveMatch and BM_BatchCommit, and BM_RawUpdate) works on a copy of its own, opened as the
// program opens a file; its label names the journal and sync the connection runs with. A file the load has a
// note on (a dangling reference, an overlong text) stops the benchmark.
#include "app/dialogs/user_dialogs.h"
#include "app/main/main_window.h"
#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "database/data_module.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/tournament_file_store.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <map>
#include <memory>

using namespace orvane;

namespace {

constexpr int kNodesPerDraw = 50;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A file of `matches` matches in matches / 50 draws of 50 nodes wired as binary trees, with a
// fifth as many participants and as many entries, spread over 20 events of one stage each; scores
// on every match.
QString MakeFile(int matches) {
    const QString file = Folder().filePath(QStringLiteral("bench%1.bkw").arg(matches));
    Tdm::CreateFile(file);
    TTournament t;
    Tdm dm(t);
    dm.Open(file);
    // The kinds without a writer of their own here are saved through the model's events.
    dm.ConnectDB();
    const int draws = matches / kNodesPerDraw;
    const int players = matches / 5;
    TSqliteTransaction transaction(dm.Database());
    std::vector<TEvent*> events;
    std::vector<TStage*> stages;
    for (int e = 0; e < 20; ++e) {
        TEvent* event = t.Events().Add();
        event->SetName(QStringLiteral("Event %1").arg(e + 1));
        dm.SaveRecord(EventTable(), *event);
        events.push_back(event);
        TStage* stage = t.Stages().Add();
        stage->SetName(QStringLiteral("Main Draw"));
        stage->SetEvent(event);
        stage->SetStageType(1);
        stage->Save();
        stages.push_back(stage);
    }
    std::vector<TEntry*> entries;
    for (int p = 0; p < players; ++p) {
        // The participant an entry names is a team-table record; its player is a member of it.
        TPlayer* team = t.Teams().Add();
        team->SetPlayerType(2);
        team->SetName(QStringLiteral("Player %1").arg(p + 1));
        dm.SaveRecord(TeamTable(), *team);
        TPlayer* player = t.Players().Add();
        player->SetPlayerType(1);
        player->SetName(QStringLiteral("Player %1").arg(p + 1));
        player->SetFirstName(QStringLiteral("First"));
        player->SetDateOfBirth(TDateTime::FromDate(1990 + p % 20, 1 + p % 12, 1 + p % 28));
        dm.SaveRecord(PlayerTable(), *player);
        TTeamPlayer* member = t.TeamPlayers().Add();
        member->SetTeam(team);
        member->SetPlayer(player);
        member->SetPlayerOrder(1);
        member->Save();
        TEntry* entry = t.Entries().Add();
        entry->SetEvent(events[static_cast<size_t>(p % 20)]);
        entry->SetPlayer1(team);
        dm.SaveRecord(EntryTable(), *entry);
        TStageEntry* stageEntry = entry->AddToStage(stages[static_cast<size_t>(p % 20)]);
        stageEntry->Save();
        entries.push_back(entry);
    }
    int line = 0;
    for (int d = 0; d < draws; ++d) {
        TDraw* draw = t.Draws().Add();
        draw->SetEvent(events[static_cast<size_t>(d % 20)]);
        draw->SetStage(stages[static_cast<size_t>(d % 20)]);
        draw->SetName(QStringLiteral("Draw %1").arg(d + 1));
        draw->SetDrawType(1);
        draw->SetDrawSize(32);
        dm.SaveRecord(DrawTable(), *draw);
        std::vector<TMatch*> nodes(kNodesPerDraw + 1, nullptr);
        for (int k = 1; k <= kNodesPerDraw; ++k) {
            TMatch* m = t.Matches().Add();
            m->SetDraw(draw);
            m->SetPlanning(1000 * (32 - __builtin_clz(static_cast<unsigned>(k))) + k);
            // A numbered draw, as the program stores it: a load need not number it again.
            m->SetRoundNr(32 - __builtin_clz(static_cast<unsigned>(k)));
            nodes[static_cast<size_t>(k)] = m;
            if (k > 1) {
                TMatch* target = nodes[static_cast<size_t>(k / 2)];
                m->SetWinnerTo(target);
                if (k % 2 == 0)
                    target->SetSource1(m);
                else
                    target->SetSource2(m);
            }
        }
        for (int k = 1; k <= kNodesPerDraw; ++k) {
            TMatch* m = nodes[static_cast<size_t>(k)];
            if (k > kNodesPerDraw / 2)
                m->SetEntry(entries[static_cast<size_t>(line++ % players)]);
            m->SetScores(1, 1, 6);
            m->SetScores(1, 2, k % 5);
            m->SetWinner(1);
            dm.SaveRecord(MatchTable(), *m, cgPlain | cgStructure);
        }
    }
    transaction.Commit();
    dm.Close();
    // The file opens as the program opens it, without a note.
    TTournament check;
    Tdm reader(check);
    reader.Open(file);
    reader.OpenTournament();
    if (!reader.LoadNotes().isEmpty()) {
        std::fprintf(stderr, "bench file %s: %s\n", qPrintable(file), qPrintable(reader.LoadNotes().join(QLatin1Char(' '))));
        std::abort();
    }
    return file;
}

const QString& File(int matches) {
    static std::map<int, QString> files;
    auto it = files.find(matches);
    if (it == files.end())
        it = files.emplace(matches, MakeFile(matches)).first;
    return it->second;
}

// The timed work of BM_Load and BM_OpenInProgram, each a function of its own for counting (as
// ScanAllTables below):
//   valgrind --tool=callgrind --toggle-collect='*LoadOnce*' --toggle-collect='*OpenOnce*'
//     bench_database --benchmark_filter='BM_(OpenInProgram|Load)/1000$' --benchmark_min_time=0
// (one command line), then callgrind_annotate --inclusive=yes names the two.
__attribute__((noinline)) void LoadOnce(Tdm& dm, const QString& file) {
    dm.Open(file);
    dm.OpenTournament();
}

void BM_Load(benchmark::State& state) {
    const QString& file = File(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto t = std::make_unique<TTournament>();
        Tdm dm(*t);
        LoadOnce(dm, file);
        benchmark::DoNotOptimize(t->Matches().Count());
        state.PauseTiming();
        dm.Close();
        t.reset();
        state.ResumeTiming();
    }
}

// Every row of every table the load reads, each column read by its stored type (a function of its own,
// so that an instruction count can name it: valgrind --tool=callgrind --toggle-collect=...).
__attribute__((noinline)) int64_t ScanAllTables(TSqliteDatabase& db, const QString& file) {
    db.Open(file, false);
    int64_t sum = 0;
    for (const TTableInfo* table : AllTables()) {
        if (table->Name().startsWith(QLatin1String("settings"), Qt::CaseInsensitive))
            continue;  // the settings store reads its tables on demand, not at load
        TSqliteStatement q = db.Prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table->Name()));
        const int columns = q.ColumnCount();
        while (q.Step())
            for (int c = 0; c < columns; ++c) {
                switch (q.ColumnType(c)) {
                case TSqliteType::stInteger: sum += q.ColumnInt(c); break;
                case TSqliteType::stFloat: sum += static_cast<int64_t>(q.ColumnFloat(c)); break;
                case TSqliteType::stText: sum += q.ColumnText(c).size(); break;
                case TSqliteType::stBlob: sum += q.ColumnBlob(c).size(); break;
                case TSqliteType::stNull: break;
                }
            }
    }
    return sum;
}

void BM_RawScan(benchmark::State& state) {
    const QString& file = File(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TSqliteDatabase db;
        benchmark::DoNotOptimize(ScanAllTables(db, file));
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
}

// The program's messages, recorded: an open that shows one (a warning, an error) stops the benchmark.
class TRecordedDialogs : public TUserDialogs {
public:
    void ShowMessage(const QString& text, TMessageKind, QWidget*) override { Shown << text; }
    bool Confirm(const QString& text, QWidget*) override {
        Shown << text;
        return false;
    }
    bool ConfirmWarning(const QString& text, QWidget* parent) override { return Confirm(text, parent); }
    bool ConfirmOkCancel(const QString& text, QWidget* parent) override { return Confirm(text, parent); }
    QStringList Shown;
};

// The program's main window with its file layer, settings of its own and the system archive of the
// build, shown once as at start-up.
struct TProgram {
    QTemporaryDir Dir;
    TUserSettingsStore Store{Dir.filePath(QStringLiteral("BKW.ini"))};
    TMemorySecretStore Secrets;
    TConfiguration Config{&Store, &Secrets};
    TRecordedDialogs Dialogs;
    TTournamentFileStore Files;
    std::unique_ptr<TfrmMain> Main;
    TProgram() {
        SetProgramFolder(QStringLiteral(BKW_SYSTEM_ARCHIVE_DIR));
        Main = std::make_unique<TfrmMain>(Config, Dialogs, &Files);
        Main->show();
        Main->FirstShow({});
    }
};

__attribute__((noinline)) void OpenOnce(TfrmMain& main, const QString& file) { main.OpenFile(file); }

void BM_OpenInProgram(benchmark::State& state) {
    const QString& file = File(static_cast<int>(state.range(0)));
    TProgram program;
    for (auto _ : state) {
        OpenOnce(*program.Main, file);
        benchmark::DoNotOptimize(program.Main->Tournament().Matches().Count());
        state.PauseTiming();
        const int matches = program.Main->Tournament().Matches().Count();
        program.Main->CloseTournament();
        state.ResumeTiming();
        if (!program.Dialogs.Shown.isEmpty() || matches != state.range(0)) {
            state.SkipWithError(program.Dialogs.Shown.isEmpty() ? "the file did not open"
                                                                 : qPrintable(program.Dialogs.Shown.join(' ')));
            break;
        }
    }
}

// A loaded copy of the big file that a write case changes, opened as the program opens a file (the
// data module sets its journal and sync). Each case has a copy of its own: the journal mode is kept in
// the file, so a case that switched its file to a rollback journal would hand that journal on to the
// next case that used the same file, and a ratio of the two would compare different settings.
struct TOpenFile {
    TTournament Tournament;
    Tdm Dm{Tournament};
    explicit TOpenFile(const QString& file) {
        Dm.Open(file);
        Dm.OpenTournament();
        Dm.ConnectDB();
        Dm.ConnectTransactions();
    }
    // What the connection runs with now, for the case's label: "journal wal, synchronous 2".
    QString Settings() {
        TSqliteDatabase& db = Dm.Database();
        TSqliteStatement journal = db.Prepare(QStringLiteral("PRAGMA journal_mode"));
        const QString mode = journal.Step() ? journal.ColumnText(0) : QString();
        TSqliteStatement sync = db.Prepare(QStringLiteral("PRAGMA synchronous"));
        const QString level = sync.Step() ? sync.ColumnText(0) : QString();
        return QStringLiteral("journal %1, synchronous %2").arg(mode, level);
    }
};

// The copy of the big file a case writes to, made and loaded once for that case's name.
TOpenFile& Opened(const QString& name) {
    static std::map<QString, std::unique_ptr<TOpenFile>> files;
    std::unique_ptr<TOpenFile>& f = files[name];
    if (!f) {
        const QString copy = Folder().filePath(name + QStringLiteral(".bkw"));
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(copy + QLatin1String(suffix));
        if (!QFile::copy(File(10000), copy)) {
            std::fprintf(stderr, "cannot copy the bench file to %s\n", qPrintable(copy));
            std::abort();
        }
        f = std::make_unique<TOpenFile>(copy);
    }
    return *f;
}

// The file of the benchmark's argument "log", switched to that log once when it is opened.
TOpenFile& OpenedWithLog(benchmark::State& state) {
    const auto log = static_cast<int>(state.range(0));
    const QString name = QStringLiteral("log%1").arg(log);
    static std::map<int, bool> switched;
    TOpenFile& f = Opened(name);
    TSqliteDatabase& db = f.Dm.Database();
    if (!switched[log]) {
        switched[log] = true;
        switch (log) {
        case 1:
            db.Execute("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=1000;");
            break;
        case 2:
            db.Execute("PRAGMA journal_mode=DELETE;");
            break;
        case 3:
            db.Execute("PRAGMA journal_mode=TRUNCATE;");
            break;
        default:
            break;  // as the data module opened it
        }
    }
    static const char* const kLogs[] = {"as the program keeps it", "wal, checkpoint at 1000 pages",
                                        "rollback journal, delete", "rollback journal, truncate"};
    state.SetLabel(QStringLiteral("%1 (%2)").arg(QLatin1String(kLogs[log & 3]), f.Settings()).toStdString());
    return f;
}

void BM_SaveMatch(benchmark::State& state) {
    TOpenFile& f = OpenedWithLog(state);
    TMatch* m = f.Tournament.Matches()[5000];
    int games = 0;
    for (auto _ : state) {
        m->SetScores(2, 1, ++games % 7);
        m->Save();
    }
}

void BM_RawUpdate(benchmark::State& state) {
    // A file of its own, with the journal and sync the program sets (those of BM_SaveMatch/log:0).
    TOpenFile& f = Opened(QStringLiteral("raw"));
    state.SetLabel(f.Settings().toStdString());
    TMatch* m = f.Tournament.Matches()[5000];
    // The text the module runs for a plain match save, its values bound from the same match.
    const TOrvaneDBTable& dbTable = f.Dm.Schema().Table(MatchTable().Name());
    TOrvaneQueryBuilder builder;
    builder.FTable = &dbTable;
    std::vector<const TColumn<TMatch>*> columns;
    for (const TColumn<TMatch>& c : MatchTable().Columns)
        if (c.Get && (c.Group & cgPlain) != 0 && (!c.When || c.When(*m))) {
            builder.Params.push_back(&dbTable.Field(c.Info.Name));
            columns.push_back(&c);
        }
    builder.FWhere << QStringLiteral("id");
    TSqliteDatabase& db = f.Dm.Database();
    TSqliteStatement update = db.Prepare(builder.UpdateCommand());
    std::vector<int> indexes;
    for (const TColumn<TMatch>* c : columns)
        indexes.push_back(update.ParameterIndex(("@" + dbTable.Field(c->Info.Name).FName).toUtf8().constData()));
    const int idIndex = update.ParameterIndex("@id");
    std::vector<TColumnValue> values;
    size_t changed = 0;
    for (const TColumn<TMatch>* c : columns) {
        if (c->Info.Name.compare(QLatin1String("team1set2"), Qt::CaseInsensitive) == 0)
            changed = values.size();
        values.push_back(c->Get(*m));
    }
    int games = 0;
    for (auto _ : state) {
        values[changed] = TColumnValue(int64_t{++games % 7});
        db.Execute("BEGIN");
        update.Reset();
        for (size_t i = 0; i < values.size(); ++i) {
            const TColumnValue& v = values[i];
            if (const auto* n = std::get_if<int64_t>(&v))
                update.BindInt(indexes[i], *n);
            else if (const auto* x = std::get_if<double>(&v))
                update.BindFloat(indexes[i], *x);
            else if (const auto* s = std::get_if<QString>(&v))
                update.BindText(indexes[i], *s);
            else if (const auto* b = std::get_if<QByteArray>(&v))
                update.BindBlob(indexes[i], *b);
            else
                update.BindNull(indexes[i]);
        }
        update.BindInt(idIndex, m->ID());
        update.Execute();
        db.Execute("COMMIT");
    }
}

void BM_BatchCommit(benchmark::State& state) {
    TOpenFile& f = OpenedWithLog(state);
    TTournament& t = f.Tournament;
    int games = 0;
    for (auto _ : state) {
        ++games;
        t.Transaction().BeginTransaction();
        t.ClassifyBatch().BeginTransaction();
        for (TMatch* m : t.Matches()) {
            m->SetScores(3, 1, games % 7);
            m->Save();
        }
        t.Transaction().MatchListType = TMatchListType::mltBatch;
        t.Transaction().Commit();
        t.ClassifyBatch().Commit();
    }
    state.counters["matches"] = static_cast<double>(t.Matches().Count());
}

}  // namespace

BENCHMARK(BM_OpenInProgram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawScan)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveMatch)->ArgName("log")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchCommit)->ArgName("log")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The main window of the whole-open case runs offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // --progress_show_delay=MS: the progress window's show delay. The opens here end well within the
    // program's own natively; under valgrind, whose clock runs some fifty times slower, counting them as
    // they run natively takes a longer one (60000).
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--progress_show_delay=", 22) == 0) {
            SetProgressShowDelay(std::atoi(argv[i] + 22));
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
