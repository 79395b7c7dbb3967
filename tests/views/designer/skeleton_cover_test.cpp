// Over every draw type the designer lays out and every size the skeleton generator makes: the sub-draws
// of a draw together place each node of its skeleton that takes part in play exactly once, every line
// names a node of the skeleton, and no two lines of a column share a row.
#include "designer/designer_fixture.h"
#include "designer/layout_dump.h"

#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"
#include "views/designer/draw_designer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvane {
namespace {

using ST = TOrvaneDrawSubType;
using test::TDrawSpec;

struct CoverCase {
    TDrawSpec spec;
    std::vector<ST> subs;
    // The continuous feed-in draw's feed-back brackets are laid out by the draw view's fixed tables:
    // there the designer places the main bracket and the place brackets only.
    bool coversAll = true;
};

std::string Name(const CoverCase& c) {
    const TDrawSpec& s = c.spec;
    return QStringLiteral("type %1 size %2 end %3 play-off %4 consolation %5 (size %6, last feed-in %7, play-off %8) stage %9")
        .arg(s.Type).arg(s.Size).arg(s.EndSize).arg(s.PlayOff).arg(s.Consolation).arg(s.ConsolationSize)
        .arg(s.LastFeedInRound).arg(s.ConsolationPlayOff).arg(s.StageType).toStdString();
}

// The skeleton the database layer makes for the draw: the maker of its type, then its consolation and
// the consolation's play-off through the loader's record steps.
std::unique_ptr<TDrawGenerator> Skeleton(const TDrawSpec& s) {
    auto g = std::make_unique<TDrawGenerator>();
    switch (s.Type) {
    case 1: g->MakeProgressive(s.Size, 1, s.PlayOff, 0); break;
    case 3: g->MakeProgressive(s.Size, 1, s.Size, 0); break;
    case 5: g->MakeCompass(s.Size); break;
    case 6: g->MakeProgressive(s.Size, s.EndSize, s.PlayOff, 0); break;
    case 7: g->MakeMatchplay(s.Size); break;
    case 10: g->MakeContinuous(s.Size); break;
    case 14: g->MakeRankingSystem16_5(s.Size); break;
    case 18: g->MakeDoubleElimination(s.Size); break;
    default: ADD_FAILURE() << "no skeleton for type " << s.Type;
    }
    TDrawGenerator cons;
    switch (s.Consolation) {
    case 1: cons.MakeConsolationFirstRound(s.Size); break;
    case 2: cons.MakeConsolationFirstMatch(s.Size); break;
    case 3: cons.MakeConsolationFullFeedIn(s.Size, s.LastFeedInRound); break;
    case 4: cons.MakeConsolationCustom(s.Size, s.ConsolationSize); break;
    case 5: cons.MakeConsolationTriplePlate(s.Size); break;
    case 6: cons.MakeConsolationRepechage(s.Size); break;
    case 7: cons.MakeConsolationFullRepechage(s.Size); break;
    default: break;
    }
    if (s.Consolation)
        AddConsolationRecords(g->DBMatches, cons.DBMatches);
    if (s.ConsolationPlayOff >= 4) {
        TDrawGenerator playOff;
        playOff.MakeConsolationPlayOff();
        AddConsolationPlayOffRecords(g->DBMatches, playOff.DBMatches);
    }
    return g;
}

void AddConsolationViews(CoverCase& c) {
    if (c.spec.Consolation == 5)
        c.subs.insert(c.subs.end(), {ST::odPlate, ST::odSpecialPlate, ST::odConsolationPlate});
    else if (c.spec.Consolation)
        c.subs.push_back(ST::odConsolation);
}

// The consolations a main draw of this size can have, with their settings. Left out are the
// combinations whose skeletons contradict themselves: a consolation that takes the final's loser
// (First Match of a 4-draw, Full Feed-In to the round of 2) beside a play-off that also takes it, and
// a consolation play-off on a consolation without four plain quarter-final lines.
std::vector<TDrawSpec> WithConsolations(TDrawSpec base, int maxKind) {
    std::vector<TDrawSpec> out{base};
    const int S = base.Size;
    for (int kind = 1; kind <= maxKind; ++kind) {
        if (kind == 6 && (S < 8 || S > 128))
            continue;  // the repechage skeletons exist for 8 to 128 lines
        if (kind == 7 && (S < 8 || S > 64))
            continue;  // the full repechage ones for 8 to 64
        std::vector<TDrawSpec> variants;
        TDrawSpec s = base;
        s.Consolation = kind;
        if (kind == 3) {
            for (int lfr : {2, 4, 8})
                if (lfr > 2 || base.PlayOff == 0) {
                    s.LastFeedInRound = lfr;
                    variants.push_back(s);
                }
        } else if (kind == 4) {
            variants.push_back(s);
            if (S >= 8) {
                s.ConsolationSize = S / 4;
                variants.push_back(s);
            }
        } else if (kind != 2 || S > 4 || base.PlayOff == 0) {
            variants.push_back(s);
        }
        for (TDrawSpec v : variants) {
            out.push_back(v);
            const int consolationLines = v.ConsolationSize > 0 ? v.ConsolationSize : S / 2;
            if (kind <= 4 && consolationLines >= 4 && v.LastFeedInRound != 2) {
                v.ConsolationPlayOff = 4;
                out.push_back(v);
            }
        }
    }
    return out;
}

std::vector<CoverCase> AllCases() {
    std::vector<CoverCase> cases;
    for (int S = 2; S <= 512; S *= 2)  // elimination
        for (int P : {0, 4, 8, 16, 32, 64}) {
            if (P > S)
                continue;
            std::vector<ST> subs{ST::odMain};
            if ((S > 16 && P >= 8) || P >= 16)
                subs.push_back(ST::odPlate5_8);
            if (P >= 32)
                subs.push_back(ST::odPlate17_32);
            if (P >= 64)
                subs.insert(subs.end(), {ST::odPlate33_36, ST::odPlate37_48, ST::odPlate49_64});
            const int maxKind = S >= 4 && S <= 128 ? 7 : 0;
            for (const TDrawSpec& s : WithConsolations({.Type = 1, .Size = S, .PlayOff = P}, maxKind)) {
                CoverCase c{s, subs};
                AddConsolationViews(c);
                cases.push_back(c);
            }
        }
    for (int S = 4; S <= 128; S *= 2) {  // Monrad
        CoverCase c{{.Type = 3, .Size = S}, {ST::odMain}};
        if (S >= 16)
            c.subs.push_back(ST::odPlate5_8);
        if (S >= 32)
            c.subs.push_back(ST::odPlate17_32);
        if (S >= 64)
            c.subs.insert(c.subs.end(), {ST::odPlate33_36, ST::odPlate37_48, ST::odPlate49_64});
        if (S >= 128)
            c.subs.insert(c.subs.end(), {ST::odPlate65_128, ST::odPlate69_80, ST::odPlate81_96, ST::odPlate97_100,
                                         ST::odPlate101_112, ST::odPlate113_128});
        cases.push_back(c);
    }
    cases.push_back({{.Type = 5, .Size = 32}, {ST::odMain, ST::odCompassW, ST::odCompassN, ST::odCompassS}});
    cases.push_back({{.Type = 5, .Size = 64},
                     {ST::odMain, ST::odCompassW, ST::odCompassNE, ST::odCompassSW, ST::odCompassN, ST::odCompassNW,
                      ST::odCompassS, ST::odCompassSE}});
    for (int S = 8; S <= 128; S *= 2)  // qualifying
        for (int E : {1, 2, 4, 8, 16})
            for (int P : {0, 4, 8, 16, 32})
                for (int stage : {2, 5}) {
                    if (E >= S || P > S)
                        continue;
                    std::vector<ST> subs{ST::odMain};
                    if ((P > 7 && E < 8) || (P > 15 && E < 16))
                        subs.push_back(ST::odPlate5_8);
                    if (P > 31 && E < 32)
                        subs.push_back(ST::odPlate17_32);
                    const int maxKind = P == 0 && stage == 2 ? 3 : 0;
                    for (const TDrawSpec& s :
                         WithConsolations({.Type = 6, .Size = S, .EndSize = E, .PlayOff = P, .StageType = stage}, maxKind)) {
                        CoverCase c{s, subs};
                        AddConsolationViews(c);
                        cases.push_back(c);
                    }
                }
    for (int S = 2; S <= 64; S *= 2)
        cases.push_back({{.Type = 7, .Size = S}, {ST::odMain}});
    for (int S : {16, 32})
        cases.push_back({{.Type = 10, .Size = S}, {ST::odMain, ST::odPlayOff}, false});
    cases.push_back({{.Type = 14, .Size = 16}, {ST::odMain, ST::odPlate}});
    for (int S = 4; S <= 64; S *= 2) {
        CoverCase c{{.Type = 18, .Size = S}, {ST::odMain}};
        if (S >= 32)
            c.subs.push_back(ST::odConsolation);  // the main view holds the losers' bracket up to 16
        cases.push_back(c);
    }
    return cases;
}

class SkeletonCover : public test::DesignerFixture {};

TEST_F(SkeletonCover, EveryNodeInPlayIsPlacedOnceAndNoRowIsShared) {
    for (const CoverCase& c : AllCases()) {
        SCOPED_TRACE(Name(c));
        const auto skeleton = Skeleton(c.spec);
        const TDBMatches& records = skeleton->DBMatches;
        ASSERT_GT(records.Count(), 0);
        TDraw& draw = MakeDraw(c.spec);
        std::map<int, std::vector<int>> placed;  // code -> the sub-draws that place it
        for (ST sub : c.subs) {
            TDrawDesigner d;
            d.RenderDraw(draw, sub);
            EXPECT_GT(d.MaxRow(), 0) << "sub-draw " << static_cast<int>(sub) << " is empty";
            for (int col = 0; col < d.ColumnCount(); ++col) {
                std::set<int> rows;
                for (const TDrawLine& l : d.Column(col).DrawLines()) {
                    EXPECT_TRUE(rows.insert(l.Row).second)
                        << "sub-draw " << static_cast<int>(sub) << ": " << test::DrawLineText(col + 1, l).toStdString()
                        << " shares its row";
                    placed[l.Planning].push_back(static_cast<int>(sub));
                }
            }
        }
        for (const auto& [code, subs] : placed) {
            EXPECT_EQ(subs.size(), 1u) << code << " is placed " << subs.size() << " times";
            EXPECT_NE(records.ItemByPlanning(code), nullptr) << code << " is no node of the skeleton";
        }
        if (!c.coversAll)
            continue;
        std::set<int> loserNodes;
        for (int i = 0; i < records.Count(); ++i)
            if (records[i]->LoserTo())
                loserNodes.insert(records[i]->LoserTo());
        for (int i = 0; i < records.Count(); ++i) {
            const TDBMatch& r = *records[i];
            // a loser node that leads nowhere only records a final place (the final's loser): no line
            const bool inPlay = !loserNodes.count(r.Planning()) || records.ItemByPlanning(r.WinnerTo()) != nullptr;
            if (inPlay) {
                EXPECT_TRUE(placed.count(r.Planning())) << r.Planning() << " is not placed";
            }
        }
    }
}

}  // namespace
}  // namespace orvane
