/*
 * Turns a template's size and stages into numbered rows, checks and stores those rows, and derives
 * a fixture's rounds from the template. Cell texts become numbers through one lenient parser, so
 * checking and saving read a cell alike. LayoutTemplateRows supplies the grid that TemplateRowsOf
 * fills from stored items and SaveTemplate writes back by position. LinkFixture attaches a fixture
 * to a draw only after FixtureLinkRefusal finds nothing, and ExecuteFixture works from that link.
 * SaveTemplate does not run CheckTemplate, so a template with findings can still be stored.
 */
#include "editors/setup/fixture_properties.h"

#include "editors/people/typed_values.h"
#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"

#include <algorithm>

namespace orvane::editors {

const char* const kNoTemplateErrorsMessage = "No errors have been found.";
const char* const kTemplateInUseMessage = "This fixture template is used in a fixture. It can not be deleted.";

namespace {

// Blank text, text that is no whole number and a number too large for int all give 0. Team numbers
// start at 1, so CheckTemplate reports such a team cell as invalid, while SaveTemplate stores it
// as 0.
int TemplateNumber(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

// Only the teams are carried over from previous, by row index; round and stage are worked out
// anew. With size 4 and 2 stages there are 6 pairs and 12 rows, 2 to a round: row index 7 gets
// round 7 / 2 + 1 = 4 and stage 7 / 6 + 1 = 2, so the rounds keep counting through the stages.
std::vector<TTemplateRow> LayoutTemplateRows(int size, int stages, const std::vector<TTemplateRow>& previous) {
    const int n = std::clamp(size, 0, 32);
    const int s = std::clamp(stages, 0, 6);
    // A size of 0 or 1 gives no pairs and so no rows, which keeps the loop from ever dividing by
    // pairs.
    const int pairs = n * (n - 1) / 2;
    const int perRound = std::max(1, n / 2);
    std::vector<TTemplateRow> rows(static_cast<std::size_t>(pairs * s));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        TTemplateRow& row = rows[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(previous.size())) {
            row.Team1 = previous[static_cast<std::size_t>(i)].Team1;
            row.Team2 = previous[static_cast<std::size_t>(i)].Team2;
        }
        row.Round = QString::number(i / perRound + 1);
        row.Stage = QString::number(i / pairs + 1);
    }
    return rows;
}

// Starts from the calculated layout and overwrites it item by item, in list order. Rows without a
// stored item keep empty teams and the calculated round and stage; items beyond the layout are
// left out.
std::vector<TTemplateRow> TemplateRowsOf(const TFixtureTemplate& t) {
    std::vector<TTemplateRow> rows = LayoutTemplateRows(t.DrawSize(), t.Stages());
    for (int i = 0; i < static_cast<int>(rows.size()) && i < t.FixtureTemplateItems().Count(); ++i) {
        const TFixtureTemplateItem* item = t.FixtureTemplateItems()[i];
        rows[static_cast<std::size_t>(i)] = {QString::number(item->Team1), QString::number(item->Team2),
                                             QString::number(item->Round), QString::number(item->Stage)};
    }
    return rows;
}

QString CheckTemplate(int n, int s, const std::vector<TTemplateRow>& rows) {
    QString log;
    const auto line = [&log](const QString& text) { log += text + QLatin1Char('\r'); };
    // A negative size would turn into a huge length when cast to size_t.
    n = std::max(0, n);
    // home[a][b] counts the rows with a as Team1 and b as Team2. The extra element lets team
    // numbers index it directly, leaving index 0 unused.
    std::vector<std::vector<int>> home(static_cast<std::size_t>(n) + 1, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const int a = TemplateNumber(rows[static_cast<std::size_t>(r - 1)].Team1);
        const int b = TemplateNumber(rows[static_cast<std::size_t>(r - 1)].Team2);
        if (a < 1 || a > n || b < 1 || b > n)
            line(QStringLiteral("Row %1 has invalid team1 or team2").arg(r));
        else if (a == b)
            // A team cannot meet itself: the pair counts would only show the meeting it lacks elsewhere.
            line(QStringLiteral("Row %1 has the same team1 and team2 (%2)").arg(r).arg(a));
        else
            ++home[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }
    // The home games of a pair may differ by one when the stages are odd: 3 stages allow 2 and 1,
    // 4 stages allow only 2 and 2. A split of 3 and 1 over 4 stages has the right total but gets a
    // line for each team.
    const int h1 = (s + 1) / 2, h2 = s / 2;
    const auto homeLine = [&](int a, int b) {
        const int count = home[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
        if (count == h1 || count == h2)
            return;
        QString text = QStringLiteral("Team %1 plays team %2 home %3 times. Lines: ").arg(a).arg(b).arg(count);
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
            if (TemplateNumber(rows[static_cast<std::size_t>(r - 1)].Team1) == a && TemplateNumber(rows[static_cast<std::size_t>(r - 1)].Team2) == b)
                text += QStringLiteral("  %1").arg(r);
        line(text);
    };
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            // The total and the home split are tested apart. With 1 stage, a pair missing from the
            // rows gives only the line about the total, since 0 home games is an allowed count.
            const int meetings = home[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] + home[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
            if (meetings != s)
                line(QStringLiteral("Team %1 and team %2 play each other %3 times").arg(a).arg(b).arg(meetings));
            homeLine(a, b);
            homeLine(b, a);
        }
    return log;
}

void SaveTemplate(TTournament& tournament, TFixtureTemplate& t, const QString& name, int size, int stages,
                  const std::vector<TTemplateRow>& rows) {
    t.SetName(name);
    t.SetDrawSize(size);
    t.SetStages(stages);
    t.Save();
    TFixtureTemplateItemsList& items = t.FixtureTemplateItems();
    // Rows and items are matched by position, so the list is first brought to the grid's length.
    // Both loops rely on the count changing with each Delete and each SetFixtureTemplate.
    while (items.Count() > static_cast<int>(rows.size()))
        items.Last()->Delete();
    while (items.Count() < static_cast<int>(rows.size()))
        tournament.FixtureTemplateItems().Add()->SetFixtureTemplate(&t);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        TFixtureTemplateItem* item = items[r - 1];
        const TTemplateRow& row = rows[static_cast<std::size_t>(r - 1)];
        // The number is rewritten for every item, so it follows the grid's order even for items
        // that were there before.
        item->matchNr = r;
        item->Team1 = TemplateNumber(row.Team1);
        item->Team2 = TemplateNumber(row.Team2);
        item->Round = TemplateNumber(row.Round);
        item->Stage = TemplateNumber(row.Stage);
        item->Save();
    }
}

// With an even size every team can play in each round; with an odd one a team sits out, which
// takes one round more. Sizes 5 and 6 both need 5 rounds a stage, so 2 stages give 10.
int TemplateRounds(const TFixtureTemplate& t) {
    const int n = t.DrawSize();
    return (n % 2 == 0 ? n - 1 : n) * t.Stages();
}

void SetFixtureTemplate(TTournament& tournament, TFixture& fixture, TFixtureTemplate* fixtureTemplate) {
    while (fixture.FixtureItems().Count() > 0)
        fixture.FixtureItems().Last()->Delete();
    // Without a template the fixture is left with no rounds, as the old ones are already gone.
    if (!fixtureTemplate)
        return;
    for (int round = 1; round <= TemplateRounds(*fixtureTemplate); ++round) {
        TFixtureItem* item = tournament.FixtureItems().Add();
        item->SetFixture(&fixture);
        item->Round = round;
        item->Save();
    }
}

// Gaps are not filled: rounds 1, 2 and 4 lead to 5, and a fixture without rounds starts at 1.
TFixtureItem* AddRound(TTournament& tournament, TFixture& fixture) {
    int highest = 0;
    for (TFixtureItem* item : fixture.FixtureItems())
        highest = std::max(highest, item->Round);
    TFixtureItem* item = tournament.FixtureItems().Add();
    item->SetFixture(&fixture);
    item->Round = highest + 1;
    item->Save();
    return item;
}

// Each text supplies its own part only, so a readable date still counts when the time fails, and
// the other way round.
TDateTime RoundPlayTime(const QString& date, const QString& time) {
    const std::optional<TDateTime> d = ReadShortDate(date);
    const std::optional<TDateTime> t = ReadTime(time);
    return TDateTime((d ? d->DatePart() : 0.0) + (t ? t->TimePart() : 0.0));
}

int DrawTypeLegs(int drawType) {
    switch (drawType) {
    case dtRoundRobin: return 1;
    case dtRoundRobinHomeAndAway: return 2;
    case dtRoundRobin3Times: return 3;
    case dtRoundRobin4Times: return 4;
    case dtRoundRobin5Times: return 5;
    case dtRoundRobin6Times: return 6;
    // The 0 makes FixtureLinkRefusal turn down a template with one or more stages for a draw of
    // another type.
    default: return 0;
    }
}

std::optional<QString> FixtureLinkRefusal(const TFixture& fixture, const TDraw& draw) {
    const TFixtureTemplate* t = fixture.FixtureTemplate();
    if (!t)
        return QStringLiteral("This fixture does not have a template assigned.");
    // Size is compared before stages, so a fixture that is wrong in both is refused for its size.
    if (t->DrawSize() != draw.DrawSize())
        return QStringLiteral("The drawsize for the fixture(%1) does not match the size of the draw(%2).")
            .arg(t->DrawSize())
            .arg(draw.DrawSize());
    if (t->Stages() != DrawTypeLegs(draw.DrawType()))
        return QStringLiteral("The number of stages(%1) for the fixture does not match the type of the draw(%2).")
            .arg(t->Stages())
            .arg(DrawTypeLegs(draw.DrawType()));
    return std::nullopt;
}

std::optional<QString> LinkFixture(TFixture& fixture, TDraw& draw) {
    if (auto refusal = FixtureLinkRefusal(fixture, draw))
        return refusal;
    draw.SetFixture(&fixture);
    draw.Save();
    return std::nullopt;
}

void ExecuteFixture(TTournament& tournament, TDraw& draw) {
    TFixture* fixture = draw.Fixture();
    if (!fixture)
        return;
    // Execute has to come before the batch, which then saves every match of the draw without
    // asking whether it changed.
    fixture->Execute(&draw);
    tournament.Transaction().Run(
        [&] {
            for (TMatch* match : draw.Matches())
                match->Save();
        },
        TMatchListType::mltRoundNr);
}

}  // namespace orvane::editors
