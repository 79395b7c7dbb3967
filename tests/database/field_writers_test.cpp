// The field writers of records and settings: a null column compares as its type's empty value, an
// unchanged column is never assigned, texts are stored whole (a NUL inside included) up to their
// column's size, and what is stored is what is read back.
#include "data_module_fixture.h"

#include "model/draws/match.h"
#include "model/venues/court.h"
#include "model/venues/location.h"

namespace orvane {
namespace {

class FieldWriters : public DataModule {
protected:
    // The stored value as SQL has it: its type and its text.
    QString Stored(const QString& sql) {
        auto q = FDm.Database().Prepare(sql);
        if (!q.Step())
            return QStringLiteral("no row");
        return q.IsNull(0) ? QStringLiteral("null") : QStringLiteral("%1 %2").arg(QString::fromUtf8(TypeName(q.ColumnType(0))), q.ColumnText(0));
    }
    static const char* TypeName(TSqliteType type) {
        switch (type) {
        case TSqliteType::stInteger: return "integer";
        case TSqliteType::stFloat: return "real";
        case TSqliteType::stText: return "text";
        case TSqliteType::stBlob: return "blob";
        default: return "null";
        }
    }
    int64_t Changes() { return Scalar(QStringLiteral("SELECT total_changes()")); }
};

TEST_F(FieldWriters, EmptyValuesLeaveANullSettingNull) {
    TSettingsStore& s = FDm.Settings();
    s.SetString("webcode", "");
    s.SetFloat("LastPublication", 0.0);
    s.SetMemo("Regulations", {});
    s.SetInt("WebID", 0);  // an integer setting is a text: "0" is not empty
    EXPECT_EQ(Stored("SELECT Value FROM Settings WHERE name = 'webcode'"), "null");
    EXPECT_EQ(Stored("SELECT Value FROM SettingsFloat WHERE name = 'LastPublication'"), "null");
    EXPECT_EQ(Stored("SELECT Value FROM SettingsMemo WHERE name = 'Regulations'"), "null");
    EXPECT_EQ(Stored("SELECT Value FROM Settings WHERE name = 'WebID'"), "text 0");
    EXPECT_EQ(s.GetString("webcode", "x"), "");
    EXPECT_EQ(s.GetFloat("LastPublication", 5.0), 0.0);

    // An equal value is not written again; a changed one is, and back to empty it stays as written.
    s.SetString("webcode", "ABC");
    const int64_t before = Changes();
    s.SetString("webcode", "ABC");
    s.SetFloat("LastPublication", 0.0);
    EXPECT_EQ(Changes(), before);
    s.SetString("webcode", "");
    EXPECT_EQ(Stored("SELECT Value FROM Settings WHERE name = 'webcode'"), "text ");
}

TEST_F(FieldWriters, EmptyValuesOfANewRecordLeaveItsColumnsNull) {
    TLocation* location = FT.Locations().Add();
    location->Save();
    TCourt* court = FT.Courts().Add();
    court->SetLocation(location);
    court->Save();
    const QString row = QStringLiteral("FROM court WHERE id = %1").arg(court->ID());
    EXPECT_EQ(Stored("SELECT name " + row), "null");
    EXPECT_EQ(Stored("SELECT sortorder " + row), "null");
    EXPECT_EQ(Stored("SELECT location " + row), QStringLiteral("integer %1").arg(location->ID()));
    Reopen();
    ASSERT_EQ(FT.Courts().Count(), 1);
    EXPECT_EQ(FT.Courts()[0]->Name(), "");
}

// A record saved with nothing changed is not written; a change assigns only its own column, so a value
// the program would have written otherwise (a text longer than its column) stays as it is stored.
TEST_F(FieldWriters, OnlyChangedColumnsAreAssigned) {
    TCourt* court = FT.Courts().Add();
    court->SetName("Centre");
    court->Save();
    const QString row = QStringLiteral("FROM court WHERE id = %1").arg(court->ID());
    const QString wide = QString(60, QLatin1Char('w'));
    auto set = FDm.Database().Prepare("UPDATE court SET name = @name WHERE id = @id");
    set.BindText("@name", wide);
    set.BindInt("@id", court->ID());
    set.Execute();
    court->SetName(wide);

    int64_t before = Changes();
    court->Save();
    EXPECT_EQ(Changes(), before) << "an unchanged record writes nothing";
    court->SetSortOrder(4);
    court->Save();
    EXPECT_EQ(Changes(), before + 1);
    EXPECT_EQ(Stored("SELECT sortorder " + row), "integer 4");
    EXPECT_EQ(Stored("SELECT name " + row), "text " + wide) << "the name was not assigned";
    // Assigned, a text is cut to its column.
    court->SetName(wide + "x");
    court->Save();
    EXPECT_EQ(Stored("SELECT length(name) " + row), "integer 50");
}

// A tie-break never stored reads as none: none stays null, a tie-break of 0 is stored as 0.
TEST_F(FieldWriters, ATieBreakOfZeroIsStoredAndNoneStaysNull) {
    TDraw* draw = AddStoredDraw();
    TMatch* m = FT.Matches().Add();
    m->SetDraw(draw);
    m->SetPlanning(1001);
    m->SetStoreDrawInfo(true);
    m->SetScores(1, 1, 7);
    m->SetScores(1, 2, 6);
    m->SetScores(1, 3, 0);
    m->Save();
    const QString row = QStringLiteral("FROM teammatch WHERE id = %1").arg(m->ID());
    EXPECT_EQ(Stored("SELECT tiebreak1 " + row), "integer 0");
    EXPECT_EQ(Stored("SELECT tiebreak2 " + row), "null");
    EXPECT_EQ(Stored("SELECT team1set2 " + row), "null");
    const int id = m->ID();
    Reopen();
    TMatch* back = FT.Matches().ItemByID(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetScores(1, 3), 0);
    EXPECT_EQ(back->GetScores(2, 3), -1);
}

// What is stored is what is read back, a NUL or a character beyond the basic plane inside a text
// included; a short text is cut by characters.
TEST_F(FieldWriters, TextsComeBackAsTheyWereWritten) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xBE");  // one character, two UTF-16 units
    struct Case {
        QString Written;
        QString Read;
    };
    const Case cases[] = {
        {QString::fromUtf16(u"ab\0cd", 5), QString::fromUtf16(u"ab\0cd", 5)},
        {QString(49, QLatin1Char('x')) + emoji + "tail", QString(49, QLatin1Char('x')) + emoji},
        {QString(3, QChar(0)), QString(3, QChar(0))},
    };
    for (const Case& c : cases) {
        TCourt* court = FT.Courts().Add();
        court->SetName(c.Written);
        court->Save();
        const int id = court->ID();
        Reopen();
        TCourt* back = FT.Courts().ItemByID(id);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Name(), c.Read) << c.Read.size();
        // Saved again unchanged, it is not written.
        const int64_t before = Changes();
        back->Save();
        EXPECT_EQ(Changes(), before);
    }
    FDm.Settings().SetString("tournament", QString::fromUtf16(u"A\0B", 3));
    EXPECT_EQ(FDm.Settings().GetString("tournament", {}), QString::fromUtf16(u"A\0B", 3));
}

}  // namespace
}  // namespace orvane
