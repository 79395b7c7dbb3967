/*
 * Turns the choice of a sport into tournament state. The plan's plain values are copied to the
 * tournament, its ids are looked up in the rule and statistic catalogues to fill ordered lists,
 * and its captions are written into the catalogue records themselves. The catalogues must
 * therefore be filled first, since an id that is not found is skipped. A stored rule order can
 * then be laid over the rule list, and the entry statuses follow from the sport kept in the
 * settings. The program-wide words and icons live apart from the tournament in one shared record.
 */
#include "model/sport/sport_setup.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <QStringList>

namespace orvane {

void ApplySportPlan(const TSportPlan& plan, const TRules& rules, TRuleList& ruleList, const TStats& stats,
                    TStatList& statList, TStatList& swissStatList) {
    ruleList.Clear();
    statList.Clear();
    swissStatList.Clear();
    if (plan.Known) {
        for (int32_t id : plan.RuleIDs)
            if (TRule* rule = rules.ItemByID(id))
                ruleList.Add(rule);
        for (int32_t id : plan.StatIDs)
            if (TStat* stat = stats.ItemByID(id))
                statList.Add(stat);
        // The caption goes into the catalogue record itself, so it shows wherever that record is
        // listed, the Swiss columns included.
        for (const auto& [id, caption] : plan.RuleCaptions)
            if (TRule* rule = rules.ItemByID(id))
                rule->SetCaption(caption);
        for (const auto& [id, caption] : plan.StatCaptions)
            if (TStat* stat = stats.ItemByID(id))
                stat->SetCaption(caption);
    }
    // This stands outside the Known test, so even an unknown sport gets its Swiss columns.
    for (int32_t id : SwissStatIDs())
        if (TStat* stat = stats.ItemByID(id))
            swissStatList.Add(stat);
}

QStringList SplitCommaText(const QString& value) {
    QStringList items;
    const int n = value.size();
    auto blank = [&](int i) { return i < n && value[i].unicode() >= 1 && value[i].unicode() <= ' '; };
    int i = 0;
    while (blank(i))
        ++i;
    while (i < n) {
        QString item;
        if (value[i] == u'"') {
            ++i;
            // Blanks and commas inside quotes belong to the item: "a ""b"", c" gives the one item
            // a "b", c. Without a closing quote the item runs to the end of the text.
            while (i < n) {
                if (value[i] == u'"') {
                    if (i + 1 < n && value[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += value[i++];
            }
        } else {
            const int start = i;
            while (i < n && value[i].unicode() > ' ' && value[i] != u',')
                ++i;
            item = value.mid(start, i - start);
        }
        items << item;
        while (blank(i))
            ++i;
        // A comma with nothing after it still ends in an empty item: "3," gives 3 and an empty
        // text, and "3,,5" gives 3, an empty text and 5. Blanks alone just separate, so "3 5"
        // gives two items.
        if (i < n && value[i] == u',') {
            if (i + 1 == n)
                items << QString();
            do
                ++i;
            while (blank(i));
        }
    }
    return items;
}

void ApplyStandingRules(const QString& value, const TRules& rules, TRuleList& ruleList) {
    // Every rule is switched off first, so that those missing from the stored order end up
    // inactive. With the list 1, 2, 3 and the text "3,1,3" the result is 3, 1, 2 with 2 inactive.
    for (TRule* rule : ruleList.Items())
        rule->SetActive(false);
    TRuleList order;
    for (const QString& item : SplitCommaText(value)) {
        bool ok = false;
        const int32_t id = item.toInt(&ok);
        // The lookup goes to the catalogue and not to ruleList, so a stored rule that the sport's
        // plan left out is added as well.
        TRule* rule = rules.ItemByID(ok ? id : 0);
        if (!rule)
            continue;
        rule->SetActive(true);
        if (order.IndexOf(rule) < 0)
            order.Add(rule);
    }
    for (TRule* rule : ruleList.Items())
        if (order.IndexOf(rule) < 0)
            order.Add(rule);
    // The new order is collected apart and assigned last because the loop above still reads the
    // old one.
    ruleList = order;
}

namespace {

// Codes must lie in 0 to 255; bitset::set throws for a position outside the set.
TByteSet ByteSet(std::initializer_list<int> codes) {
    TByteSet set;
    for (int c : codes)
        set.set(c);
    return set;
}

}  // namespace

TByteSet MainEntryStatus(int sport) {
    TByteSet set = ByteSet({0, 1, 2, 3, 7, 109});
    if (sport == spTennis || sport == spPadel)
        set |= ByteSet({4, 21, 23, 25});
    else if (sport == spSquash)
        set |= ByteSet({25});
    else if (sport == spBadminton)
        set |= ByteSet({104, 105, 106, 107, 108, 110, 111});
    return set;
}

// Differs from the main-draw set in two places: tennis and padel take 5 instead of 4, and squash
// adds nothing to the base codes.
TByteSet QualEntryStatus(int sport) {
    TByteSet set = ByteSet({0, 1, 2, 3, 7, 109});
    if (sport == spTennis || sport == spPadel)
        set |= ByteSet({5, 21, 23, 25});
    else if (sport == spBadminton)
        set |= ByteSet({104, 105, 106, 107, 108, 110, 111});
    return set;
}

TSportGlobals& SportGlobals() {
    static TSportGlobals globals;
    return globals;
}

// Each case replaces the whole record, so a change from volleyball to soccer also turns
// SportPointsPerSet off.
void InitSportSettings(int sport, TSportGlobals& globals) {
    switch (sport) {
    case spVolleyball: globals = {QStringLiteral("Volleybal"), {25, 25, 81, 252}, true}; break;
    case spSoccer: globals = {QStringLiteral("Soccer"), {20, 20, 80, 251}, false}; break;
    case spHockey: globals = {QStringLiteral("Hockey"), {20, 20, 80, 251}, false}; break;
    case spBasketball: globals = {QStringLiteral("BasketBall"), {22, 22, 82, 253}, false}; break;
    case spHandball: globals = {QStringLiteral("HandBall"), {20, 20, 80, 251}, false}; break;
    case spKorfball: globals = {QStringLiteral("KorfBall"), {20, 20, 80, 251}, false}; break;
    default: break;
    }
}

void InitSport(TTournament& t, int aSport, int tournamentType) {
    t.Settings.Sport = static_cast<uint8_t>(aSport);
    const TSportPlan plan = SportPlan(aSport, tournamentType, t.Settings.Organization);
    if (plan.Known) {
        if (plan.PointsName)
            t.PointsName = *plan.PointsName;
        t.NumSets = plan.NumSets;
        t.DefaultScore = plan.DefaultScore;
        if (plan.Show0_0)
            t.Settings.Show0_0 = true;
    } else {
        t.MessageSink().ShowMessage(QStringLiteral("Sport not initialized"), TMessageKind::Warning);
    }
    // Runs for an unknown sport too, because it is what empties the lists of the previous sport.
    ApplySportPlan(plan, t.Rules, t.RuleList, t.Stats, t.StatList, t.SwissStatList);
    // Fired last, so that a handler finds the new values and lists in place.
    if (t.FOnChangeSport)
        t.FOnChangeSport(&t);
}

// Reads the sport from the settings and is not called by InitSport, so call it once the sport is
// stored.
void InitEntryStatus(TTournament& t) {
    t.MainStatus = MainEntryStatus(t.Settings.Sport);
    t.QualStatus = QualEntryStatus(t.Settings.Sport);
}

void InitSportSettings() {
    if (Tournament)
        InitSportSettings(Tournament->Settings.Sport, SportGlobals());
}

}  // namespace orvane
