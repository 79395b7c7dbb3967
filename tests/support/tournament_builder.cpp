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

TLocation* TTournamentBuilder::Location(const QString& Name) {
    TLocation* l = FT.Locations().Add();
    l->SetName(Name);
    l->Save();
    return l;
}

TCourt* TTournamentBuilder::Court(const QString& Name, TLocation* At) {
    TCourt* c = FT.Courts().Add();
    c->SetName(Name);
    if (At)
        c->SetLocation(At);
    c->Save();
    return c;
}

TTournamentDay* TTournamentBuilder::Day(const TDateTime& Date) {
    TTournamentDay* d = FT.TournamentDays().Add();
    d->SetDate(Date);
    d->Save();
    return d;
}

TEvent* TTournamentBuilder::Event(const QString& Name) {
    TEvent* e = FT.Events().Add();
    e->SetName(Name);
    e->Save();
    return e;
}

TStage* TTournamentBuilder::Stage(TEvent* Event, const QString& Name, int StageType, int DisplayOrder,
                                  TScoringFormat* Format) {
    TStage* s = FT.Stages().Add();
    s->SetName(Name);
    s->SetEvent(Event);
    s->SetStageType(StageType);
    if (DisplayOrder != 0)
        s->SetDisplayOrder(DisplayOrder);
    if (Format)
        s->SetScoringFormat(Format);
    s->Save();
    return s;
}

TPlayer* TTournamentBuilder::Player(const QString& Name, const QString& FirstName) {
    TPlayer* p = FT.Players().Add();
    p->SetPlayerType(1);
    p->SetName(Name);
    p->SetFirstName(FirstName);
    p->Save();
    return p;
}

TPlayer* TTournamentBuilder::Team(const QString& Name) {
    TPlayer* t = FT.Teams().Add();
    t->SetPlayerType(2);
    t->SetName(Name);
    t->Save();
    return t;
}

TClub* TTournamentBuilder::Club(const QString& Name) {
    TClub* c = FT.Clubs().Add();
    c->SetName(Name);
    c->Save();
    return c;
}

TEntry* TTournamentBuilder::Entry(TPlayer* Player1, TStage* Stage) {
    TEntry* entry = FT.Entries().Add();
    entry->SetPlayer1(Player1);
    entry->SetEvent(Stage->Event());
    entry->Save();
    TStageEntry* se = FT.StageEntries().Add();
    se->SetEntry(entry);
    se->SetStage(Stage);
    se->Save();
    return entry;
}

std::vector<TEntry*> TTournamentBuilder::Entries(TStage* Stage, int Count) {
    std::vector<TEntry*> entries;
    for (int i = 1; i <= Count; ++i)
        entries.push_back(Entry(Team(QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0'))), Stage));
    return entries;
}

TDraw* TTournamentBuilder::Draw(TStage* Stage, const QString& Name, int DrawType, int DrawSize) {
    TDraw* d = FT.Draws().Add();
    d->SetEvent(Stage->Event());
    d->SetStage(Stage);
    d->SetName(Name);
    d->SetDrawType(DrawType);
    d->SetDrawSize(DrawSize);
    d->Save();
    FFile.CreateDraw(d);
    FFile.LoadDraw(d);
    return d;
}

void TTournamentBuilder::Place(TDraw* Draw, int Planning, TEntry* Entry) {
    TMatch* m = Draw->MatchByPlanning(Planning);
    if (!m)
        throw std::logic_error("the draw has no node of that planning number");
    m->SetEntry(Entry);
    m->Save();
}

} // namespace orvane::test_support
