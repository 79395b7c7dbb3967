// The federation's terms for a match and a draw: match identifiers, status codes and round names.
#include "model/core/tournament.h"
#include "model/core/tournament_information.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/reference/countries.h"
#include "model/reference/small_utilities.h"

namespace orvane {
namespace {

// From level 4 on the code is 2 to the power of the level: 4 gives 16, 7 gives 128. Levels outside
// 1 to 7 give an empty string.
QString FederationLevelCode(int level) {
    switch (level) {
    case 1: return QStringLiteral("FR");
    case 2: return QStringLiteral("SF");
    case 3: return QStringLiteral("QF");
    case 4: return QStringLiteral("16");
    case 5: return QStringLiteral("32");
    case 6: return QStringLiteral("64");
    case 7: return QStringLiteral("128");
    default: return {};
    }
}

QString FederationGenderLetter(int gender) {
    switch (gender) {
    case 1: return QStringLiteral("M");
    case 2: return QStringLiteral("W");
    case 3:
    case 6: return QStringLiteral("U");
    case 4: return QStringLiteral("B");
    case 5: return QStringLiteral("G");
    case 7: return QStringLiteral("Q");
    default: return {};
    }
}

// Subgroups 5 to 12 become A to H, and 15 to 18 become RR1 to RR4. Anything else, such as 13,
// gives an empty string, and QAVTeamMatchID then leaves out the group together with its dash.
QString FederationSubGroupCode(int subGroup) {
    if (subGroup >= 5 && subGroup <= 12)
        return QString(QChar(u'A' + (subGroup - 5)));
    if (subGroup >= 15 && subGroup <= 18)
        return QStringLiteral("RR%1").arg(subGroup - 14);
    return {};
}

// The dash belongs to the result, so a missing player or country leaves no stray dash behind. Only
// the first player's country counts, also for a pair.
QString FederationCountryPart(const TEntry* entry) {
    const TPlayer* p = entry ? entry->Player1() : nullptr;
    if (!p || !p->Country())
        return {};
    return p->Country()->Code() + u'-';
}

bool FederationHasByeSource(const TMatch& m) {
    return (m.Source1() && m.Source1()->IsBye()) || (m.Source2() && m.Source2()->IsBye());
}

// Both sources must exist, as they are dereferenced untested; FederationDrawProgress calls this
// only for nodes where IsMatch() holds. One participant is enough to make a match non-empty.
bool FederationEmptyMatch(const TMatch& m) {
    return !m.Source1()->HasParticipant() && !m.Source2()->HasParticipant();
}

// 1 when the draw has no match with a participant yet, 3 when every match is finished, else 2.
template <typename Finished>
int FederationDrawProgress(const TDraw& draw, Finished finished) {
    int all = 0, empty = 0, done = 0;
    for (const TMatch* m : draw.Matches()) {
        if (!m->IsMatch())
            continue;
        ++all;
        if (FederationEmptyMatch(*m))
            ++empty;
        if (finished(*m))
            ++done;
    }
    // Must come before the done test: with no matches, done == all would be 0 == 0 and report a
    // finished draw. With 7 matches, 3 empty and 4 done, the result is 2.
    if (all == 0 || empty == all)
        return 1;
    return done == all ? 3 : 2;
}

}  // namespace

// Builds the identifier from left to right in dash-separated fields. A missing tournament ID or
// event type leaves its field empty but keeps the dash, while the age and level fields vanish
// together with theirs.
QString TMatch::QAVMatchID() const {
    const TEvent* event = FDraw ? FDraw->Event() : nullptr;
    const TTournament* tournament = Tournament();
    const int gender = event ? event->Gender() : 0;
    const bool roundRobin = FDraw && FDraw->IsRoundRobin();
    QString id;
    if (tournament) {
        // Gender 2 takes the women's information; every other value, including 3 for mixed
        // doubles, takes the men's.
        const TTournamentInformation* info =
            gender == 2 ? tournament->WomensInformation : tournament->MensInformation;
        if (info)
            id += info->TournamentID();
    }
    id += u'-';
    if (event && event->MinAge() > 20)
        id += QString::number(event->MinAge()) + u'-';
    if (event && event->EventType() == 1)
        id += u'S';
    else if (event && event->EventType() == 2)
        id += gender == 3 ? u'X' : u'D';
    id += u'-';
    id += QAVRoundCode(FDraw ? FDraw->QAVClassification() : 0) + u'-';
    id += QString::number(roundRobin ? 0 : FRoundNr) + u'-';
    // FPlanning holds the level in its thousands and the position in the rest: 3002 gives
    // "QF-002-". A round robin has no level, so it writes round 0 and its running match number
    // instead.
    if (FDraw && !roundRobin)
        id += FederationLevelCode(FPlanning / 1000) + u'-';
    id += QString::asprintf("%.3d", roundRobin ? FMatchNr : FPlanning % 1000) + u'-';
    return id + FCode;
}

QString TMatch::QAVTeamMatchID() const {
    const TEvent* event = FDraw ? FDraw->Event() : nullptr;
    TTournament* tournament = Tournament();
    if (!tournament || !event)
        return {};
    int keyType = 0;
    // No break, so the last information of type 4 decides. If there is none, keyType stays 0 and
    // the result is empty.
    for (const TTournamentInformation* info : tournament->TournamentInformations())
        if (info->TournamentInformationType() == 4)
            keyType = info->QAVKeyType();
    const TEntry* entry1 = Entry1();
    const TEntry* entry2 = Entry2();
    if (keyType == 0 || !entry1 || !entry2 || !event->TournamentInformation())
        return {};
    QString id = event->TournamentInformation()->TournamentID();
    // This key type uses the bare tournament ID, the same for all matches of the event.
    if (keyType == 8)
        return id;
    id += u'-';
    if (keyType == 9) {
        if (event->MinAge() > 20)
            id += QString::number(event->MinAge()) + u'-';
        id += FederationGenderLetter(event->Gender()) + u'-';
    }
    // FDraw needs no test here, since a non-null event could only come from it.
    id += QAVRoundCode(FDraw->QAVClassification()) + u'-';
    if (FDraw->IsRoundRobin()) {
        const QString group = FederationSubGroupCode(FDraw->QAVSubGroup());
        if (!group.isEmpty())
            id += group + u'-';
    }
    id += FederationCountryPart(entry1) + FederationCountryPart(entry2);
    // The country parts bring their own dashes, so codes AAA and BBB end the identifier as
    // "AAA-BBB-01".
    return id + QString::asprintf("%.2d", 1);
}

// A nonzero score status settles the code before winner, sets or play time are looked at; only
// status 0 goes on to those tests.
QString TMatch::QAVMatchStatus() const {
    switch (FScoreStatus) {
    case 0: break;
    case 1: return QStringLiteral("WO");
    case 2: return QStringLiteral("RET");
    case 8:
    case 10:
    case 11: return QStringLiteral("DEF");
    case 7: return QStringLiteral("ABN");
    case 9: return QStringLiteral("NP");
    default: return {};
    }
    // A win over a bye is told apart from a played match by its sources, as the score status is 0
    // in both cases.
    if (FWinner != 0)
        return FederationHasByeSource(*this) ? QStringLiteral("BYE") : QStringLiteral("PC");
    // Tested before the play time, so a match under way that also has a time reports IP and not
    // TP.
    if (SetPlayed(1))
        return QStringLiteral("IP");
    if (!FPlayTime.IsZero())
        return QStringLiteral("TP");
    return QStringLiteral("NP");
}

// Numeric counterpart of QAVMatchStatus with the same order of tests. The play time is not
// consulted, so a match without winner or first set gives 1 whether or not it is scheduled. An
// unknown score status gives 0.
int TMatch::QAVJuniorMatchStatus() const {
    switch (FScoreStatus) {
    case 0: break;
    case 1: return 5;
    case 2: return 9;
    case 8:
    case 10:
    case 11: return 7;
    case 7: return 3;
    case 9: return 6;
    default: return 0;
    }
    if (FWinner != 0)
        return FederationHasByeSource(*this) ? 4 : 2;
    return SetPlayed(1) ? 8 : 1;
}

QString TMatch::QAVRoundName() const {
    const int type = FDraw ? FDraw->DrawType() : 0;
    if (type != dtElimination && type != dtQualifyingDraw)
        return {};
    // The number of matches halves with each round: a draw of 32 has 4 in round 3, so planning
    // number 3002 yields "[2/4]".
    int matches = FDraw->DrawSize();
    for (int i = 0; i < FRoundNr; ++i)
        matches /= 2;
    return QStringLiteral("[%1/%2]").arg(FPlanning % 1000).arg(matches);
}

QString TDraw::QAVStatusCode() const {
    // Being static, the list is built once and the lambda can use it without a capture. IP, TP, NP
    // and an empty status are not in it, so such matches keep the draw from being finished.
    static const QStringList finishedCodes = {QStringLiteral("WO"),  QStringLiteral("RET"), QStringLiteral("DEF"),
                                              QStringLiteral("PC"),  QStringLiteral("ABN"), QStringLiteral("BYE"),
                                              QStringLiteral("UNF")};
    switch (FederationDrawProgress(*this, [](const TMatch& m) {
        return finishedCodes.contains(m.QAVMatchStatus(), Qt::CaseInsensitive);
    })) {
    case 1: return QStringLiteral("TP");
    case 3: return QStringLiteral("C");
    default: return QStringLiteral("IP");
    }
}

int TDraw::QAVJuniorStatusCode() const {
    // The progress number 1, 2 or 3 is itself the code here. Match statuses 0, 1 and 8 count as
    // unfinished.
    return FederationDrawProgress(*this, [](const TMatch& m) {
        const int status = m.QAVJuniorMatchStatus();
        return (status >= 2 && status <= 7) || status == 9;
    });
}

}  // namespace orvane
