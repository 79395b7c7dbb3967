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

namespace orvane {

namespace {

QString GroupTag(int K, int Count, bool Numbers) { return Numbers ? ZeroPaddedNumber(K, Count) : LetterName(K, Count); }

}  // namespace

QString QualificationBaseName(const QString& Name, int Count, bool Numbers) {
    const int length = ColumnLength("draw", "name");
    if (Count < 2)
        return Name.left(length);
    // Every group's tag is as wide as the last one's.
    const int room = length - 1 - static_cast<int>(GroupTag(Count, Count, Numbers).size());
    QString base = Name.left(std::max(0, room));
    while (base.size() < Name.size() && base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    return base;
}

QString QualificationDrawName(const TEventSettings& Settings, int K) {
    const int n = Settings.NumQualifications;
    const QString base = QualificationBaseName(Settings.QualificationName, n, Settings.Numbers);
    return n < 2 ? base : base + QLatin1Char(' ') + GroupTag(K, n, Settings.Numbers);
}

int MainDrawPositionOf(const TEventSettings& Settings, int J) {
    if (Settings.NumMainDraws < 2)
        return Settings.MainDrawPosition;
    return Settings.MainDrawPosition + (J - 1) * Settings.MainDrawSize;
}

QString MainDrawNameOf(const TEventSettings& Settings, const TEvent& Event, int J, int Organization) {
    const int m = Settings.NumMainDraws;
    if (Organization == 126 && m <= 2)
        return J == 1 ? QStringLiteral("Main Draw") : QStringLiteral("Second Draw");
    if (m < 2)
        return Settings.MainDrawName.isEmpty() ? Event.FullName() : Settings.MainDrawName;
    const int position = MainDrawPositionOf(Settings, J);
    const int total = Settings.NumQualifications * Settings.QualificationSize;
    return QStringLiteral("Position") + QStringLiteral(" %1-%2").arg(ZeroPaddedNumber(position, total),
                                                                     ZeroPaddedNumber(position + Settings.MainDrawSize - 1, total));
}

namespace {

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
    if (!s.SetupLinks || n == 0 || m == 0 || n > size || s.QualificationType != 2)
        return;
    if (s.MainDrawType == 1 || s.MainDrawType == 5) {
        if (!HasPlacementOrder(size))
            return;
        if (s.NumLinks != 2) {
            for (int j = 1; j <= m; ++j)
                for (int k = 1; k <= n; ++k)
                    PutLink(GroupLink(groups[k - 1], j), mains[j - 1], PlacementOrderPosition(size, k));
            if (bestNr2 && n < size)
                PutLink(bestNr2, mains[0], PlacementOrderPosition(size, n + 1));
            if (bestNr3 && n + 1 < size)
                PutLink(bestNr3, mains[0], PlacementOrderPosition(size, n + 2));
        } else {
            const std::vector<int> table = GetPlacementOrderTable(n);
            const auto at = [&table](int i) { return table[static_cast<std::size_t>(i - 1)]; };
            for (int k = 1; k <= n; ++k) {
                PutLink(GroupLink(groups[k - 1], 1), mains[0], at(k));
                PutLink(GroupLink(groups[k - 1], 2), mains[0], at(2 * n + 1 - k));
            }
            if (bestNr3 && 2 * n + 1 < size)
                PutLink(bestNr3, mains[0], PlacementOrderPosition(size, 2 * n + 1));
            if (s.ExtraPlayoffs && m == 2)
                for (int k = 1; k <= n; ++k) {
                    PutLink(GroupLink(groups[k - 1], 3), mains[1], at(k));
                    PutLink(GroupLink(groups[k - 1], 4), mains[1], at(2 * n + 1 - k));
                }
        }
    }
    if (s.MainDrawType == 2)
        for (int j = 1; j <= m; ++j)
            for (int k = 1; k <= n; ++k)
                PutLink(GroupLink(groups[k - 1], j), mains[j - 1], k);
    if (s.NumQualifications == 2 && s.MainDrawType == 6)
        for (int k = 1; k <= 2 && k <= n; ++k) {
            const TLinkList& links = groups[k - 1]->Links();
            for (int i = 1; i <= links.Count(); ++i)
                PutLink(links[i - 1], mains[0], k + (i - 1) * n);
        }
}

}  // namespace

void MakeDraws(TEvent* Event, TEventSettings* Settings, TDrawFileService& File) {
    if (!Event || !Settings || !Event->Tournament())
        return;
    TTournament& t = *Event->Tournament();
    TEventSettings& s = *Settings;
    const int organization = t.Settings.Organization;
    const int structure = s.SelectedDrawStructure;
    const bool groupStructure = structure == 2 || structure == 3 || structure == 20;
    std::vector<TDraw*> groups, mains;
    TLink* bestNr2 = nullptr;
    TLink* bestNr3 = nullptr;

    for (int k = 1; k <= s.NumQualifications; ++k) {
        TDraw* draw = t.Draws().Add();
        draw->SetName(QualificationDrawName(s, k));
        draw->SetEvent(Event);
        draw->SetDrawType(s.QualificationType);
        draw->SetDrawSize(s.QualificationSize);
        draw->SetDrawEndSize(s.QualificationEndSize);
        if (!s.QualificationStage) {
            const int type = groupStructure ? 10 : 2;
            s.QualificationStage = s.MainDrawStage ? Event->InsertStageTypeBefore(type, s.MainDrawStage)
                                                   : Event->InsertStageTypeAfter(type, nullptr);
        }
        draw->SetStage(s.QualificationStage);
        draw->SetPlayOffSize(0);
        draw->SetConsolation(0);
        draw->SetConsolationPlayOffSize(0);
        draw->SetHeader(s.Header);
        draw->SetFooter(s.Footer);
        draw->SetColumns(s.Columns);
        draw->Save();
        File.CreateDraw(draw);
        File.AddLinks(draw);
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
        LoadAndClassify(draw, File);
    }

    const bool playoffStructure = groupStructure || structure == 9;
    for (int j = 1; j <= s.NumMainDraws; ++j) {
        TDraw* draw = t.Draws().Add();
        draw->SetName(MainDrawNameOf(s, *Event, j, organization));
        draw->SetPosition(MainDrawPositionOf(s, j));
        draw->SetEvent(Event);
        draw->SetDrawType(s.MainDrawType);
        draw->SetDrawSize(s.MainDrawSize);
        draw->SetDrawEndSize(s.MainDrawEndSize);
        draw->SetDrawRounds(s.MainDrawType == 17 ? s.MainDrawRounds : 0);
        if (!s.MainDrawStage)
            s.MainDrawStage = Event->InsertStageTypeAfter(playoffStructure ? 8 : 99, s.QualificationStage);
        TStage* stage = s.MainDrawStage;
        if (organization == 126 && s.NumMainDraws <= 2 && j == 2)
            if (TStage* second = Event->GetEmptyStage(8))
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
        File.CreateDraw(draw);
        if (s.Consolation != 0) {
            File.AddConsolation(draw);
            if (s.ConsolationPlayOffSize > 0)
                File.AddConsolationPlayoff(draw);
        }
        File.AddLinks(draw);
        LoadAndClassify(draw, File);
    }

    PlaceLinks(s, groups, mains, bestNr2, bestNr3);
}

}  // namespace orvane
