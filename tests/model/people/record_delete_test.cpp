// Deleting a record of any kind of the organiser's records leaves no reference to a freed record:
// each case builds a tournament holding one of everything that can refer to the kind, deletes one
// record of it and walks every reference of every record.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace orvane;

namespace {

// Builds a tournament of interlinked records and checks the pointers in it before and after one
// delete. The constructor wires the records and keeps those that the cases need by name. Alive
// gathers the addresses held by the collections, Walk reports the references it finds, and
// ExpectNoDanglingReference compares the two. Every parameter of the suite gets a fresh
// TEverything, so one delete can't affect another case. A new kind of record needs links in the
// constructor, its collection in Alive, its references in Walk and a case in the list at the end.
struct TEverything {
    TTournament T;
    TPlayer *Person = nullptr, *Partner = nullptr, *Team = nullptr;
    TClub* Club = nullptr;
    TDistrict* District = nullptr;
    TTeamPlayer* Member = nullptr;
    TEvent *Event = nullptr, *Child = nullptr;
    TStage* Main = nullptr;
    TEntry *Single = nullptr, *Pair = nullptr;
    TDraw* Draw = nullptr;
    TMatch* Position = nullptr;
    TPlayerLevel* Level = nullptr;
    TTournamentInformation* Info = nullptr;
    TLeague *League = nullptr, *SubLeague = nullptr;
    TDrawFormat* Format = nullptr;
    TParaClass* Para = nullptr;
    TRatingSection* Section = nullptr;
    TEntryFormItem* Question = nullptr;

    // Records are made before whatever points at them, since the setters take the pointers
    // directly. The order within a collection matters too: some cases take element 0, and the
    // event case expects Child to follow Event.
    TEverything() {
        District = T.Districts().Add();
        Club = T.Clubs().Add();
        Club->SetDistrict(District);
        Person = T.Players().Add();
        Person->SetName("Person");
        Partner = T.Players().Add();
        Partner->SetName("Partner");
        Team = T.Teams().Add();
        Team->SetPlayerType(2);
        // Two persons and a team share one club, so deleting the club has to release references
        // from both the player and the team collection.
        for (TPlayer* p : {Person, Partner, Team}) {
            p->SetClub(Club);
            p->Save();
        }
        Member = T.TeamPlayers().Add();
        Member->SetTeam(Team);
        Member->SetPlayer(Person);
        // Assigned as a plain field, without a setter call. Deleting Partner therefore has to find
        // this membership although it belongs to Person and Team.
        Member->WithDrawalReplacedByPlayer = Partner;

        Level = T.PlayerLevels().AddLevel(3, 1, "A");
        Info = T.TournamentInformations().Add();
        League = T.Leagues().Add();
        Format = T.DrawFormats().Add();
        // The draw format item case deletes element 0 of DrawFormatItems, so at least one item
        // must exist after this call.
        Format->InitDefaultItems();
        League->SetDrawFormat(Format);
        SubLeague = T.Leagues().Add();
        // Makes League the parent of a second league, so deleting either end is tested: the parent
        // through League.Parent, the child through League.Leagues.
        SubLeague->SetParent(League);
        Para = T.ParaClasses().Add();
        Person->ParaClass = Para;
        // The ranking category is needed for its reference to Para. It is no target of a walked
        // reference itself, which is why Alive doesn't gather its collection.
        T.RankingCategories().Add()->ParaClass = Para;
        Event = T.Events().Add();
        Event->SetEventType(2);
        // The same level serves as both bounds. Deleting it has to clear two fields of one event,
        // and stopping after the first would leave the other dangling.
        Event->MaxLevel = Level;
        Event->MinLevel = Level;
        Event->SetTournamentInformation(Info);
        Event->SetLeague(League);
        Event->SetDrawFormat(Format);
        Event->ParaClass = Para;
        // Has to come before the look-up on the next line, which expects the stage of type 1 to
        // exist. Main is later used without a null check.
        Event->CheckStages();
        Main = Event->Stages().ItemByStageType(1);
        Child = T.Events().Add();
        Child->SetParentEvent(Event);
        Section = T.RatingSections().Add();
        // Puts the section straight into the event's own list. The rating section case takes it
        // out the same way before it deletes the record.
        Event->RatingSections().Add(Section);
        TEventSubMatch* rubber = T.EventSubMatches().Add();
        rubber->SetEvent(Event);

        Pair = T.Entries().Add();
        Pair->SetEvent(Event);
        Pair->SetPlayer1(Person);
        Pair->SetPlayer2(Partner);
        Pair->SetRatingSection(Section);
        // The stage entry case deletes the first of Pair's stage entries, so this step must leave
        // Pair with at least one.
        Pair->SetToStageType(1);
        Single = T.Entries().Add();
        // Single goes into the child event, not into Event. Emptying Event's entries in the event
        // case therefore doesn't touch it, and Person has entries in two events.
        Single->SetEvent(Child);
        Single->SetPlayer1(Person);
        Draw = T.Draws().Add();
        Draw->SetEvent(Event);
        Draw->SetStage(Main);
        Draw->SetRepresentative1(Person);
        Position = T.Matches().Add();
        Position->SetEntry(Pair);

        TOnlineEntry* online = T.OnlineEntries().Add();
        online->SetEvent(Event);
        online->SetPlayer(Person);
        Question = T.EntryFormItems().Add();
        TPlayerEntryFormItem* answer = T.PlayerEntryFormItems().Add();
        answer->SetEntryFormItem(Question);
        answer->SetPlayer(Person);
        TPlayerLevelEntry* levelEntry = T.PlayerLevelEntries().Add();
        levelEntry->SetPlayer(Person);
        levelEntry->Level1 = Level;
        TWithdrawal* w = T.Withdrawals().Add();
        w->SetPlayer(Person);
        w->SetEvent(Event);
        // The withdrawal names Event but an entry of Child, so deleting the event and deleting the
        // single entry each reach this record by a different field.
        w->SetEntry(Single);
        TReplacement* r = T.Replacements().Add();
        // One replacement refers to Person, Partner and Pair in three separate fields, so three of
        // the delete cases have to find it.
        r->SetPlayer1(Person);
        r->SetReplacing1(Partner);
        r->SetOldEntry(Pair);
        TNote* note = T.Notes().Add();
        note->SetPlayer(Person);
        TTournamentMessage* message = T.TournamentMessages().Add();
        message->SetPlayer(Person);
        // This reference sits on the tournament itself, not on a record, so deleting Info has to
        // clear more than the events' fields.
        T.TournamentInformation = Info;
    }

    // Every record still owned by a collection.
    std::set<const void*> Alive() {
        // Addresses are kept as untyped pointers so that records of all kinds fit into one set.
        // They are compared and not dereferenced.
        std::set<const void*> alive;
        auto add = [&](auto& collection) {
            for (auto* r : collection)
                alive.insert(r);
        };
        // A collection whose records are the target of a walked reference must be listed here. If
        // it were left out, its living records would be reported as dangling.
        add(T.Players()), add(T.Teams()), add(T.Clubs()), add(T.Districts()), add(T.TeamPlayers());
        add(T.Events()), add(T.Stages()), add(T.Entries()), add(T.StageEntries()), add(T.Draws());
        add(T.Matches()), add(T.PlayerLevels()), add(T.TournamentInformations()), add(T.Leagues());
        add(T.DrawFormats()), add(T.RatingSections()), add(T.EventSubMatches()), add(T.OnlineEntries());
        add(T.EntryFormItems()), add(T.PlayerEntryFormItems()), add(T.PlayerLevelEntries());
        add(T.Withdrawals()), add(T.Replacements()), add(T.Notes()), add(T.TournamentMessages());
        add(T.SubMatches()), add(T.ScoringFormats()), add(T.ParaClasses()), add(T.DrawFormatItems());
        return alive;
    }

    // Every reference held by a record or a list of the tournament, with where it was found.
    void Walk(const std::function<void(const void*, const char*)>& ref) {
        // Hands on the pointer without reading the record behind it, so a list that still holds a
        // freed record leads to a reported failure and not to a read of freed memory.
        auto each = [&](const auto& list, const char* where) {
            for (auto* r : list)
                ref(r, where);
        };
        // The tournament keeps these two lists beside its owning collections, so a deleted player
        // or team has to leave them as well.
        each(T.PlayersList, "PlayersList");
        each(T.TeamsList, "TeamsList");
        ref(T.TournamentInformation, "Tournament.TournamentInformation");
        // Persons and teams are both TPlayer records, so one loop over the two collections covers
        // their fields. As in the loops below, the walk starts from owned records and dereferences
        // just those.
        for (TPlayers* players : {&T.Players(), &T.Teams()})
            for (TPlayer* p : *players) {
                ref(p->Club(), "Player.Club");
                ref(p->ParaClass, "Player.ParaClass");
                each(p->Entries(), "Player.Entries");
                each(p->OnlineEntries(), "Player.OnlineEntries");
                each(p->Withdrawals(), "Player.Withdrawals");
                each(p->TeamPlayers(), "Player.TeamPlayers");
                each(p->PlayerEntryFormItems(), "Player.PlayerEntryFormItems");
                each(p->TournamentMessages(), "Player.TournamentMessages");
                each(p->PlayerLevelEntries(), "Player.PlayerLevelEntries");
                each(p->SubMatches(), "Player.SubMatches");
            }
        for (TTeamPlayer* tp : T.TeamPlayers()) {
            ref(tp->Team(), "TeamPlayer.Team");
            ref(tp->Player(), "TeamPlayer.Player");
            ref(tp->WithDrawalReplacedByPlayer, "TeamPlayer.WithDrawalReplacedByPlayer");
        }
        for (TClub* c : T.Clubs()) {
            ref(c->District(), "Club.District");
            each(c->Players(), "Club.Players");
            each(c->Teams(), "Club.Teams");
        }
        for (TDistrict* d : T.Districts())
            each(d->Clubs(), "District.Clubs");
        for (TEvent* e : T.Events()) {
            ref(e->MinLevel, "Event.MinLevel");
            ref(e->MaxLevel, "Event.MaxLevel");
            ref(e->League(), "Event.League");
            ref(e->DrawFormat(), "Event.DrawFormat");
            ref(e->ParaClass, "Event.ParaClass");
            ref(e->ParentEvent(), "Event.ParentEvent");
            ref(e->TournamentInformation(), "Event.TournamentInformation");
            each(e->Stages(), "Event.Stages");
            each(e->Entries(), "Event.Entries");
            each(e->Draws(), "Event.Draws");
            each(e->EventSubMatches(), "Event.EventSubMatches");
            each(e->OnlineEntries(), "Event.OnlineEntries");
            each(e->ChildEvents(), "Event.ChildEvents");
            each(e->RatingSections(), "Event.RatingSections");
        }
        for (TStage* s : T.Stages()) {
            ref(s->Event(), "Stage.Event");
            each(s->DrawList(), "Stage.Draws");
            each(s->StageEntryList(), "Stage.StageEntries");
        }
        for (TEntry* e : T.Entries()) {
            ref(e->Player1(), "Entry.Player1");
            ref(e->Player2(), "Entry.Player2");
            ref(e->Event(), "Entry.Event");
            ref(e->RatingSection(), "Entry.RatingSection");
            each(e->StageEntries(), "Entry.StageEntries");
            each(e->Matches(), "Entry.Matches");
        }
        for (TStageEntry* se : T.StageEntries()) {
            ref(se->Entry(), "StageEntry.Entry");
            ref(se->Stage(), "StageEntry.Stage");
        }
        for (TRatingSection* rs : T.RatingSections())
            each(rs->Entries(), "RatingSection.Entries");
        for (TDraw* d : T.Draws()) {
            ref(d->Event(), "Draw.Event");
            ref(d->Stage(), "Draw.Stage");
            ref(d->Representative1(), "Draw.Representative1");
            ref(d->Representative2(), "Draw.Representative2");
        }
        for (TMatch* m : T.Matches())
            ref(m->Entry(), "Match.Entry");
        for (TLeague* l : T.Leagues()) {
            each(l->Events(), "League.Events");
            each(l->Leagues(), "League.Leagues");
            ref(l->Parent(), "League.Parent");
            ref(l->DrawFormat(), "League.DrawFormat");
        }
        for (TDrawFormat* f : T.DrawFormats()) {
            each(f->Events(), "DrawFormat.Events");
            each(f->Leagues(), "DrawFormat.Leagues");
            each(f->MainDrawFormatItems(), "DrawFormat.MainDrawFormatItems");
            each(f->QualDrawFormatItems(), "DrawFormat.QualDrawFormatItems");
        }
        for (TDrawFormatItem* i : T.DrawFormatItems())
            ref(i->DrawFormat(), "DrawFormatItem.DrawFormat");
        // Ranking categories are walked as a source of references, for their para class, though
        // they are not in Alive.
        for (TRankingCategory* c : T.RankingCategories())
            ref(c->ParaClass, "RankingCategory.ParaClass");
        for (TTournamentInformation* i : T.TournamentInformations())
            each(i->Events(), "TournamentInformation.Events");
        for (TEventSubMatch* s : T.EventSubMatches())
            ref(s->Event(), "EventSubMatch.Event");
        for (TOnlineEntry* o : T.OnlineEntries()) {
            ref(o->Event(), "OnlineEntry.Event");
            ref(o->Player(), "OnlineEntry.Player");
        }
        for (TEntryFormItem* i : T.EntryFormItems())
            each(i->PlayerEntryFormItems(), "EntryFormItem.Answers");
        for (TPlayerEntryFormItem* a : T.PlayerEntryFormItems()) {
            ref(a->Player(), "Answer.Player");
            ref(a->EntryFormItem(), "Answer.EntryFormItem");
        }
        for (TPlayerLevelEntry* le : T.PlayerLevelEntries()) {
            ref(le->Player(), "LevelEntry.Player");
            ref(le->Level1, "LevelEntry.Level1");
            ref(le->Level2, "LevelEntry.Level2");
            ref(le->Level3, "LevelEntry.Level3");
        }
        for (TWithdrawal* w : T.Withdrawals()) {
            ref(w->Player(), "Withdrawal.Player");
            ref(w->Event(), "Withdrawal.Event");
            ref(w->Entry(), "Withdrawal.Entry");
        }
        for (TReplacement* r : T.Replacements()) {
            ref(r->Player1(), "Replacement.Player1");
            ref(r->Player2(), "Replacement.Player2");
            ref(r->Replacing1(), "Replacement.Replacing1");
            ref(r->Replacing2(), "Replacement.Replacing2");
            ref(r->OldEntry(), "Replacement.OldEntry");
            ref(r->NewEntry(), "Replacement.NewEntry");
        }
        for (TNote* n : T.Notes())
            ref(n->Player(), "Note.Player");
        for (TTournamentMessage* m : T.TournamentMessages())
            ref(m->Player(), "TournamentMessage.Player");
    }

    // Fails for every reference to a record that is no longer owned by a collection.
    void ExpectNoDanglingReference(const char* kind) {
        // Taken once, before the walk, as nothing is created or deleted while the references are
        // compared with it.
        const std::set<const void*> alive = Alive();
        Walk([&](const void* target, const char* where) {
            // A null reference passes, since it points at nothing. EXPECT lets the walk go on
            // after a failure, so one run lists every bad field, for example "deleting club left
            // Player.Club dangling".
            EXPECT_TRUE(!target || alive.count(target)) << "deleting " << kind << " left " << where << " dangling";
        });
    }

    // What the callers of an event's or stage's delete do first: take the draws off.
    void RemoveDraws() {
        // The match lets go of Pair first, because the event case goes on to delete the event's
        // entries. The draw then leaves its event and stage before its own Delete. Nothing uses
        // the Draw pointer after this.
        Position->SetEntry(nullptr);
        Draw->SetEvent(nullptr);
        Draw->SetStage(nullptr);
        Draw->Delete();
    }
};

// Kind labels the failure messages and also becomes the test name, so it must stay unique once
// spaces and punctuation are dropped. Delete acts on the fixture it is handed and may prepare it
// first.
struct DeleteCase {
    const char* Kind;
    std::function<void(TEverything&)> Delete;
};

class RecordDelete : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(RecordDelete, LeavesNoReferenceToAFreedRecord) {
    TEverything all;
    // Checks the untouched fixture, so a wiring mistake in the constructor shows up under
    // "nothing" and isn't blamed on the delete.
    all.ExpectNoDanglingReference("nothing");
    GetParam().Delete(all);
    all.ExpectNoDanglingReference(GetParam().Kind);
}

// The two cases marked refused call Delete on the records exactly as the constructor left them,
// with draws and entries in place. Their plain counterparts take the draws off first.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RecordDelete,
    ::testing::Values(
        DeleteCase{"person", [](TEverything& a) { a.Person->Delete(); }},
        DeleteCase{"partner", [](TEverything& a) { a.Partner->Delete(); }},
        DeleteCase{"team", [](TEverything& a) { a.Team->Delete(); }},
        DeleteCase{"membership", [](TEverything& a) { a.Member->Delete(); }},
        DeleteCase{"club", [](TEverything& a) { a.Club->Delete(); }},
        DeleteCase{"district", [](TEverything& a) { a.District->Delete(); }},
        DeleteCase{"event, refused", [](TEverything& a) { a.Event->Delete(); }},
        DeleteCase{"event",
                   [](TEverything& a) {
                       a.RemoveDraws();
                       // Takes the first entry anew each time, because a delete shortens the list
                       // being read. The loop ends only if each Delete removes its entry from the
                       // event.
                       while (!a.Event->Entries().IsEmpty())
                           a.Event->Entries().First()->Delete();
                       a.Event->Delete();
                       // Event was added first and Child second, so Child moves from index 1 to 0
                       // when Event goes. This shows both that the delete took place and that the
                       // child event survived it.
                       EXPECT_EQ(a.T.Events().IndexOf(a.Child), 0);
                   }},
        DeleteCase{"stage, refused", [](TEverything& a) { a.Main->Delete(); }},
        DeleteCase{"stage",
                   [](TEverything& a) {
                       // Unlike the event case, the entries stay, so the walk afterwards still
                       // reads the stage entries of Pair and the stage they point at.
                       a.RemoveDraws();
                       a.Main->Delete();
                   }},
        DeleteCase{"pair entry", [](TEverything& a) { a.Pair->Delete(); }},
        DeleteCase{"single entry", [](TEverything& a) { a.Single->Delete(); }},
        DeleteCase{"stage entry", [](TEverything& a) { a.Pair->StageEntries().First()->Delete(); }},
        DeleteCase{"online entry", [](TEverything& a) { a.T.OnlineEntries()[0]->Delete(); }},
        DeleteCase{"entry-form item", [](TEverything& a) { a.Question->Delete(); }},
        DeleteCase{"answer", [](TEverything& a) { a.T.PlayerEntryFormItems()[0]->Delete(); }},
        DeleteCase{"player level", [](TEverything& a) { a.Level->Delete(); }},
        DeleteCase{"level entry", [](TEverything& a) { a.T.PlayerLevelEntries()[0]->Delete(); }},
        DeleteCase{"withdrawal", [](TEverything& a) { a.T.Withdrawals()[0]->Delete(); }},
        DeleteCase{"tournament information", [](TEverything& a) { a.Info->Delete(); }},
        DeleteCase{"rating section", [](TEverything& a) {
                       // Undoes the constructor's Add to the event's list. Pair still refers to
                       // the section at this point, so that link is left for Delete to clear.
                       a.Event->RatingSections().Remove(a.Section);
                       a.Section->Delete();
                   }},
        DeleteCase{"league", [](TEverything& a) { a.League->Delete(); }},
        DeleteCase{"sub-league", [](TEverything& a) { a.SubLeague->Delete(); }},
        DeleteCase{"draw format", [](TEverything& a) { a.Format->Delete(); }},
        DeleteCase{"draw format item", [](TEverything& a) { a.T.DrawFormatItems()[0]->Delete(); }},
        DeleteCase{"para class", [](TEverything& a) { a.Para->Delete(); }},
        DeleteCase{"rubber definition", [](TEverything& a) { a.T.EventSubMatches()[0]->Delete(); }},
        DeleteCase{"note", [](TEverything& a) { a.T.Notes()[0]->Delete(); }},
        DeleteCase{"message", [](TEverything& a) { a.T.TournamentMessages()[0]->Delete(); }}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "event,
        // refused" becomes "eventrefused". The cast matters because isalnum is undefined for
        // negative char values.
        for (const char* c = info.param.Kind; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

}  // namespace
