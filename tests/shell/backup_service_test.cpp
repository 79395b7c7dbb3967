/*
 * Runs the backup, restore and save-as commands on real files in a temporary folder and checks
 * what they leave on disk. The fixture builds a fresh tournament file through the database classes
 * for each test. A test then calls the free functions of the backup service and reads the outcome
 * back, either over a new database connection or as raw bytes. Commands that must fail are judged
 * by the error they raise and by what stays behind: the target as it was and no extra files in the
 * folder. The rules for new codes and date shifts are checked last, without files.
 */
#include "shell/backup_service.h"

#include "archive/archive.h"
#include "archive/memory_stream.h"
#include "database/data_module.h"
#include "database/settings_store.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"
#include "test_support/held_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace orvane;

namespace {

// A small tournament file: two days with a time slot, a planned and an unplanned match, an
// availability day and the settings that tie it to its publication.
class BackupService : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so this runs once per test on an empty
    // folder. The database object is local, so no test inherits an open connection from here.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Tdm::CreateFile(Tournament);
        TSqliteDatabase db;
        db.Open(Tournament, false);
        // Dates are day numbers with the time as a fraction: 45000.5 is noon of day 45000, and
        // 0.375 of a day is nine hours. The two unplanned matches cover both forms, 0 and NULL,
        // because a date shift has to leave each of them alone.
        db.Execute("INSERT INTO tournamentday (tournamentday) VALUES (45000.0), (45001.0);"
                   "INSERT INTO tournamenttime (tournamentday, indexnr, tournamenttime) VALUES (45000.0, 0, 0.375);"
                   "INSERT INTO teammatch (draw, planning, plandate) VALUES (1, 1001, 45000.5), (1, 2001, 0), (1, 2002, NULL);"
                   "INSERT INTO availability (objecttype, objectid, day) VALUES (1, 1, 45001.25);");
        TSettingsStore settings(db);
        settings.SetString(QStringLiteral("tournament"), QStringLiteral("Spring Cup"));
        // Each value carries its own name, as in "old-WebID", so a value that wrongly survives a
        // save-as shows in the failure output where it came from.
        for (const char* name : {"unicode", "LinkCode", "WebID", "webcode", "LastPublication"})
            settings.SetString(QString::fromLatin1(name), QStringLiteral("old-") + QString::fromLatin1(name));
    }
    QString File(const QString& name) const { return Dir.filePath(name); }
    // Writes the bytes as the whole file; the file's name back.
    QString Write(const QString& name, const QByteArray& bytes) const {
        test_support::WriteFileBytes(File(name), bytes);
        return File(name);
    }
    // Every row of every table, as text, in rowid order.
    static QStringList Rows(const QString& fileName) {
        // Collects the table names first and then queries each table in name order, so two files
        // with the same content give equal lists. A table without rows adds nothing to the result.
        TSqliteDatabase db;
        db.Open(fileName, false);
        QStringList tables;
        auto names = db.Prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (names.Step())
            tables << names.ColumnText(0);
        QStringList rows;
        for (const QString& table : tables) {
            // Table names come from the file's own catalogue.
            auto q = db.Prepare(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
            // SQLite promises no row order without ORDER BY; rowid exists in every table not
            // declared WITHOUT ROWID.
            while (q.Step()) {
                QStringList values;
                for (int c = 0; c < q.ColumnCount(); ++c)
                    values << (q.IsNull(c) ? QStringLiteral("NULL") : q.ColumnText(c));
                // The table name in front keeps equal rows of different tables apart. The save-as
                // test without a shift also relies on this "name:" prefix to filter out the
                // settings rows.
                rows << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
        }
        return rows;
    }
    // Reads only the first column of the query, with three fixed decimals: 45007.5 becomes
    // "45007.500" and 0.375 stays exact. NULL is written as a word, so it can't be confused with a
    // stored 0, which gives "0.000".
    static QStringList Column(const QString& fileName, const char* sql) {
        TSqliteDatabase db;
        db.Open(fileName, false);
        auto q = db.Prepare(QString::fromLatin1(sql));
        QStringList values;
        while (q.Step())
            values << (q.IsNull(0) ? QStringLiteral("NULL") : QString::number(q.ColumnFloat(0), 'f', 3));
        return values;
    }
    // The fallback "(none)" comes back when no value is stored, which lets a test tell a removed
    // setting from one that is still there.
    static QString Setting(const QString& fileName, const char* name) {
        TSqliteDatabase db;
        db.Open(fileName, false);
        return TSettingsStore(db).GetString(QString::fromLatin1(name), QStringLiteral("(none)"));
    }
    // An archive whose members are the given names, each holding a copy of the tournament file.
    QString ArchiveWith(const QStringList& members) {
        // Each call reuses the same file name and deletes the previous archive first. A test must
        // therefore be done with one archive before it asks for the next.
        const QString name = File(QStringLiteral("made.BKWBackup"));
        QFile::remove(name);
        TArchive archive;
        archive.New(name);
        for (const QString& member : members) {
            // The content comes from memory and the member name is stored separately, so names
            // with folders in them can be tried without creating such files.
            TMemoryStream stream;
            const QByteArray bytes = test_support::FileBytes(Tournament);
            stream.Write(bytes.constData(), bytes.size());
            archive.AddFileStreamAndSave(Dir.path(), member, stream);
        }
        archive.Close();
        return name;
    }
    // The files in the test's folder, sorted; the log files of an open database are its own.
    QStringList LeftBeside() const {
        // Hidden entries and folders are listed too, because the working files of the commands
        // start with a dot and one working form is a folder. Without these flags a leftover would
        // go unnoticed.
        QStringList files = QDir(Dir.path()).entryList(QDir::Hidden | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        files.removeIf([](const QString& f) { return f.endsWith(QLatin1String("-wal")) || f.endsWith(QLatin1String("-shm")); });
        files.sort();
        return files;
    }
    // Takes a copy and sorts it the same way as LeftBeside, so expected names can be written in
    // any order. The sort is case-sensitive: "cup.BKWBackup" comes before "cup.bkw".
    static QStringList Sorted(QStringList files) {
        files.sort();
        return files;
    }

    // Must stay declared before Tournament, whose initializer asks it for a path. The folder and
    // its contents are deleted when the fixture is destroyed.
    QTemporaryDir Dir;
    QString Tournament = Dir.filePath(QStringLiteral("cup.bkw"));
};

TEST_F(BackupService, BackupThenRestoreGivesTheSameRowsInEveryTable) {
    const QString backup = File(QStringLiteral("cup.BKWBackup"));
    MakeBackup(Tournament, backup);
    EXPECT_TRUE(TestBackup(backup));
    EXPECT_EQ(BackupMemberName(backup), QStringLiteral("cup.bkw"));
    const QString restored = File(QStringLiteral("restored.bkw"));
    RestoreBackup(backup, restored);
    EXPECT_EQ(Rows(restored), Rows(Tournament));
    // Two empty lists would also compare equal, so this makes sure the comparison above had rows
    // to look at.
    EXPECT_FALSE(Rows(restored).isEmpty());
    // Nothing is left beside the files but the files themselves.
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.BKWBackup"), QStringLiteral("cup.bkw"),
                                          QStringLiteral("restored.bkw")}));
    // The restored file and the backup have the permissions of any file the program creates, not the
    // owner-only ones of the temporary file they were written as; a replaced file keeps its own.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Gives only the nine permission bits, or 0 when the file can't be read, which then fails the
    // comparison. The mask can only be read by setting it, hence the two umask calls above. With a
    // mask of 022 the expected mode is 0644.
    const auto mode = [](const QString& f) {
        struct stat st {};
        return ::stat(QFile::encodeName(f).constData(), &st) == 0 ? st.st_mode & 0777 : 0u;
    };
    EXPECT_EQ(mode(restored), 0666u & ~mask);
    EXPECT_EQ(mode(backup), 0666u & ~mask);
    // 0640 differs from the 0644 that a common mask of 022 gives, so a restore that set the
    // permissions afresh instead of keeping them would be caught.
    ASSERT_EQ(::chmod(QFile::encodeName(restored).constData(), 0640), 0);
    RestoreBackup(backup, restored);
    EXPECT_EQ(mode(restored), 0640u);
}

// What a backup, restore or save-as killed midway left beside its target is removed by the next of
// those commands: only the program's own hidden working names, never a file of the user's.
TEST_F(BackupService, WhatAnEarlierRunLeftIsRemovedByTheNextCommand) {
    // The names belong to several targets, not only those of the commands below, and include the
    // -journal and -wal companions of a working database. Cleaning must therefore go by the
    // pattern of the name: dot, file name, working word, six characters.
    const QStringList left = {".cup.bkw.new.AbC123", ".cup.bkw.new.AbC123-journal", ".old.bkw.new.q1W2e3-wal",
                              ".Cup-20261217-1000.BKWBackup.backup.Zz9999", ".cup.bkw.restore.x0x0x0"};
    // Near misses of that pattern: eight characters at the end instead of six, no leading dot, a
    // word that is not a working word, or "notes" with five characters after ".backup-".
    const QStringList users = {".cup.bkw.new.toolong7", "cup.bkw.new.AbC123", ".notes", "cup.new", ".cup.bkw.copy.AbC123",
                               ".backup-notes"};
    // The order matters: the restore reads the backup that the first command has just made.
    const std::function<void()> commands[] = {
        [&] { MakeBackup(Tournament, File(QStringLiteral("cup.BKWBackup"))); },
        [&] { RestoreBackup(File(QStringLiteral("cup.BKWBackup")), File(QStringLiteral("restored.bkw"))); },
        [&] { SaveAsNewTournament(Tournament, File(QStringLiteral("copy.bkw")), QStringLiteral("1"), 0); },
    };
    for (const auto& command : commands) {
        // Written again for each command, since the command before has already removed its share.
        for (const QString& name : left + users)
            Write(name, "left");
        // The working folder holds a subfolder with a file, so removing it takes a recursive
        // delete; a plain rmdir would fail on it.
        ASSERT_TRUE(QDir().mkpath(File(QStringLiteral(".backup-a1B2c3/inner"))));
        Write(QStringLiteral(".backup-a1B2c3/inner/cup.bkw"), "copy");
        command();
        for (const QString& name : left)
            EXPECT_FALSE(QFileInfo::exists(File(name))) << name.toStdString();
        for (const QString& name : users)
            EXPECT_EQ(test_support::FileBytes(File(name)), "left") << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral(".backup-a1B2c3"))));
    }
}

// A member that unpacks to more than a backup may hold is refused by the test and by the restore,
// without being unpacked into memory, and leaves nothing beside the target.
TEST_F(BackupService, AMemberLargerThanABackupMayHoldIsRefused) {
    // The big file gets a folder of its own so that it can be removed in one step before the
    // leftovers are counted.
    const QString folder = File(QStringLiteral("huge"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        // The inner block closes the file before the archive reads it.
        QFile huge(folder + QStringLiteral("/huge.bkw"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused.
        ASSERT_TRUE(huge.resize(kMaxUnpackedMemberBytes + 1));  // sparse: zeros that pack to little
    }
    const QString backup = File(QStringLiteral("huge.BKWBackup"));
    {
        TArchive archive;
        archive.New(backup);
        archive.SetCompressMode(cmGZip);
        // Added by folder and name, so the test itself never loads the content, as it would have
        // to with a memory stream.
        archive.AddFile(folder, QStringLiteral("huge.bkw"));
        archive.ProcessChanges();
        archive.Close();
    }
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(TestBackup(backup));
    try {
        RestoreBackup(backup, File(QStringLiteral("huge.bkw")));
        // ADD_FAILURE records the failure and goes on, so the check for leftovers below still
        // runs.
        ADD_FAILURE() << "restored";
    } catch (const EBackupError& e) {
        EXPECT_STREQ(e.what(), kNotAValidBackupMessage);
    }
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.bkw"), QStringLiteral("huge.BKWBackup")}));
}

TEST_F(BackupService, TheProposedTargetHasTheProgramsExtension) {
    // The extension is replaced whatever its case, or added when there is none, while the rest of
    // the name keeps its case: "CUP.BKW" gives "CUP.bkw".
    const struct {
        const char* Member;
        const char* Target;
    } cases[] = {{"CUP.BKW", "CUP.bkw"}, {"cup.bkw", "cup.bkw"}, {"Cup.Bkw", "Cup.bkw"}, {"cup", "cup.bkw"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProposedRestoreTarget(File(QStringLiteral("t")), QString::fromLatin1(c.Member)),
                  File(QStringLiteral("t/")) + QString::fromLatin1(c.Target))
            << c.Member;
}

TEST_F(BackupService, TheProposedNameIsCleanedOfWhatAFileNameCannotHold) {
    const QDateTime now(QDate(2026, 3, 7), QTime(9, 5));
    // Slashes and asterisks are dropped, not replaced, so "1/2" becomes "12". The colon and the
    // question mark stay. The time is appended as date, hour and minute: 9:05 gives "0905".
    EXPECT_EQ(ProposedBackupFileName(QStringLiteral("/b"), QStringLiteral("Cup 1/2 *final*: why?"), now),
              QStringLiteral("/b/Backup of Cup 12 final: why?-20260307-0905.BKWBackup"));
    // A folder that already ends in a slash gets no second one, and the backslash and angle
    // brackets are dropped as well.
    EXPECT_EQ(ProposedBackupFileName(QStringLiteral("/b/"), QStringLiteral("A\\B <C>"), now),
              QStringLiteral("/b/Backup of AB C-20260307-0905.BKWBackup"));
}

TEST_F(BackupService, AnArchiveWithoutExactlyOneMemberIsNoTournamentBackup) {
    // Both members are proper tournament files, so only their number can be the reason for the
    // refusal.
    const QString two = ArchiveWith({QStringLiteral("a.bkw"), QStringLiteral("b.bkw")});
    try {
        BackupMemberName(two);
        FAIL() << "two members accepted";
    } catch (const EBackupError& e) {
        EXPECT_STREQ(e.what(), kNotAValidBackupMessage);
    }
    EXPECT_THROW(RestoreBackup(two, File(QStringLiteral("x.bkw"))), EBackupError);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("x.bkw"))));
    // A file that is no archive at all fails the test.
    EXPECT_FALSE(TestBackup(Write(QStringLiteral("notes.BKWBackup"), "not an archive")));
}

// A member's stored name never leads out of the chosen folder: only its bare name is used.
TEST_F(BackupService, AMemberNameWithFoldersRestoresUnderItsBareNameOnly) {
    // Backslashes count as folder separators here, and the last part is the bare name. In the last
    // case that part is "w*.bkw", which also loses its asterisk and becomes "w.bkw".
    const struct {
        const char* Member;
        const char* Name;
    } cases[] = {{"..\\x.bkw", "x.bkw"}, {"..\\..\\etc\\y.bkw", "y.bkw"}, {"\\abs\\dir\\z.bkw", "z.bkw"},
                 {"sub\\..\\..\\w*.bkw", "w.bkw"}};
    for (const auto& c : cases) {
        const QString archive = ArchiveWith({QString::fromLatin1(c.Member)});
        EXPECT_EQ(BackupMemberName(archive), QString::fromLatin1(c.Name)) << c.Member;
        const QString target = ProposedRestoreTarget(File(QStringLiteral("target")), BackupMemberName(archive));
        EXPECT_EQ(target, File(QStringLiteral("target/")) + QString::fromLatin1(c.Name));
    }
    // The bare name of this member is "..", which leaves nothing usable as a file name, so it
    // raises an error instead of yielding a name.
    const QString dots = ArchiveWith({QStringLiteral("..\\..")});
    EXPECT_THROW(BackupMemberName(dots), EBackupError);
}

TEST_F(BackupService, ARestoreOfSomethingElseLeavesTheTargetAsItWas) {
    const QString target = Write(QStringLiteral("target.bkw"), "keep me");
    // One member that is no tournament file.
    const QString name = File(QStringLiteral("text.BKWBackup"));
    {
        TArchive archive;
        archive.New(name);
        TMemoryStream stream;
        // Ten bytes, without the terminating zero. The archive is well formed and has one member
        // with the right extension, so the restore has to look at the content to refuse it.
        stream.Write("plain text", 10);
        archive.AddFileStreamAndSave(Dir.path(), QStringLiteral("t.bkw"), stream);
        archive.Close();
    }
    EXPECT_THROW(RestoreBackup(name, target), EBackupError);
    EXPECT_EQ(test_support::FileBytes(target), QByteArray("keep me"));
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.bkw"), QStringLiteral("target.bkw"),
                                          QStringLiteral("text.BKWBackup")}));
}

// A full disk (here a limit on the size of the files this process writes): the Part's message, no
// backup under the chosen name, nothing left beside it, the tournament file as it was.
TEST_F(BackupService, AFullDiskIsReportedAndLeavesNoBackup) {
    const QByteArray before = test_support::FileBytes(Tournament);
    const QString backup = File(QStringLiteral("full.BKWBackup"));
    std::string message;
    {
        // The limit lives only in this block, so the checks below run after the object is gone.
        // The message is copied out for the same reason, and stays empty if nothing was thrown.
        test_support::TFullDisk full;
        // Without this check a limit that did not take effect would look like a fault of the
        // backup.
        ASSERT_TRUE(full.Full());
        try {
            MakeBackup(Tournament, backup);
        } catch (const EBackupError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message, kBackupFailedMessage);
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.bkw")}));
    EXPECT_EQ(test_support::FileBytes(Tournament), before);
}

TEST_F(BackupService, SaveAsAWeekLaterMovesEveryDateByAWeekAndKeepsTheTimes) {
    const QByteArray before = test_support::FileBytes(Tournament);
    const QString copy = File(QStringLiteral("next.bkw"));
    SaveAsNewTournament(Tournament, copy, QStringLiteral("202603070905001234"), 7);
    EXPECT_EQ(test_support::FileBytes(Tournament), before);
    // Days move by whole numbers: 45000 + 7 = 45007 and 45001 + 7 = 45008.
    EXPECT_EQ(Column(copy, "SELECT tournamentday FROM tournamentday ORDER BY rowid"),
              QStringList({QStringLiteral("45007.000"), QStringLiteral("45008.000")}));
    EXPECT_EQ(Column(copy, "SELECT tournamentday FROM tournamenttime ORDER BY rowid"), QStringList({QStringLiteral("45007.000")}));
    // This column is a time of day, not a date, so it must not move.
    EXPECT_EQ(Column(copy, "SELECT tournamenttime FROM tournamenttime ORDER BY rowid"), QStringList({QStringLiteral("0.375")}));
    // A planned match moves from 45000.5 to 45007.5 and keeps its noon. The unplanned ones stay 0
    // and NULL; adding 7 to the 0 would turn it into a planned date.
    EXPECT_EQ(Column(copy, "SELECT plandate FROM teammatch ORDER BY rowid"),
              QStringList({QStringLiteral("45007.500"), QStringLiteral("0.000"), QStringLiteral("NULL")}));
    EXPECT_EQ(Column(copy, "SELECT day FROM availability ORDER BY rowid"), QStringList({QStringLiteral("45008.250")}));
    // The copy gets the code passed in and a new name, and loses the settings that tie the
    // original to its publication.
    EXPECT_EQ(Setting(copy, "unicode"), QStringLiteral("202603070905001234"));
    EXPECT_EQ(Setting(copy, "tournament"), QStringLiteral("Copy of Spring Cup"));
    for (const char* name : {"LinkCode", "WebID", "webcode", "LastPublication"})
        EXPECT_EQ(Setting(copy, name), QStringLiteral("(none)")) << name;
}

TEST_F(BackupService, SaveAsWithoutAShiftChangesOnlyTheSettings) {
    const QString copy = File(QStringLiteral("same.bkw"));
    SaveAsNewTournament(Tournament, copy, QStringLiteral("202603070905001234"), 0);
    const auto withoutSettings = [](QStringList rows) {
        // Compared without regard to case, because the prefix is the table name as the file's
        // catalogue spells it.
        rows.removeIf([](const QString& row) { return row.startsWith(QLatin1String("Settings:"), Qt::CaseInsensitive); });
        return rows;
    };
    EXPECT_EQ(withoutSettings(Rows(copy)), withoutSettings(Rows(Tournament)));
    // The settings must differ, or the filtered comparison above would also pass for a plain file
    // copy.
    EXPECT_NE(Rows(copy), Rows(Tournament));
}

TEST_F(BackupService, ASaveAsThatFailsLeavesAnExistingTargetAsItWas) {
    const QString target = Write(QStringLiteral("target.bkw"), "keep me");
    const QString foreign = Write(QStringLiteral("foreign.bkw"), "not a tournament");
    EXPECT_THROW(SaveAsNewTournament(foreign, target, QStringLiteral("1"), 0), EBackupError);
    EXPECT_EQ(test_support::FileBytes(target), QByteArray("keep me"));
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.bkw"), QStringLiteral("foreign.bkw"),
                                          QStringLiteral("target.bkw")}));
}

// A tournament file another program has open is never replaced by a restore or a save-as: both are
// refused with the open's message before the caller's close runs, and the file stays byte for byte
// as the holder wrote it. Once it is let go, both replace it.
TEST_F(BackupService, ATargetAnotherProgramHoldsIsRefusedAndLeftAsItIs) {
    const QString held = File(QStringLiteral("held.bkw"));
    Tdm::CreateFile(held);
    const QString backup = File(QStringLiteral("cup.BKWBackup"));
    MakeBackup(Tournament, backup);
    test_support::THeldInChild holder(held);
    ASSERT_TRUE(holder.Holding());
    // Read once the holder has the file, so that anything it wrote on opening is part of the
    // reference.
    const QByteArray bytes = test_support::FileBytes(held);
    // Expects the work to throw the in-use message for the held file and then compares its bytes.
    // The trace names the command in a failure, and ADD_FAILURE lets the byte comparison run even
    // when nothing was thrown.
    auto refused = [&](const char* what, const std::function<void()>& work) {
        SCOPED_TRACE(what);
        try {
            work();
            ADD_FAILURE() << "a held file was replaced";
        } catch (const EBackupError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), FileInUseMessage(held));
        }
        EXPECT_EQ(test_support::FileBytes(held), bytes);
    };
    bool closed = false;
    // The callback stands for closing the open tournament. It must not run before the target is
    // known to be free, or a refused restore would cost the user the open file.
    refused("restore", [&] { RestoreBackup(backup, held, [&closed] { closed = true; }); });
    EXPECT_FALSE(closed) << "the open tournament was closed for a restore that was refused";
    refused("save as", [&] { SaveAsNewTournament(Tournament, held, QStringLiteral("1"), 0); });
    refused("check", [&] { CheckTargetNotInUse(held); });
    refused("replace", [&] { PutTournamentFileInPlace(Write(QStringLiteral("new.bkw"), "new"), held); });
    // The file offered as the replacement is still there too: a refused replace does not consume
    // its source.
    EXPECT_EQ(LeftBeside(), Sorted({QStringLiteral("cup.BKWBackup"), QStringLiteral("cup.bkw"), QStringLiteral("held.bkw"),
                                    QStringLiteral("new.bkw")}));

    holder.Release();
    RestoreBackup(backup, held, [&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_EQ(Rows(held), Rows(Tournament));
    SaveAsNewTournament(Tournament, held, QStringLiteral("1"), 0);
    // With a shift of 0 the days must equal those of the original.
    EXPECT_EQ(Column(held, "SELECT tournamentday FROM tournamentday"), Column(Tournament, "SELECT tournamentday FROM tournamentday"));
}

TEST(BackupServiceRules, TheNewCodeAndTheShift) {
    // The code is the time down to the second, fourteen digits, followed by the last four digits
    // of the number: 123456 gives "3456". A shorter number is padded with zeros, so 7 gives "0007"
    // and the length stays eighteen.
    EXPECT_EQ(NewTournamentCode(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)), 123456), QStringLiteral("202603070905043456"));
    EXPECT_EQ(NewTournamentCode(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), 7), QStringLiteral("202612312359590007"));
    EXPECT_EQ(DateShiftDays(QDate(2026, 3, 7), QDate(2026, 3, 14)), 7);
    EXPECT_EQ(DateShiftDays(QDate(2026, 3, 7), QDate(2026, 3, 7)), 0);
    // A target date before the first date gives a negative shift. No 29 February lies between
    // these two dates, hence 365.
    EXPECT_EQ(DateShiftDays(QDate(2026, 3, 7), QDate(2025, 3, 7)), -365);
}

}  // namespace
