// The draw maker's preparation: its participants with their keys, the fill order of the first-round
// lines and the seed groups of an attempt.
#include "drawmaking/draw_maker.h"

#include "base/program_random.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/entry_stats.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/placement_orders.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/player_level.h"
#include "model/reference/countries.h"
#include "model/venues/availability.h"
#include "model/venues/tournament_day.h"

#include <algorithm>
#include <unordered_map>

namespace orvane {

// Turns a stage into the input of the draw search: place holders with numbered key groups, the
// order in which first-round lines are filled, and the seed blocks that are drawn together.
// Execute drives it, and its order matters: PrepareEntries seeds the random generator and numbers
// the groups that the placement tables are sized by, SetFillOrder lists the line nodes, and
// DoLottery comes last. SetSeedGroups works on RandomFillOrder instead, so it needs that list
// filled beforehand. With no stage or no draws, the fill order and the seed groups are left
// untouched.
int LotteryTries = 5000;

TDrawMaker::TDrawMaker() {
    // The lists keep a pointer back to this object, which is one reason a draw maker must not be
    // copied: the copy's lists would still point at the original.
    RandomFillOrder.MyDrawMaker = this;
    LotteryFillOrder.MyDrawMaker = this;
    LotteryDrawOrder.MyDrawMaker = this;
}

TTournament* TDrawMaker::Tournament() const { return Stage ? Stage->Tournament() : nullptr; }

// Without a stage or a tournament the sport is 0, so callers can compare it without a null check
// of their own; Organization does the same.
int TDrawMaker::Sport() const {
    const TTournament* t = Tournament();
    return t ? t->Settings.Sport : 0;
}

int TDrawMaker::Organization() const {
    const TTournament* t = Tournament();
    return t ? t->Settings.Organization : 0;
}

TDraw* TDrawMaker::FirstDraw() const {
    return Stage && !Stage->DrawList().IsEmpty() ? Stage->DrawList().First() : nullptr;
}

bool TDrawMaker::FirstDrawIsRoundRobin() const {
    const TDraw* d = FirstDraw();
    return d && d->IsRoundRobin();
}

void TDrawMaker::Execute() {
    Log.clear();
    PrepareEntries();
    SetFillOrder();
    DoLottery();
}

// --- Participants

namespace {

QString ClubName(const TPlayer* p) { return p && p->Club() ? p->Club()->Name() : QString(); }
QString DistrictName(const TPlayer* p) {
    return p && p->Club() && p->Club()->District() ? p->Club()->District()->Name() : QString();
}
QString CountryName(const TCountry* c) { return c ? c->Name() : QString(); }

// The set quarter-hours of the first days of the player's (and the partner's) availability.
int AvailabilityCount(TPlayer* p1, TPlayer* p2, int days) {
    // Sorts a copy by date, so the player's own list keeps its order.
    std::vector<TAvailability*> records(p1->Availability().begin(), p1->Availability().end());
    std::stable_sort(records.begin(), records.end(),
                     [](const TAvailability* a, const TAvailability* b) { return a->Date() < b->Date(); });
    int sum = 0;
    // The limit counts the player's records, not calendar days: with days at 3 and records for the
    // 2nd, 5th and 9th, those three are used. A partner's record counts only if the player has one
    // for the same date.
    for (int d = 0; d < days && d < int(records.size()); ++d) {
        TAvailabilityBits bits{};
        ClearAvailabilityBits(bits);
        MergeAvailabilityBits(bits, records[std::size_t(d)]->AvailabilityBits);
        if (p2)
            if (TAvailability* other = p2->Availability().ItemByDate(records[std::size_t(d)]->Date()))
                MergeAvailabilityBits(bits, other->AvailabilityBits);
        sum += CountAvailabilityBits(bits);
    }
    return sum;
}

}  // namespace

void TDrawMaker::GetSeparation(const TEntryPlaceHolder& participant, unsigned separationType, QString& key,
                               QString& partnerKey) const {
    // Both keys are emptied first, so a participant without an entry (a qualifier link) or an
    // unhandled code such as 0 yields empty keys.
    key.clear();
    partnerKey.clear();
    TEntry* e = participant.FEntry;
    if (!e)
        return;
    TPlayer* p1 = e->Player1();
    const bool doubles = e->Event() && e->Event()->IsDoubles();
    // The partner counts only in a doubles event; elsewhere partnerKey stays empty even if the
    // entry has a second player.
    TPlayer* p2 = doubles ? e->Player2() : nullptr;
    switch (separationType) {
    case 1:
        key = ClubName(p1);
        if (p2) partnerKey = ClubName(p2);
        break;
    case 2:
        key = DistrictName(p1);
        if (p2) partnerKey = DistrictName(p2);
        break;
    case 3:
        key = p1 ? p1->State() : QString();
        if (p2) partnerKey = p2->State();
        break;
    case 4:
        key = p1 ? CountryName(p1->Country()) : QString();
        if (p2) partnerKey = CountryName(p2->Country());
        break;
    // Level is read from the first player alone and leaves partnerKey empty, also in doubles.
    case 5:
        if (p1)
            if (TPlayerLevel* level = p1->EventLevel(e->Event()))
                key = level->Name;
        break;
    case 6: {
        if (!p1)
            break;
        const TTournament* t = Tournament();
        const int days = std::min(3, t ? const_cast<TTournament*>(t)->TournamentDays().Count() : 0);
        // Doubles get one combined count here instead of a partner key. Adding 1000 gives small
        // counts the same number of digits, so 5 becomes "1005" and 40 becomes "1040" and their
        // text order matches their numeric order. Without a tournament the count is 0 and the key
        // is "1000".
        key = QString::number(AvailabilityCount(p1, p2, days) + 1000);
        break;
    }
    case 7:
        key = p1 ? CountryName(p1->County()) : QString();
        if (p2) partnerKey = CountryName(p2->County());
        break;
    case 8:
        key = p1 ? p1->City() : QString();
        if (p2) partnerKey = p2->City();
        break;
    case 9:
        key = p1 ? p1->PostalCode : QString();
        if (p2) partnerKey = p2->PostalCode;
        break;
    // The loop runs through all matches, so if several carry entry statistics and a draw, the last
    // one gives the key.
    case 10:
        for (TMatch* m : e->Matches())
            if (m->EntryStats() && m->Draw())
                key = m->Draw()->DrawName();
        break;
    default:
        break;
    }
}

void TDrawMaker::PrepareEntries() {
    // The run starts here: its seed is drawn once and kept for the log.
    RunSeed = RandomSeed ? *RandomSeed : TProgramRandom::Instance().SeedFromClock();
    TProgramRandom::Instance().Seed(RunSeed);

    // DroppedParticipants holds pointers to place holders of EntryPlaceHolders, so it has to be
    // emptied together with that list.
    EntryPlaceHolderList.Clear();
    EntryPlaceHolderList.Doubles = Stage && Stage->Event() && Stage->Event()->IsDoubles();
    EntryPlaceHolders.Clear();
    DroppedParticipants.clear();
    std::vector<TDraw*> previousDraws;
    if (PreviousStage) {
        // Sorts a copy so that the previous stage's own draw list keeps its order; the place in
        // the sorted copy becomes the group number below.
        TDrawList copy;
        for (TDraw* d : PreviousStage->DrawList())
            copy.Add(d);
        copy.Sort();
        previousDraws.assign(copy.begin(), copy.end());
    }
    const bool judo = Sport() == spJudo;

    if (SeparationType == 10) {
        for (TEntry* e : SecondStageEntries) {
            TEntryPlaceHolder* p = EntryPlaceHolders.Add();
            p->FEntry = e;
            p->FSeed1 = p->FSeed2 = UnseededNumber;
            // A group winner is seeded by the number of the group: ranking 1 in the second
            // previous draw gives seed 2, other rankings give UnseededNumber. Each match with
            // statistics overwrites the result of the one before it.
            for (TMatch* m : e->Matches()) {
                if (!m->EntryStats())
                    continue;
                auto it = std::find(previousDraws.begin(), previousDraws.end(), m->Draw());
                const int group = it == previousDraws.end() ? 0 : int(it - previousDraws.begin()) + 1;
                const bool winner = m->EntryStats()->Ranking() == 1;
                p->FSeed1 = p->FSeed2 = winner ? group : UnseededNumber;
            }
        }
    } else if (Stage) {
        for (TStageEntry* se : Stage->StageEntryList()) {
            TEntry* e = se->Entry();
            // Incomplete entries and those with status 109 or 110 get no place holder, so they
            // take no part in the draw at all.
            if (!e || !e->IsComplete() || se->Status() == 109 || se->Status() == 110)
                continue;
            // In judo an entry also needs a first player whose weight has been checked.
            if (judo && (!e->Player1() || !e->Player1()->WeightChecked))
                continue;
            TEntryPlaceHolder* p = EntryPlaceHolders.Add();
            p->FEntry = e;
            // A stored seed of 0 means no seed, and a missing second seed falls back to the first:
            // 3 and 0 become 3 and 3, while 0 and 0 become UnseededNumber twice.
            p->FSeed1 = se->Seed1() == 0 ? UnseededNumber : se->Seed1();
            p->FSeed2 = se->Seed2() == 0 ? p->FSeed1 : se->Seed2();
        }
    }

    // Builds one key for a couple. Two different keys are joined in alphabetical order, so North
    // with South and South with North both give "North/South". If only the partner has a key, the
    // result starts with the slash.
    auto makeKeys = [this](TEntryPlaceHolder& p, unsigned type, QString& key, QString& display) {
        QString k, partner;
        GetSeparation(p, type, k, partner);
        key = display = k;
        if (!partner.isEmpty() && partner != k) {
            const bool kFirst = QString::compare(k, partner, Qt::CaseInsensitive) <= 0;
            key = display = kFirst ? k + QLatin1Char('/') + partner : partner + QLatin1Char('/') + k;
            // Unless odd couples are to be separated, a random number makes the key of a mixed
            // couple practically unique, so it rarely shares a group with another couple. The
            // display key stays without the number. These draws come from the seeded generator, so
            // adding or reordering them changes what a given seed reproduces.
            if (!SeparateOddCouples)
                key += QString::number(RandomInRange(0, 9998));
        }
    };
    for (auto& p : EntryPlaceHolders) {
        p->FTopXRanking = NoTopXRanking;
        p->FLevel = p->FEntry ? p->FEntry->Level() : 0;
        p->FSeparation.clear();
        p->FSeparation2.clear();
        makeKeys(*p, SeparationType, p->FSeparation, p->FDisplaySeparation);
        makeKeys(*p, SeparationType2, p->FSeparation2, p->FDisplaySeparation2);
        p->FRandom = RandomInRange(0, 998);
    }
    // Links are added after the key loop because they have no entry to take keys from. With
    // SeparateQualifiers they share one key and are kept apart from each other as one group;
    // otherwise their key stays empty.
    for (TLink* link : LinkList) {
        TEntryPlaceHolder* p = EntryPlaceHolders.Add();
        p->FLink = link;
        p->FSeed1 = p->FSeed2 = UnseededNumber;
        p->FTopXRanking = NoTopXRanking;
        if (SeparateQualifiers)
            p->FSeparation = p->FDisplaySeparation = QStringLiteral("Qualifier");
        p->FRandom = RandomInRange(0, 998);
    }
    // Has to come last, since it numbers the finished keys of entries and links alike.
    AssignGroups();
}

// Numbers the distinct keys from 0 in order of first appearance, so the search can compare
// integers instead of strings. Group ignores case and ExactGroup does not: "North", "South",
// "north" get groups 0, 1, 0 and exact groups 0, 1, 2.
void TDrawMaker::AssignGroups() {
    std::unordered_map<QString, int> folded, exact, folded2;
    auto number = [](std::unordered_map<QString, int>& map, const QString& key) {
        return map.emplace(key, int(map.size())).first->second;
    };
    for (auto& p : EntryPlaceHolders) {
        p->Group = number(folded, p->FSeparation.toCaseFolded());
        p->ExactGroup = number(exact, p->FSeparation);
        p->Group2 = number(folded2, p->FSeparation2.toCaseFolded());
    }
    FEmptyGroup = folded.count(QString()) ? folded[QString()] : -1;
    // One past the highest number in use in either numbering, so it matches no participant. The
    // tables get one slot more so that this number is a valid index too: with 2 folded and 3 exact
    // groups it is 3 and the tables have slots 0 to 3.
    FNoGroup = int(std::max({folded.size(), exact.size()}));
    FPlacedByGroup.assign(std::size_t(FNoGroup) + 1, {});
    FPlacedByExactGroup.assign(std::size_t(FNoGroup) + 1, {});
    FPlacedByGroup2.assign(folded2.size() + 1, {});
    FPlacedRecordsByGroup.assign(std::size_t(FNoGroup) + 1, {});
}

QString TDrawMaker::SeparationName(unsigned separationType) {
    switch (separationType) {
    case 1: return QStringLiteral("Club");
    case 2: return QStringLiteral("District");
    case 3: return QStringLiteral("State");
    case 4: return QStringLiteral("Country");
    case 5: return QStringLiteral("Level");
    case 6: return QStringLiteral("Availability");
    case 7: return QStringLiteral("County");
    case 8: return QStringLiteral("City");
    case 9: return QStringLiteral("Postalcode");
    default: return QString();
    }
}

// --- Fill order

namespace {

// Qualifying draws are not among these kinds; SetSeedGroups treats them in a branch of its own.
bool IsEliminationKind(int type) {
    switch (type) {
    case dtElimination: case dtMonrad: case dtCompass: case dtMatchplay: case dtContinuousFeedIn: case dtAMT:
    case dtRankingSystem16_5: case dtDoubleElimination:
        return true;
    default: return false;
    }
}

}  // namespace

bool TDrawMaker::UseQualifyingSections() const {
    const TDraw* d = FirstDraw();
    const int sport = Sport();
    return d && d->DrawType() == dtQualifyingDraw && (sport == spTennis || sport == spPadel) && Organization() != 26 && !Consolation;
}

void TDrawMaker::SetFillOrder() {
    if (!Stage || Stage->DrawList().IsEmpty())
        return;
    const TDrawList& draws = Stage->DrawList();
    TDraw* d = draws.First();
    const int n = draws.Count();
    int maxSize = 0;
    // The consolation part has half as many entry lines as the draw: 16 lines leave 8. Otherwise
    // maxSize is the largest of the draws, which bounds the loops over several draws.
    if (Consolation) {
        maxSize = d->DrawSize() / 2;
    } else {
        for (TDraw* draw : draws)
            maxSize = std::max(maxSize, draw->DrawSize());
    }
    const int size = Consolation ? d->DrawSize() / 2 : d->DrawSize();
    auto placeLine = [](int drawSize, int p) {
        return p >= 1 && p <= drawSize ? PlacementOrderPosition(drawSize, p) : 1;
    };
    auto sectionOrder = [&] {
        const int e = std::max(1, d->DrawEndSize());
        const int l = d->DrawSize() / e;
        for (int p = 1; p <= l; ++p) {
            const int pos = placeLine(l, p);
            if (p == 1)
                for (int s = 1; s <= e; ++s)
                    FillOrder.Add(d->EntryMatchByLineNr((s - 1) * l + pos));
            else
                for (int s = e; s >= 1; --s)
                    FillOrder.Add(d->EntryMatchByLineNr((s - 1) * l + pos));
        }
    };

    if (n == 1) {
        const int type = d->DrawType();
        // These types return before the list is cleared, so FillOrder keeps whatever it held.
        if (type == dtNone || type == dtProgressiveKnockout || type == dtType16 || type > 18)
            return;
        FillOrder.Clear();
        if (d->IsRoundRobin()) {
            for (int line = 1; line <= maxSize; ++line)
                FillOrder.Add(d->EntryMatchByLineNr(line));
        } else if (type == dtQualifyingDraw) {
            if (UseQualifyingSections()) {
                sectionOrder();
            } else if (HasPlacementOrder(maxSize) && maxSize <= 128) {
                // The standard placement order over the whole draw, used only where one exists for
                // the size and up to 128 lines; larger or odd sizes go by sections.
                for (int p = 1; p <= maxSize; ++p) {
                    const int line = placeLine(size, p);
                    FillOrder.Add(Consolation ? d->EntryConsolationMatchByLineNr(line) : d->EntryMatchByLineNr(line));
                }
            } else {
                sectionOrder();
            }
        } else if (type == dtMatchplay) {
            // Matchplay is filled in blocks of four lines: every block gets its first position
            // before any block gets its second. A draw of 16 has 4 such blocks.
            for (int p = 1; p <= 4; ++p) {
                const int pos = placeLine(4, p);
                for (int s = 1; s <= maxSize / 4; ++s)
                    FillOrder.Add(d->EntryMatchByLineNr((s - 1) * 4 + pos));
            }
        } else {
            for (int p = 1; p <= maxSize; ++p)
                FillOrder.Add(d->EntryMatchByLineNr(placeLine(size, p)));
        }
        return;
    }

    FillOrder.Clear();
    // Draws of one stage may differ in size, so a line without a node is skipped rather than added
    // as null.
    auto addExisting = [this](TMatch* m) {
        if (m)
            FillOrder.Add(m);
    };
    std::vector<TDraw*> listOrder(draws.begin(), draws.end());
    std::vector<TDraw*> reverseOrder(listOrder.rbegin(), listOrder.rend());
    if (!d->IsRoundRobin()) {
        // Only the first position follows the list order; all later ones run in reverse. Draws A,
        // B, C give A1 B1 C1, C2 B2 A2, C3 B3 A3. A smaller draw drops out once the position
        // exceeds its size.
        for (int p = 1; p <= maxSize; ++p)
            for (TDraw* draw : p == 1 ? listOrder : reverseOrder)
                if (p <= draw->DrawSize())
                    addExisting(draw->EntryMatchByLineNr(placeLine(draw->DrawSize(), p)));
        return;
    }
    const int sport = Sport();
    // Here the direction changes with every line, a true snake: A1 B1 C1, C2 B2 A2, A3 B3 C3.
    if (sport == spSquash || sport == spTableTennis) {
        for (int p = 1; p <= maxSize; ++p)
            for (TDraw* draw : p % 2 == 1 ? listOrder : reverseOrder)
                addExisting(draw->EntryMatchByLineNr(p));
        return;
    }
    // The groups whose winners have the fewest rounds left go first; equal ones in reverse list order.
    std::vector<std::pair<int, TDraw*>> rounds;
    for (TDraw* draw : reverseOrder) {
        TMatch* line1 = draw->EntryMatchByLineNr(1);
        rounds.emplace_back(line1 ? line1->MaxRoundsToFinal(false, true, true) : 999, draw);
    }
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TDraw*> byRounds;
    for (auto& r : rounds)
        byRounds.push_back(r.second);
    const bool org131 = Organization() == 131;
    for (int p = 1; p <= maxSize; ++p) {
        const std::vector<TDraw*>& order = p == 1 ? listOrder : (p == 2 || org131) ? reverseOrder : byRounds;
        for (TDraw* draw : order)
            addExisting(draw->EntryMatchByLineNr(p));
    }
}

// --- Seed groups

void TDrawMaker::SetSeedGroups(int numSeeds) {
    // Lines with the same FSeedGroup form one block of seeds. Positions are zero-based, so
    // position 2 belongs to the third seed. The rules below only merge groups by copying, so the
    // records must already carry their starting groups.
    TDraw* d = FirstDraw();
    if (!d)
        return;
    std::vector<TMatchPlaceHolder*>& pos = RandomFillOrder.Items;
    const int count = int(pos.size());
    // Gives position k the group of position j. Positions beyond the list or the number of seeds
    // are ignored, which lets the rules pass fixed ranges such as 17 to 31 for any number of
    // seeds. It copies the group j has at that moment, so j must have its final group first.
    auto join = [&](int k, int j) {
        if (k >= 0 && k < count && j >= 0 && j < count && k < numSeeds)
            pos[std::size_t(k)]->FSeedGroup = pos[std::size_t(j)]->FSeedGroup;
    };
    auto joinRange = [&](int from, int to, int j) {
        for (int k = from; k <= to; ++k)
            join(k, j);
    };
    const int n = Stage->DrawList().Count();
    const int type = d->DrawType();
    const int sport = Sport();
    const int org = Organization();
    const bool rr = d->IsRoundRobin();

    // 1. Several draws, or a qualifying draw.
    if (n > 1 && IsEliminationKind(type)) {
        // The first n seeds, one per draw, are left alone and the next n are paired: with 4 draws
        // position 5 joins 4 and 7 joins 6.
        for (int k = n; k <= 2 * n - 1; ++k)
            if (k % 2 == 1 && k < numSeeds)
                join(k, k - 1);
    } else if (type == dtQualifyingDraw) {
        // The first seed of each section keeps its own group; only seeds beyond the number of end
        // places are merged. With 4 end places and 8 seeds the result is either the pairs 4-5 and
        // 6-7 or one block 4-7, depending on organization and sport.
        const int e = d->DrawEndSize();
        if (numSeeds > e) {
            if (org == 1 || org == orgVORDA) {
                for (int k = e; k <= numSeeds - 1; ++k)
                    if (k % 2 == 1)
                        join(k, k - 1);
            } else if (org == orgROQ || org == orgHalvorne || org == 69 || org == 99 || sport == spTennis ||
                       sport == spPadel) {
                joinRange(e, numSeeds - 1, e);
            } else if (e > 1 && UseSeedGroups) {
                for (int k = e; k <= numSeeds - 1; ++k)
                    if (k % 2 == 1)
                        join(k, k - 1);
            }
        }
    }

    // 2. Tennis and padel.
    if (sport == spTennis || sport == spPadel) {
        if (n == 1 && IsEliminationKind(type)) {
            if (numSeeds > 3)
                join(3, 2);
            // Together these lines form the seed blocks 3-4 and 5-8. Organizations 57 and 99 go on
            // with 9-16 and 17-32, the others with the finer 9-12, 13-16, 17-24 and 25-32.
            joinRange(5, 7, 4);
            if (org == 57 || org == 99) {
                joinRange(9, 15, 8);
                joinRange(17, 31, 16);
            } else {
                joinRange(9, 11, 8);
                joinRange(13, 15, 12);
                joinRange(17, 23, 16);
                joinRange(25, 31, 24);
            }
        } else if (n > 1 &&
                   (type == dtRoundRobin || type == dtRoundRobinHomeAndAway || type == dtRoundRobin3Times ||
                    type == dtRoundRobin4Times || type == dtRoundRobin5Times || type == dtRoundRobin6Times)) {
            const TEvent* event = Stage->Event();
            // Nine groups in an event of 27 draws: seeds 4-6 and 7-9 form the blocks, while the
            // first three stay single.
            if (n == 9 && event && event->Draws().Count() == 27) {
                joinRange(4, 5, 3);
                joinRange(7, 8, 6);
            } else if (org == orgHalvorne) {
                if (numSeeds > 3)
                    join(3, 2);
                if (numSeeds > 7) {
                    if (n == 8) {
                        joinRange(5, 7, 4);
                    } else {
                        join(5, 4);
                        join(7, 6);
                    }
                }
                if (numSeeds >= 16) {
                    joinRange(9, 11, 8);
                    joinRange(13, 15, 12);
                }
            } else {
                for (int k = 0; k < numSeeds; ++k) {
                    if (k >= n) {
                        // Beyond the first n seeds, each further round of n forms one block led by
                        // its first position: with 4 groups position 6 joins position 4.
                        join(k, n * (k / n));
                    } else if (org != orgROQ && org != 131) {
                        // Within the first round the blocks are seeds 3-4, 5-8, 9-12 and 13-16,
                        // cut off at the number of groups.
                        if (k >= 2 && k <= 3) join(k, 2);
                        else if (k >= 4 && k <= 7) join(k, 4);
                        else if (k >= 8 && k <= 11) join(k, 8);
                        else if (k >= 12 && k <= 15) join(k, 12);
                    }
                }
            }
        }
    }

    // 3. Badminton.
    if (sport == spBadminton && n == 1 && !rr) {
        if (!(org == 2 && SeparationOptimization == 2) && numSeeds > 3)
            join(3, 2);
        // With five or six seeds only the fifth and sixth can be merged; from seven on the block
        // covers seeds 5-8 as far as they exist.
        if (numSeeds > 6)
            joinRange(5, 7, 4);
        else
            join(5, 4);
        joinRange(9, 15, 8);
        joinRange(17, 31, 16);
        // Must follow the merging above, because it splits the blocks that already exist.
        if (org == 16)
            SetSeedGroupsBySeedNumber();
    }

    // 4. Table tennis; 5. squash with seed groups: the single-draw rule.
    auto singleDrawBlocks = [&] {
        // The draw size decides how far the blocks reach: seeds 3-4 from 8 lines on, 5-8 from 16,
        // 9-16 from 32 and 17-32 from 64.
        const int s = d->DrawSize();
        if (s > 7 && numSeeds > 3)
            join(3, 2);
        if (s > 15)
            joinRange(5, 7, 4);
        if (s > 31)
            joinRange(9, 15, 8);
        if (s > 63)
            joinRange(17, 31, 16);
    };
    if (sport == spTableTennis) {
        if (n == 1 && !rr) {
            singleDrawBlocks();
        } else if (n > 1 && rr) {
            int g = 0;
            for (TDraw* draw : Stage->DrawList())
                g = std::max(g, draw->DrawSize());
            std::vector<int> blocks;
            // Splits the n groups into blocks of three to five (or a single block below six) whose
            // sizes add up to n: 7 gives 4+3, 9 gives 4+5, 10 gives 5+5 and 11 gives 4+4+3. Six
            // needs its own case, since the remainder rule for 2 requires two blocks of four to
            // enlarge.
            if (n >= 2 && n <= 5) {
                blocks = {n};
            } else if (n == 6) {
                blocks = {3, 3};
            } else if (n >= 7) {
                blocks.assign(std::size_t(n / 4), 4);
                switch (n % 4) {
                case 1: blocks.back() = 5; break;
                case 2:
                    blocks.back() = 5;
                    blocks[blocks.size() - 2] = 5;
                    break;
                case 3: blocks.push_back(3); break;
                default: break;
                }
            }
            int position = 0;
            // One pass per line of the largest group. The first pass only advances the position,
            // so the top seed of each group keeps its own group; later passes merge block by
            // block. With 9 groups, positions 9-12 and 13-17 are the first merged blocks.
            for (int j = 0; j < g; ++j)
                for (int size : blocks) {
                    if (j >= 1)
                        for (int k = position; k < position + size; ++k)
                            join(k, position);
                    position += size;
                }
        }
    }
    if (sport == spSquash && UseSeedGroups && n == 1 && !rr)
        singleDrawBlocks();
}

// Splits the seed blocks by seed number, so only equal seeds are still drawn together. If
// positions 4 to 7 share a group and hold seeds 5, 5, 6, 6, the first two get group 5 and the last
// two group 6. Place i of EntryPlaceHolderList has to correspond to position i of the fill order,
// and equal seeds must be adjacent there, because the matches are counted but a contiguous run is
// rewritten.
void TDrawMaker::SetSeedGroupsBySeedNumber() {
    std::vector<TMatchPlaceHolder*>& pos = RandomFillOrder.Items;
    const int count = int(pos.size());
    const auto& list = EntryPlaceHolderList.Items;
    for (int i = 0; i < int(list.size()); ++i) {
        const TEntryPlaceHolder* p = list[std::size_t(i)];
        // Links, participants without a seed from 1 to 998 and those beyond the last line leave
        // the groups as they are.
        if (!p->FEntry || p->FSeed1 < 1 || p->FSeed1 > 998 || i >= count)
            continue;
        const int group = pos[std::size_t(i)]->FSeedGroup;
        int same = 0;
        for (int j = i + 1; j < int(list.size()); ++j)
            if (list[std::size_t(j)]->FSeed1 == p->FSeed1 && j < count && pos[std::size_t(j)]->FSeedGroup == group)
                ++same;
        for (int k = i; k <= i + same && k < count; ++k)
            pos[std::size_t(k)]->FSeedGroup = p->FSeed1;
    }
}

}  // namespace orvane
