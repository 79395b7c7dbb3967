// A file command that fails keeps the tournament that was open: opening a file another program holds or
// a file with a damaged page, restoring a backup whose one member is no tournament, and File > New over
// a file another program holds are refused with a message that names the file, and the tournament
// stays open as it was. The commands run in the window with the program's own file service.
#include "app/dialogs/file_wizards.h"
#include "app/main/main_window.h"
#include "app_fakes.h"
#include "archive/archive.h"
#include "database/data_module.h"
#include "database/file_upgrade.h"
#include "model/people/player.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "shell/backup_service.h"
#include "shell/tournament_file_store.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"
#include "test_support/held_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace orvane;

namespace {

class KeptTournament : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        Config.FBackupFolder = Dir.path();
        WriteFile(QStringLiteral("cup.bkw"), [](const QString& cup) {
            Tdm::CreateFile(cup);
            TSqliteDatabase db;
            db.Open(cup, false);
            db.Execute("INSERT INTO team (name) VALUES ('Kept');");
        });
        MakeWindow();
        Notes = test_support::TOpenNotes::None;
        Open();
    }
    void ExpectTheCupStillOpen() {
        EXPECT_TRUE(Window->Tournament().Active());
        EXPECT_EQ(Files.OpenFileName(), QFileInfo(FileName).absoluteFilePath());
        ASSERT_EQ(Window->Tournament().Teams().Count(), 1);
        EXPECT_EQ(Window->Tournament().Teams()[0]->Name(), QStringLiteral("Kept"));
        EXPECT_TRUE(Window->Action(QStringLiteral("FileClose"))->isEnabled());
    }
    // A tournament file whose table of teams has its first page overwritten.
    QString DamagedFile() {
        const QString file = File(QStringLiteral("damaged.bkw"));
        Tdm::CreateFile(file);
        int page = 0;
        int pageSize = 0;
        {
            TSqliteDatabase db;
            db.Open(file, false);
            db.Execute("INSERT INTO team (name) VALUES ('A'), ('B'), ('C');");
            auto q = db.Prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'team'"));
            EXPECT_TRUE(q.Step());
            page = static_cast<int>(q.ColumnInt(0));
            auto size = db.Prepare(QStringLiteral("PRAGMA page_size"));
            EXPECT_TRUE(size.Step());
            pageSize = static_cast<int>(size.ColumnInt(0));
        }
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.seek(static_cast<qint64>(page - 1) * pageSize));
        f.write(QByteArray(pageSize, '\xAB'));
        return QFileInfo(file).absoluteFilePath();
    }
};

TEST_F(KeptTournament, AFailedOpenKeepsTheOpenTournament) {
    const QString held = QFileInfo(File(QStringLiteral("held.bkw"))).absoluteFilePath();
    Tdm::CreateFile(held);
    {
        test_support::THeldInChild holder(held);
        ASSERT_TRUE(holder.Holding());
        Window->OpenFile(held);
        EXPECT_EQ(Dialogs.Messages, QStringList({FileInUseMessage(held)}));
        ExpectTheCupStillOpen();
    }

    Dialogs.Messages.clear();
    const QString damaged = DamagedFile();
    Window->OpenFile(damaged);
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    // The file by its name, what is wrong with it and what to do, rather than SQLite's bare words.
    const QString message = Dialogs.Messages[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("The tournament file %1 is damaged").arg(damaged))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Tournament > Restore..."))) << message.toStdString();
    ExpectTheCupStillOpen();
}

// Refusals that only show while the file is loaded or upgraded: a value the load cannot read, a
// question answered no, a folder the program may not write. Each is told, names the file, and the cup
// stays open; the refused file gets nothing written into it.
TEST_F(KeptTournament, ARefusalFoundDuringTheOpenKeepsTheOpenTournament) {
    auto settingsRows = [](const QString& file, const char* name) {
        TSqliteDatabase db;
        db.Open(file, false);
        auto q = db.Prepare(QStringLiteral("SELECT count(*) FROM [Settings] WHERE [name] = @name"));
        q.BindText("@name", QString::fromLatin1(name));
        return q.Step() ? q.ColumnInt(0) : -1;
    };
    {
        SCOPED_TRACE("a 32-bit column holding 9999999999");
        const QString wide = QFileInfo(File(QStringLiteral("wide.bkw"))).absoluteFilePath();
        Tdm::CreateFile(wide);
        {
            TSqliteDatabase db;
            db.Open(wide, false);
            db.Execute("INSERT INTO team (name, club) VALUES ('Wide', 9999999999);");
        }
        ASSERT_EQ(settingsRows(wide, "LocationCountry"), 0);
        Dialogs.Messages.clear();
        Window->OpenFile(wide);
        ASSERT_EQ(Dialogs.Messages.size(), 1);
        const QString message = Dialogs.Messages[0];
        EXPECT_TRUE(message.startsWith(QStringLiteral("The tournament file %1 holds a value the program cannot read").arg(wide)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("9999999999"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Tournament > Restore..."))) << message.toStdString();
        ExpectTheCupStillOpen();
        EXPECT_EQ(settingsRows(wide, "LocationCountry"), 0);
    }
    {
        SCOPED_TRACE("the unreadable-Version question answered no");
        const QString unversioned = QFileInfo(File(QStringLiteral("unversioned.bkw"))).absoluteFilePath();
        Tdm::CreateFile(unversioned);
        {
            TSqliteDatabase db;
            db.Open(unversioned, false);
            db.Execute("DELETE FROM Settings WHERE name = 'Version';");
        }
        const QByteArray bytes = test_support::FileBytes(unversioned);
        Dialogs.Messages.clear();
        Dialogs.Questions.clear();
        Dialogs.Answer = false;
        Window->OpenFile(unversioned);
        EXPECT_EQ(Dialogs.Questions.size(), 1);
        EXPECT_EQ(Dialogs.Messages, QStringList({UnreadableVersionMessage(unversioned)}));
        ExpectTheCupStillOpen();
        EXPECT_EQ(test_support::FileBytes(unversioned), bytes);
        EXPECT_EQ(settingsRows(unversioned, "Version"), 0);
    }
    {
        SCOPED_TRACE("an old file in a folder the program may not write");
        const QString folder = File(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString old = QFileInfo(folder + QStringLiteral("/old.bkw")).absoluteFilePath();
        Tdm::CreateFile(old);
        {
            TSqliteDatabase db;
            db.Open(old, false);
            db.Execute("UPDATE Settings SET value = '200801' WHERE name = 'Version'; PRAGMA journal_mode=DELETE;");
        }
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QByteArray bytes = test_support::FileBytes(old);
        Dialogs.Messages.clear();
        Window->OpenFile(old);
        EXPECT_EQ(Dialogs.Messages, QStringList({FolderNotWritableMessage(old)}));
        ExpectTheCupStillOpen();
        EXPECT_EQ(test_support::FileBytes(old), bytes);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// What a refusal that only shows while the file is read does to the open tournament, as the README tells
// it: the cup is closed (the program holds its file no more) before the new file is read or asked about,
// and opened again after the refusal, as it was.
TEST_F(KeptTournament, ARefusalWhileTheFileIsReadFindsTheOpenTournamentClosedAndOpensItAgain) {
    const QString unversioned = QFileInfo(File(QStringLiteral("unversioned.bkw"))).absoluteFilePath();
    Tdm::CreateFile(unversioned);
    {
        TSqliteDatabase db;
        db.Open(unversioned, false);
        db.Execute("DELETE FROM Settings WHERE name = 'Version';");
    }
    // The question as the file service asks it, with what the window holds then.
    struct TProbe : TRecordingMessageSink {
        std::function<void()> AtQuestion;
        bool Confirm(const QString& text, QWidget* parent) override {
            AtQuestion();
            return TRecordingMessageSink::Confirm(text, parent);
        }
    } probe;
    probe.Answer = false;
    bool activeAtQuestion = true;
    QString openAtQuestion = QStringLiteral("not asked");
    bool cupFreeAtQuestion = false;
    probe.AtQuestion = [&] {
        activeAtQuestion = Window->Tournament().Active();
        openAtQuestion = Files.OpenFileName();
        // The program holds the cup no more: another connection takes it whole.
        try {
            TSqliteDatabase db;
            db.Open(FileName, false);
            db.Execute("BEGIN EXCLUSIVE; ROLLBACK;");
            cupFreeAtQuestion = true;
        } catch (const ESqliteError&) {
        }
    };
    Files.SetMessageSink(&probe);
    Dialogs.Messages.clear();
    Window->OpenFile(unversioned);
    Files.SetMessageSink(&Dialogs);
    EXPECT_EQ(probe.Questions.size(), 1);
    EXPECT_FALSE(activeAtQuestion);
    EXPECT_TRUE(openAtQuestion.isEmpty()) << openAtQuestion.toStdString();
    EXPECT_TRUE(cupFreeAtQuestion);
    EXPECT_EQ(Dialogs.Messages, QStringList({QStringLiteral("The version of the tournament file %1 cannot be read.").arg(unversioned)}));
    ExpectTheCupStillOpen();
}

// A settings file that cannot be written is told once, naming it, rather than losing the recent files
// and the options silently.
TEST_F(KeptTournament, ASettingsFileThatCannotBeWrittenIsToldOnce) {
    const QString ini = Store.FileName();
    ASSERT_TRUE(QFileInfo(ini).isFile());
    // A folder in the file's place refuses the write for every user, the administrator too.
    auto block = [&] { ASSERT_TRUE(QFile::remove(ini) && QDir().mkdir(ini)); };
    block();
    Dialogs.Messages.clear();
    Window->OpenFile(FileName);
    Window->OpenFile(FileName);
    EXPECT_EQ(Dialogs.Messages, QStringList({SettingsNotSavedMessage(ini)}));
    ExpectTheCupStillOpen();

    ASSERT_TRUE(QDir().rmdir(ini));
}

// The tournament file deleted with its folder while it is open: the next save notices that the path no
// longer names the open file and tells it once, pointing to Save As New Tournament and the backup.
TEST_F(KeptTournament, AFileDeletedWhileOpenIsToldAtTheNextSave) {
    const QString folder = File(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString gone = QFileInfo(folder + QStringLiteral("/gone.bkw")).absoluteFilePath();
    Tdm::CreateFile(gone);
    {
        TSqliteDatabase db;
        db.Open(gone, false);
        db.Execute("INSERT INTO team (name) VALUES ('First');");
    }
    Window->OpenFile(gone);
    ASSERT_EQ(Files.OpenFileName(), gone);
    ASSERT_TRUE(Dialogs.Messages.isEmpty()) << Dialogs.Messages.join('\n').toStdString();
    TPlayer* team = Window->Tournament().Teams()[0];
    team->SetName(QStringLiteral("Before"));
    team->Save();
    EXPECT_TRUE(Dialogs.Messages.isEmpty());

    ASSERT_TRUE(QDir(folder).removeRecursively());
    team->SetName(QStringLiteral("After"));
    team->Save();
    EXPECT_EQ(Dialogs.Messages, QStringList({FileGoneMessage(gone)}));
    team->SetName(QStringLiteral("Later"));
    team->Save();
    EXPECT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages[0].contains(QStringLiteral("Tournament > Save As New Tournament...")));
}

// A path longer than SQLite takes is told as such before anything is made or closed: File > New makes
// no file there, and a file there is not opened, the cup staying open either way.
TEST_F(KeptTournament, APathTooLongForTheFileIsToldBeforeAnythingIsMade) {
    QString folder = Dir.path();
    for (QChar c : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')})
        folder += QLatin1Char('/') + QString(200, c);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString deep = folder + QStringLiteral("/deep.bkw");
    Dialogs.ChosenFile = deep;
    Dialogs.Answer = true;
    Window->Action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(Dialogs.Messages, QStringList({PathTooLongMessage(deep)}));
    EXPECT_TRUE(QDir(folder).isEmpty());
    ExpectTheCupStillOpen();

    // A good file moved there.
    ASSERT_TRUE(QFile::copy(File(QStringLiteral("cup.bkw")), deep));
    Dialogs.Messages.clear();
    Window->OpenFile(deep);
    EXPECT_EQ(Dialogs.Messages, QStringList({PathTooLongMessage(deep)}));
    ExpectTheCupStillOpen();
}

TEST_F(KeptTournament, ARestoreOfABackupThatHoldsNoTournamentKeepsTheOpenTournament) {
    // One member, whole, that is no tournament file: a text file packed under a tournament's name.
    const QString folder = File(QStringLiteral("member"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(test_support::WriteFileBytes(folder + QStringLiteral("/notes.bkw"), "plain text"));
    const QString backup = File(QStringLiteral("notes.BKWBackup"));
    TArchive archive;
    archive.New(backup);
    archive.AddFile(folder, QStringLiteral("notes.bkw"));
    archive.ProcessChanges();
    archive.Close();
    Dialogs.ChosenFile = backup;
    // The backup chosen, then on to the target once it is tested, and on to the restore, which ends the
    // wizard.
    EXPECT_TRUE(test_support::OnlyModal<TfrmRestoreWizard>([this] { Trigger("FileRestore"); }, [](TfrmRestoreWizard& wizard) {
        ASSERT_EQ(wizard.currentId(), TfrmRestoreWizard::PageBackup);
        wizard.btnBrowseBackup->click();
        wizard.next();
        ASSERT_TRUE(QTest::qWaitFor([&wizard] { return wizard.currentId() == TfrmRestoreWizard::PageTarget; }));
        wizard.next();
        EXPECT_TRUE(QTest::qWaitFor([&wizard] { return !wizard.isVisible(); }));
    }));
    EXPECT_EQ(Dialogs.Messages, QStringList({QString::fromLatin1(kNotAValidBackupMessage)}));
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("notes.bkw"))));
    ExpectTheCupStillOpen();
}

// File > New over a file another program holds: refused before the open tournament is closed, the held
// file byte for byte as it was.
TEST_F(KeptTournament, NewOverAFileAnotherProgramHoldsIsRefused) {
    const QString held = QFileInfo(File(QStringLiteral("held.bkw"))).absoluteFilePath();
    Tdm::CreateFile(held);
    test_support::THeldInChild holder(held);
    ASSERT_TRUE(holder.Holding());
    const QByteArray bytes = test_support::FileBytes(held);
    Dialogs.ChosenFile = held;
    Dialogs.Answer = true;
    Window->Action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(Dialogs.Questions.size(), 1);  // the overwrite question
    EXPECT_EQ(Dialogs.Messages, QStringList({FileInUseMessage(held)}));
    EXPECT_EQ(test_support::FileBytes(held), bytes);
    EXPECT_FALSE(QFileInfo::exists(held + QStringLiteral(".new")));
    ExpectTheCupStillOpen();
}

}  // namespace
