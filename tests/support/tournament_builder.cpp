/*
 * Makes each record the same way: Add on the tournament's list, then the setters, then Save, and
 * hands back the pointer so that later calls can refer to it. The order of calls follows these
 * references: a stage takes its event, and Entry and Draw read the event from the stage, so the
 * event must be set there first. Place works on the nodes that Draw has made and loaded.
 */
#include "tournament_builder.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"

#include <stdexcept>

namespace orvane::test_support {

TLocation* TTournamentBuilder::Location(const QString& name) {
    TLocation* l = FT.Locations().Add();
    l->SetName(name);
    l->Save();
    return l;
}

TCourt* TTournamentBuilder::Court(const QString& name, TLocation* at) {
    TCourt* c = FT.Courts().Add();
    c->SetName(name);
    if (at)
        c->SetLocation(at);
    c->Save();
    return c;
}

TTournamentDay* TTournamentBuilder::Day(const TDateTime& date) {
    TTournamentDay* d = FT.TournamentDays().Add();
    d->SetDate(date);
    d->Save();
    return d;
}

TEvent* TTournamentBuilder::Event(const QString& name) {
    TEvent* e = FT.Events().Add();
    e->SetName(name);
    e->Save();
    return e;
}

TStage* TTournamentBuilder::Stage(TEvent* event, const QString& name, int stageType, int displayOrder,
                                  TScoringFormat* format) {
    TStage* s = FT.Stages().Add();
    s->SetName(name);
    s->SetEvent(event);
    s->SetStageType(stageType);
    if (displayOrder != 0)
        s->SetDisplayOrder(displayOrder);
    if (format)
        s->SetScoringFormat(format);
    s->Save();
    return s;
}

TPlayer* TTournamentBuilder::Player(const QString& name, const QString& firstName) {
    TPlayer* p = FT.Players().Add();
    p->SetPlayerType(1);
    p->SetName(name);
    p->SetFirstName(firstName);
    p->Save();
    return p;
}

TPlayer* TTournamentBuilder::Team(const QString& name) {
    TPlayer* t = FT.Teams().Add();
    // Players and teams are both TPlayer records; the list they are added to and the type, 1 or 2,
    // tell them apart.
    t->SetPlayerType(2);
    t->SetName(name);
    t->Save();
    return t;
}

TClub* TTournamentBuilder::Club(const QString& name) {
    TClub* c = FT.Clubs().Add();
    c->SetName(name);
    c->Save();
    return c;
}

// Writes two records: the entry in the event, then the stage entry that ties it to the stage. The
// entry is saved first because the second record refers to it. The stage may not be null.
TEntry* TTournamentBuilder::Entry(TPlayer* player1, TStage* stage) {
    TEntry* entry = FT.Entries().Add();
    entry->SetPlayer1(player1);
    entry->SetEvent(stage->Event());
    entry->Save();
    TStageEntry* se = FT.StageEntries().Add();
    se->SetEntry(entry);
    se->SetStage(stage);
    se->Save();
    return entry;
}

std::vector<TEntry*> TTournamentBuilder::Entries(TStage* stage, int count) {
    std::vector<TEntry*> entries;
    // Numbers are padded to two digits, so the names sort in the order of entry up to 99. A count
    // of 0 gives an empty list.
    for (int i = 1; i <= count; ++i)
        entries.push_back(Entry(Team(QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0'))), stage));
    return entries;
}

TDraw* TTournamentBuilder::Draw(TStage* stage, const QString& name, int drawType, int drawSize, int playOffSize) {
    TDraw* d = FT.Draws().Add();
    d->SetEvent(stage->Event());
    d->SetStage(stage);
    d->SetName(name);
    d->SetDrawType(drawType);
    d->SetDrawSize(drawSize);
    d->SetPlayOffSize(playOffSize);
    d->Save();
    // The draw is saved with its type and sizes before its nodes are made, and they are loaded at
    // once so that Place can find them by planning number.
    FFile.CreateDraw(d);
    FFile.LoadDraw(d);
    return d;
}

void TTournamentBuilder::Place(TDraw* draw, int planning, TEntry* entry) {
    TMatch* m = draw->MatchByPlanning(planning);
    // A wrong planning number in a test ends in an exception here instead of a null pointer used
    // below.
    if (!m)
        throw std::logic_error("the draw has no node of that planning number");
    m->SetEntry(entry);
    m->Save();
}

} // namespace orvane::test_support
