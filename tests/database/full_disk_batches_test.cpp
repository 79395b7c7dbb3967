// A save batch on a disk that fills at each point of its commit: while the log (-wal) is written, or
// once the commit is in the log and only the file itself cannot take it. Whatever the point, once there
// is room again and work goes on, the file holds every record of the batch once, and what the user was
// told is what happened.
#include "database/data_module.h"
#include "model/core/tournament.h"
#include "model/events/event.h"
#include "model/people/player.h"
#include "model/people/entry.h"
#include "platform/sqlite_database.h"
#include "platform/tournament_file_messages.h"
#include "test_support/file_bytes.h"
#include "test_support/full_disk.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <set>
#include <vector>

using namespace orvane;

namespace {

// The batch: one event, count teams, each entered in it. The first team's long memo makes the file
// itself grow, so that its checkpoint needs room the log does not.
struct TBatch {
    TEvent* Event = nullptr;
    std::vector<TPlayer*> Teams;
    std::vector<TEntry*> Entries;
};

TBatch QueueBatch(TTournament& t, int count) {
    TBatch b;
    t.Transaction().BeginTransaction();
    b.Event = t.Events().Add();
    b.Event->SetName(QStringLiteral("Boys U12"));
    b.Event->Save();
    for (int i = 0; i < count; ++i) {
        TPlayer* team = t.Teams().Add();
        team->SetPlayerType(2);
        team->SetName(QStringLiteral("Team %1").arg(i + 1));
        if (i == 0)
            team->Memo = QString(9000, QLatin1Char('m'));
        team->Save();
        TEntry* entry = t.Entries().Add();
        entry->SetEvent(b.Event);
        entry->SetPlayer1(team);
        entry->Save();
        b.Teams.push_back(team);
        b.Entries.push_back(entry);
    }
    return b;
}

// Another change once there is room again: its commit also writes what the batch left queued.
void WorkGoesOn(TTournament& t) {
    t.Transaction().BeginTransaction();
    TPlayer* team = t.Teams().Add();
    team->SetPlayerType(2);
    team->SetName(QStringLiteral("Later"));
    team->Save();
    t.Transaction().Commit();
}

// What a setting written with no room at all raises.
QString RefusedSetting(Tdm& dm) {
    test_support::TFullDisk none(0);
    EXPECT_TRUE(none.Full());
    try {
        dm.Settings().SetString(QStringLiteral("Refused"), QStringLiteral("x"));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("stored");
}

int64_t Scalar(TSqliteDatabase& db, const char* sql) {
    auto q = db.Prepare(QString::fromLatin1(sql));
    return q.Step() ? q.ColumnInt(0) : -1;
}

// What a file holds of the batch: teams by name (each should be there once), entries, events, and
// entries whose team and event are both there.
struct THeld {
    int64_t Teams, DistinctTeams, Later, Entries, Events, Linked;
    bool operator==(const THeld&) const = default;
};

THeld Held(TSqliteDatabase& db) {
    return {Scalar(db, "SELECT count(*) FROM team WHERE name LIKE 'Team %'"),
            Scalar(db, "SELECT count(DISTINCT name) FROM team WHERE name LIKE 'Team %'"),
            Scalar(db, "SELECT count(*) FROM team WHERE name = 'Later'"),
            Scalar(db, "SELECT count(*) FROM entry"),
            Scalar(db, "SELECT count(*) FROM event"),
            Scalar(db, "SELECT count(*) FROM entry JOIN team ON team.id = entry.team JOIN event ON event.id = entry.event")};
}

THeld HeldInFile(const QString& fileName) {
    TSqliteDatabase db;
    db.Open(fileName, false);
    return Held(db);
}

uint32_t BigEndian32(const QByteArray& bytes, qsizetype at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

class FullDiskBatches : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FBase = FDir.filePath(QStringLiteral("base.bkw"));
        FFile = FDir.filePath(QStringLiteral("t.bkw"));
        Tdm::CreateFile(FBase);
    }
    // A fresh copy of the empty file, opened with its log emptied, so that the batch's commit is the
    // log's first.
    void OpenCopy(Tdm& dm) {
        for (const QString& f : {FFile, FFile + QStringLiteral("-wal"), FFile + QStringLiteral("-shm")})
            QFile::remove(f);
        ASSERT_TRUE(QFile::copy(FBase, FFile));
        dm.Open(FFile);
        dm.ConnectDB();
        dm.ConnectTransactions();
        dm.OpenTournament();
        dm.Checkpoint();
        ASSERT_EQ(QFileInfo(FFile + QStringLiteral("-wal")).size(), 0);
    }
    // The rooms at which the disk fills at each point of the batch's commit, found by committing it once
    // with room: every frame of the log in turn, then the file's write of every page the log holds (the
    // checkpoint writes them in page order), and no limit at all (kNoLimit).
    static constexpr rlim_t kNoLimit = RLIM_INFINITY;
    std::vector<rlim_t> Rooms(int count) {
        TTournament t;
        Tdm dm(t);
        OpenCopy(dm);
        QueueBatch(t, count);
        t.Transaction().Commit();
        const QByteArray log = test_support::FileBytes(FFile + QStringLiteral("-wal"));
        dm.Close();
        EXPECT_GT(log.size(), 32);
        const uint32_t pageSize = BigEndian32(log, 8);
        const qsizetype frame = 24 + pageSize;
        // Room 0: not even the log's header is written.
        std::set<rlim_t> rooms = {0, kNoLimit};
        for (qsizetype at = 32; at + frame <= log.size(); at += frame) {
            rooms.insert(static_cast<rlim_t>(at));
            rooms.insert(static_cast<rlim_t>(BigEndian32(log, at) - 1) * pageSize);
        }
        return {rooms.begin(), rooms.end()};
    }

    QTemporaryDir FDir;
    QString FBase;
    QString FFile;
};

TEST_F(FullDiskBatches, NoRecordTwiceNoneLostAndTheUserToldWhatHappened) {
    const QString file = QFileInfo(FDir.filePath(QStringLiteral("t.bkw"))).absoluteFilePath();
    const ESqliteError full("database or disk is full", 13);
    for (int count = 1; count <= 12; ++count) {
        int refused = 0, behind = 0, written = 0;
        for (rlim_t room : Rooms(count)) {
            SCOPED_TRACE(testing::Message() << count << " entries, room " << room);
            TTournament t;
            Tdm dm(t);
            QStringList told;
            dm.OnFileBehindLog = [&told](const QString& message) { told << message; };
            OpenCopy(dm);
            const TBatch b = QueueBatch(t, count);
            QString thrown;
            {
                std::optional<test_support::TFullDisk> disk;
                if (room != kNoLimit)
                    disk.emplace(room);
                ASSERT_TRUE(!disk || disk->Full());
                try {
                    t.Transaction().Commit();
                } catch (const std::exception& e) {
                    thrown = QString::fromUtf8(e.what());
                }
            }
            const THeld none{0, 0, 0, 0, 0, 0};
            const THeld all{count, count, 0, count, 1, count};
            const bool made = thrown.isEmpty();
            if (!made) {
                // Told as not made: the file holds none of it, and the model keeps the batch to write.
                ++refused;
                EXPECT_EQ(thrown, DiskFullMessage(file));
                EXPECT_TRUE(told.isEmpty());
                EXPECT_EQ(Held(dm.Database()), none);
                EXPECT_LE(b.Teams[0]->ID(), 0);
                EXPECT_EQ(t.Transaction().EntryListSave.Count(), count);
            } else {
                // Made: the records keep their ids and the lists are empty; a file behind its log is told
                // so, once.
                ++(told.isEmpty() ? written : behind);
                if (!told.isEmpty()) {
                    EXPECT_EQ(told, QStringList({MadeInTheLogMessage(file, full)}));
                    // What the disk refuses next says so: the file alone is not whole, not that it is.
                    EXPECT_EQ(RefusedSetting(dm), DiskFullMessage(file, true));
                } else {
                    EXPECT_EQ(RefusedSetting(dm), DiskFullMessage(file));
                }
                EXPECT_EQ(Held(dm.Database()), all);
                for (const TEntry* e : b.Entries)
                    EXPECT_GT(e->ID(), 0);
                EXPECT_TRUE(t.Transaction().TeamListSave.IsEmpty());
                EXPECT_TRUE(t.Transaction().EntryListSave.IsEmpty());
                EXPECT_TRUE(t.Transaction().EventListSave.IsEmpty());
            }
            told.clear();
            WorkGoesOn(t);
            EXPECT_TRUE(told.isEmpty());
            const THeld later{count, count, 1, count, 1, count};
            EXPECT_EQ(Held(dm.Database()), later);
            // With room again the file itself is brought up to date: a copy of it alone holds it all.
            const QString alone = FDir.filePath(QStringLiteral("alone.bkw"));
            QFile::remove(alone);
            ASSERT_TRUE(QFile::copy(FFile, alone));
            EXPECT_EQ(HeldInFile(alone), later);
            dm.Close();
            EXPECT_EQ(HeldInFile(FFile), later);
        }
        // The rooms reach every outcome: refused in the log, made with the file behind, written whole.
        EXPECT_GT(refused, 0) << count;
        EXPECT_GT(behind, 0) << count;
        EXPECT_GT(written, 0) << count;
    }
}

}  // namespace
