#include "draw_maker_fixture.h"

namespace orvane {
namespace {

// The fill order as "draw:line" texts.
std::vector<QString> FillLines(const TDrawMaker& maker) {
    std::vector<QString> lines;
    for (TMatch* m : maker.FillOrder)
        lines.push_back(m ? m->Draw()->Name() + QLatin1Char(':') + QString::number(m->Planning() % 1000)
                          : QStringLiteral("-"));
    return lines;
}

std::vector<QString> Lines(const QString& draw, std::initializer_list<int> lines) {
    std::vector<QString> out;
    for (int l : lines)
        out.push_back(draw + QLatin1Char(':') + QString::number(l));
    return out;
}

TEST_F(DrawMakerTest, MatchplayFillsBlocksOfFour) {
    TDrawGenerator g;
    g.MakeMatchplay(8);
    AddDraw(7, 8, g.DBMatches, QStringLiteral("M"));
    Maker.SetFillOrder();
    EXPECT_EQ(FillLines(Maker), Lines(QStringLiteral("M"), {1, 5, 4, 8, 3, 7, 2, 6}));
}

TEST_F(DrawMakerTest, TennisQualifyingFillsSectionFirstLinesThenBackwards) {
    TDrawGenerator g;
    g.MakeQualifying(32, 4);
    TDraw* d = AddDraw(6, 32, g.DBMatches, QStringLiteral("Q"));
    d->SetDrawEndSize(4);
    Maker.SetFillOrder();
    const std::vector<QString> lines = FillLines(Maker);
    ASSERT_EQ(lines.size(), 32u);
    // Place 2 of the order of 8 is line 8 of a section; place 3 line 3.
    EXPECT_EQ(std::vector<QString>(lines.begin(), lines.begin() + 12),
              Lines(QStringLiteral("Q"), {1, 9, 17, 25, 32, 24, 16, 8, 27, 19, 11, 3}));
}

TEST_F(DrawMakerTest, SeveralEliminationDrawsAlternateTheirDirection) {
    AddElimination(8, QStringLiteral("A"));
    AddElimination(4, QStringLiteral("B"));
    Maker.SetFillOrder();
    const std::vector<QString> lines = FillLines(Maker);
    ASSERT_EQ(lines.size(), 12u);
    const std::vector<QString> want = {QStringLiteral("A:1"), QStringLiteral("B:1"), QStringLiteral("B:4"),
                                       QStringLiteral("A:8"), QStringLiteral("B:3"), QStringLiteral("A:3"),
                                       QStringLiteral("B:2"), QStringLiteral("A:5")};
    EXPECT_EQ(std::vector<QString>(lines.begin(), lines.begin() + 8), want);
}

TEST_F(DrawMakerTest, DrawOfTypeZeroLeavesTheFillOrderAsItWas) {
    TDraw* d = AddElimination(8);
    TMatch* kept = d->EntryMatchByLineNr(3);
    Maker.FillOrder.Add(kept);
    d->SetDrawType(0);
    Maker.SetFillOrder();
    ASSERT_EQ(Maker.FillOrder.Count(), 1);
    EXPECT_EQ(Maker.FillOrder[0], kept);
}

// --- Seed groups: (sport, organisation, draws, seeds) -> the seed group of each fill position.

struct TSeedGroupCase {
    const char* Name;
    int Sport;
    int Organization;
    int DrawType;  // 1 elimination, 2 round robin, 6 qualifying
    int Draws;
    int DrawSize;
    int EndSize;
    int NumSeeds;
    std::vector<int> Groups;  // the first positions; the rest keep their own
};

class SeedGroups : public DrawMakerTest, public ::testing::WithParamInterface<TSeedGroupCase> {};

TEST_P(SeedGroups, JoinPositionsBySportAndOrganisation) {
    const TSeedGroupCase& c = GetParam();
    T.Settings.Sport = uint8_t(c.Sport);
    T.Settings.Organization = c.Organization;
    for (int k = 0; k < c.Draws; ++k) {
        TDrawGenerator g;
        const QString name = QStringLiteral("D%1").arg(k + 1);
        if (c.DrawType == 2) {
            AddRoundRobin(c.DrawSize, name);
        } else if (c.DrawType == 6) {
            g.MakeQualifying(c.DrawSize, c.EndSize);
            AddDraw(6, c.DrawSize, g.DBMatches, name)->SetDrawEndSize(c.EndSize);
        } else {
            AddElimination(c.DrawSize, name);
        }
    }
    TMatchPlaceHolders records;
    for (int p = 0; p < c.Draws * c.DrawSize; ++p) {
        TMatchPlaceHolder* r = records.Add();
        r->FSeedGroup = p + 1;
        Maker.RandomFillOrder.Add(r);
    }
    Maker.SetSeedGroups(c.NumSeeds);
    std::vector<int> got;
    for (std::size_t p = 0; p < c.Groups.size(); ++p)
        got.push_back(Maker.RandomFillOrder[int(p)]->FSeedGroup);
    EXPECT_EQ(got, c.Groups);
    for (int p = int(c.Groups.size()); p < Maker.RandomFillOrder.Count(); ++p)
        EXPECT_EQ(Maker.RandomFillOrder[p]->FSeedGroup, p + 1) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeedGroups,
    ::testing::Values(
        // Tennis: 3/4, 5-8, 9-12, 13-16, but only positions below the number of seeds join.
        TSeedGroupCase{"TennisFiveSeeds", 0, 0, 1, 1, 32, 1, 5, {1, 2, 3, 3, 5, 6, 7, 8}},
        TSeedGroupCase{"TennisThreeSeeds", 0, 0, 1, 1, 32, 1, 3, {1, 2, 3, 4}},
        TSeedGroupCase{"TennisSixteen", 0, 0, 1, 1, 64, 1, 16,
                       {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13, 17}},
        TSeedGroupCase{"TennisOrg57", 0, 57, 1, 1, 64, 1, 16,
                       {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 9, 9, 9, 9, 17}},
        // Badminton: 5-8 only with more than six seeds, else 5 joins 4 alone.
        TSeedGroupCase{"BadmintonEight", 2, 0, 1, 1, 32, 1, 8, {1, 2, 3, 3, 5, 5, 5, 5, 9}},
        TSeedGroupCase{"BadmintonSix", 2, 0, 1, 1, 32, 1, 6, {1, 2, 3, 3, 5, 5, 7, 8}},
        TSeedGroupCase{"BadmintonOrg2Optimal", 2, 2, 1, 1, 32, 1, 8, {1, 2, 3, 4, 5, 5, 5, 5}},
        // Table tennis by draw size; squash without seed groups has none.
        TSeedGroupCase{"TableTennisDrawOf8", 3, 0, 1, 1, 8, 1, 8, {1, 2, 3, 3, 5, 6, 7, 8}},
        TSeedGroupCase{"TableTennisDrawOf16", 3, 0, 1, 1, 16, 1, 8, {1, 2, 3, 3, 5, 5, 5, 5}},
        TSeedGroupCase{"SquashDrawOf16", 1, 0, 1, 1, 16, 1, 8, {1, 2, 3, 3, 5, 5, 5, 5}},
        // Several elimination draws: the second seeds of the draws are drawn in pairs.
        TSeedGroupCase{"TwoEliminationDraws", 5, 0, 1, 2, 8, 1, 4, {1, 2, 3, 3, 5}},
        TSeedGroupCase{"FourEliminationDraws", 5, 0, 1, 4, 8, 1, 8, {1, 2, 3, 4, 5, 5, 7, 7, 9}},
        // Qualifying: every seed beyond the end size in one group (tennis), in pairs (org 1).
        TSeedGroupCase{"TennisQualifying", 0, 0, 6, 1, 32, 4, 8, {1, 2, 3, 4, 5, 5, 5, 5, 9}},
        TSeedGroupCase{"Org1Qualifying", 5, 1, 6, 1, 32, 4, 8, {1, 2, 3, 4, 5, 5, 7, 7, 9}},
        // Tennis groups: all seeds of one round of groups are drawn among themselves.
        TSeedGroupCase{"TennisFourGroups", 0, 0, 2, 4, 4, 1, 10, {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 11}},
        // Table-tennis groups in blocks: 7 groups in 4 and 3, 10 in 5 and 5, 11 in 4, 4 and 3.
        TSeedGroupCase{"TableTennisSevenGroups", 3, 0, 2, 7, 4, 1, 14,
                       {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 12, 12, 12, 15}},
        TSeedGroupCase{"TableTennisTenGroups", 3, 0, 2, 10, 4, 1, 20,
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11, 11, 11, 16, 16, 16, 16, 16, 21}},
        TSeedGroupCase{"TableTennisElevenGroups", 3, 0, 2, 11, 4, 1, 22,
                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 16, 16, 16, 16, 20, 20, 20, 23}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orvane
