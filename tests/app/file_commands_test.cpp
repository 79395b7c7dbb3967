// The File commands on real tournament files: the actions run with the program's own file service,
// the system archive of the build and the file dialogs answered by a script.
#include "app/main/main_window.h"
#include "app_fakes.h"
#include "archive/system_files.h"
#include "database/data_module.h"
#include "database/file_upgrade.h"
#include "database/schema_model.h"
#include "model/core/tournament.h"
#include "platform/secret_store.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/main_window_rules.h"
#include "shell/tournament_file_store.h"
#include "test_support/file_bytes.h"
#include "test_support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane;

namespace {

class FileCommands : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override { MakeWindow(); }
    // Creates a tournament through File > New and closes it again.
    QString NewTournament(const QString& fileName) {
        Dialogs.ChosenFile = File(fileName);
        Trigger("FileNew");
        Trigger("FileClose");
        return Dialogs.ChosenFile;
    }
    QStringList ComboTexts(const char* name) const {
        auto* box = Window->findChild<QComboBox*>(QString::fromLatin1(name));
        QStringList texts;
        for (int i = 0; box && i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    static int StoredVersion(const QString& fileName) {
        TSqliteDatabase db;
        db.Open(fileName, false);
        return ReadFileVersion(db);
    }
};

TEST_F(FileCommands, NewCopiesTheTemplateOfTheSystemArchiveAndKeepsTheMainLocation) {
    Dialogs.ChosenFile = File(QStringLiteral("Autumn Open.bkw"));
    Trigger("FileNew");
    ASSERT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.OpenFileName(), Dialogs.ChosenFile);
    // The template is at the current structure: nothing was upgraded.
    EXPECT_EQ(Files.TournamentFileVersion(), kCurrentFileVersion);
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Autumn Open"));
    EXPECT_EQ(Config.TournamentNames[0], QStringLiteral("Autumn Open"));
    EXPECT_EQ(Config.TournamentFileNames[0], Dialogs.ChosenFile);
    EXPECT_FALSE(QFileInfo::exists(Dialogs.ChosenFile + QStringLiteral(".new")));
    // Both location filters offer the new location.
    EXPECT_EQ(ComboTexts("cbLocationFilter"), QStringList({QStringLiteral("All"), QStringLiteral("Main Location (0 fields)")}));
    EXPECT_EQ(ComboTexts("cbMatchLocation"), QStringList({QStringLiteral("All"), QStringLiteral("Main Location")}));

    Trigger("FileClose");
    EXPECT_TRUE(ComboTexts("cbLocationFilter").isEmpty());
    EXPECT_TRUE(ComboTexts("cbMatchLocation").isEmpty());
    EXPECT_FALSE(Window->Tournament().Active());
    EXPECT_TRUE(Files.OpenFileName().isEmpty());
    EXPECT_EQ(Window->Tournament().Locations().Count(), 0);

    // The location and the name New gave were stored in the file.
    Trigger("FileOpenLast1");
    ASSERT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->TournamentName(), QStringLiteral("Autumn Open"));
    EXPECT_EQ(Config.TournamentNames[0], QStringLiteral("Autumn Open"));
    ASSERT_EQ(Window->Tournament().Locations().Count(), 1);
    EXPECT_EQ(Window->Tournament().Locations().Items(0)->Name(), QStringLiteral("Main Location"));
    ASSERT_EQ(ComboTexts("cbMatchLocation").size(), 2);
    // Choosing the location in the match filter makes it the model's location filter.
    auto* matchLocation = Window->findChild<QComboBox*>(QStringLiteral("cbMatchLocation"));
    matchLocation->setCurrentIndex(1);
    emit matchLocation->activated(1);
    EXPECT_EQ(Window->Tournament().LocationFilter(), Window->Tournament().Locations().Items(0));
    // The open file is the program's alone; closed, it is read.
    Trigger("FileClose");
    EXPECT_EQ(StoredVersion(Dialogs.ChosenFile), kCurrentFileVersion);
}

TEST_F(FileCommands, OpenThroughTheDialogAndTheRecentFilesMostRecentFirst) {
    const QString one = NewTournament(QStringLiteral("one.bkw"));
    const QString two = NewTournament(QStringLiteral("two.bkw"));
    EXPECT_EQ(Config.TournamentFileNames[0], two);
    EXPECT_EQ(Config.TournamentFileNames[1], one);

    Dialogs.ChosenFile = one;
    Trigger("FileOpen");
    ASSERT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Files.OpenFileName(), one);
    EXPECT_EQ(Config.TournamentFileNames[0], one);
    EXPECT_EQ(Config.TournamentFileNames[1], two);

    // Opening another file closes the first one.
    Trigger("FileOpenLast2");
    EXPECT_EQ(Files.OpenFileName(), two);
    EXPECT_EQ(Window->Tournament().Locations().Count(), 1);

    // A recent file that is gone: the user is told and the entry dropped.
    Trigger("FileClose");
    QFile::remove(one);
    Trigger("FileOpenLast2");
    EXPECT_FALSE(Window->Tournament().Active());
    EXPECT_EQ(Dialogs.Messages, QStringList({RecentFileNotFoundMessage(one)}));
    EXPECT_EQ(Config.TournamentFileNames[0], two);
    EXPECT_TRUE(Config.TournamentFileNames[1].isEmpty());
}

TEST_F(FileCommands, ReadOnlyAndForeignFilesAreRefusedUnchanged) {
    const QString cup = NewTournament(QStringLiteral("cup.bkw"));
    Window->OpenFile(cup);
    ASSERT_TRUE(Window->Tournament().Active());

    const QString locked = NewTournament(QStringLiteral("locked.bkw"));
    Window->OpenFile(cup);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    Dialogs.ChosenFile = locked;
    Trigger("FileOpen");
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0], QStringLiteral("This file %1 is read-only and cannot be openend.").arg(locked));
    // The open tournament stays open.
    EXPECT_EQ(Files.OpenFileName(), cup);

    // Files that are not ours (text renamed, an empty file, another program's database) are refused
    // before the open tournament is closed, and stay as they were.
    const QString text = File(QStringLiteral("notes.bkw"));
    const QString empty = File(QStringLiteral("empty.bkw"));
    const QString other = File(QStringLiteral("other.bkw"));
    for (const auto& [file, bytes] : {std::pair{text, QByteArray("not a tournament\n")}, std::pair{empty, QByteArray()}})
        ASSERT_TRUE(test_support::WriteFileBytes(file, bytes));
    {
        TSqliteDatabase db;
        db.Open(other, true);
        db.Execute("CREATE TABLE contacts (name TEXT)");
    }
    const QByteArray otherBytes = test_support::FileBytes(other);
    ASSERT_FALSE(otherBytes.isEmpty());
    for (const QString& file : {text, empty, other}) {
        Dialogs.Messages.clear();
        Dialogs.Kinds.clear();
        Dialogs.ChosenFile = file;
        Trigger("FileOpen");
        ASSERT_EQ(Dialogs.Messages.size(), 1) << file.toStdString();
        EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("not a tournament file"))) << Dialogs.Messages[0].toStdString();
        EXPECT_EQ(Dialogs.Kinds[0], TMessageKind::Error);
        EXPECT_TRUE(Window->Tournament().Active());
        EXPECT_EQ(Files.OpenFileName(), cup);
    }
    EXPECT_EQ(test_support::FileBytes(text), QByteArray("not a tournament\n"));
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_EQ(test_support::FileBytes(empty), QByteArray());
    EXPECT_EQ(test_support::FileBytes(other), otherBytes);
    EXPECT_EQ(Config.TournamentFileNames[0], cup);

    // Nothing open: the refusal leaves nothing open, and the tournament opens afterwards.
    Trigger("FileClose");
    Dialogs.ChosenFile = other;
    Trigger("FileOpen");
    EXPECT_FALSE(Window->Tournament().Active());
    Window->OpenFile(cup);
    EXPECT_TRUE(Window->Tournament().Active());
}

TEST_F(FileCommands, CompactRewritesAClosedFileThatStillOpens) {
    const QString cup = NewTournament(QStringLiteral("cup.bkw"));
    ASSERT_TRUE(test_support::WriteFileBytes(cup + QStringLiteral(".tmp"), "left over"));
    Window->Compact(cup);
    EXPECT_FALSE(QFileInfo::exists(cup + QStringLiteral(".tmp")));
    EXPECT_EQ(StoredVersion(cup), kCurrentFileVersion);
    Window->OpenFile(cup);
    ASSERT_TRUE(Window->Tournament().Active());
    EXPECT_EQ(Window->Tournament().Locations().Count(), 1);
    // The open file is not compacted under the connection.
    EXPECT_THROW(Window->Compact(cup), ETournamentFileError);
    EXPECT_TRUE(Window->Tournament().Active());
}

// What opening a file finds is asked and told through the window's dialogs: a version that cannot be
// read, references to records the file lacks and overlong texts, a folder the program may not write.
TEST_F(FileCommands, WhatOpeningFindsIsAskedAndToldThroughTheDialogs) {
    const QString cup = NewTournament(QStringLiteral("cup.bkw"));
    auto run = [&cup](const char* sql) {
        TSqliteDatabase db;
        db.Open(cup, false);
        db.Execute(sql);
    };
    run("UPDATE Settings SET Value = 'abc' WHERE name = 'Version'");
    Dialogs.Answer = false;
    Window->OpenFile(cup);
    EXPECT_FALSE(Window->Tournament().Active());
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Questions[0].startsWith(UnreadableVersionMessage(cup)));
    ASSERT_FALSE(Dialogs.Messages.isEmpty());
    EXPECT_EQ(Dialogs.Messages.last(), UnreadableVersionMessage(cup));
    Dialogs.Answer = true;
    Window->OpenFile(cup);
    ASSERT_TRUE(Window->Tournament().Active());
    Trigger("FileClose");
    EXPECT_EQ(StoredVersion(cup), kCurrentFileVersion);

    run("UPDATE location SET name = 'Main Location of a name far longer than the fifty characters it may have';"
        "INSERT INTO court (name, location) VALUES ('1', 999)");
    Dialogs.Messages.clear();
    Window->OpenFile(cup);
    ASSERT_TRUE(Window->Tournament().Active());
    ASSERT_EQ(Dialogs.Messages.size(), 2) << Dialogs.Messages.join('\n').toStdString();
    EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("1 in column location of table court")));
    EXPECT_TRUE(Dialogs.Messages[1].contains(QStringLiteral("1 in column name of table location")));
    EXPECT_EQ(Dialogs.Kinds.last(), TMessageKind::Warning);

    Trigger("FileClose");
    Dialogs.Messages.clear();
    const QFileDevice::Permissions before = QFile::permissions(Dir.path());
    ASSERT_TRUE(QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Window->OpenFile(cup);
    QFile::setPermissions(Dir.path(), before);
    EXPECT_FALSE(Window->Tournament().Active());
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_EQ(Dialogs.Messages[0], FolderNotWritableMessage(cup));
}

// A crafted file whose question is answered Yes (remove a trigger of another program, open a file of a
// version the program cannot place, or of a later one, as a current file) and whose load then refuses a
// value is left as it was, to the byte, with nothing beside it: what the refusal says of the file is
// true. A second open meets the same file and says the same.
TEST_F(FileCommands, AFileRefusedAfterItsQuestionWasAnsweredYesIsLeftToTheByte) {
    struct Case {
        const char* What;
        const char* Trigger;  // a trigger another program made, or nullptr
        const char* Version;  // the stored Version, or nullptr to keep the current one
        const char* Refused;  // the value the load refuses
    };
    const char* const textInANumber = "INSERT INTO team (name, OnlineEntrantID) VALUES ('Rovers', 'abc')";
    const char* const blobAsASize = "INSERT INTO event (id, name) VALUES (1, 'MS');"
                                    "INSERT INTO draw (id, event, name, drawtype, drawsize) VALUES (1, 1, 'MS', 0, X'0400')";
    const Case cases[] = {
        {"a trigger, text in a number column", "CREATE TRIGGER audit AFTER INSERT ON note BEGIN SELECT 1; END", nullptr, textInANumber},
        {"a trigger, a blob as a draw's size", "CREATE TRIGGER audit AFTER INSERT ON note BEGIN SELECT 1; END", nullptr, blobAsASize},
        {"Version 209912, text in a number column", nullptr, "209912", textInANumber},
        {"Version abc, a blob as a draw's size", nullptr, "abc", blobAsASize},
        {"Version -5, text in a number column", nullptr, "-5", textInANumber},
        {"a trigger and Version abc, a blob as a draw's size", "CREATE TRIGGER audit AFTER INSERT ON note BEGIN SELECT 1; END",
         "abc", blobAsASize},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString file = NewTournament(QStringLiteral("crafted%1.bkw").arg(++n));
        {
            TSqliteDatabase db;
            db.Open(file, false);
            if (c.Trigger)
                db.Execute(c.Trigger);
            if (c.Version) {
                auto q = db.Prepare(QStringLiteral("UPDATE Settings SET Value = @v WHERE name = 'Version'"));
                q.BindText("@v", QString::fromLatin1(c.Version));
                q.Execute();
            }
            db.Execute(c.Refused);
        }
        const QByteArray before = test_support::FileBytes(file);
        const QStringList beside = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
        QStringList asked;
        if (c.Trigger)
            asked << ForeignObjectsMessage(file, {QStringLiteral("trigger audit")});
        if (c.Version)
            asked << (QByteArray(c.Version) == "209912" ? LaterVersionMessage(file, 209912, kCurrentFileVersion) : UnreadableVersionMessage(file));
        for (int attempt = 0; attempt < 2; ++attempt) {
            Dialogs.Messages.clear();
            Dialogs.Questions.clear();
            Dialogs.Answer = true;
            Dialogs.ChosenFile = file;
            Trigger("FileOpen");
            EXPECT_FALSE(Window->Tournament().Active());
            ASSERT_EQ(Dialogs.Questions.size(), asked.size()) << Dialogs.Questions.join('\n').toStdString();
            for (qsizetype i = 0; i < asked.size(); ++i) {
                EXPECT_TRUE(Dialogs.Questions[i].startsWith(asked[i])) << Dialogs.Questions[i].toStdString();
            }
            ASSERT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join('\n').toStdString();
            const QString told = Dialogs.Messages[0];
            EXPECT_TRUE(told.startsWith(
                QStringLiteral("The tournament file %1 holds a value the program cannot read and is not opened").arg(file)))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("The file is left as it is."))) << told.toStdString();
            EXPECT_EQ(test_support::FileBytes(file), before);
            EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), beside);
            if (attempt == 0 && QByteArray(c.Version ? c.Version : "") == "209912") {
                const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
                ASSERT_TRUE(QDir().mkpath(folder));
                EXPECT_TRUE(test_support::QuestionBoxPicture(Dialogs.Questions[0]).save(folder + QStringLiteral("open-later-version-question.png")));
                EXPECT_TRUE(test_support::MessageBoxPicture(told, Dialogs.Kinds.last()).save(folder + QStringLiteral("open-refused-value-left-as-it-is.png")));
            }
        }
    }
    // The question of a version that cannot be read names the file.
    const QString unreadable = NewTournament(QStringLiteral("unreadable.bkw"));
    {
        TSqliteDatabase db;
        db.Open(unreadable, false);
        db.Execute("UPDATE Settings SET Value = 'abc' WHERE name = 'Version'");
    }
    Dialogs.Questions.clear();
    Dialogs.Answer = false;
    Window->OpenFile(unreadable);
    ASSERT_EQ(Dialogs.Questions.size(), 1);
    EXPECT_TRUE(Dialogs.Questions[0].startsWith(
        QStringLiteral("The version of the tournament file %1 cannot be read.").arg(unreadable)));
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    EXPECT_TRUE(test_support::QuestionBoxPicture(Dialogs.Questions[0]).save(folder + QStringLiteral("open-unreadable-version-question.png")));
    EXPECT_TRUE(test_support::MessageBoxPicture(Dialogs.Messages.last(), TMessageKind::Error)
                    .save(folder + QStringLiteral("open-unreadable-version-refused.png")));
}

// When the copy of a refused file cannot be put back (another program took the file meanwhile), the
// refusal does not say the file is left as it is: it says what the file holds and where the file as it
// was is kept, under a name no later open removes; opened again, the file is refused as it now is and
// the copy stays.
TEST_F(FileCommands, ARefusedFileWhoseCopyCannotBePutBackSaysWhereTheFileAsItWasIsKept) {
    const QString file = NewTournament(QStringLiteral("Harbour Cup.bkw"));
    {
        TSqliteDatabase db;
        db.Open(file, false);
        db.Execute("CREATE TRIGGER audit AFTER INSERT ON note BEGIN SELECT 1; END");
        db.Execute("INSERT INTO team (name, OnlineEntrantID) VALUES ('Rovers', 'abc')");
    }
    const QByteArray before = test_support::FileBytes(file);
    Files.FPutBackCopy = [](const QString&, const QString& fileName) {
        throw EFileInUseError(FileInUseMessage(fileName).toStdString());
    };
    Dialogs.Answer = true;
    Dialogs.ChosenFile = file;
    Trigger("FileOpen");
    EXPECT_FALSE(Window->Tournament().Active());
    ASSERT_EQ(Dialogs.Messages.size(), 1) << Dialogs.Messages.join('\n').toStdString();
    const QString told = Dialogs.Messages[0];
    const QString kept = Dir.path() + QStringLiteral("/Harbour Cup (as it was).bkw");
    EXPECT_TRUE(told.startsWith(
        QStringLiteral("The tournament file %1 holds a value the program cannot read and is not opened").arg(file)))
        << told.toStdString();
    EXPECT_FALSE(told.contains(FileLeftAsItIsSentence())) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\n\n") + CopyNotPutBackMessage(file, kept, FileInUseMessage(file))))
        << told.toStdString();
    EXPECT_EQ(test_support::FileBytes(kept), before);
    EXPECT_NE(test_support::FileBytes(file), before) << "the trigger is gone from the file";
    EXPECT_TRUE(QDir(Dir.path()).entryList({QStringLiteral(".*upgrade-copy*")}, QDir::Files | QDir::Hidden).isEmpty());
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(test_support::MessageBoxPicture(told, Dialogs.Kinds.last())
                    .save(folder + QStringLiteral("open-refused-value-copy-not-put-back.png")));

    // Opened again with the file free: refused as it is now, nothing written, the copy kept.
    Files.FPutBackCopy = PutBackUpgradeCopy;
    Dialogs.Messages.clear();
    Dialogs.Questions.clear();
    const QByteArray upgraded = test_support::FileBytes(file);
    Trigger("FileOpen");
    EXPECT_FALSE(Window->Tournament().Active());
    EXPECT_TRUE(Dialogs.Questions.isEmpty()) << Dialogs.Questions.join('\n').toStdString();
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages[0].contains(FileLeftAsItIsSentence())) << Dialogs.Messages[0].toStdString();
    EXPECT_EQ(test_support::FileBytes(file), upgraded);
    EXPECT_EQ(test_support::FileBytes(kept), before);
}

// What a user sees: every page with a new tournament open, saved under the build folder.
TEST_F(FileCommands, ScreenshotsOfEveryPage) {
    Window->resize(1100, 750);
    Window->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Dialogs.ChosenFile = File(QStringLiteral("Spring Cup.bkw"));
    Trigger("FileNew");
    ASSERT_TRUE(Window->Tournament().Active());
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int page = 1; page <= 8; ++page) {
        Window->SetActivePage(page);
        QApplication::processEvents();
        const QString name = folder + QStringLiteral("page-%1.png").arg(page);
        EXPECT_TRUE(Window->grab().save(name)) << name.toStdString();
    }
}

TEST(SystemArchive, TheSchemaFileHoldsTheProgramsTables) {
    QByteArray bytes;
    LoadSystemBitmap(bytes, QStringLiteral("bkw.vds"));
    ASSERT_FALSE(bytes.isEmpty());
    TDBStructure schema;
    schema.LoadFromBytes(bytes);
    EXPECT_EQ(schema, CurrentSchema());
}

}  // namespace
