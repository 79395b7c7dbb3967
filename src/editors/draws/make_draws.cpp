/*
 * Creates an event's group or qualifying draws, then its main draws, and finally puts the groups'
 * links into the main draws' entry lines. MakeDraws drives this and keeps both sets of draws in
 * order, because PlaceLinks pairs them by index. Stages it has to insert are written back into the
 * caller's settings, so later draws of the same run share them, and a caller that reuses the
 * settings for another event must clear them first.
 */
#include "editors/draws/make_draws.h"

#include "model/core/column_lengths.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/placement_orders.h"
#include "model/events/event.h"
#include "model/events/event_settings.h"
#include "model/events/stage.h"
#include "model/reference/small_utilities.h"

#include <algorithm>
#include <vector>

namespace orvane::editors {

namespace {

QString GroupTag(int k, int count, bool numbers) { return numbers ? ZeroPaddedNumber(k, count) : LetterName(k, count); }

}  // namespace

// Shortens the name so that base, space and tag fit the name column. With 12 numbered groups the
// tag takes two characters, which leaves the column length less 3 for the base. Measuring the last
// tag gives all groups the same base.
QString QualificationBaseName(const QString& name, int count, bool numbers) {
    const int length = ColumnLength("draw", "name");
    if (count < 2)
        return name.left(length);
    // Every group's tag is as wide as the last one's.
    const int room = length - 1 - static_cast<int>(GroupTag(count, count, numbers).size());
    QString base = name.left(std::max(0, room));
    // Spaces at the end are dropped only when the name was cut; a name that fits is kept as typed.
    while (base.size() < name.size() && base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return base;
}

QString QualificationDrawName(const TEventSettings& settings, int k) {
    const int n = settings.NumQualifications;
    const QString base = QualificationBaseName(settings.QualificationName, n, settings.Numbers);
    return n < 2 ? base : base + QLatin1Char(' ') + GroupTag(k, n, settings.Numbers);
}

// Each further main draw starts where the one before ends: with first position 1 and size 4, draws
// 1, 2 and 3 start at 1, 5 and 9.
int MainDrawPositionOf(const TEventSettings& settings, int j) {
    if (settings.NumMainDraws < 2)
        return settings.MainDrawPosition;
    return settings.MainDrawPosition + (j - 1) * settings.MainDrawSize;
}

// Organization 126 has fixed names for up to two main draws, whatever name the settings hold.
// Otherwise a single draw takes the set name or the event's full name, and several are named by
// the positions they play for. With 4 groups of 4 and main draws of 4, the second covers 5 to 8,
// padded to suit the total of 16.
QString MainDrawNameOf(const TEventSettings& settings, const TEvent& event, int j, int organization) {
    const int m = settings.NumMainDraws;
    if (organization == 126 && m <= 2)
        return j == 1 ? QStringLiteral("Main Draw") : QStringLiteral("Second Draw");
    if (m < 2)
        return settings.MainDrawName.isEmpty() ? event.FullName() : settings.MainDrawName;
    const int position = MainDrawPositionOf(settings, j);
    const int total = settings.NumQualifications * settings.QualificationSize;
    return QStringLiteral("Position") + QStringLiteral(" %1-%2").arg(ZeroPaddedNumber(position, total),
                                                                     ZeroPaddedNumber(position + settings.MainDrawSize - 1, total));
}

namespace {

// The draw is loaded first because the matches to classify are collected from it afterwards.
void LoadAndClassify(TDraw* draw, TDrawFileService& file) {
    file.LoadDraw(draw);
    if (TTournament* t = draw->Tournament()) {
        TMatchList matches;
        for (TMatch* m : draw->Matches())
            matches.Add(m);
        t->ClassifyMatches(matches);
    }
}

// The link of the group draw with that source ranking; none when it has none.
TLink* GroupLink(TDraw* group, int ranking) { return group->Links().FindRanking(ranking); }

// A missing link, or a line without an entry match, is passed over silently. PlaceLinks relies on
// this when a group has no link for some ranking.
void PutLink(TLink* link, TDraw* draw, int line) {
    if (!link || !draw)
        return;
    if (TMatch* node = draw->EntryMatchByLineNr(line)) {
        node->SetLink(link);
        node->Save();
    }
}

void PlaceLinks(const TEventSettings& s, const std::vector<TDraw*>& groups, const std::vector<TDraw*>& mains,
                TLink* bestNr2, TLink* bestNr3) {
    const int n = static_cast<int>(groups.size());
    const int m = static_cast<int>(mains.size());
    const int size = s.MainDrawSize;
    // Links are placed only from round robin groups, and only when the main draw has a line for at
    // least one entry per group.
    if (!s.SetupLinks || n == 0 || m == 0 || n > size || s.QualificationType != dtRoundRobin)
        return;
    if (s.MainDrawType == dtElimination || s.MainDrawType == dtCompass) {
        if (!HasPlacementOrder(size))
            return;
        // Main draw j takes the number j of every group: with 4 groups and 2 main draws the
        // winners meet in the first and the runners-up in the second. Group k gets the k-th place
        // of the placement order.
        if (s.NumLinks != 2) {
            for (int j = 1; j <= m; ++j)
                for (int k = 1; k <= n; ++k)
                    PutLink(GroupLink(groups[k - 1], j), mains[j - 1], PlacementOrderPosition(size, k));
            // The best runners-up follow the group winners in the first main draw. With 6 groups
            // and size 8, the best number 2 takes place 7 of the order and the best number 3 place
            // 8; each is left out when the draw has no such place.
            if (bestNr2 && n < size)
                PutLink(bestNr2, mains[0], PlacementOrderPosition(size, n + 1));
            if (bestNr3 && n + 1 < size)
                PutLink(bestNr3, mains[0], PlacementOrderPosition(size, n + 2));
        } else {
            const std::vector<int> table = GetPlacementOrderTable(n);
            // Takes places counted from 1 and does not check them. The loops below ask for places
            // up to 2 * n, so the table must be that long.
            const auto at = [&table](int i) { return table[static_cast<std::size_t>(i - 1)]; };
            for (int k = 1; k <= n; ++k) {
                PutLink(GroupLink(groups[k - 1], 1), mains[0], at(k));
                // Runners-up are placed in reverse order, so a group's two entries lie at opposite
                // ends of the order: with 4 groups, group 1 gets places 1 and 8, group 4 places 4
                // and 5.
                PutLink(GroupLink(groups[k - 1], 2), mains[0], at(2 * n + 1 - k));
            }
            if (bestNr3 && 2 * n + 1 < size)
                PutLink(bestNr3, mains[0], PlacementOrderPosition(size, 2 * n + 1));
            // Numbers 3 and 4 of the groups fill the second main draw by the same pattern, which
            // needs exactly two main draws.
            if (s.ExtraPlayoffs && m == 2)
                for (int k = 1; k <= n; ++k) {
                    PutLink(GroupLink(groups[k - 1], 3), mains[1], at(k));
                    PutLink(GroupLink(groups[k - 1], 4), mains[1], at(2 * n + 1 - k));
                }
        }
    }
    if (s.MainDrawType == dtRoundRobin)
        for (int j = 1; j <= m; ++j)
            for (int k = 1; k <= n; ++k)
                PutLink(GroupLink(groups[k - 1], j), mains[j - 1], k);
    if (s.NumQualifications == 2 && s.MainDrawType == dtQualifyingDraw)
        for (int k = 1; k <= 2 && k <= n; ++k) {
            const TLinkList& links = groups[k - 1]->Links();
            for (int i = 1; i <= links.Count(); ++i)
                PutLink(links[i - 1], mains[0], k + (i - 1) * n);
        }
}

}  // namespace

void MakeDraws(TEvent* event, TEventSettings* settings, TDrawFileService& file) {
    if (!event || !settings || !event->Tournament())
        return;
    TTournament& t = *event->Tournament();
    TEventSettings& s = *settings;
    const int organization = t.Settings.Organization;
    const int structure = s.SelectedDrawStructure;
    const bool groupStructure = structure == dsGroupsWithElimination || structure == dsGroupsWithRoundRobin ||
                                structure == dsGroupsWithCompass;
    std::vector<TDraw*> groups, mains;
    TLink* bestNr2 = nullptr;
    TLink* bestNr3 = nullptr;

    for (int k = 1; k <= s.NumQualifications; ++k) {
        TDraw* draw = t.Draws().Add();
        draw->SetName(QualificationDrawName(s, k));
        draw->SetEvent(event);
        draw->SetDrawType(s.QualificationType);
        draw->SetDrawSize(s.QualificationSize);
        draw->SetDrawEndSize(s.QualificationEndSize);
        // Only the first draw without a stage inserts one; the settings then hold it for the rest.
        // It goes before the main draw's stage if that is already known, to keep the stages in
        // playing order.
        if (!s.QualificationStage) {
            const int type = groupStructure ? stGroupStage : stQualifying;
            s.QualificationStage = s.MainDrawStage ? event->InsertStageTypeBefore(type, s.MainDrawStage)
                                                   : event->InsertStageTypeAfter(type, nullptr);
        }
        draw->SetStage(s.QualificationStage);
        draw->SetPlayOffSize(0);
        draw->SetConsolation(0);
        draw->SetConsolationPlayOffSize(0);
        draw->SetHeader(s.Header);
        draw->SetFooter(s.Footer);
        draw->SetColumns(s.Columns);
        draw->Save();
        file.CreateDraw(draw);
        file.AddLinks(draw);
        // The best number 2 and 3 come from a comparison across groups, so each gets a single
        // link, hung on the first group draw. Ranking 0 makes it a hand-made link, which
        // ForwardLink does not forward.
        if (k == 1) {
            const auto handMade = [&t, draw](const QString& name) {
                TLink* link = t.Links().Add();
                link->SetSourceDraw(draw);
                link->SetSourceRanking(0);
                link->SetName(name);
                link->Save();
                return link;
            };
            if (s.LinkBestNr2)
                bestNr2 = handMade(QStringLiteral("Best Nr. 2"));
            if (s.LinkBestNr3)
                bestNr3 = handMade(QStringLiteral("Best Nr. 3"));
        }
        groups.push_back(draw);
        LoadAndClassify(draw, file);
    }

    const bool playoffStructure = groupStructure || structure == dsRoundRobinWithPlayoffs;
    for (int j = 1; j <= s.NumMainDraws; ++j) {
        TDraw* draw = t.Draws().Add();
        draw->SetName(MainDrawNameOf(s, *event, j, organization));
        draw->SetPosition(MainDrawPositionOf(s, j));
        draw->SetEvent(event);
        draw->SetDrawType(s.MainDrawType);
        draw->SetDrawSize(s.MainDrawSize);
        draw->SetDrawEndSize(s.MainDrawEndSize);
        draw->SetDrawRounds(s.MainDrawType == dtSwissLadder ? s.MainDrawRounds : 0);
        // Inserted after the qualification stage, which the loop above has set by now if there are
        // groups. Structures with groups or play-offs get a play-off stage, others an extra one.
        if (!s.MainDrawStage)
            s.MainDrawStage = event->InsertStageTypeAfter(playoffStructure ? stPlayoff : stExtra, s.QualificationStage);
        TStage* stage = s.MainDrawStage;
        // The second draw of organization 126 moves to an empty play-off stage if the event has
        // one. Only the local variable changes, so the stage in the settings stays that of the
        // first draw.
        if (organization == 126 && s.NumMainDraws <= 2 && j == 2)
            if (TStage* second = event->GetEmptyStage(stPlayoff))
                stage = second;
        draw->SetStage(stage);
        draw->SetPlayOffSize(s.PlayOffSize);
        draw->SetConsolation(s.Consolation);
        draw->SetConsolationPlayOffSize(s.ConsolationPlayOffSize);
        draw->SetLastFeedInRound(s.LastFeedInRound);
        draw->SetHeader(s.Header);
        draw->SetFooter(s.Footer);
        draw->SetColumns(s.Columns);
        draw->Save();
        mains.push_back(draw);
        file.CreateDraw(draw);
        // A consolation play-off is added only on top of a consolation; its size alone has no
        // effect here.
        if (s.Consolation != 0) {
            file.AddConsolation(draw);
            if (s.ConsolationPlayOffSize > 0)
                file.AddConsolationPlayoff(draw);
        }
        file.AddLinks(draw);
        LoadAndClassify(draw, file);
    }

    // Comes last because it needs the links of all groups and the entry matches of all main draws,
    // which exist only after both loops.
    PlaceLinks(s, groups, mains, bestNr2, bestNr3);
}

}  // namespace orvane::editors
