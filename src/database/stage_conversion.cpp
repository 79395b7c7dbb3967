/*
 * Works out the role of each stage of an event (main, qualifying, playoff, consolation, extra)
 * from the group, position, schema type and name of its draws, then completes, names and orders
 * the stage list. Consolation and extra stages are marked first; the undecided rest is settled by
 * its number, by the ordered rules of ApplyRules or, failing those, by the majority of draws. The
 * first convert type given to a stage is final, so the order of the checks decides the outcome.
 * The event's ConvertType records which way the undecided stages were settled.
 */
#include "database/stage_conversion.h"

#include "model/core/enumerations.h"

#include <algorithm>

namespace orvane {

namespace {

// True for a stage without draws, so such a stage passes each test built on this, the name test in
// CheckConsolation included.
template <class P> bool AllDraws(const TTempStage& s, P pred) {
    return std::all_of(s.DrawList.begin(), s.DrawList.end(), [&](const auto& d) { return pred(*d); });
}

bool InConsolationGroups(int group) { return group >= 90 && group <= 200; }

// A substring test on the lower-cased name, so the words in the list must be lower case
// themselves: "Troostronde" matches through "troost".
bool NamedAsConsolation(const TTempDraw& d) {
    const QString name = d.Name.toLower();
    for (const char* word : {"cons", "troost", "verlie", "verl.ronde", "plate"})
        if (name.contains(QLatin1String(word)))
            return true;
    return false;
}

// The type is kept if the stage already has one, but the display order is overwritten in any case;
// the "Last Main" rule relies on this.
void Decide(TTempStage* s, const char* type, int order) {
    s->SetConvertType(QString::fromLatin1(type));
    s->DisplayOrder = order;
}

}  // namespace

// --- Stages

void TTempStage::SetConvertType(const QString& type) {
    // The first type wins and later calls do nothing, which lets callers go from the strongest
    // evidence to the weakest without checking what is already set.
    if (!FConvertType.isEmpty() || type.isEmpty())
        return;
    FConvertType = type;
    static const std::pair<const char*, int> kinds[] = {{"M", skMain},          {"Q", skQualifying},
                                                         {"PQ", skPreQualifying}, {"Extra", skExtra},
                                                         {"Playoff", skPlayOff},  {"Cons", skConsolation}};
    // Case must be ignored because the callers write "PLAYOFF" where the table has "Playoff". A
    // text not in the table is still kept as the convert type but leaves StageType as it was.
    for (const auto& [text, kind] : kinds)
        if (type.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            StageType = kind;
}

int TTempStage::NumMain() const {
    return static_cast<int>(std::count_if(DrawList.begin(), DrawList.end(), [](const auto& d) { return !d->Qualification; }));
}

int TTempStage::NumQual() const {
    return static_cast<int>(std::count_if(DrawList.begin(), DrawList.end(), [](const auto& d) { return d->Qualification; }));
}

// Every draw must have one of these schema types; a single draw of another type makes the answer
// false. No type is shared with IsPlayOff.
bool TTempStage::IsRoundRobin() const {
    return AllDraws(*this, [](const TTempDraw& d) {
        const int t = d.SchemaType;
        return t == 2 || t == 4 || t == 8 || t == 9 || t == 12 || t == 13;
    });
}

bool TTempStage::IsPlayOff() const {
    return AllDraws(*this, [](const TTempDraw& d) {
        const int t = d.SchemaType;
        return t == 1 || t == 3 || t == 5 || t == 6;
    });
}

// Goes by the draw names and not by SchemaType, unlike the local test called elimination in
// ApplyRules, which looks for schema type 0.
bool TTempStage::IsElimination() const {
    return AllDraws(*this, [](const TTempDraw& d) {
        const QString name = d.Name.toLower();
        return name.contains(QLatin1String("playoff")) || name.contains(QLatin1String("play-off"));
    });
}

// --- Events

TTempEntry* TTempEvent::FindID(int id) const {
    for (const auto& e : EntryList)
        if (e->EntryID == id)
            return e.get();
    return nullptr;
}

// The pointers stay owned by StageList and keep its order. The result is a snapshot: a stage
// decided afterwards remains in it.
std::vector<TTempStage*> TTempEvent::Undecided() const {
    std::vector<TTempStage*> v;
    for (const auto& s : StageList)
        if (s->ConvertType().isEmpty())
            v.push_back(s.get());
    return v;
}

void TTempEvent::CheckConsolation() {
    for (const auto& s : StageList)
        if (InConsolationGroups(s->DrawGroup) || AllDraws(*s, NamedAsConsolation))
            s->SetConvertType(QStringLiteral("Cons"));
}

// A stage with no draw at position 1 becomes "Extra", provided some other stage has a main draw;
// without one it stays undecided, as it may be the main stage itself. Stages that CheckConsolation
// marked keep "Cons", because the first type wins.
void TTempEvent::CheckPositionNot1() {
    for (const auto& s : StageList) {
        if (InConsolationGroups(s->DrawGroup)) {
            s->SetConvertType(QStringLiteral("Cons"));
            continue;
        }
        if (!AllDraws(*s, [](const TTempDraw& d) { return d.Position != 1; }))
            continue;
        const bool otherHasMain = std::any_of(StageList.begin(), StageList.end(), [&](const auto& o) {
            return o.get() != s.get() && o->NumMain() > 0;
        });
        if (otherHasMain)
            s->SetConvertType(QStringLiteral("Extra"));
    }
}

// ConvertType stays untouched when the two checks have already decided every stage.
void TTempEvent::Convert() {
    CheckConsolation();
    CheckPositionNot1();
    const std::vector<TTempStage*> u = Undecided();
    if (u.empty())
        return;
    if (u.size() == 1) {
        TTempStage* s = u.front();
        if (!s->DrawList.empty()) {
            ConvertType = QStringLiteral("1 Stage");
            Decide(s, s->NumMain() > 0 ? "M" : "Q", 1);
            return;
        }
    } else if (u.size() == 2) {
        TTempStage* s1 = u[0];
        TTempStage* s2 = u[1];
        if (s1->IsMainOnly() && s2->IsQualOnly()) {
            // When the qualifying draws are round robins and the main draws look like a playoff,
            // the roles shift up: the round-robin stage becomes the main stage and the other its
            // playoff. The playoff still gets display order 1 and the round robin 2.
            const bool playoff = s2->IsRoundRobin() && (s1->IsElimination() || s1->IsPlayOff());
            Decide(s1, playoff ? "PLAYOFF" : "M", 1);
            Decide(s2, playoff ? "M" : "Q", 2);
        } else if (s2->IsMainOnly() && s1->IsQualOnly()) {
            const bool playoff = s1->IsRoundRobin() && (s2->IsElimination() || s2->IsPlayOff());
            Decide(s1, playoff ? "M" : "Q", 2);
            Decide(s2, playoff ? "PLAYOFF" : "M", 1);
        } else if (s1->IsMainOnly() && s2->IsMainOnly()) {
            Decide(s1, "M", 1);
            Decide(s2, "M", 2);
        }
    }
    // Testing the first stage is enough, since each branch above decides both stages or neither. A
    // pair with mixed draws falls through to the rules.
    if (!u.front()->ConvertType().isEmpty()) {
        ConvertType = QStringLiteral("2 Stage");
        return;
    }
    const std::vector<TTempStage*> v = Undecided();
    if (!ApplyRules(v)) {
        ConvertType = QStringLiteral("Other");
        // The larger number of draws decides and a tie goes to main: 2 main and 3 qualifying draws
        // give "Q", 2 and 2 give "M".
        for (size_t i = 0; i < v.size(); ++i)
            Decide(v[i], v[i]->NumMain() < v[i]->NumQual() ? "Q" : "M", static_cast<int>(i) + 1);
    }
}

// Tries the rules from top to bottom and stops at the first that fits, so moving one changes the
// outcome for events that fit several. A rule that fits gives every stage in v a type and returns
// true; on false nothing has been changed, which leaves the fallback in Convert a free hand.
bool TTempEvent::ApplyRules(const std::vector<TTempStage*>& v) {
    const int n = static_cast<int>(v.size());
    auto othersQualOnly = [&](const TTempStage* except) {
        return std::all_of(v.begin(), v.end(), [&](const TTempStage* s) { return s == except || s->IsQualOnly(); });
    };
    // Counts draws, not stages: two matching draws in one stage give 2. A result of 1 therefore
    // also means that stageOf with the same test finds exactly one candidate and never null.
    auto count = [&](auto pred) {
        int c = 0;
        for (TTempStage* s : v)
            for (const auto& d : s->DrawList)
                c += pred(*d) ? 1 : 0;
        return c;
    };
    auto stageOf = [&](auto pred) -> TTempStage* {
        for (TTempStage* s : v)
            for (const auto& d : s->DrawList)
                if (pred(*d))
                    return s;
        return nullptr;
    };

    // The main stage may stand at either end of the three, and the others follow outwards from it.
    // If both ends hold main draws, the first is taken.
    if (OrganizationID == orgROQ && n == 3 && (v[0]->NumMain() > 0 || v[2]->NumMain() > 0)) {
        ConvertType = QStringLiteral("ROQ-PQM");
        if (v[0]->NumMain() > 0) {
            Decide(v[0], "M", 1);
            Decide(v[1], "Q", 2);
            Decide(v[2], "PQ", 3);
        } else {
            Decide(v[0], "PQ", 3);
            Decide(v[1], "Q", 2);
            Decide(v[2], "M", 1);
        }
        return true;
    }
    if (n > 0 && v[0]->IsMainOnly() && othersQualOnly(v[0])) {
        ConvertType = QStringLiteral("First Main");
        Decide(v[0], "M", 1);
        for (int i = 1; i < n; ++i)
            Decide(v[static_cast<size_t>(i)], "Q", i + 1);
        return true;
    }
    const int last = static_cast<int>(StageList.size()) - 1;
    // last indexes StageList but is used on v. As v is a part of StageList, last < n holds only
    // when no stage was decided earlier, and then both lists have the same last stage.
    if (last >= 0 && last < n && v[static_cast<size_t>(last)]->IsMainOnly() && othersQualOnly(v[static_cast<size_t>(last)])) {
        ConvertType = QStringLiteral("Last Main");
        if (n >= 2 && v[static_cast<size_t>(n - 1)]->IsElimination() && v[static_cast<size_t>(n - 2)]->IsRoundRobin()) {
            // These types are set first so that the Decide calls below change only the display
            // order of the two stages. With three stages this gives Q at 2, M at 3 and PLAYOFF at
            // 1.
            v[static_cast<size_t>(n - 1)]->SetConvertType(QStringLiteral("PLAYOFF"));
            v[static_cast<size_t>(n - 2)]->SetConvertType(QStringLiteral("M"));
        }
        Decide(v[static_cast<size_t>(last)], "M", 1);
        int order = 2;
        for (int i = 0; i < n; ++i)
            if (i != last)
                Decide(v[static_cast<size_t>(i)], "Q", order++);
        return true;
    }
    // The comparison of two booleans is an exclusive or: exactly one of the stages is without
    // qualifying draws. With 3 main draws against 2 main and 1 qualifying, the first stage becomes
    // "M" and the second "Q".
    if (n == 2 && ((v[0]->NumQual() == 0) != (v[1]->NumQual() == 0))) {
        ConvertType = QStringLiteral("1 Main");
        TTempStage* main = v[0]->NumQual() == 0 ? v[0] : v[1];
        Decide(main, "M", 1);
        Decide(main == v[0] ? v[1] : v[0], "Q", 2);
        return true;
    }
    auto mainAtPosition1 = [](const TTempDraw& d) { return !d.Qualification && d.Position == 1; };
    if (count(mainAtPosition1) == 1) {
        ConvertType = QStringLiteral("Pos 1");
        TTempStage* main = stageOf(mainAtPosition1);
        Decide(main, "M", 1);
        // The two kinds are numbered apart: qualifying stages get 1, 2 and so on, extra stages 2,
        // 3 and so on.
        int q = 0, extra = 0;
        for (TTempStage* s : v) {
            if (s == main)
                continue;
            if (s->NumMain() == 0)
                Decide(s, "Q", ++q);
            else
                Decide(s, "Extra", ++extra + 1);
        }
        return true;
    }
    auto elimination = [](const TTempDraw& d) { return d.SchemaType == 0; };
    // The Qualification flag plays no part here: the stage with the only draw of schema type 0
    // becomes main even if that draw is marked as qualifying.
    if (count(elimination) == 1) {
        ConvertType = QStringLiteral("1 Elim");
        TTempStage* main = stageOf(elimination);
        Decide(main, "M", 1);
        int order = 2;
        for (TTempStage* s : v)
            if (s != main)
                Decide(s, "Q", order++);
        return true;
    }
    if (std::none_of(v.begin(), v.end(), [](const TTempStage* s) { return s->NumQual() > 0; })) {
        ConvertType = QStringLiteral("All Main");
        for (int i = 0; i < n; ++i)
            Decide(v[static_cast<size_t>(i)], "M", i + 1);
        return true;
    }
    // More than two stages are required, so v[1] exists and at least one stage is left over as
    // extra.
    if (n > 2 && v[0]->NumMain() == 0 &&
        std::none_of(v.begin() + 1, v.end(), [](const TTempStage* s) { return s->NumQual() > 0; })) {
        ConvertType = QStringLiteral("First Q Then M");
        Decide(v[0], "Q", 2);
        Decide(v[1], "M", 1);
        // No display order is given here; FillDisplayOrders later places these stages after the
        // numbered ones if theirs is still 0.
        for (int i = 2; i < n; ++i)
            v[static_cast<size_t>(i)]->SetConvertType(QStringLiteral("Extra"));
        return true;
    }
    if (std::none_of(v.begin(), v.end(), [](const TTempStage* s) { return s->NumMain() > 0; })) {
        ConvertType = QStringLiteral("All Q");
        for (int i = 0; i < n; ++i)
            Decide(v[static_cast<size_t>(i)], "Q", i + 1);
        return true;
    }
    std::vector<TTempStage*> named;
    for (TTempStage* s : v)
        if (std::any_of(s->DrawList.begin(), s->DrawList.end(),
                        [&](const auto& d) { return d->Name.compare(EventName, Qt::CaseInsensitive) == 0; }))
            named.push_back(s);
    // With two or more stages carrying the event's name it singles out none, and the caller falls
    // back to counting draws.
    if (named.size() == 1) {
        ConvertType = QStringLiteral("EventName");
        TTempStage* main = named.front();
        main->SetConvertType(QStringLiteral("M"));
        std::vector<TTempStage*> qual, extra;
        for (TTempStage* s : v) {
            if (s == main)
                continue;
            (s->NumQual() == 0 ? extra : qual).push_back(s);
        }
        // Qualifying stages come first, then the main stage, then the extras: two qualifying
        // stages and one extra give 1 and 2, main 3, extra 4. A stage with both kinds of draws
        // counts as qualifying.
        int order = 0;
        for (TTempStage* s : qual)
            Decide(s, "Q", ++order);
        main->DisplayOrder = ++order;
        for (TTempStage* s : extra)
            Decide(s, "Extra", ++order);
        return true;
    }
    return false;
}

// Must run once and after Convert: each call appends another Reserve and Exclude, and the added
// stages have no convert type, so Convert would take them for undecided ones.
void TTempEvent::AddDefaultStages() {
    auto has = [&](int kind) {
        return std::any_of(StageList.begin(), StageList.end(), [&](const auto& s) { return s->StageType == kind; });
    };
    auto add = [&](const char* name, int kind, int order) {
        auto s = std::make_unique<TTempStage>();
        s->Name = QString::fromLatin1(name);
        s->StageType = kind;
        s->DisplayOrder = order;
        s->EventID = EventID;
        StageList.push_back(std::move(s));
    };
    const bool hasMain = has(skMain);
    const bool hasQual = has(skQualifying);
    if (!hasMain)
        add("Main Draw", skMain, 1);
    // A missing qualifying stage is added only for events with separate seeding, whereas a missing
    // main stage is always added.
    if (!hasQual && SeparateSeeding)
        add("Qualifying", skQualifying, 2);
    add("Reserve", skReserve, skReserve);
    add("Exclude", skExclude, skExclude);
}

// Replaces the stage names by the standard name of their type. Stages of a type outside the table
// keep the name they have.
void TTempEvent::NameStages() {
    static const std::pair<int, const char*> names[] = {
        {skMain, "Main Draw"},    {skQualifying, "Qualifying"},   {skLuckyLosers, "Lucky Losers"},
        {skPreQualifying, "Pre-Qualifying"}, {skConsolation, "Consolation"}, {skPlayOff, "Playoff"},
        {skExtra, "Extra"}};
    std::vector<std::pair<int, int>> counters;
    for (const auto& s : StageList) {
        for (const auto& entry : names) {
            const int kind = entry.first;
            const char* const name = entry.second;
            if (s->StageType != kind)
                continue;
            auto it = std::find_if(counters.begin(), counters.end(), [&](const auto& c) { return c.first == kind; });
            if (it == counters.end())
                it = counters.insert(counters.end(), {kind, 0});
            // Counts per type within this event, and the first stage stays without a number: three
            // main stages become "Main Draw", "Main Draw 2" and "Main Draw 3".
            const int n = ++it->second;
            s->Name = QString::fromLatin1(name) + (n >= 2 ? QStringLiteral(" %1").arg(n) : QString());
        }
    }
}

// An order of 0 means not yet set. Such stages are numbered in list order after the highest order
// in use, so 2, 1, 0, 0 becomes 2, 1, 3, 4. Orders from skReserve up are left out of the maximum,
// or the new numbers would land behind the Reserve stage.
void TTempEvent::FillDisplayOrders() {
    int m = 1;
    for (const auto& s : StageList)
        if (s->DisplayOrder < skReserve)
            m = std::max(m, s->DisplayOrder);
    for (const auto& s : StageList)
        if (s->DisplayOrder == 0)
            s->DisplayOrder = ++m;
}

// The steps build on each other: the defaults depend on the stage types that Convert sets, and the
// orders are filled last so that an added Qualifying stage with order 2 is counted before an extra
// stage gets its number.
void TStageConverter::Convert() {
    for (const auto& e : EventList) {
        e->Convert();
        e->AddDefaultStages();
        e->NameStages();
        e->FillDisplayOrders();
    }
}

}  // namespace orvane
