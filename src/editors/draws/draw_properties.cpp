/*
 * Carries a draw's properties from the draw to the dialog and back. DrawPropertiesFrom reads them,
 * DrawPropertiesControls fits lists and values to each other while the user edits, and validation,
 * classification and applying all work on the cleaned copy from EffectiveDrawProperties.
 * ClassifyDrawChange compares that copy with the draw as it still is, so it has to run before any
 * setter. ApplyDrawProperties then either empties and recreates the draw or alters it in place,
 * and in both cases makes the automatic links anew.
 */
#include "editors/draws/draw_properties.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/stage.h"
#include "model/reference/small_utilities.h"

#include <algorithm>

namespace orvane::editors {

namespace {

// Both ends are included: from 4 to 32 in steps of 4 gives the eight items 4, 8 and so on up to
// 32.
std::vector<TChoiceValue> SizeRange(int from, int to, int step = 1) {
    std::vector<TChoiceValue> items;
    for (int v = from; v <= to; v += step)
        items.push_back({QString::number(v), v});
    return items;
}

std::vector<TChoiceValue> SizeList(std::initializer_list<int> values) {
    std::vector<TChoiceValue> items;
    for (int v : values)
        items.push_back({QString::number(v), v});
    return items;
}

// Covers just these two types. The round robins of 3 to 6 times are not included, so a new size
// rebuilds them instead of resizing them.
bool IsRoundRobinType(int type) { return type == dtRoundRobin || type == dtRoundRobinHomeAndAway; }

// 0 for the types without an end size, which is also what ClassifyDrawChange assumes for a draw of
// such a type. A qualifying size without a number after ">" gives -1.
int EndSizeOf(const TDrawPropertiesValues& v) {
    return v.Type == dtQualifyingDraw ? QualifierEndSize(v.Size) : 0;
}

}  // namespace

TDrawPropertiesValues DrawPropertiesFrom(TDraw& draw) {
    TDrawPropertiesValues v;
    v.Name = draw.Name();
    v.Stage = draw.Stage();
    v.Type = draw.DrawType();
    // The size is kept as text because a qualifying draw's end size travels only inside it.
    v.Size = draw.DrawSizeString();
    v.Rounds = draw.DrawRounds();
    v.PlayOff = draw.PlayOffSize();
    v.Consolation = draw.Consolation();
    v.ConsolationPlayOff = draw.ConsolationPlayOffSize();
    v.LastFeedIn = draw.LastFeedInRound();
    v.Position = draw.Position();
    v.Footer = draw.Footer();
    v.Columns = draw.Columns();
    return v;
}

std::vector<TChoiceValue> DrawTypeChoices(int organization, int ownType, int extraProgressive) {
    std::vector<TChoiceValue> items{{QStringLiteral("Elimination"), dtElimination},
                                    {QStringLiteral("Round Robin"), dtRoundRobin}};
    if (organization != orgROQ)
        items.insert(items.end(), {{QStringLiteral("Monrad"), dtMonrad},
                                   {QStringLiteral("Round Robin - Home and Away"), dtRoundRobinHomeAndAway}});
    items.insert(items.end(), {{QStringLiteral("Compass"), dtCompass},
                               {QStringLiteral("Qualifying Draw"), dtQualifyingDraw},
                               {QStringLiteral("Matchplay"), dtMatchplay},
                               {QStringLiteral("Round Robin - 3 Times"), dtRoundRobin3Times},
                               {QStringLiteral("Round Robin - 4 Times"), dtRoundRobin4Times},
                               {QStringLiteral("Round Robin - 5 Times"), dtRoundRobin5Times},
                               {QStringLiteral("Round Robin - 6 Times"), dtRoundRobin6Times}});
    // The argument is a count: each round adds the same item once more, and 0 leaves the type out
    // unless it is the draw's own type, added below.
    for (int i = 0; i < extraProgressive; ++i)
        items.push_back({DrawTypeText(dtProgressiveKnockout), dtProgressiveKnockout});
    // A draw of a type the list does not hold keeps it: an untouched type never counts as changed.
    if (ownType > 0 && IndexOfValue(items, ownType) < 0)
        items.push_back({DrawTypeText(ownType), ownType});
    return items;
}

// The sizes depend on the type, so the list has to be fetched again when the type changes. A type
// without a case gets an empty list.
std::vector<TChoiceValue> DrawSizeChoices(int type, int organization) {
    switch (type) {
    case dtElimination: {
        std::vector<TChoiceValue> items;
        // Doubles from 2 to 512, which gives nine sizes.
        for (int v = 2; v <= 512; v *= 2)
            items.push_back({QString::number(v), v});
        return items;
    }
    case dtRoundRobin: case dtRoundRobinHomeAndAway: case dtRoundRobin3Times: case dtRoundRobin4Times:
    case dtRoundRobin5Times: case dtRoundRobin6Times:
        return SizeRange(2, 48);
    case dtMonrad: return SizeList({4, 8, 16, 32, 64, 128});
    case dtCompass: return organization == orgROQ ? SizeList({4, 8, 16, 32}) : SizeList({4, 8, 16, 32, 64});
    case dtQualifyingDraw: return QualifierSizes(organization);
    case dtMatchplay: return SizeRange(4, 32, 4);
    case dtContinuousFeedIn: return SizeList({16, 32});
    case dtAMT: return SizeList({32, 64});
    case dtRankingSystem16_5: return SizeList({16});
    case dtProgressiveKnockout: return SizeList({8, 16, 32});
    case dtSwissLadder: return SizeRange(6, 100);
    case dtDoubleElimination: return SizeList({4, 8, 16, 32, 64});
    default: return {};
    }
}

// Each default has to be one of the texts DrawSizeChoices offers for the same type, or the dialog
// would preselect a size that is not in its list.
QString DefaultDrawSize(int type, int organization) {
    switch (type) {
    case dtElimination: return QStringLiteral("32");
    case dtRoundRobin: case dtRoundRobinHomeAndAway: case dtRoundRobin3Times: case dtRoundRobin4Times:
    case dtRoundRobin5Times: case dtRoundRobin6Times:
        return QStringLiteral("5");
    case dtMonrad: return QStringLiteral("16");
    case dtCompass: return QStringLiteral("4");
    // The first entry depends on the organisation: "4 > 2" in the short list, "2 > 1" in the long
    // one.
    case dtQualifyingDraw: return QualifierSizes(organization).front().Text;
    case dtMatchplay: return QStringLiteral("20");
    case dtContinuousFeedIn: return QStringLiteral("16");
    case dtAMT: return QStringLiteral("32");
    case dtRankingSystem16_5: return QStringLiteral("16");
    case dtProgressiveKnockout: return QStringLiteral("8");
    case dtSwissLadder: return QStringLiteral("16");
    case dtDoubleElimination: return QStringLiteral("4");
    default: return {};
    }
}

// Works in both directions: it returns lists and switches, and it also resets values in v that the
// current type, size or consolation no longer allows. The caller therefore has to show v again
// after the call.
TDrawPropertiesControls DrawPropertiesControls(TDrawPropertiesValues& v, int organization, int sport) {
    TDrawPropertiesControls c;
    const int size = QualifierSize(v.Size);
    const int endSize = EndSizeOf(v);
    c.RoundsVisible = v.Type == dtSwissLadder;
    if (!c.RoundsVisible)
        v.Rounds = 0;
    c.PlayOffs = {NoneChoice()};
    c.Consolations = {NoneChoice()};
    if (v.Type == dtElimination) {
        c.Consolations.insert(c.Consolations.end(), {{QStringLiteral("First Round"), 1},
                                                     {QStringLiteral("First Match"), 2},
                                                     {QStringLiteral("Full Feed-In"), 3},
                                                     {QStringLiteral("Custom"), 4}});
        if (organization != orgROQ)
            c.Consolations.push_back({QStringLiteral("Triple Plate"), 5});
        if (sport == spJudo)
            c.Consolations.insert(c.Consolations.end(), {{QStringLiteral("Repechage (Semi finalist)"), 6},
                                                         {QStringLiteral("Repechage (All rounds)"), 7}});
        // With the triple plate a size of 32 lists Top 4 but leaves the control disabled, so the
        // play-off falls back to 0 below. From 64 on, Top 4 and Top 8 can be chosen.
        if (v.Consolation == 5) {
            if (size >= 4)
                c.PlayOffs.push_back(TopChoice(4));
            if (size >= 64)
                c.PlayOffs.push_back(TopChoice(8));
            c.PlayOffEnabled = size >= 64;
        } else {
            // A size of 32 offers 4, 8, 16 and 32, but in orgROQ only 4.
            for (int p : {4, 8, 16, 32, 64})
                if (size >= p && (p == 4 || organization != orgROQ))
                    c.PlayOffs.push_back({PlayoffPositionsText(p), p});
            // The two repechage forms, 6 and 7, exclude a play-off.
            c.PlayOffEnabled = size >= 4 && v.Consolation != 6 && v.Consolation != 7;
        }
        c.ConsolationEnabled = size >= 8;
    } else if (v.Type == dtQualifyingDraw) {
        if (size == 4 || size == 8 || size == 16 || size == 32 || size == 64) {
            // A play-off size must be above the end size and within the size: "32 > 8" offers Top
            // 16 and Top 32, "32 > 16" only Top 32.
            for (int p : {4, 8, 16, 32})
                if (size >= p && endSize < p)
                    c.PlayOffs.push_back(TopChoice(p));
            c.PlayOffEnabled = true;
        }
        if (organization == orgHalvorne) {
            c.Consolations = {NoneChoice(), {QStringLiteral("Full Feed-In"), 3}, {QStringLiteral("Custom"), 4}};
            c.ConsolationEnabled = size >= 4;
        }
    }
    // The consolation is settled here because the consolation play-off and the last feed-in below
    // both depend on it. A value counts only if its control is enabled and its list holds it.
    if (!c.ConsolationEnabled || IndexOfValue(c.Consolations, v.Consolation) < 0)
        v.Consolation = 0;
    if (!c.PlayOffEnabled || IndexOfValue(c.PlayOffs, v.PlayOff) < 0)
        v.PlayOff = 0;
    c.ConsolationPlayOffs = {NoneChoice(), TopChoice(4)};
    // Possible for every elimination consolation except the triple plate (5).
    c.ConsolationPlayOffEnabled = v.Type == dtElimination && v.Consolation >= 1 && v.Consolation != 5;
    if (!c.ConsolationPlayOffEnabled)
        v.ConsolationPlayOff = 0;
    c.LastFeedIns = {{QString(), 0}};
    for (const TChoiceValue& r : LastFeedInRounds())
        c.LastFeedIns.push_back(r);
    // The plain numbers repeat 0, 2, 4 and 8 from the entries above. A search by value with
    // IndexOfValue finds the earlier entry, so 8 shows as QF and 0 as the blank one.
    for (int i = 0; i <= 15; ++i)
        c.LastFeedIns.push_back({QString::number(i), i});
    // Only the full feed-in (3) has a last feed-in round. When none is set yet it starts at 8, the
    // quarter-finals.
    c.LastFeedInEnabled = v.Consolation == 3;
    if (!c.LastFeedInEnabled)
        v.LastFeedIn = 0;
    else if (v.LastFeedIn == 0)
        v.LastFeedIn = 8;
    return c;
}

// Returns the first refusal, or an empty text when the values can be applied.
QString ValidateDrawProperties(const TDrawPropertiesValues& values) {
    if (values.Name.trimmed().isEmpty())
        return QStringLiteral("Please enter a name for this draw");
    if (!values.Stage)
        return QStringLiteral("Please select a stage for this draw.");
    // The combination is checked on the cleaned values, so a play-off left over from another type
    // can't cause a refusal: for a round robin it is already 0 here.
    const TDrawPropertiesValues v = EffectiveDrawProperties(values);
    if (!IsPlayoffSizeValid(v.Consolation, v.PlayOff, QualifierSize(v.Size)))
        return QStringLiteral("The combination of playoffsize and consolation you have selected is not possible.");
    return {};
}

// Leaves its argument untouched and returns what will really be stored. Values the type can't use
// become 0, so that leftovers of hidden controls neither count as a change nor reach the draw.
TDrawPropertiesValues EffectiveDrawProperties(const TDrawPropertiesValues& values) {
    TDrawPropertiesValues v = values;
    v.Name = v.Name.trimmed();
    if (v.Type != dtSwissLadder)
        v.Rounds = 0;
    const int size = QualifierSize(v.Size);
    if (v.Type == dtElimination || v.Type == dtQualifyingDraw) {
        if (v.Consolation == 0) {
            v.ConsolationPlayOff = 0;
            v.LastFeedIn = 0;
        } else {
            // The feed-in can't lie in a round larger than the draw: 32 with a size of 16 becomes
            // 16.
            v.LastFeedIn = std::min(v.LastFeedIn, size);
        }
    } else {
        v.PlayOff = v.Consolation = v.ConsolationPlayOff = v.LastFeedIn = 0;
    }
    // A full feed-in ending at SF (4) or Final (2) takes no consolation play-off, while one ending
    // at QF (8) keeps it.
    if (v.Consolation == 3 && v.LastFeedIn <= 4)
        v.ConsolationPlayOff = 0;
    return v;
}

// Only compares and changes nothing. Warning stays empty when there is nothing to confirm, and the
// first matching case decides its text: type, then size, then consolation.
TDrawChange ClassifyDrawChange(TDraw& draw, const TDrawPropertiesValues& values) {
    const TDrawPropertiesValues v = EffectiveDrawProperties(values);
    TDrawChange c;
    c.Type = v.Type != draw.DrawType();
    c.Size = QualifierSize(v.Size) != draw.DrawSize();
    // Both sides are 0 unless the type is a qualifying draw, so other types don't report an
    // end-size change.
    c.EndSize = EndSizeOf(v) != (draw.DrawType() == dtQualifyingDraw ? draw.DrawEndSize() : 0);
    c.Rounds = v.Type == dtSwissLadder && v.Rounds != draw.DrawRounds();
    c.PlayOffOrConsolation = v.PlayOff != draw.PlayOffSize() || v.Consolation != draw.Consolation();
    c.Consolation = v.Consolation != draw.Consolation();
    c.LastFeedIn = v.LastFeedIn != draw.LastFeedInRound();
    c.ConsolationPlayOff = v.ConsolationPlayOff != draw.ConsolationPlayOffSize();
    // Going from 5 to 6 in a round robin neither warns nor rebuilds, while going from 32 to 64 in
    // an elimination draw does both. A new consolation asks only if the draw already has one.
    const bool resizable = IsRoundRobinType(v.Type);
    // An end-size change empties a qualifying draw as a size change does, so it asks the same.
    if (c.Type)
        c.Warning = QStringLiteral("You are about to change the type of this draw.\r\nThis will result in an empty new draw.\r\nAre you sure you want to continue?");
    else if ((c.Size || c.EndSize) && !resizable)
        c.Warning = QStringLiteral("You are about to change the size of this draw.\r\nThis will result in an empty new draw.\r\nAre you sure you want to continue?");
    else if (draw.Consolation() != 0 && (c.Consolation || c.LastFeedIn))
        c.Warning = QStringLiteral("You are about to change the consolation of this draw.\r\nThis will result in an empty new draw.\r\nAre you sure you want to continue?");
    c.Rebuild = c.Type || ((c.Size || c.EndSize) && !resizable);
    return c;
}

void ApplyDrawProperties(TDraw& draw, const TDrawPropertiesValues& values, TDrawFileService& file) {
    const TDrawPropertiesValues v = EffectiveDrawProperties(values);
    // Taken before the first setter runs; afterwards the draw would already hold the new values
    // and no difference would be found.
    const TDrawChange change = ClassifyDrawChange(draw, values);
    TTournament* t = draw.Tournament();
    file.RunInTransaction([&] {
        if (change.Any() && t)
            t->UpdateStatus(201, &draw);
        // The nodes each automatic link feeds, to reconnect them after the links are made anew.
        std::vector<std::pair<int, TMatch*>> fed;
        // Counted before any link is deleted, for the comparison at the end that decides whether
        // the old connections still fit.
        const int linksBefore = draw.Links().Count();
        for (TLink* l : draw.Links())
            if (l->SourceRanking() != 0)
                for (TMatch* node : l->Matches())
                    fed.emplace_back(l->SourceRanking(), node);
        // A source ranking other than 0 marks an automatic link; links with 0 are left alone. They
        // are collected first and deleted afterwards, so the loop doesn't walk a list that is
        // losing items.
        const auto removeAutomaticLinks = [&draw] {
            std::vector<TLink*> automatic;
            for (TLink* l : draw.Links())
                if (l->SourceRanking() != 0)
                    automatic.push_back(l);
            for (TLink* l : automatic)
                l->Delete();
        };
        const int size = QualifierSize(v.Size);
        const int endSize = EndSizeOf(v);
        // Leaves out the consolation settings on purpose: the in-place path still needs the draw's
        // old ones to know what to remove, so each path sets them itself.
        const auto setStructure = [&] {
            draw.SetDrawType(v.Type);
            draw.SetDrawSize(size);
            draw.SetDrawEndSize(endSize);
            draw.SetDrawRounds(v.Rounds);
            draw.SetPlayOffSize(v.PlayOff);
        };
        if (change.Rebuild) {
            // The loading state has to be ended on the error path too, or the draw would stay in
            // it after a failed delete.
            draw.SetDrawLoading(true);
            try {
                // Iterates over a copy of the list, since deleting matches may change the draw's
                // own.
                for (TMatch* m : std::vector<TMatch*>(draw.Matches().Items()))
                    m->Delete();
                removeAutomaticLinks();
            } catch (...) {
                draw.SetDrawLoading(false);
                throw;
            }
            draw.SetDrawLoading(false);
            setStructure();
            draw.SetConsolation(v.Consolation);
            draw.SetConsolationPlayOffSize(v.ConsolationPlayOff);
            draw.SetLastFeedInRound(v.LastFeedIn);
            draw.SetStage(v.Stage);
            // CreateDraw and the calls after it receive only the draw, so the settings have to be
            // on it by now. The consolation comes before its play-off, and the links come last,
            // once the draw is complete.
            draw.Save();
            file.CreateDraw(&draw);
            if (v.Consolation > 0)
                file.AddConsolation(&draw);
            if (v.ConsolationPlayOff > 0)
                file.AddConsolationPlayoff(&draw);
            file.AddLinks(&draw);
        } else {
            // Since Rebuild is false, a changed size here can only belong to a round robin that
            // IsRoundRobinType accepts. The other types arrive with a new play-off, consolation or
            // number of rounds.
            if (change.Size || change.PlayOffOrConsolation || change.Rounds || change.EndSize) {
                const int type = v.Type;
                if (type == dtElimination || type == dtRoundRobin || type == dtRoundRobinHomeAndAway ||
                    type == dtQualifyingDraw || type == dtSwissLadder) {
                    setStructure();
                    draw.Save();
                    file.ResizeDraw(&draw);
                }
            }
            if (change.Consolation || change.LastFeedIn) {
                // The draw still holds its old consolation and consolation play-off size here, and
                // these decide what is removed. The new values may be set only after that.
                if (draw.Consolation() != 0) {
                    draw.RemoveConsolation();
                    if (draw.ConsolationPlayOffSize() > 0)
                        draw.RemoveConsolationPlayoff();
                }
                draw.SetConsolation(v.Consolation);
                draw.SetLastFeedInRound(v.LastFeedIn);
                draw.SetConsolationPlayOffSize(v.ConsolationPlayOff);
                draw.Save();
                if (v.Consolation > 0) {
                    file.AddConsolation(&draw);
                    if (v.ConsolationPlayOff > 0)
                        file.AddConsolationPlayoff(&draw);
                }
            } else if (change.ConsolationPlayOff) {
                // The consolation itself stays; the old size decides whether its play-off is
                // removed, the new one whether another is made.
                if (draw.ConsolationPlayOffSize() > 0)
                    draw.RemoveConsolationPlayoff();
                draw.SetConsolationPlayOffSize(v.ConsolationPlayOff);
                draw.Save();
                if (v.ConsolationPlayOff > 0)
                    file.AddConsolationPlayoff(&draw);
            }
            // Done even when nothing in the structure changed, which is why the fed nodes were
            // noted beforehand.
            removeAutomaticLinks();
            file.AddLinks(&draw);
        }
        draw.SetName(v.Name);
        draw.SetStage(v.Stage);
        // Keeps the position within 0 to 1000: -3 becomes 0 and 1200 becomes 1000.
        draw.SetPosition(std::clamp(v.Position, 0, 1000));
        draw.SetFooter(v.Footer);
        draw.SetColumns(v.Columns);
        draw.SetPlayOffSize(v.PlayOff);
        draw.Save();
        for (TLink* l : draw.Links())
            if (l->SourceRanking() != 0) {
                // Runs after SetName, so a link name that uses the draw's name gets the new one.
                l->GenerateName();
                l->Save();
            }
        // Reconnect the automatic links to the nodes they fed, when the draw gives the same links.
        if (!draw.Links().IsEmpty() && (draw.Links().Count() == linksBefore || IsRoundRobinType(v.Type)))
            for (const auto& [ranking, node] : fed)
                if (TLink* l = draw.Links().FindRanking(ranking); l && !node->Link()) {
                    // A node that already has a link keeps it, and a node whose ranking is no
                    // longer found stays unconnected.
                    node->SetLink(l);
                    node->Save();
                }
        // Comes last, so that the draw is read back after all the saves above.
        file.LoadDraw(&draw);
    });
}

}  // namespace orvane::editors
