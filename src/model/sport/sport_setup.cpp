#include "model/sport/sport_setup.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"

#include <QStringList>

namespace orvane {

void ApplySportPlan(const TSportPlan& Plan, const TRules& Rules, TRuleList& RuleList, const TStats& Stats,
                    TStatList& StatList, TStatList& SwissStatList) {
    RuleList.Clear();
    StatList.Clear();
    SwissStatList.Clear();
    if (Plan.Known) {
        for (int32_t id : Plan.RuleIDs)
            if (TRule* rule = Rules.ItemByID(id))
                RuleList.Add(rule);
        for (int32_t id : Plan.StatIDs)
            if (TStat* stat = Stats.ItemByID(id))
                StatList.Add(stat);
        for (const auto& [id, caption] : Plan.RuleCaptions)
            if (TRule* rule = Rules.ItemByID(id))
                rule->SetCaption(caption);
        for (const auto& [id, caption] : Plan.StatCaptions)
            if (TStat* stat = Stats.ItemByID(id))
                stat->SetCaption(caption);
    }
    for (int32_t id : SwissStatIDs())
        if (TStat* stat = Stats.ItemByID(id))
            SwissStatList.Add(stat);
}

QStringList SplitCommaText(const QString& Value) {
    QStringList items;
    const int n = Value.size();
    auto blank = [&](int i) { return i < n && Value[i].unicode() >= 1 && Value[i].unicode() <= ' '; };
    int i = 0;
    while (blank(i))
        ++i;
    while (i < n) {
        QString item;
        if (Value[i] == u'"') {
            ++i;
            while (i < n) {
                if (Value[i] == u'"') {
                    if (i + 1 < n && Value[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Value[i++];
            }
        } else {
            const int start = i;
            while (i < n && Value[i].unicode() > ' ' && Value[i] != u',')
                ++i;
            item = Value.mid(start, i - start);
        }
        items << item;
        while (blank(i))
            ++i;
        if (i < n && Value[i] == u',') {
            if (i + 1 == n)
                items << QString();
            do
                ++i;
            while (blank(i));
        }
    }
    return items;
}

void ApplyStandingRules(const QString& Value, const TRules& Rules, TRuleList& RuleList) {
    for (TRule* rule : RuleList.Items())
        rule->SetActive(false);
    TRuleList order;
    for (const QString& item : SplitCommaText(Value)) {
        bool ok = false;
        const int32_t id = item.toInt(&ok);
        TRule* rule = Rules.ItemByID(ok ? id : 0);
        if (!rule)
            continue;
        rule->SetActive(true);
        if (order.IndexOf(rule) < 0)
            order.Add(rule);
    }
    for (TRule* rule : RuleList.Items())
        if (order.IndexOf(rule) < 0)
            order.Add(rule);
    RuleList = order;
}

namespace {

TByteSet ByteSet(std::initializer_list<int> Codes) {
    TByteSet set;
    for (int c : Codes)
        set.set(c);
    return set;
}

}  // namespace

TByteSet MainEntryStatus(int Sport) {
    TByteSet set = ByteSet({0, 1, 2, 3, 7, 109});
    if (Sport == spTennis || Sport == spPadel)
        set |= ByteSet({4, 21, 23, 25});
    else if (Sport == spSquash)
        set |= ByteSet({25});
    else if (Sport == spBadminton)
        set |= ByteSet({104, 105, 106, 107, 108, 110, 111});
    return set;
}

TByteSet QualEntryStatus(int Sport) {
    TByteSet set = ByteSet({0, 1, 2, 3, 7, 109});
    if (Sport == spTennis || Sport == spPadel)
        set |= ByteSet({5, 21, 23, 25});
    else if (Sport == spBadminton)
        set |= ByteSet({104, 105, 106, 107, 108, 110, 111});
    return set;
}

TSportGlobals& SportGlobals() {
    static TSportGlobals globals;
    return globals;
}

void InitSportSettings(int Sport, TSportGlobals& Globals) {
    switch (Sport) {
    case spVolleyball: Globals = {QStringLiteral("Volleybal"), {25, 25, 81, 252}, true}; break;
    case spSoccer: Globals = {QStringLiteral("Soccer"), {20, 20, 80, 251}, false}; break;
    case spHockey: Globals = {QStringLiteral("Hockey"), {20, 20, 80, 251}, false}; break;
    case spBasketball: Globals = {QStringLiteral("BasketBall"), {22, 22, 82, 253}, false}; break;
    case spHandball: Globals = {QStringLiteral("HandBall"), {20, 20, 80, 251}, false}; break;
    case spKorfball: Globals = {QStringLiteral("KorfBall"), {20, 20, 80, 251}, false}; break;
    default: break;
    }
}

void InitSport(TTournament& T, int aSport, int TournamentType) {
    T.Settings.Sport = static_cast<uint8_t>(aSport);
    const TSportPlan plan = SportPlan(aSport, TournamentType, T.Settings.Organization);
    if (plan.Known) {
        if (plan.PointsName)
            T.PointsName = *plan.PointsName;
        T.NumSets = plan.NumSets;
        T.DefaultScore = plan.DefaultScore;
        if (plan.Show0_0)
            T.Settings.Show0_0 = true;
    } else {
        T.MessageSink().ShowMessage(QStringLiteral("Sport not initialized"), TMessageKind::Warning);
    }
    ApplySportPlan(plan, T.Rules, T.RuleList, T.Stats, T.StatList, T.SwissStatList);
    if (T.FOnChangeSport)
        T.FOnChangeSport(&T);
}

void InitEntryStatus(TTournament& T) {
    T.MainStatus = MainEntryStatus(T.Settings.Sport);
    T.QualStatus = QualEntryStatus(T.Settings.Sport);
}

void InitSportSettings() {
    if (Tournament)
        InitSportSettings(Tournament->Settings.Sport, SportGlobals());
}

}  // namespace orvane
