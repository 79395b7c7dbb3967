/*
 * Builds the text of a match result and the number of sets to show for it. TMatch::Score and
 * ReverseScore go through ScoreOf, which gathers winner, status, draw kind, settings and scoring
 * format for MatchScoreText. The format is looked up from the match, then its stage, then the
 * tournament, where a default may be created on the way. Two scores run side by side: the entered
 * one supplies the printed figures, while the calculation score decides sets won and point
 * differences. InitCalcSore refreshes the second from the first, so it has to follow a change of
 * the entry.
 */
#include "model/draws/match_score.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/match_stats.h"
#include "model/events/draw_format.h"
#include "model/events/para_class.h"
#include "model/events/seeding_rule.h"
#include "model/events/stage.h"
#include "model/people/entry_form.h"
#include "model/sport/score_rules.h"

#include <cstdlib>

namespace orvane {

// Several statuses share a word, such as 8, 10 and 11, so a status cannot be recovered from the
// text. Statuses 16 to 19, which TMatch::AsXML does flag, have no word and give an empty string.
QString ScoreStatusWord(int32_t scoreStatus) {
    switch (scoreStatus) {
    case 1: case 6: return QStringLiteral("w.o.");
    case 15: return QStringLiteral("w.o. Medical");
    case 4: return QStringLiteral("No Match");
    case 2: return QStringLiteral("Ret.");
    case 3: return QStringLiteral("Dis.");
    case 5: return QStringLiteral("Penalties");
    case 7: return QStringLiteral("Abandoned");
    case 8: case 10: case 11: return QStringLiteral("Def.");
    case 9: return QStringLiteral("Not Played");
    case 12: return QStringLiteral("Withdrawal");
    case 13: return QStringLiteral("No Show");
    case 14: return QStringLiteral("Extra Time");
    case 21: return QStringLiteral("Promoted");
    default: return {};
    }
}

namespace {

// "Won", "Lost" or "Draw" for the side whose view is shown; empty while undecided.
QString ResultWord(int32_t winner, int own) {
    if (winner == 3)
        return QStringLiteral("Draw");
    if (winner == own)
        return QStringLiteral("Won");
    // 3 - own is the opposite side: 2 for side 1 and 1 for side 2. Winner 2 therefore reads "Lost"
    // from side 1 and "Won" from side 2.
    if (winner == 3 - own)
        return QStringLiteral("Lost");
    return {};
}

// Statuses 1, 4, 6 and 15 are left out because MatchScoreText has already returned for them before
// it writes a set.
bool HasStatusWordAfterSets(int32_t status) {
    return status == 2 || status == 3 || status == 5 || (status >= 7 && status <= 14) || status == 21;
}

// Set type 299: the point difference, a deciding tie-break counting one.
int32_t PointDifference(const TScore& calc, const TSetFormat* format) {
    // Counted from side 1's view. Sets of 21-15 and 18-21 with a deciding 11-9 give 6 - 3 + 1 = 4.
    int32_t p = 0;
    for (int set = 1; set <= TScore::kSets; ++set) {
        const int32_t a = calc(set, 1);
        const int32_t b = calc(set, 2);
        if (IsDecidingTieBreakSetType(SetTypeOfSet(format, set)))
            p += a > b ? 1 : (a < b ? -1 : 0);
        else
            p += a - b;
    }
    return p;
}

}  // namespace

QString MatchScoreText(const TScoreTextInput& in, bool reverse) {
    const TScore& scores = *in.Scores;
    const TScore& calc = *in.CalcScores;
    const int own = reverse ? 2 : 1;
    const int other = reverse ? 1 : 2;
    // Only a round robin gets the result word, and it is read from the side being shown.
    auto appendResult = [&](QString& text) {
        const QString word = ResultWord(in.Winner, own);
        if (in.RoundRobin && !word.isEmpty())
            text += QLatin1Char(' ') + word;
    };

    const int32_t status = in.ScoreStatus;
    // Returns before the sets, so points entered before a walkover do not appear. In a round robin
    // the text becomes, for example, "w.o. Won".
    if (status == 1 || status == 6 || status == 15) {
        QString text = ScoreStatusWord(status);
        appendResult(text);
        return text;
    }
    if (status == 4)
        return ScoreStatusWord(status);

    QString text;
    if (in.Sport == spTableTennis) {
        int32_t ownSets = 0;
        int32_t otherSets = 0;
        for (int set = 1; set <= TScore::kSets; ++set) {
            ownSets += calc(set, own) > calc(set, other) ? 1 : 0;
            otherSets += calc(set, other) > calc(set, own) ? 1 : 0;
        }
        // A level set counts for neither side. As long as the calculation score has no set won, no
        // sets are written.
        if (ownSets != 0 || otherSets != 0) {
            text = QStringLiteral("%1-%2 (").arg(ownSets).arg(otherSets);
            for (int set = 1; set <= TScore::kSets; ++set) {
                // Written before the played check, so unplayed sets at the end leave spaces that
                // the trim below removes. Sets of 9-11, 11-5, 11-7 and 11-8 read "3-1 (-9 5 7 8)"
                // from side 1 and "1-3 (9 -5 -7 -8)" from side 2.
                if (set > 1)
                    text += QLatin1Char(' ');
                if (!scores.SetPlayed(set))
                    continue;
                // The loser's points of the set, negative when the shown side lost it.
                if (scores(set, own) < scores(set, other))
                    text += QStringLiteral("-%1").arg(scores(set, own));
                else
                    text += QString::number(scores(set, other));
            }
            text = text.trimmed() + QLatin1Char(')');
        }
    } else {
        const bool decidingLast = in.Format && IsDecidingTieBreakSetType(in.Format->LastSetType);
        for (int set = 1; set <= TScore::kSets; ++set) {
            if (!scores.SetPlayed(set))
                continue;
            // Only the set numbered NumSets is bracketed: with three sets, "6-4 3-6 [10-7]".
            const bool bracket = decidingLast && set == in.Format->NumSets;
            text += QString::fromLatin1(bracket ? "[%1-%2]" : "%1-%2").arg(scores(set, own)).arg(scores(set, other));
            // The third value of a set is printed from 0 upwards, as in "7-6(4)"; a negative one
            // means there is nothing to print.
            if (scores(set, 3) >= 0)
                text += QStringLiteral("(%1)").arg(scores(set, 3));
            // This space also sets off a status word added later, as in "6-4 2-1 Ret.".
            text += QLatin1Char(' ');
        }
        if (in.Format && in.Format->SetType == 299 && !text.isEmpty()) {
            int32_t p = PointDifference(calc, in.Format);
            // PointDifference counts from side 1, so a round robin flips the sign for side 2.
            // Elsewhere the size alone is shown, whichever side is asked for.
            if (!in.RoundRobin)
                p = std::abs(p);
            else if (reverse)
                p = -p;
            // A negative number brings its own minus sign, so only zero and above get the plus.
            text = QString::fromLatin1(p < 0 ? "%1 (%2)" : "+%1 (%2)").arg(p).arg(text.trimmed());
        }
    }

    if (HasStatusWordAfterSets(status)) {
        // A retirement before any point reads "0-0 Ret."; other statuses stand alone without sets.
        if (status == 2 && text.isEmpty())
            text = QStringLiteral("0-0 ");
        text += ScoreStatusWord(status);
        appendResult(text);
    }
    if (text.isEmpty() && in.Winner != 0 && in.Show0_0)
        text = QStringLiteral("0-0");
    return text;
}

// Takes the number of the last played set, not how many were played: points in sets 1 and 3 alone
// give 3.
int32_t MatchSetCount(const TScore& scores, bool decided, bool show00) {
    int32_t count = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        if (scores.SetPlayed(set))
            count = set;
    if (count == 0 && decided && show00)
        count = 1;
    return count;
}

}  // namespace orvane

// ---- TMatch: score text and scoring format ----

namespace orvane {

namespace {

// The format marked as default, else the first, else a new one named "Default", marked and saved.
TScoringFormat* DefaultScoringFormat(TTournament* t) {
    if (!t)
        return nullptr;
    TScoringFormats& formats = t->ScoringFormats();
    for (int i = 0; i < formats.Count(); ++i)
        if (formats[i]->IsDefault())
            return formats[i];
    if (formats.Count() > 0)
        return formats[0];
    // Reached from a const getter, so merely asking for a score can add a format to the tournament
    // and save it. Later calls then find it by its default mark.
    TScoringFormat* f = formats.Add();
    f->SetName(QStringLiteral("Default"));
    f->SetIsDefault(true);
    f->Save();
    return f;
}

}  // namespace

// The match's own format wins over that of the stage, which is chosen by draw type. With no draw,
// no stage, another draw type or an unset stage format, f stays null and the tournament's default
// is used.
TScoringFormat* TMatch::GetMatchScoringFormat() const {
    if (FScoringFormat)
        return FScoringFormat;
    TScoringFormat* f = nullptr;
    if (const TStage* stage = FDraw ? FDraw->Stage() : nullptr) {
        switch (MatchDrawType()) {
        case 0:
            f = stage->ScoringFormat();
            break;
        case 1:
            f = stage->ScoringFormatCons() ? stage->ScoringFormatCons() : stage->ScoringFormat();
            break;
        case 2:
            // A consolation node never falls back to the stage's main format.
            f = stage->ScoringFormatCons();
            break;
        default:
            break;
        }
    }
    return f ? f : DefaultScoringFormat(Tournament());
}

namespace {

QString ScoreOf(const TMatch& m, const TScore& scores, const TScore& calc, bool reverse) {
    const TTournament* t = m.Tournament();
    const auto format = SetFormatOfScoringFormat(m.GetMatchScoringFormat());
    TScoreTextInput in;
    in.Scores = &scores;
    in.CalcScores = &calc;
    in.Winner = m.Winner();
    in.ScoreStatus = m.ScoreStatus();
    in.RoundRobin = m.Draw() && m.Draw()->IsRoundRobin();
    in.Sport = t ? t->Settings.Sport : 0;
    in.Show0_0 = t && t->Settings.Show0_0;
    // Points into the local optional, which must live until MatchScoreText has returned.
    in.Format = format ? &*format : nullptr;
    return MatchScoreText(in, reverse);
}

}  // namespace

QString TMatch::Score() const { return ScoreOf(*this, FScores, FCalcScores, false); }
QString TMatch::ReverseScore() const { return ScoreOf(*this, FScores, FCalcScores, true); }

int TMatch::SetCount() const {
    const TTournament* t = Tournament();
    return MatchSetCount(FScores, FWinner != 0, t && t->Settings.Show0_0);
}

// A number above kSets gives false without reading the score, so callers may ask beyond the last
// set.
bool TMatch::SetPlayed(int setNr) const {
    return setNr <= TScore::kSets && (GetScores(setNr, 1) != 0 || GetScores(setNr, 2) != 0);
}

// From the entered score: the games counts follow the calculation score, which lags behind an entry
// until InitCalcSore.
bool TMatch::HasScore() const { return MatchGamesFor(FScores) != 0 || MatchGamesAgainst(FScores) != 0; }

// Status, winner and format all go into the copy, so a change to one of them also calls for a new
// run. Until then the set and game counts still describe the old result.
void TMatch::InitCalcSore() {
    const auto format = SetFormatOfScoringFormat(GetMatchScoringFormat());
    CopyScore(format ? &*format : nullptr, FScoreStatus, FWinner, FCalcScores, FScores);
}

}  // namespace orvane
