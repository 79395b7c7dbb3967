// Opening a file writes nothing it has not read. A team cup is written through the program's writers
// (a draw with its nodes, teams, players and the rubbers of a team match: doubles whose pairs are
// stored in and against the alphabetical order, a walkover, sets with tie-breaks), then every table
// the program reads gets rows and every column of every row a value other than its empty one, walked
// over the file's table descriptions. The file is opened through the File menu, closed, opened and
// closed again, and every row read back with SQLite is what was written.
#include "app/main/main_window.h"
#include "app_fakes.h"
#include "database/data_module.h"
#include "database/tournament_tables.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/sub_match.h"
#include "model/people/player.h"
#include "platform/sqlite_database.h"
#include "shell/tournament_file_store.h"
#include "test_support/tournament_builder.h"
#include "test_support/tournament_file_test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <tuple>

#include <memory>

using namespace orvane;

namespace {

const TDateTime kCupDay = TDateTime::FromDate(2026, 12, 19);

// The players of the semi-final's rubbers, by last name: team 1 has Zeller and Adams, team 2 Brown
// and Young.
struct TCupPlayers {
    TPlayer* Adams = nullptr;
    TPlayer* Zeller = nullptr;
    TPlayer* Brown = nullptr;
    TPlayer* Young = nullptr;
};

TSubMatch* CupRubber(TTournament& t, TMatch* match, int type, int order, std::initializer_list<TPlayer*> team1,
                     std::initializer_list<TPlayer*> team2) {
    TSubMatch* r = t.SubMatches().Add();
    r->SetMatch(match);
    r->SetMatchType(type);
    r->SetMatchOrder(order);
    r->SetTeam1Players(team1.begin()[0], team1.size() > 1 ? team1.begin()[1] : nullptr, nullptr);
    r->SetTeam2Players(team2.begin()[0], team2.size() > 1 ? team2.begin()[1] : nullptr, nullptr);
    return r;
}

// "Team Cup": an elimination of four teams whose first semi-final holds three rubbers.
void WriteTeamCup(const QString& fileName) {
    TTournament t;
    Tdm dm(t);
    test_support::CreateTournamentFile(dm, fileName);
    test_support::TTournamentBuilder build(t, dm);
    // Pairs are stored as they are given, also against the alphabetical order.
    t.SetShowPartnersAlpha(false);
    build.Day(kCupDay);
    TLocation* hall = build.Location(QStringLiteral("Cup Hall"));
    build.Court(QStringLiteral("Court 1"), hall);
    build.Court(QStringLiteral("Court 2"), hall);
    TEvent* cup = build.Event(QStringLiteral("Team Cup"));
    TStage* stage = build.Stage(cup, QStringLiteral("Main Draw"), 1, 1);
    TDraw* draw = build.Draw(stage, QStringLiteral("Team Cup"), 1, 4);
    std::vector<TPlayer*> teams;
    int line = 0;
    for (const char* name : {"Aalborg", "Bergen", "Celje", "Dunkerque"}) {
        teams.push_back(build.Team(QString::fromLatin1(name)));
        build.Place(draw, 3001 + line++, build.Entry(teams.back(), stage));
    }
    TCupPlayers p;
    p.Zeller = build.Player(QStringLiteral("Zeller"), QStringLiteral("Anna"));
    p.Adams = build.Player(QStringLiteral("Adams"), QStringLiteral("Bob"));
    p.Brown = build.Player(QStringLiteral("Brown"), QStringLiteral("Cara"));
    p.Young = build.Player(QStringLiteral("Young"), QStringLiteral("Dan"));
    for (auto [player, team] : {std::pair{p.Zeller, teams[0]}, std::pair{p.Adams, teams[0]},
                                std::pair{p.Brown, teams[1]}, std::pair{p.Young, teams[1]}}) {
        TTeamPlayer* member = t.TeamPlayers().Add();
        member->SetPlayer(player);
        member->SetTeam(team);
        member->Save();
    }
    TMatch* semi = draw->MatchByPlanning(2001);
    // Team 1 against the alphabetical order, team 2 in it; three sets, the last with a tie-break.
    TSubMatch* first = CupRubber(t, semi, 3, 1, {p.Zeller, p.Adams}, {p.Brown, p.Young});
    first->SetCode(QStringLiteral("{1A2B3C4D-0001}"));
    for (auto [set, one, two] : {std::tuple{1, 6, 4}, std::tuple{2, 3, 6}, std::tuple{3, 7, 6}}) {
        first->SetScores(set, 1, one);
        first->SetScores(set, 2, two);
    }
    first->SetScores(3, 3, 5);
    first->SetWinner(1);
    first->Save();
    // Team 1 in order, team 2 against it; given by walkover.
    TSubMatch* second = CupRubber(t, semi, 3, 2, {p.Adams, p.Zeller}, {p.Young, p.Brown});
    second->SetMatchTypeNo(2);
    second->SetCode(QStringLiteral("{1A2B3C4D-0002}"));
    second->SetWalkover(true);
    second->SetWinner(2);
    second->Save();
    // A singles rubber, read the same way.
    TSubMatch* singles = CupRubber(t, semi, 1, 3, {p.Zeller}, {p.Young});
    singles->SetCode(QStringLiteral("{1A2B3C4D-0003}"));
    singles->SetScores(1, 1, 11);
    singles->SetScores(1, 2, 9);
    singles->SetWinner(1);
    singles->Save();
    dm.Close();
}

// The columns the filler leaves as the program wrote them, each for what it shapes: a draw's nodes
// and their links, the draw's kind and sizes (a play-off size would make the load add a node for third
// place), the stages' numbering (renumbered 1 to n by the load) and the names of the settings rows.
bool LeftAsWritten(const QString& table, const QString& column) {
    static const QSet<QString> kept = {
        "teammatch.draw", "teammatch.planning", "teammatch.van1", "teammatch.van2", "teammatch.wn", "teammatch.vn",
        "teammatch.event", "draw.drawtype", "draw.drawsize", "draw.drawendsize", "draw.playoffsize",
        "stage.displayorder", "settings.name", "settingsmemo.name", "settingsfloat.name"};
    return kept.contains(table.toLower() + QLatin1Char('.') + column.toLower());
}

// A value other than the type's empty one, distinct for the n-th column of a table. A reference
// names the first row of whatever table it points into.
TColumnValue FillValue(const TColumnInfo& c, int n) {
    switch (c.Type) {
    case TColumnType::ctReference:
    case TColumnType::ctFlag: return int64_t{1};
    case TColumnType::ctText:
    case TColumnType::ctMemo: {
        const QString text = QStringLiteral("v%1 \u00e9").arg(n);
        return c.Size > 0 ? text.left(c.Size) : text;
    }
    case TColumnType::ctDateTime: return 46000.25 + n;
    case TColumnType::ctFloat: return 0.5 + n;
    case TColumnType::ctCurrency: return int64_t{125000 + n};
    // An availability holds its bits in twelve bytes.
    case TColumnType::ctBlob: return QByteArray("\x01\x00\xff\x10\x20\x30\x40\x50\x60\x70\x80", 11) + char(n);
    // Small, so that a column holding a kind gets one of its values.
    default: return int64_t{1 + n % 7};
    }
}

void BindValue(TSqliteStatement& q, int index, const TColumnValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v))
        q.BindInt(index, *i);
    else if (const auto* d = std::get_if<double>(&v))
        q.BindFloat(index, *d);
    else if (const auto* s = std::get_if<QString>(&v))
        q.BindText(index, *s);
    else if (const auto* b = std::get_if<QByteArray>(&v))
        q.BindBlob(index, *b);
    else
        q.BindNull(index);
}

bool IsEmptyStored(const TSqliteStatement& q, int column) {
    switch (q.ColumnType(column)) {
    case TSqliteType::stNull: return true;
    case TSqliteType::stInteger: return q.ColumnInt(column) == 0;
    case TSqliteType::stFloat: return q.ColumnFloat(column) == 0.0;
    case TSqliteType::stText: return q.ColumnText(column).isEmpty();
    case TSqliteType::stBlob: return q.ColumnBlob(column).isEmpty();
    }
    return true;
}

// Every table the program reads gets a row when it has none, and every column of every row that
// holds its empty value the column's fill value (the columns LeftAsWritten aside).
void FillEveryColumn(const QString& fileName) {
    TSqliteDatabase db;
    db.Open(fileName, false);
    TSqliteTransaction fill(db);
    for (const TTableInfo* table : AllTables()) {
        const QString name = table->Name();
        const std::vector<TColumnInfo>& columns = table->ColumnInfos();
        TSqliteStatement count = db.Prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(name));
        if (count.Step() && count.ColumnInt(0) == 0) {
            QStringList names, marks;
            for (const TColumnInfo& c : columns) {
                names << QStringLiteral("[%1]").arg(c.Name);
                marks << QStringLiteral("?");
            }
            TSqliteStatement insert = db.Prepare(
                QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(name, names.join(','), marks.join(',')));
            for (int i = 0; i < static_cast<int>(columns.size()); ++i)
                BindValue(insert, i + 1, FillValue(columns[static_cast<size_t>(i)], i + 1));
            insert.Execute();
        }
        std::vector<std::pair<int64_t, std::vector<int>>> empty;
        TSqliteStatement rows = db.Prepare(QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(name));
        while (rows.Step()) {
            std::vector<int> at;
            for (int i = 1; i < rows.ColumnCount(); ++i)
                if (IsEmptyStored(rows, i))
                    at.push_back(i);
            empty.emplace_back(rows.ColumnInt(0), at);
        }
        for (const auto& [rowid, at] : empty)
            for (int i : at) {
                const QString column = rows.ColumnName(i);
                const auto info = std::find_if(columns.begin(), columns.end(), [&column](const TColumnInfo& c) {
                    return c.Name.compare(column, Qt::CaseInsensitive) == 0;
                });
                if (info == columns.end() || LeftAsWritten(name, column))
                    continue;
                TSqliteStatement update =
                    db.Prepare(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE rowid = ?").arg(name, column));
                BindValue(update, 1, FillValue(*info, static_cast<int>(info - columns.begin()) + 1));
                update.BindInt(2, rowid);
                update.Execute();
            }
    }
    // The tournament's country as the code the load keeps, and the tournament's code, which the main
    // window makes for a file that has none.
    for (auto [key, value] : {std::pair{"LocationCountry", "NOR"}, std::pair{"unicode", "202612190930000042"}}) {
        TSqliteStatement update = db.Prepare(QStringLiteral("UPDATE [settings] SET [value] = ? WHERE [name] = ?"));
        update.BindText(1, QString::fromLatin1(value));
        update.BindText(2, QString::fromLatin1(key));
        update.Execute();
        if (db.Changes() == 0) {
            TSqliteStatement insert = db.Prepare(QStringLiteral("INSERT INTO [settings] ([name], [value]) VALUES (?, ?)"));
            insert.BindText(1, QString::fromLatin1(key));
            insert.BindText(2, QString::fromLatin1(value));
            insert.Execute();
        }
    }
    fill.Commit();
    db.Close();
}

// Every row of every table the program reads, by table and rowid, each value with its SQLite type.
using TFileRows = QMap<QString, QMap<int64_t, QMap<QString, QString>>>;

TFileRows ReadRows(const QString& fileName) {
    TSqliteDatabase db;
    db.Open(fileName, false);
    TFileRows all;
    for (const TTableInfo* table : AllTables()) {
        TSqliteStatement q = db.Prepare(QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(table->Name()));
        auto& rows = all[table->Name()];
        while (q.Step()) {
            auto& row = rows[q.ColumnInt(0)];
            for (int i = 1; i < q.ColumnCount(); ++i) {
                QString value;
                switch (q.ColumnType(i)) {
                case TSqliteType::stNull: value = QStringLiteral("null"); break;
                case TSqliteType::stInteger: value = QStringLiteral("int %1").arg(q.ColumnInt(i)); break;
                case TSqliteType::stFloat: value = QStringLiteral("float %1").arg(q.ColumnFloat(i), 0, 'g', 17); break;
                case TSqliteType::stText: value = QStringLiteral("text '%1'").arg(q.ColumnText(i)); break;
                case TSqliteType::stBlob: value = QStringLiteral("blob %1").arg(QString::fromLatin1(q.ColumnBlob(i).toHex())); break;
                }
                row[q.ColumnName(i).toLower()] = value;
            }
        }
    }
    db.Close();
    return all;
}

QStringList Differences(const TFileRows& written, const TFileRows& read) {
    QStringList out;
    for (auto table = written.begin(); table != written.end(); ++table) {
        const auto& after = read.value(table.key());
        for (auto row = table->begin(); row != table->end(); ++row) {
            if (!after.contains(row.key())) {
                out << QStringLiteral("%1 row %2 is gone").arg(table.key()).arg(row.key());
                continue;
            }
            const auto& now = after[row.key()];
            for (auto c = row->begin(); c != row->end(); ++c)
                if (now.value(c.key()) != c.value())
                    out << QStringLiteral("%1 row %2 %3: %4 -> %5")
                               .arg(table.key()).arg(row.key()).arg(c.key(), c.value(), now.value(c.key()));
        }
        for (auto row = after.begin(); row != after.end(); ++row)
            if (!table->contains(row.key())) {
                QStringList values;
                for (auto c = row->begin(); c != row->end(); ++c)
                    values << c.key() + QLatin1Char('=') + c.value();
                out << QStringLiteral("%1 row %2 is new: %3").arg(table.key()).arg(row.key()).arg(values.join(", "));
            }
    }
    return out;
}

class OpenedFileRows : public test_support::TMainWindowTest<> {
protected:
    void SetUp() override {
        WriteFile(QStringLiteral("team-cup.bkw"), [](const QString& fileName) {
            WriteTeamCup(fileName);
            FillEveryColumn(fileName);
        });
        MakeWindow();
    }
    TSubMatch* Rubber(const QString& code) {
        for (TSubMatch* r : Window->Tournament().SubMatches())
            if (r->Code() == code)
                return r;
        return nullptr;
    }
};

}  // namespace

// The filler reaches every table and every column it does not leave as written: a table or a column
// added later is filled, and so opened, by the next run.
TEST_F(OpenedFileRows, EveryTableHoldsRowsAndEveryColumnAValue) {
    const TFileRows written = ReadRows(FileName);
    for (const TTableInfo* table : AllTables()) {
        SCOPED_TRACE(table->Name().toStdString());
        const auto& rows = written.value(table->Name());
        ASSERT_FALSE(rows.isEmpty());
        for (const TColumnInfo& c : table->ColumnInfos()) {
            bool filled = false;
            for (const auto& row : rows) {
                const QString v = row.value(c.Name.toLower());
                filled = filled || (v != "null" && v != "int 0" && v != "float 0" && v != "text ''" && v != "blob ");
            }
            EXPECT_TRUE(filled || LeftAsWritten(table->Name(), c.Name)) << c.Name.toStdString();
        }
    }
    // The doubles rubbers of the semi-final hold pairs both ways round, their sets, codes and walkover.
    const auto& rubbers = written.value(QStringLiteral("submatch"));
    ASSERT_GE(rubbers.size(), 3);
    EXPECT_EQ(rubbers.first().value("code"), "text '{1A2B3C4D-0001}'");
    EXPECT_EQ(rubbers.first().value("tiebreak3"), "int 5");
}

// Opened, closed, opened and closed again through the File menu: no row of any table differs from
// what was written, the three writes the load may make having nothing to do in this file (its
// country is a code, its stages are numbered, its draw is whole). The rubbers stored against the
// alphabetical order show their pairs in it, keeping their code, sets and walkover.
TEST_F(OpenedFileRows, OpeningTwiceWritesNothingItHasNotRead) {
    const TFileRows written = ReadRows(FileName);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        OpenFromTheMenu();
        TSubMatch* first = Rubber(QStringLiteral("{1A2B3C4D-0001}"));
        TSubMatch* second = Rubber(QStringLiteral("{1A2B3C4D-0002}"));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(first->Team1Player1(), nullptr);
        ASSERT_NE(second->Team2Player2(), nullptr);
        EXPECT_EQ(first->Team1Player1()->Name(), "Adams");
        EXPECT_EQ(first->Team1Player2()->Name(), "Zeller");
        EXPECT_EQ(first->GetScores(3, 1), 7);
        EXPECT_EQ(first->GetScores(3, 3), 5);
        EXPECT_EQ(first->Winner(), 1);
        EXPECT_EQ(second->Team2Player1()->Name(), "Brown");
        EXPECT_EQ(second->Team2Player2()->Name(), "Young");
        EXPECT_TRUE(second->Walkover());
        EXPECT_EQ(second->Winner(), 2);
        Trigger("FileClose");
        ASSERT_FALSE(Window->Tournament().Active());
        EXPECT_EQ(Differences(written, ReadRows(FileName)).join(QLatin1Char('\n')).toStdString(), "");
    }
}
