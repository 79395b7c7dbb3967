// RenderDraw: which brackets make up each sub-draw of each draw type.
#include "views/designer/draw_designer.h"

#include "views/designer/designer_math.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/events/stage.h"

#include <array>
#include <vector>

namespace orvane {

namespace {

using ST = TOrvaneDrawSubType;
using BT = TBracketType;

// One play-off bracket for the places a..b of a draw whose winner takes place 1.
struct TPlayOff {
    // Offset is the base number of the bracket handed to DrawBracket and Size its number of lines;
    // the two places only make the caption. In the tables below Offset is FirstPlace - 1, as in
    // {4, 4, 5, 8}.
    int Offset, Size, FirstPlace, LastPlace;
};

// The play-off sets for the places 17-32, 33-36, 37-48 and 49-64, and those of the Monrad plates.
const std::vector<TPlayOff> kA16 = {{16, 16, 17, 24}, {18, 2, 19, 20}, {20, 4, 21, 24}, {22, 2, 23, 24},
                                    {24, 8, 25, 32},  {26, 2, 27, 28}, {28, 4, 29, 32}, {30, 2, 31, 32}};
// The bracket has 32 lines, but its caption names only the places 33-36: 37-48 and 49-64 have
// views of their own, filled from kB37 and kB49.
const std::vector<TPlayOff> kB33 = {{32, 32, 33, 36}, {34, 2, 35, 36}};
const std::vector<TPlayOff> kB37 = {{36, 4, 37, 40}, {38, 2, 39, 40}, {40, 8, 41, 48},
                                    {42, 2, 43, 44}, {44, 4, 45, 48}, {46, 2, 47, 48}};
const std::vector<TPlayOff> kB49 = {{48, 16, 49, 56}, {50, 2, 51, 52}, {52, 4, 53, 56}, {54, 2, 55, 56},
                                    {56, 8, 57, 64},  {58, 2, 59, 60}, {60, 4, 61, 64}, {62, 2, 63, 64}};
const std::vector<TPlayOff> kPlaces5to8 = {{4, 4, 5, 8}, {6, 2, 7, 8}};
const std::vector<TPlayOff> kPlaces9to16 = {{8, 8, 9, 16}, {10, 2, 11, 12}, {12, 4, 13, 16}, {14, 2, 15, 16}};
const std::vector<TPlayOff> kMonrad65 = {{64, 64, 65, 68}, {66, 2, 67, 68}};
const std::vector<TPlayOff> kMonrad69 = {{68, 4, 69, 72}, {70, 2, 71, 72}, {72, 8, 73, 80},
                                         {74, 2, 75, 76}, {76, 4, 77, 80}, {78, 2, 79, 80}};
const std::vector<TPlayOff> kMonrad81 = {{80, 16, 81, 96}, {82, 2, 83, 84}, {84, 4, 85, 88}, {86, 2, 87, 88},
                                         {88, 8, 89, 96},  {90, 2, 91, 92}, {92, 4, 93, 96}, {94, 2, 95, 96}};
const std::vector<TPlayOff> kMonrad97 = {{96, 32, 97, 100}, {98, 2, 99, 100}};
const std::vector<TPlayOff> kMonrad101 = {{100, 4, 101, 104}, {102, 2, 103, 104}, {104, 8, 105, 112},
                                          {106, 2, 107, 108}, {108, 4, 109, 112}, {110, 2, 111, 112}};
const std::vector<TPlayOff> kMonrad113 = {{112, 16, 113, 120}, {114, 2, 115, 116}, {116, 4, 117, 120},
                                          {118, 2, 119, 120},  {120, 8, 121, 128}, {122, 2, 123, 124},
                                          {124, 4, 125, 128},  {126, 2, 127, 128}};

// The calls of one RenderDraw, with the draw's values at hand.
class TRenderer {
public:
    // Members are initialised in the order of their declaration, so C1, which is computed from S,
    // has to stay declared after it. The test on S keeps sizes below 1 away from the logarithm.
    TRenderer(TDrawDesigner& designer, TDraw& draw)
        : d(designer), draw(draw), S(draw.DrawSize()), E(draw.DrawEndSize()), P(draw.PlayOffSize()),
          CP(draw.ConsolationPlayOffSize()), position(draw.Position()),
          qualification(draw.ShowAsQualification()), lastFeedIn(draw.LastFeedInRound()),
          C1(S >= 1 ? RoundLog2Single(S) + 1 : 1) {}

    // Adds the draw's own position, qualification flag and last feed-in round to the caller's
    // values. What arrives as rounds is E, the draw's end size, except for the consolation of a
    // qualifying draw, which passes 0.
    void Main(int offset, int size, int rounds, BT type, bool consolation, const QString& caption = {}) {
        d.DrawBracket(offset, false, size, rounds, type, true, position, qualification, consolation, lastFeedIn,
                      caption);
    }
    // The 3rd/4th place match of a compass section: no caption.
    void Third(int offset) {
        d.DrawBracket(offset, false, 2, 1, BT::btStandard, true, position, qualification, false, lastFeedIn, {});
    }
    // Three sections of a compass of 32 on one view: eighth, quarter, eighth, each with its third place.
    void CompassQuarter(const std::array<int, 3>& offsets, const QString& firstCaption, const QString& lastCaption) {
        // Four columns hold the largest section: S / 4 is 8 lines, which halve to 4, 2 and 1.
        d.SetMinColumns(4);
        // For S = 32 the sections have 4, 8 and 4 lines. Each third place match sits 2 above its
        // section's offset, so 200000 is followed by 200002.
        const int sizes[3] = {S / 8, S / 4, S / 8};
        const QString captions[3] = {firstCaption, QString(), lastCaption};
        for (size_t i = 0; i < 3; ++i) {
            Main(offsets[i], sizes[i], E, BT::btStandard, false, captions[i]);
            Third(offsets[i] + 2);
        }
    }
    // "Position a-b" counted from the draw's own position, or the draw's places text.
    QString Places(int a, int b, bool formatPlaces) const {
        if (formatPlaces)
            return draw.FormatPlaces(a, b);
        // With position 9 the places 3 and 4 become "Position 11-12"; with position 1 they stay as
        // they are.
        return QStringLiteral("Position %1-%2").arg(position + a - 1).arg(position + b - 1);
    }
    // section moves the bracket into another number range: Offset 2 with section 100000 gives
    // 100002, the number PlanningBase returns for odConsolationPlayoff.
    void PlayOff(const TPlayOff& p, bool consolation = false, bool formatPlaces = false, int section = 0) {
        d.DrawBracket(section + p.Offset, false, p.Size, 1, BT::btStandard, true, position, qualification,
                      consolation, lastFeedIn, Places(p.FirstPlace, p.LastPlace, formatPlaces));
    }
    void PlayOffs(const std::vector<TPlayOff>& set, bool consolation = false, bool formatPlaces = false) {
        for (const TPlayOff& p : set)
            PlayOff(p, consolation, formatPlaces);
    }
    // The consolation bracket of kinds 1 to 4 (and the repechage kinds) with its play-off.
    void Consolation(int rounds, bool playOffConsolation) {
        const int kind = draw.Consolation();
        // Both repechage kinds return before rounds and CP are looked at, so they get no separate
        // play-off bracket here.
        if (kind == 6) {
            d.DrawRepechage(100000, S);
            return;
        }
        if (kind == 7) {
            d.DrawFullRepechage(100000, S);
            return;
        }
        // Kinds other than 2 and 3 end up with the standard bracket, kind 4 with its custom size
        // included.
        const BT type = kind == 2 ? BT::btFirstMatch : kind == 3 ? BT::btFullFeedin : BT::btStandard;
        // A custom consolation has the size it was made with; S div 2 when none was given.
        const int size = kind == 4 && draw.ConsolationSize() > 0 ? draw.ConsolationSize() : S / 2;
        Main(100000, size, rounds, type, true);
        if (CP >= 4)
            PlayOff({2, 2, 3, 4}, playOffConsolation, false, 100000);
    }

    void Elimination(ST sub);
    void Monrad(ST sub);
    void Compass(ST sub);
    void Qualifying(ST sub);
    void Continuous(ST sub);
    void RankingSystem(ST sub);
    void ProgressiveKnockout();
    void DoubleElimination(ST sub);

private:
    TDrawDesigner& d;
    TDraw& draw;
    const int S, E, P, CP, position;
    const bool qualification;
    const int lastFeedIn;
    const int C1;
};

void TRenderer::Elimination(ST sub) {
    switch (sub) {
    case ST::odMain:
        Main(0, S, E, BT::btStandard, false);
        if (P >= 4)
            PlayOff({2, 2, 3, 4});
        // Up to 16 lines the places 5-8 share the main view; above that they move to odPlate5_8,
        // whose test S > 16 is the exact opposite. Change both together, or a draw shows these
        // places twice or not at all.
        if (S <= 16 && P >= 8)
            PlayOffs(kPlaces5to8);
        break;
    case ST::odConsolation:
        Consolation(E, false);
        break;
    case ST::odPlate:
        // The bases 100000, 200000 and 300000 of the three plates are those PlanningBase returns
        // for the same sub-types. The two ways of drawing a plate number its lines alike only
        // while they match.
        Main(100000, S / 2, E, BT::btStandard, true);
        break;
    case ST::odSpecialPlate:
        Main(200000, S / 2, E, BT::btStandard, true);
        break;
    case ST::odConsolationPlate:
        Main(300000, S / 4, E, BT::btStandard, true);
        break;
    case ST::odPlate5_8:
        d.SetMinColumns(C1);
        if (S > 16 && P >= 8)
            PlayOffs(kPlaces5to8);
        if (P >= 16 && E < 16)
            PlayOffs(kPlaces9to16, false, true);
        break;
    // This view and the next three do not ask P: choosing one draws its brackets whatever the
    // play-off size is.
    case ST::odPlate17_32: d.SetMinColumns(C1); PlayOffs(kA16); break;
    case ST::odPlate33_36: d.SetMinColumns(C1); PlayOffs(kB33); break;
    case ST::odPlate37_48: d.SetMinColumns(C1); PlayOffs(kB37); break;
    case ST::odPlate49_64: d.SetMinColumns(C1); PlayOffs(kB49); break;
    default: break;
    }
}

void TRenderer::Monrad(ST sub) {
    // The larger plates only pick a table and share the code after the switch. The cases with
    // other needs return from inside it, and so does default, so plate is set whenever it is
    // dereferenced.
    const std::vector<TPlayOff>* plate = nullptr;
    switch (sub) {
    case ST::odMain:
        Main(0, S, E, BT::btStandard, false);
        PlayOff({2, 2, 3, 4});
        if (S == 8)
            PlayOffs(kPlaces5to8);
        return;
    case ST::odPlate5_8:
        d.SetMinColumns(C1);
        PlayOffs(kPlaces5to8);
        PlayOffs(kPlaces9to16);
        return;
    case ST::odPlate17_32: plate = &kA16; break;
    case ST::odPlate33_36: plate = &kB33; break;
    case ST::odPlate37_48: plate = &kB37; break;
    case ST::odPlate49_64: plate = &kB49; break;
    case ST::odPlate65_128: plate = &kMonrad65; break;
    case ST::odPlate69_80: plate = &kMonrad69; break;
    case ST::odPlate81_96: plate = &kMonrad81; break;
    case ST::odPlate97_100: plate = &kMonrad97; break;
    case ST::odPlate101_112: plate = &kMonrad101; break;
    case ST::odPlate113_128: plate = &kMonrad113; break;
    default: return;
    }
    d.SetMinColumns(C1);
    PlayOffs(*plate);
}

void TRenderer::Compass(ST sub) {
    // Only the sizes 32 and 64 have a compass layout; for any other size nothing is drawn. A
    // direction can have different bases in the two: odCompassN starts at 200000 here but at
    // 400000 for 64.
    if (S == 32) {
        switch (sub) {
        case ST::odMain:
            Main(0, S, E, BT::btStandard, false);
            Third(2);
            break;
        case ST::odCompassW:
            Main(100000, S / 2, E, BT::btStandard, false);
            Third(100002);
            break;
        case ST::odCompassN:
            CompassQuarter({200000, 400000, 500000}, QStringLiteral("MD Pos 5-8"), QStringLiteral("MD Pos 13-16"));
            break;
        case ST::odCompassS:
            CompassQuarter({300000, 600000, 700000}, QStringLiteral("CD Pos 21-24"), QStringLiteral("CD Pos 29-32"));
            break;
        default: break;
        }
    } else if (S == 64) {
        struct TSection {
            ST Sub;
            int Offset, Size;
        };
        // Each direction is a single bracket here: W has 32 lines, N and S have 16, the other four
        // 8. The offsets have to match those in PlanningBase.
        const TSection sections[] = {{ST::odCompassW, 100000, S / 2}, {ST::odCompassNE, 200000, S / 8},
                                     {ST::odCompassSW, 300000, S / 8}, {ST::odCompassN, 400000, S / 4},
                                     {ST::odCompassNW, 500000, S / 8}, {ST::odCompassS, 600000, S / 4},
                                     {ST::odCompassSE, 700000, S / 8}};
        if (sub == ST::odMain) {
            Main(0, S, E, BT::btStandard, false);
            // The main section of a compass draw always has its match for third place.
            Third(2);
        }
        for (const TSection& s : sections)
            if (s.Sub == sub)
                Main(s.Offset, s.Size, E, BT::btStandard, false);
    }
}

void TRenderer::Qualifying(ST sub) {
    const TStage* stage = draw.Stage();
    // Without a stage the draw does not count as a consolation. c is handed on as the consolation
    // flag of the main bracket and of the play-offs, where Elimination passes fixed values.
    const bool c = stage && (stage->StageType() == stConsolation || stage->StageType() == stQConsolation);
    switch (sub) {
    case ST::odMain:
        Main(0, S, E, BT::btStandard, c);
        // A play-off needs P to reach its places and E to be below them. With P = 16 and E = 8 the
        // third place and the places 5-8 are left out, and only 9-16 is drawn, on the odPlate5_8
        // view.
        if (P >= 4 && E < 4)
            PlayOff({2, 2, 3, 4}, c);
        break;
    case ST::odConsolation:
        Consolation(0, c);
        break;
    case ST::odPlate5_8:
        d.SetMinColumns(S >= 1 ? Ceil2(S) + 1 : 1);
        if (P >= 8 && E < 8)
            PlayOffs(kPlaces5to8, c, true);
        if (P >= 16 && E < 16)
            PlayOffs(kPlaces9to16, c, true);
        break;
    case ST::odPlate17_32:
        d.SetMinColumns(S >= 1 ? Ceil2(S) + 1 : 1);
        PlayOffs(kA16, c, true);
        break;
    default: break;
    }
}

void TRenderer::Continuous(ST sub) {
    if (sub == ST::odMain) {
        Main(0, S, E, BT::btStandard, false);
    } else if (sub == ST::odPlayOff) {
        d.SetMinColumns(C1);
        // The place brackets 5 to 32; a draw of 16 has places up to 16 only.
        for (int k = 4; k <= 31 && k < S; ++k) {
            // Lines of the bracket whose winner takes place k + 1; an odd k is the single place of
            // the loser of the match before it.
            static constexpr int kSizes[16] = {0, 0, 2, 2, 4, 2, 4, 2, 8, 2, 4, 2, 8, 2, 4, 2};
            // kSizes is indexed by half of k, and its first two entries go unused because k starts
            // at 4. k = 8 gives 4 lines for place 9, k = 9 a single line for place 10. The highest
            // even k, 30, reads the last entry.
            const int size = k % 2 == 0 ? kSizes[k / 2] : 1;
            d.DrawBracket(k, false, size, 1, BT::btStandard, true, 1, false, false, 0, {});
        }
    }
}

void TRenderer::RankingSystem(ST sub) {
    if (sub == ST::odMain) {
        d.DrawBracket(0, false, S, 0, BT::btStandard, true, position, qualification, false, lastFeedIn, {});
        d.DrawBracket(2, true, 2, 0, BT::btStandard, true, position, qualification, false, lastFeedIn, Places(3, 4, false));
        d.DrawBracket(4, true, S / 2, 0, BT::btFirstMatch, true, position, qualification, true, lastFeedIn, {});
        d.DrawBracket(6, true, 2, 0, BT::btStandard, true, position, qualification, true, lastFeedIn, Places(7, 8, false));
    } else if (sub == ST::odPlate) {
        d.SetMinColumns(4);
        // The braced list lives until the loop ends, so the reference p stays valid. PlayOff
        // cannot be used for these brackets, as it passes a fixed 1 where they need 0.
        for (const TPlayOff& p : {TPlayOff{8, 4, 9, 12}, TPlayOff{10, 2, 11, 12}, TPlayOff{12, 4, 13, 16},
                                  TPlayOff{14, 2, 15, 16}})
            d.DrawBracket(p.Offset, false, p.Size, 0, BT::btStandard, true, position, qualification, true, lastFeedIn,
                          Places(p.FirstPlace, p.LastPlace, false));
    }
}

void TRenderer::ProgressiveKnockout() {
    // The layout comes from the tournament's handler. With no tournament or no handler the list
    // stays empty, and RenderFromStrings then adds no line.
    QStringList drawTemplate;
    TTournament* t = draw.Tournament();
    if (t && t->FOnReadDrawTemplate)
        t->FOnReadDrawTemplate(&draw, &drawTemplate);
    // RenderDraw is already inside AllOrNothing and RenderFromStrings enters it a second time, so
    // AllOrNothing has to bear nesting.
    d.RenderFromStrings(drawTemplate);
}

void TRenderer::DoubleElimination(ST sub) {
    if (sub == ST::odMain) {
        d.SetMinColumns(S >= 1 ? RoundLog2Single(S) + 3 : 3);
        d.DrawDoubleElimination(S);
        // For these three sizes the consolation stands on the main view as well; for others only
        // odConsolation draws it.
        if (S == 4 || S == 8 || S == 16)
            d.DrawBracket(100000, false, S / 2, 0, BT::btFullFeedin, false, position, qualification, true, 2, {});
    } else if (sub == ST::odConsolation) {
        d.DrawBracket(100000, false, S / 2, 0, BT::btFullFeedin, true, position, qualification, true, 2, {});
    }
}

}  // namespace

void TDrawDesigner::RenderDraw(TDraw& draw, TOrvaneDrawSubType orvaneDrawSubType, int /*outputType*/) {
    AllOrNothing([&] { RenderDrawUnguarded(draw, orvaneDrawSubType); });
}

void TDrawDesigner::RenderDrawUnguarded(TDraw& draw, TOrvaneDrawSubType sub) {
    // CalculatePrintRows reads this and the next value: two draw types keep their screen rows when
    // printed, and BracketID is the highest bracket number it goes through, so the count has to
    // restart for each rendering.
    FDrawType = draw.DrawType();
    BracketID = 0;
    TRenderer r(*this, draw);
    switch (FDrawType) {
    case dtElimination: r.Elimination(sub); break;
    case dtMonrad: r.Monrad(sub); break;
    case dtCompass: r.Compass(sub); break;
    case dtQualifyingDraw: r.Qualifying(sub); break;
    case dtMatchplay: DrawMatchPlay(draw.DrawSize()); break;
    case dtContinuousFeedIn: r.Continuous(sub); break;
    case dtRankingSystem16_5: r.RankingSystem(sub); break;
    case dtProgressiveKnockout: r.ProgressiveKnockout(); break;
    case dtDoubleElimination: r.DoubleElimination(sub); break;
    // Types without a case, such as dtAMT, add no lines here; DrawElimination sets up the bracket
    // of that one itself.
    default: break;
    }
}

}  // namespace orvane
