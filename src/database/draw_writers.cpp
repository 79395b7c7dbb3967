// The writers of a draw's node structure: the skeleton of the draw generator goes into teammatch.
#include "database/data_module.h"

#include "model/draws/draw_generator.h"

#include <QCoreApplication>

namespace orvane {

namespace {

// Node numbers above this value belong to the consolation section, those below it to the main
// draw. The writers tell the two apart by this comparison alone, for the nodes themselves and for
// the links between them.
constexpr int kConsolationOffset = 100000;

// Fills the generator with the main skeleton of the draw's type; false for a type without one.
bool MakeMainSkeleton(TDrawGenerator& g, const TDraw& d) {
    const int size = d.DrawSize();
    switch (d.DrawType()) {
    case dtElimination: g.MakeProgressive(size, 1, d.PlayOffSize(), 0); return true;
    // The second argument is 1 here, 2 for the 3 and 4 times types and 3 for the 5 and 6 times
    // types, so both types of a pair get the same skeleton for the same size.
    case dtRoundRobin: case dtRoundRobinHomeAndAway: g.MakeRoundRobin(size, 1); return true;
    // Same generator as an elimination, but with the whole draw size as play-off size: 16 entries
    // give MakeProgressive(16, 1, 16, 0).
    case dtMonrad: g.MakeProgressive(size, 1, size, 0); return true;
    case dtCompass: g.MakeCompass(size); return true;
    case dtQualifyingDraw: g.MakeProgressive(size, d.DrawEndSize(), d.PlayOffSize(), 0); return true;
    case dtMatchplay: g.MakeMatchplay(size); return true;
    case dtRoundRobin3Times: case dtRoundRobin4Times: g.MakeRoundRobin(size, 2); return true;
    case dtContinuousFeedIn: g.MakeContinuous(size); return true;
    case dtAMT: g.MakeAMT(size); return true;
    case dtRoundRobin5Times: case dtRoundRobin6Times: g.MakeRoundRobin(size, 3); return true;
    case dtRankingSystem16_5: g.MakeRankingSystem16_5(size); return true;
    default: return false;
    }
}

}  // namespace

// Inside the caller's transaction, or one row at a time without one.
void Tdm::InsertSkeleton(TDraw* draw, const TDBMatches& matches) {
    // The cached statement is shared between calls, so each round resets it and binds all seven
    // parameters; nothing of the node before can carry over.
    TSqliteStatement& q = Cached(QStringLiteral(
        "INSERT INTO teammatch (draw, event, van1, van2, planning, wn, vn) VALUES (@draw,@event,@van1,@van2,@planning, @wn, @vn);"));
    for (int i = 0; i < matches.Count(); ++i) {
        const TDBMatch* m = matches[i];
        q.Reset();
        q.BindInt("@draw", draw->ID());
        if (draw->Event())
            q.BindInt("@event", draw->Event()->ID());
        else
            q.BindNull("@event");
        BindNumberOrNull(q, "@van1", m->Source1());
        BindNumberOrNull(q, "@van2", m->Source2());
        BindNumberOrNull(q, "@planning", m->Planning());
        BindNumberOrNull(q, "@wn", m->WinnerTo());
        BindNumberOrNull(q, "@vn", m->LoserTo());
        q.Execute();
    }
}

// Meant for a draw that has no nodes yet: the skeleton is inserted without looking for rows
// already there.
void Tdm::CreateDraw(TDraw* draw) {
    MakeWritable();
    // Set before the type is looked at, so a draw of a type without a skeleton is flagged too,
    // although no row is written for it.
    draw->SetNeedInit(true);
    TDrawGenerator g;
    if (!MakeMainSkeleton(g, *draw))
        return;
    // An error leaves by the guard's rollback and reaches the caller, which removes the half-made draw.
    TSqliteTransaction transaction(FDb);
    InsertSkeleton(draw, g.DBMatches);
    transaction.Commit();
}

// The main draw's rows must be in teammatch already: the second half finds them by draw and
// planning, and an UPDATE that matches no row changes nothing and raises no error.
void Tdm::AddConsolation(TDraw* draw) {
    MakeWritable();
    draw->SetNeedInit(true);
    TDrawGenerator g;
    const int size = draw->DrawSize();
    switch (draw->Consolation()) {
    case 1: g.MakeConsolationFirstRound(size); break;
    case 2: g.MakeConsolationFirstMatch(size); break;
    // A last feed-in round of 0 or below is replaced by 8.
    case 3: g.MakeConsolationFullFeedIn(size, draw->LastFeedInRound() > 0 ? draw->LastFeedInRound() : 8); break;
    case 4: g.MakeConsolationCustom(size, draw->ConsolationSize()); break;
    case 5: g.MakeConsolationTriplePlate(size); break;
    // Another value leaves before the transaction, with no row written.
    default: return;
    }
    // The consolation rows and the main draw's loser targets into them go in as one step, so that an
    // error keeps the old structure whole.
    TSqliteTransaction transaction(FDb);
    InsertSkeleton(draw, g.DBMatches);
    TSqliteStatement& q = Cached(QStringLiteral("UPDATE teammatch SET vn=@vn WHERE draw=@draw and planning=@planning;"));
    for (int i = 0; i < g.DBMatches.Count(); ++i) {
        const TDBMatch* m = g.DBMatches[i];
        if (m->Source1() >= kConsolationOffset)
            continue;  // fed from the consolation section itself
        // Both matches that feed the node send their losers to it: a node 101001 fed by 3001 and
        // 3002 puts vn = 101001 on the rows of those two.
        for (int source : {m->Source1(), m->Source2()}) {
            q.Reset();
            q.BindInt("@vn", m->Planning());
            q.BindInt("@draw", draw->ID());
            q.BindInt("@planning", source);
            q.Execute();
        }
    }
    transaction.Commit();
}

// Fits an existing draw to its new size: main nodes the new skeleton lacks are deleted, nodes it
// adds are inserted, and the rest keep their row and id while their four links are adjusted. It
// opens no transaction itself, so a caller that needs all or nothing has to supply one, as
// RunInTransaction does.
void Tdm::ResizeDraw(TDraw* draw) {
    MakeWritable();
    const int type = draw->DrawType();
    // Other types have no skeleton to resize to: an empty one would delete every main-draw node.
    if (type != dtElimination && type != dtRoundRobin && type != dtRoundRobinHomeAndAway &&
        type != dtQualifyingDraw)
        throw EDatabaseError(QStringLiteral("Draws of type %1 cannot be resized").arg(type).toStdString());
    draw->SetNeedInit(true);
    TDrawGenerator g;
    // The result can be ignored, as each of the four types let through above has a skeleton.
    MakeMainSkeleton(g, *draw);
    // Collected first and deleted afterwards, so that the walk over the matches does not depend on
    // what Delete does to that list.
    std::vector<TMatch*> gone;
    for (TMatch* m : draw->Matches())
        if (m->Planning() <= kConsolationOffset && !g.DBMatches.ItemByPlanning(m->Planning()))
            gone.push_back(m);
    for (TMatch* m : gone)
        m->Delete();
    TSqliteStatement& find = Cached(QStringLiteral("SELECT id, van1, van2, wn, vn FROM teammatch WHERE draw = @draw AND planning = @planning"));
    for (int i = 0; i < g.DBMatches.Count(); ++i) {
        if (OnProgressUpdate)
            OnProgressUpdate(i, g.DBMatches.Count() - 1);
        const TDBMatch* m = g.DBMatches[i];
        find.Reset();
        find.BindInt("@draw", draw->ID());
        find.BindInt("@planning", m->Planning());
        if (!find.Step()) {
            TDBMatches one;
            one.Add(m->Planning(), m->Source1(), m->Source2(), m->WinnerTo(), m->LoserTo());
            InsertSkeleton(draw, one);
            continue;
        }
        const int64_t id = find.ColumnInt(0);
        // A neighbour in the consolation section is kept; a column already holding its value is not
        // assigned (a null one holds none, 0).
        const int64_t values[4] = {m->Source1(), m->Source2(), m->WinnerTo(), m->LoserTo()};
        int64_t kept[4];
        bool changed = false;
        bool wasNull[4];
        for (int k = 0; k < 4; ++k) {
            const int64_t stored = find.ColumnInt(k + 1);
            wasNull[k] = find.IsNull(k + 1);
            // With a skeleton value of 0, a stored loser target of 101001 stays; a stored winner
            // target of 2001 becomes 3001 when the skeleton says so.
            kept[k] = stored < kConsolationOffset ? values[k] : stored;
            changed = changed || kept[k] != stored;
        }
        // Id and links are copied out by now, so the read ends before the same row is updated.
        find.Reset();
        if (!changed)
            continue;
        TSqliteStatement& update = Cached(QStringLiteral(
            "UPDATE teammatch SET van1 = @van1, van2 = @van2, wn = @wn, vn = @vn WHERE id = @id"));
        static const char* const names[4] = {"@van1", "@van2", "@wn", "@vn"};
        for (int k = 0; k < 4; ++k) {
            // Null stays null when there is still no link; a column that held 2001 and loses its
            // link gets 0, not null.
            if (wasNull[k] && kept[k] == 0)
                update.BindNull(names[k]);
            else
                update.BindInt(names[k], kept[k]);
        }
        update.BindInt("@id", id);
        update.Execute();
    }
}

// Can run again on a draw that already has these nodes: each is looked up by its planning number
// first, and one that is found is not inserted a second time.
void Tdm::AddConsolationPlayoff(TDraw* draw) {
    MakeWritable();
    draw->SetNeedInit(true);
    TDrawGenerator g;
    g.MakeConsolationPlayOff();
    // A node already there keeps its feeds and winner target; only where its loser goes is rewritten.
    TSqliteStatement& find = Cached(QStringLiteral("SELECT id FROM teammatch WHERE draw = @draw AND planning = @planning"));
    // Only a loser target that differs is assigned; none (0) leaves a null column null.
    TSqliteStatement& setLoser = Cached(QStringLiteral("UPDATE teammatch SET vn = @vn WHERE id = @id AND ifnull(vn, 0) <> ifnull(@vn, 0)"));
    for (int i = 0; i < g.DBMatches.Count(); ++i) {
        if (OnProgressUpdate)
            OnProgressUpdate(i, g.DBMatches.Count() - 1);
        const TDBMatch* m = g.DBMatches[i];
        find.Reset();
        find.BindInt("@draw", draw->ID());
        find.BindInt("@planning", m->Planning());
        if (!find.Step()) {
            find.Reset();
            TDBMatches one;
            one.Add(m->Planning(), m->Source1(), m->Source2(), m->WinnerTo(), m->LoserTo());
            InsertSkeleton(draw, one);
            continue;
        }
        const int64_t id = find.ColumnInt(0);
        // Ends the read before the UPDATE writes to the same table.
        find.Reset();
        setLoser.Reset();
        BindNumberOrNull(setLoser, "@vn", m->LoserTo());
        setLoser.BindInt("@id", id);
        setLoser.Execute();
    }
}

// When work throws, Commit is not reached and the guard rolls back whatever work wrote through
// this connection; the error goes on to the caller.
void Tdm::RunInTransaction(const std::function<void()>& work) {
    MakeWritable();
    TSqliteTransaction transaction(FDb);
    work();
    transaction.Commit();
}

void Tdm::AddLinks(TDraw* draw) {
    MakeWritable();
    // Each link is added to the open tournament's list and saved on its own, so an error halfway
    // leaves the earlier ones in place.
    auto addLink = [&](int ranking, const QString& name) {
        TLink* link = FTournament.Links().Add();
        link->SetSourceDraw(draw);
        link->SetSourceRanking(ranking);
        link->SetName(name);
        link->Save();
    };
    auto numbered = [draw](int n) { return QStringLiteral("%1 #%2").arg(draw->Name()).arg(n); };
    switch (draw->DrawType()) {
    case dtElimination: case dtCompass: case dtMatchplay:
        addLink(1, numbered(1));
        break;
    case dtRoundRobin: case dtRoundRobinHomeAndAway: case dtRoundRobin3Times: case dtRoundRobin4Times:
    case dtRoundRobin5Times: case dtRoundRobin6Times: {
        // Only the missing rankings are added: a draw of 6 with 4 links gets numbers 5 and 6, and
        // one that has shrunk gets none. This relies on the existing links being numbered from 1
        // without gaps, since they are counted and not compared.
        int have = 0;
        for (TLink* l : FTournament.Links())
            if (l->SourceDraw() == draw && l->SourceRanking() > 0)
                ++have;
        for (int n = have + 1; n <= draw->DrawSize(); ++n)
            addLink(n, numbered(n));
        break;
    }
    case dtQualifyingDraw:
        // Winners get positive rankings and losers the same number negated: an end size of 2 gives
        // 1, -1, 2 and -2. The word for the loser is translated when the link is made, and the
        // name is saved in that language.
        for (int n = 1; n <= draw->DrawEndSize(); ++n) {
            addLink(n, QStringLiteral("%1 - Q%2").arg(draw->Name()).arg(n));
            addLink(-n, QStringLiteral("%1 - %2 Q%3").arg(draw->Name(), QCoreApplication::translate("orvane::Tdm", "Loser")).arg(n));
        }
        break;
    // The remaining types, such as Monrad or continuous feed-in, get no links.
    default:
        break;
    }
}

}  // namespace orvane
