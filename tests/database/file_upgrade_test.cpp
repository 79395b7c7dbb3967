#include "base/message_sink.h"
#include "database/dated_upgrades.h"
#include "database/file_upgrade.h"
#include "database/data_module.h"
#include "database/file_admission.h"
#include "database/settings_store.h"
#include "database/schema_model.h"
#include "database/stage_conversion.h"
#include "model/people/player.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvane;

namespace {

QByteArray Le32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
                       static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff)};
    return QByteArray(b, 4);
}
QByteArray Str(const QByteArray& s) { return Le32(static_cast<int32_t>(s.size())) + s; }

QByteArray ColumnBytes(const QByteArray& name, int32_t type, int32_t size, char nullable) {
    QByteArray b = Le32(type) + Le32(size) + Le32(1) + QByteArray(1, 0) + Le32(0) + QByteArray(1, nullable) +
                   QByteArray(1, 0) + QByteArray(1, 2) + Le32(7) + QByteArray(1, 0) + Le32(1) + Le32(1);
    EXPECT_EQ(b.size(), 33);
    return b + Str(name) + Str("") + Le32(-1) + Str("") + Str("");
}

TEST(SchemaStream, EmptySchemaAndTruncatedString) {
    TDBStructure empty;
    empty.LoadFromBytes(Le32(0));
    EXPECT_TRUE(empty.FTables.empty());
    empty.LoadFromBytes({});
    EXPECT_TRUE(empty.FTables.empty());

    TDBStructure cut;
    try {
        cut.LoadFromBytes(Le32(1) + Le32(5) + "ab");
        FAIL() << "a truncated string must fail";
    } catch (const ESchemaError& e) {
        EXPECT_STREQ(e.what(), "Cannot load string");
    }
}

TEST(SchemaStream, TableWithTwoColumnsIndexAndKeyDecodesExactly) {
    const QByteArray bytes = Le32(1) + Str("Tab") + Le32(2) + ColumnBytes("id", 3, 0, 0) +
                             ColumnBytes("name", 202, 50, 1) +
                             // one index: primary, unique, not clustered, nulls 1
                             Le32(1) + QByteArray("\x01\x01\x00", 3) + Le32(1) + Str("PrimaryKey") + Le32(1) +
                             ColumnBytes("id", 3, 0, 0) +
                             // one key
                             Le32(1) + Le32(2) + Le32(1) + Le32(0) + Str("fk") + Str("Other") + Le32(0);
    TDBStructure s;
    s.LoadFromBytes(bytes);
    ASSERT_EQ(s.FTables.size(), 1u);
    const TTableStructure& t = s.FTables[0];
    EXPECT_EQ(t.FName, "Tab");
    ASSERT_EQ(t.FColumns.Items.size(), 2u);
    const TColumnStructure& name = t.FColumns.Items[1];
    EXPECT_EQ(name.FName, "name");
    EXPECT_EQ(name.FType, 202);
    EXPECT_EQ(name.FDefinedSize, 50);
    EXPECT_TRUE(name.FNullable);
    EXPECT_TRUE(name.FAllowZeroLength);  // byte 2 reads as true
    EXPECT_EQ(name.FOrdinalPosition, 7);
    EXPECT_TRUE(name.FColumnValidationRule.isEmpty());  // count -1 consumes no bytes
    ASSERT_EQ(t.FIndexes.size(), 1u);
    EXPECT_TRUE(t.FIndexes[0].FPrimaryKey);
    EXPECT_EQ(t.FIndexes[0].FIndexNulls, 1);
    ASSERT_EQ(t.FKeys.size(), 1u);
    EXPECT_EQ(t.FKeys[0].FType, 2);
    EXPECT_EQ(t.FKeys[0].FRelatedTable, "Other");
    // The writer mirrors the reader (booleans are written as 0 or 1).
    TDBStructure again;
    again.LoadFromBytes(s.SaveToBytes());
    EXPECT_EQ(again, s);
}

class FileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FFile = FDir.filePath("t.bkw");
    }
    // A file of the current structure, at the current version unless another is given.
    void MakeCurrent(int version = 0) {
        Tdm::CreateFile(FFile);
        if (version) {
            TSqliteDatabase db;
            db.Open(FFile, false);
            TSettingsStore(db).SetInt("Version", version);
        }
    }
    // An old file: only the core tables, some without their later columns.
    void MakeOld(int version) {
        TSqliteDatabase db;
        db.Open(FFile, true);
        db.Execute("CREATE TABLE Settings (name TEXT, Value TEXT);"
                   "CREATE TABLE event (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT);"
                   "CREATE TABLE DRAW (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, event INTEGER, drawgroup INTEGER,"
                   " qualification INTEGER, position INTEGER, drawtype INTEGER, drawsize INTEGER, playoff INTEGER);"
                   "CREATE TABLE team (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, payed INTEGER);"
                   "CREATE TABLE entry (id INTEGER PRIMARY KEY AUTOINCREMENT, event INTEGER, seed1 INTEGER, seed2 INTEGER);"
                   "CREATE TABLE teammatch (id INTEGER PRIMARY KEY AUTOINCREMENT, draw INTEGER, planning INTEGER,"
                   " van1 INTEGER, van2 INTEGER, wn INTEGER, vn INTEGER, entry INTEGER);");
        if (version)
            TSettingsStore(db).SetInt("Version", version);
    }
    int64_t Scalar(const char* sql) {
        TSqliteDatabase db;
        db.Open(FFile, false);
        auto q = db.Prepare(QString::fromLatin1(sql));
        return q.Step() ? q.ColumnInt(0) : -1;
    }
    QStringList Leftovers() {
        return QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("tmp|upgrade"));
    }
    QTemporaryDir FDir;
    QString FFile;
};

class RecordingSteps : public TProgramUpgradeSteps {
public:
    void Compact(const QString& f) override { Calls << "Compact"; TProgramUpgradeSteps::Compact(f); }
    void UpdateStructure(TSqliteDatabase& db) override { Calls << "Structure"; TProgramUpgradeSteps::UpdateStructure(db); }
    void UpdatePayments200902(TSqliteDatabase& db) override { Calls << "200902"; TProgramUpgradeSteps::UpdatePayments200902(db); }
    void UpdateLocationCourts200911(TSqliteDatabase& db) override { Calls << "200911"; TProgramUpgradeSteps::UpdateLocationCourts200911(db); }
    void UpdateStagesDB2020(TSqliteDatabase& db) override {
        Calls << "202002";
        TProgramUpgradeSteps::UpdateStagesDB2020(db);
        if (FailStages)
            throw EDatabaseError("stage step failed");
    }
    void UpdatePlayoff201011(TSqliteDatabase& db) override { Calls << "201011"; TProgramUpgradeSteps::UpdatePlayoff201011(db); }
    QStringList Calls;
    bool FailStages = false;
};

TEST_F(FileFixture, UpgradeStepsFollowTheOldVersion) {
    struct Case { int Version; QStringList Steps; };
    const QStringList head = {"Compact", "Structure", "Compact"};
    const Case cases[] = {
        {0, head + QStringList{"200902", "200911", "202002", "201011"}},
        {200911, head + QStringList{"202002", "201011"}},
        {201011, head + QStringList{"202002"}},
        {202004, {}},
    };
    for (const Case& c : cases) {
        QFile::remove(FFile);
        MakeOld(c.Version);
        RecordingSteps steps;
        EXPECT_EQ(UpgradeFile(FFile, steps), c.Version);
        EXPECT_EQ(steps.Calls, c.Steps) << c.Version;
        EXPECT_EQ(Scalar("SELECT Value FROM Settings WHERE name = 'Version'"), c.Version == 202004 ? 202004 : kCurrentFileVersion);
        EXPECT_TRUE(Leftovers().isEmpty());
        if (c.Version < kCurrentFileVersion) {
            // The upgraded file opens in the data module: every table and column is there.
            TTournament t;
            Tdm dm(t);
            EXPECT_NO_THROW(dm.Open(FFile)) << c.Version;
        }
    }
}

// A current file whose "Version" cannot be read is never taken for a very old one: refused unless the
// user chooses to open it as current, and its planning codes are never remapped.
TEST_F(FileFixture, ACurrentFileWithAnUnreadableVersionIsAskedAboutNotUpgraded) {
    // Not a version the program writes: not a number, empty, missing, negative, zero, later than the
    // program's, a month 13.
    const char* const stored[] = {"abc", "", nullptr, "-5", "0", "999999999", "201013", "209912"};
    for (const char* version : stored) {
        // A year and month after the program's is asked about as a later version's file.
        const QString asked = version && QByteArray(version) == "209912" ? LaterVersionMessage(FFile, 209912, kCurrentFileVersion)
                                                                          : UnreadableVersionMessage(FFile);
        for (bool answer : {false, true}) {
            SCOPED_TRACE(testing::Message() << (version ? version : "missing") << (answer ? " yes" : " no"));
            QFile::remove(FFile);
            MakeCurrent();
            {
                TSqliteDatabase db;
                db.Open(FFile, false);
                db.Execute("DELETE FROM Settings WHERE name = 'Version'");
                if (version) {
                    auto q = db.Prepare("INSERT INTO Settings (name, Value) VALUES ('Version', @v)");
                    q.BindText("@v", QString::fromLatin1(version));
                    q.Execute();
                }
                db.Execute("INSERT INTO teammatch (draw, planning) VALUES (1, 95000)");
            }
            RecordingSteps steps;
            TRecordingMessageSink user;
            user.Answer = answer;
            if (answer) {
                EXPECT_EQ(UpgradeFile(FFile, steps, user), kCurrentFileVersion);
                EXPECT_EQ(Scalar("SELECT Value FROM Settings WHERE name = 'Version'"), kCurrentFileVersion);
            } else {
                try {
                    UpgradeFile(FFile, steps, user);
                    ADD_FAILURE() << "not refused";
                } catch (const EDatabaseError& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()), asked);
                }
            }
            ASSERT_EQ(user.Questions.size(), 1);
            EXPECT_TRUE(user.Questions[0].startsWith(asked));
            EXPECT_TRUE(steps.Calls.isEmpty());
            EXPECT_EQ(Scalar("SELECT planning FROM teammatch"), 95000);
            EXPECT_TRUE(Leftovers().isEmpty());
        }
    }
}

// A Version later than the program's is asked about, as a later version, even when the file lacks a
// current table: it is never upgraded from version 0 with its planning codes remapped.
TEST_F(FileFixture, ALaterVersionOnAFileThatLacksATableIsAskedAbout) {
    MakeCurrent(209912);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE payment; INSERT INTO teammatch (draw, planning) VALUES (1, 95000)");
    }
    RecordingSteps steps;
    TRecordingMessageSink user;
    user.Answer = false;
    try {
        UpgradeFile(FFile, steps, user);
        ADD_FAILURE() << "not refused";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), LaterVersionMessage(FFile, 209912, kCurrentFileVersion));
    }
    ASSERT_EQ(user.Questions.size(), 1);
    EXPECT_TRUE(user.Questions[0].startsWith(LaterVersionMessage(FFile, 209912, kCurrentFileVersion)));
    EXPECT_TRUE(steps.Calls.isEmpty());
    EXPECT_EQ(Scalar("SELECT planning FROM teammatch"), 95000);
    EXPECT_EQ(Scalar("SELECT Value FROM Settings WHERE name = 'Version'"), 209912);
}

// An old file (it lacks the current tables) whose stored "Version" no version of the program wrote is
// asked about like a current one: answered No it is refused and not a byte of it changes; answered Yes
// it gets its missing tables but none of the dated steps (the planning-code remap above all). Only a
// file without a Version is upgraded from the oldest version without a word.
TEST_F(FileFixture, AnOldFileWithAVersionTheProgramCannotPlaceIsAskedAbout) {
    struct Case {
        const char* Stored;  // nullptr: no Version row
        bool Asked;
    };
    const Case cases[] = {
        {"-5", true}, {"-201011", true}, {"0", true}, {"100", true}, {"201013", true}, {"999999", true},
        {"abc", true}, {nullptr, false}, {"", false}, {"  ", false},
    };
    const QStringList head = {"Compact", "Structure", "Compact"};
    for (const Case& c : cases) {
        for (bool answer : {false, true}) {
            SCOPED_TRACE(testing::Message() << (c.Stored ? c.Stored : "missing") << (answer ? " yes" : " no"));
            QFile::remove(FFile);
            MakeOld(0);
            {
                TSqliteDatabase db;
                db.Open(FFile, false);
                if (c.Stored) {
                    auto q = db.Prepare("INSERT INTO Settings (name, Value) VALUES ('Version', @v)");
                    q.BindText("@v", QString::fromLatin1(c.Stored));
                    q.Execute();
                }
                db.Execute("INSERT INTO teammatch (draw, planning) VALUES (1, 95000)");
            }
            const QByteArray before = test_support::FileBytes(FFile);
            RecordingSteps steps;
            TRecordingMessageSink user;
            user.Answer = answer;
            if (c.Asked && !answer) {
                try {
                    UpgradeFile(FFile, steps, user);
                    ADD_FAILURE() << "not refused";
                } catch (const EDatabaseError& e) {
                    EXPECT_EQ(QString::fromUtf8(e.what()), UnreadableVersionMessage(FFile));
                }
                EXPECT_TRUE(steps.Calls.isEmpty());
                EXPECT_EQ(test_support::FileBytes(FFile), before);
            } else {
                const int version = UpgradeFile(FFile, steps, user);
                EXPECT_EQ(Scalar("SELECT Value FROM Settings WHERE name = 'Version'"), kCurrentFileVersion);
                if (c.Asked) {
                    EXPECT_EQ(version, kCurrentFileVersion);
                    EXPECT_EQ(steps.Calls, head);
                    EXPECT_EQ(Scalar("SELECT planning FROM teammatch"), 95000);
                } else {
                    EXPECT_EQ(version, 0);
                    EXPECT_EQ(steps.Calls, head + QStringList({"200902", "200911", "202002", "201011"}));
                }
                // The file has every table and column of the program now.
                TTournament t;
                Tdm dm(t);
                EXPECT_NO_THROW(dm.Open(FFile));
            }
            EXPECT_EQ(user.Questions.size(), qsizetype(c.Asked ? 1 : 0));
            EXPECT_TRUE(Leftovers().isEmpty());
        }
    }
}

TEST_F(FileFixture, StructureUpgradeIsIdempotentAndMatchesCase) {
    MakeOld(0);
    TSqliteDatabase db;
    db.Open(FFile, false);
    const TStructureChanges first = CurrentSchema().UpdateMDB(db);
    EXPECT_GT(first.Tables, 0);
    EXPECT_GT(first.Columns, 0);  // the columns DRAW lacked, found by its name in other case
    EXPECT_EQ(CurrentSchema().UpdateMDB(db).Total(), 0);
    auto q = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = 'draw'");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.ColumnInt(0), 1);
}

// An old table without its key, or declared with other types, is built anew by the upgrade: every row
// kept, ids that are numbers no other row has kept, and the file then opens and keeps what it writes.
TEST_F(FileFixture, TheUpgradeRepairsTablesWithoutTheirKeysOrWithOtherTypes) {
    MakeOld(200911);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE team;"
                   "CREATE TABLE team (id INTEGER, name INTEGER, payed INTEGER, extra TEXT);"
                   "INSERT INTO team (id, name, extra) VALUES (7, 'A', 'kept'), (7, 'B', NULL), (NULL, 'C', NULL),"
                   " (4294967297, 'D', NULL), (3, 'E', NULL);");
    }
    TProgramUpgradeSteps steps;
    EXPECT_EQ(UpgradeFile(FFile, steps), 200911);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        auto q = db.Prepare("SELECT id, name, extra FROM team ORDER BY id");
        QStringList rows;
        while (q.Step())
            rows << QStringLiteral("%1 %2 %3").arg(q.ColumnInt(0)).arg(q.ColumnText(1), q.IsNull(2) ? QStringLiteral("-") : q.ColumnText(2));
        EXPECT_EQ(rows, (QStringList{"3 E -", "7 A kept", "8 B -", "9 C -", "10 D -"}));
    }
    TTournament t;
    Tdm dm(t);
    dm.Open(FFile);
    dm.ConnectDB();
    dm.OpenTournament();
    EXPECT_EQ(t.Teams().Count(), 5);
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    team->SetName("007");
    team->Save();
    EXPECT_EQ(team->ID(), 11);
    dm.Close();
    t.Clear();
    dm.Open(FFile);
    dm.OpenTournament();
    ASSERT_NE(t.Teams().ItemByID(11), nullptr);
    EXPECT_EQ(t.Teams().ItemByID(11)->Name(), "007");
}

// The upgrade writes the declared type of a column the program does not know into the rebuilt table:
// only a plain type name goes there, so that a crafted type cannot add a constraint to the table.
TEST_F(FileFixture, ARebuiltTableTakesOnlyAPlainTypeNameFromTheFile) {
    MakeOld(200911);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("DROP TABLE team;"
                   "CREATE TABLE team (id INTEGER, name INTEGER, payed INTEGER, extra \"TEXT, CHECK (name <> 'added')\","
                   " sized VARCHAR(20), two DOUBLE PRECISION, keyed \"INTEGER PRIMARY KEY\");"
                   "INSERT INTO team (id, name, extra, sized) VALUES (1, 'A', 'kept', 'small');");
    }
    TProgramUpgradeSteps steps;
    EXPECT_EQ(UpgradeFile(FFile, steps), 200911);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        auto q = db.Prepare("SELECT name, type, pk FROM pragma_table_info('team') WHERE name IN ('extra', 'sized', 'two', 'keyed')"
                            " ORDER BY cid");
        QStringList columns;
        while (q.Step())
            columns << QStringLiteral("%1:%2:%3").arg(q.ColumnText(0), q.ColumnText(1)).arg(q.ColumnInt(2));
        EXPECT_EQ(columns, (QStringList{"extra::0", "sized:VARCHAR(20):0", "two:DOUBLE PRECISION:0", "keyed::0"}));
        auto sql = db.Prepare("SELECT sql FROM sqlite_master WHERE name = 'team'");
        ASSERT_TRUE(sql.Step());
        EXPECT_FALSE(sql.ColumnText(0).contains(QStringLiteral("'added'"))) << sql.ColumnText(0).toStdString();
        EXPECT_TRUE(ForeignTableConstraints(db).isEmpty());
    }
    TTournament t;
    Tdm dm(t);
    dm.Open(FFile);
    dm.ConnectDB();
    dm.OpenTournament();
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    team->SetName("added");
    EXPECT_NO_THROW(team->Save());
    dm.Close();
    EXPECT_EQ(Scalar("SELECT count(*) FROM team WHERE name = 'added'"), 1);
    EXPECT_EQ(Scalar("SELECT count(*) FROM team WHERE extra = 'kept'"), 1);
}

// A file whose tables carry a check constraint or a generated column is refused, without a question and
// untouched, by the upgrade and by the data module alike.
TEST_F(FileFixture, AFileWhoseTablesCarryChecksOrGeneratedColumnsIsRefused) {
    struct Case {
        const char* Sql;
        const char* Found;
    };
    const Case cases[] = {
        {"ALTER TABLE team RENAME TO team_old; CREATE TABLE team (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT"
         " CHECK (name <> 'added')); INSERT INTO team SELECT id, name FROM team_old; DROP TABLE team_old;",
         "a check constraint on table team"},
        {"ALTER TABLE event ADD COLUMN shout TEXT GENERATED ALWAYS AS (upper(name)) VIRTUAL;",
         "the generated column shout of table event"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Found);
        QFile::remove(FFile);
        MakeCurrent();
        {
            TSqliteDatabase db;
            db.Open(FFile, false);
            db.Execute(c.Sql);
        }
        const QByteArray bytes = test_support::FileBytes(FFile);
        RecordingSteps steps;
        TRecordingMessageSink user;
        try {
            UpgradeFile(FFile, steps, user);
            ADD_FAILURE() << "not refused";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), ForeignObjectsMessage(FFile, {QString::fromLatin1(c.Found)}));
        }
        EXPECT_TRUE(user.Questions.isEmpty());
        EXPECT_TRUE(steps.Calls.isEmpty());
        EXPECT_EQ(test_support::FileBytes(FFile), bytes);
        TTournament t;
        Tdm dm(t);
        EXPECT_THROW(dm.Open(FFile), EDatabaseError);
    }
    // The program's own names and texts that hold the word are no constraint.
    QFile::remove(FFile);
    MakeCurrent();
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("ALTER TABLE team ADD COLUMN [check] TEXT DEFAULT 'CHECK (1)';");
    }
    RecordingSteps steps;
    EXPECT_EQ(UpgradeFile(FFile, steps), kCurrentFileVersion);
}

// A trigger in a file is dropped at the upgrade only when the user agrees; otherwise the file is refused
// with the trigger where it was.
TEST_F(FileFixture, ATriggerIsDroppedOnlyWhenTheUserAgrees) {
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        QFile::remove(FFile);
        MakeCurrent();
        {
            TSqliteDatabase db;
            db.Open(FFile, false);
            db.Execute("CREATE TRIGGER wipe AFTER UPDATE ON draw BEGIN DELETE FROM teammatch; END");
        }
        RecordingSteps steps;
        TRecordingMessageSink user;
        user.Answer = answer;
        if (answer)
            EXPECT_EQ(UpgradeFile(FFile, steps, user), kCurrentFileVersion);
        else
            EXPECT_THROW(UpgradeFile(FFile, steps, user), EDatabaseError);
        EXPECT_EQ(user.Questions.size(), 1);
        EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), answer ? 0 : 1);
    }
}

TEST_F(FileFixture, FailedUpgradeRestoresTheFile) {
    MakeOld(0);
    {
        TSqliteDatabase db;
        db.Open(FFile, false);
        db.Execute("INSERT INTO team (name, payed) VALUES ('A', 125000)");
    }
    const QByteArray before = test_support::FileBytes(FFile);
    ASSERT_FALSE(before.isEmpty());
    RecordingSteps steps;
    steps.FailStages = true;
    EXPECT_THROW(UpgradeFile(FFile, steps), EDatabaseError);
    EXPECT_EQ(test_support::FileBytes(FFile), before);
    EXPECT_TRUE(Leftovers().isEmpty());
}

TEST_F(FileFixture, ForeignFilesAreRefusedUnchanged) {
    ASSERT_TRUE(test_support::WriteFileBytes(FFile, "not a database"));
    RecordingSteps steps;
    EXPECT_THROW(UpgradeFile(FFile, steps), EDatabaseError);
    QFile::remove(FFile);
    {
        TSqliteDatabase db;
        db.Open(FFile, true);
        db.Execute("CREATE TABLE notes (text TEXT)");
    }
    EXPECT_THROW(UpgradeFile(FFile, steps), EDatabaseError);
    EXPECT_TRUE(steps.Calls.isEmpty());
    EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_master"), 1);
}

TEST_F(FileFixture, CompactReplacesTheFileAndRemovesAStaleTmp) {
    MakeCurrent(kCurrentFileVersion);
    ASSERT_TRUE(test_support::WriteFileBytes(FFile + ".tmp", "left over"));
    CompactFile(FFile);
    EXPECT_FALSE(QFile::exists(FFile + ".tmp"));
    EXPECT_EQ(Scalar("SELECT Value FROM Settings WHERE name = 'Version'"), kCurrentFileVersion);
    // A file that cannot be compacted stays as it was.
    QFile::remove(FFile);
    ASSERT_TRUE(test_support::WriteFileBytes(FFile, "junk junk junk junk"));
    EXPECT_THROW(CompactFile(FFile), EDatabaseError);
    EXPECT_EQ(test_support::FileBytes(FFile), "junk junk junk junk");
    EXPECT_FALSE(QFile::exists(FFile + ".tmp"));
}

TEST_F(FileFixture, DatedDataSteps) {
    MakeOld(0);
    TSqliteDatabase db;
    db.Open(FFile, false);
    CurrentSchema().UpdateMDB(db);
    db.Execute("INSERT INTO team (name, payed) VALUES ('A', 0), ('B', NULL), ('C', 125000);"
               "INSERT INTO court (name, location) VALUES ('1', 0), ('2', NULL);"
               "INSERT INTO tournamenttime (indexnr, location) VALUES (1, NULL), (2, 0);"
               "INSERT INTO teammatch (draw, planning, van1, van2, wn, vn) VALUES"
               " (1, 90000, 90001, 92998, 92999, 93000), (1, 98999, 99000, NULL, 1001, 2001);"
               "INSERT INTO draw (name, playoff, playoffsize, consolationplayoff) VALUES ('x', 1, 16, 1);");
    UpdatePayments200902(db, TDateTime(45000.5));
    UpdateLocationCourts200911(db);
    UpdatePlayoff201011(db);
    UpdatePlayoff201011(db);  // a second run changes nothing more
    auto rows = [&](const char* sql) {
        QStringList out;
        auto q = db.Prepare(QString::fromLatin1(sql));
        while (q.Step()) {
            QStringList r;
            for (int i = 0; i < q.ColumnCount(); ++i)
                r << (q.IsNull(i) ? QStringLiteral("null") : q.ColumnText(i));
            out << r.join(',');
        }
        return out;
    };
    EXPECT_EQ(rows("SELECT player, amount, paymentdate, paymenttype FROM payment"), QStringList{"3,125000,45000.5,1"});
    EXPECT_EQ(rows("SELECT name FROM location"), QStringList{"Main Location"});
    EXPECT_EQ(rows("SELECT location FROM court"), (QStringList{"1", "1"}));
    EXPECT_EQ(rows("SELECT location FROM tournamenttime ORDER BY indexnr"), (QStringList{"1", "0"}));
    EXPECT_EQ(rows("SELECT planning, van1, van2, wn, vn FROM teammatch ORDER BY id"),
              (QStringList{"90000,3,3000,92999,100002", "106001,99000,null,1001,2001"}));
    EXPECT_EQ(rows("SELECT playoff, playoffsize, consolationplayoff, consolationplayoffsize FROM draw"),
              QStringList{"0,4,0,4"});
    EXPECT_EQ(RemapPlanning201011(92999), 92999);
}

TEST_F(FileFixture, StageStepWritesStagesAndLeavesStagedEventsAlone) {
    MakeOld(0);
    TSqliteDatabase db;
    db.Open(FFile, false);
    CurrentSchema().UpdateMDB(db);
    db.Execute("INSERT INTO event (id, name) VALUES (1, 'A'), (2, 'B'), (3, 'C');"
               "INSERT INTO stage (event, name, stagetype) VALUES (3, 'Kept', 1);"
               "INSERT INTO entry (id, event, seed1) VALUES (10, 1, 1), (11, 1, 0), (20, 2, 0);"
               "INSERT INTO draw (id, event, name, drawgroup, position, drawtype, qualification) VALUES (5, 1, 'A', 0, 1, 0, 0);"
               "INSERT INTO teammatch (draw, entry) VALUES (5, 10), (5, 10);");
    UpdateStagesDB2020(db);
    auto q = db.Prepare("SELECT s.event, s.name, s.stagetype, s.displayorder, group_concat(se.entry) FROM stage s"
                        " LEFT JOIN stageentry se ON se.stage = s.id GROUP BY s.id ORDER BY s.id");
    QStringList got;
    while (q.Step())
        got << QStringLiteral("%1 %2 %3 %4 [%5]").arg(q.ColumnInt(0)).arg(q.ColumnText(1)).arg(q.ColumnInt(2))
                   .arg(q.ColumnInt(3)).arg(q.ColumnText(4));
    EXPECT_EQ(got, (QStringList{"3 Kept 1 0 []", "1 Main Draw 1 1 [10]", "1 Reserve 9998 9998 []",
                                "1 Exclude 9999 9999 [11]", "2 Main Draw 1 1 []", "2 Reserve 9998 9998 []",
                                "2 Exclude 9999 9999 [20]"}));
    auto d = db.Prepare("SELECT stage FROM draw WHERE id = 5");
    ASSERT_TRUE(d.Step());
    EXPECT_EQ(d.ColumnInt(0), 2);
}

// --- Stage conversion

struct DrawSpec { int Group; int Type; bool Qual; int Position; const char* Name; };
struct StageCase {
    const char* Title;
    std::vector<DrawSpec> Draws;
    bool SeparateSeeding;
    const char* EventType;
    QStringList Stages;  // name:kind:order
};

QStringList Convert(const StageCase& c) {
    TStageConverter conv;
    auto e = std::make_unique<TTempEvent>();
    e->SeparateSeeding = c.SeparateSeeding;
    TTempStage* stage = nullptr;
    for (const DrawSpec& d : c.Draws) {
        if (!stage || stage->DrawGroup != d.Group) {
            e->StageList.push_back(std::make_unique<TTempStage>());
            stage = e->StageList.back().get();
            stage->DrawGroup = d.Group;
        }
        auto draw = std::make_unique<TTempDraw>();
        draw->DrawGroup = d.Group;
        draw->SchemaType = d.Type;
        draw->Qualification = d.Qual;
        draw->Position = d.Position;
        draw->Name = QString::fromLatin1(d.Name);
        stage->DrawList.push_back(std::move(draw));
    }
    conv.EventList.push_back(std::move(e));
    conv.Convert();
    QStringList out{conv.EventList[0]->ConvertType};
    for (const auto& s : conv.EventList[0]->StageList)
        out << QStringLiteral("%1:%2:%3").arg(s->Name).arg(s->StageType).arg(s->DisplayOrder);
    return out;
}

TEST(StageConversion, CaseTable) {
    const StageCase cases[] = {
        {"one main draw", {{0, 1, false, 1, "Singles"}}, false, "1 Stage",
         {"Main Draw:1:1", "Reserve:9998:9998", "Exclude:9999:9999"}},
        {"groups 90 and 200 are consolation, 89 and 201 not",
         {{0, 1, false, 1, "M"}, {89, 1, false, 1, "a"}, {90, 1, false, 1, "b"}, {200, 1, false, 1, "c"}, {201, 1, false, 1, "d"}},
         false, "All Main", {}},
        {"two main-only groups", {{0, 1, false, 1, "A"}, {1, 1, false, 1, "B"}}, false, "2 Stage",
         {"Main Draw:1:1", "Main Draw 2:1:2", "Reserve:9998:9998", "Exclude:9999:9999"}},
        {"qualifying round robin then main elimination", {{0, 2, true, 1, "Q"}, {1, 1, false, 1, "M"}}, false, "2 Stage",
         {"Main Draw:1:2", "Playoff:8:1", "Reserve:9998:9998", "Exclude:9999:9999"}},
        {"qualifying round robin then type 7 main", {{0, 2, true, 1, "Q"}, {1, 7, false, 1, "M"}}, false, "2 Stage",
         {"Qualifying:2:2", "Main Draw:1:1", "Reserve:9998:9998", "Exclude:9999:9999"}},
        {"no draws with separate seeding", {}, true, "",
         {"Main Draw:1:1", "Qualifying:2:2", "Reserve:9998:9998", "Exclude:9999:9999"}},
    };
    for (const StageCase& c : cases) {
        const QStringList got = Convert(c);
        EXPECT_EQ(got.front(), c.EventType) << c.Title;
        if (!c.Stages.isEmpty()) {
            EXPECT_EQ(got.mid(1), c.Stages) << c.Title;
        }
    }
    const QStringList groups = Convert(cases[1]);
    // 89 and 201 stay main draws; the consolation stages are numbered after them.
    EXPECT_EQ(groups.mid(1, 5), (QStringList{"Main Draw:1:1", "Main Draw 2:1:2", "Consolation:5:4",
                                             "Consolation 2:5:5", "Main Draw 3:1:3"}));
}

TEST(StageConversion, ConvertTypeIsWrittenOnce) {
    TTempStage s;
    s.SetConvertType("q");
    EXPECT_EQ(s.StageType, skQualifying);
    s.SetConvertType("M");
    s.DisplayOrder = 7;
    EXPECT_EQ(s.ConvertType(), "q");
    EXPECT_EQ(s.StageType, skQualifying);
    EXPECT_EQ(s.DisplayOrder, 7);
}

}  // namespace
