// The tables of the kinds the user or an engine creates beyond the tournament's core: notes, code
// violations, withdrawals, replacements, orders of play and their items, leagues, rankings and
// ratings, player levels, rubbers, match warnings, entry form items, league scoring formats, the
// rubbers of events, the tournament information, prize money, event schedules, para classes, draw
// formats, counties, mail templates and the files kept in the tournament.
#include "database/tournament_tables.h"

#include "model/people/player_ratings.h"

#include <array>
#include <memory>
#include <tuple>

namespace orvane {

namespace {

using T = TTournament;

// One value of a rubber's score (side 3 is the set's tie-break).
TColumn<TSubMatch> RecordTablesScoreColumn(const QString& name, int set, int side) {
    // The lambdas capture set and side by value, because the column outlives this call. All score
    // columns of a rubber work on the same TScore, each on one cell of it.
    TColumn<TSubMatch> c;
    c.Info = {name, TColumnType::ctInteger, 0};
    c.Get = [set, side](const TSubMatch& m) { return TColumnValue(static_cast<int64_t>(m.Scores()(set, side))); };
    c.Set = [set, side](TSubMatch& m, const TColumnValue& v, TTournament&) {
        // The whole score is copied, one cell is changed and the copy is set again, so loading
        // team2set3 keeps the cells that other columns have already filled.
        TScore score = m.Scores();
        // A null tie-break becomes -1, so a tie-break of 0 points stays different from no
        // tie-break. For sides 1 and 2 a null still goes through ValueToInt like any other value.
        score(set, side) = IsNullValue(v) && side == 3 ? -1 : static_cast<int>(ValueToInt(v));
        m.SetScores(score);
    };
    // Keeps the column in step with its setter, where -1 is what a null tie-break turns into.
    // Sides 1 and 2 keep the column's default.
    if (side == 3)
        c.NullAs = -1;
    return c;
}

// One prize of the tournament information's prize table held in a public array.
template <size_t N>
TColumn<TTournamentInformation> RecordTablesPrizeColumn(const QString& name, std::array<double, N> TTournamentInformation::*prizes,
                                                        size_t index) {
    // The column keeps a pointer to the array member and an index, not the address of one prize,
    // so it serves whichever record is passed in. N is deduced from the array, so the main and the
    // qualifying prizes may differ in number.
    TColumn<TTournamentInformation> c;
    c.Info = {name, TColumnType::ctFloat, 0};
    c.Get = [prizes, index](const TTournamentInformation& r) { return TColumnValue((r.*prizes)[index]); };
    // The prize goes straight into the array without a setter, so loading one prize changes no
    // other. The index is not checked: it has to stay below N, as the loops in
    // RecordTablesInformationColumns see to.
    c.Set = [prizes, index](TTournamentInformation& r, const TColumnValue& v, TTournament&) {
        (r.*prizes)[index] = ValueToFloat(v);
    };
    return c;
}

std::vector<TColumn<TTournamentInformation>> RecordTablesInformationColumns() {
    using I = TTournamentInformation;
    // Built by hand because the setter takes an enum value and not a plain number. It is a
    // different column from the text "currency" in the list below, which holds up to 10
    // characters.
    auto currency = FileColumn<I>("prizemoneycurrency", TColumnType::ctInteger);
    currency.Get = [](const I& r) { return TColumnValue(static_cast<int64_t>(r.PrizeMoneyCurrency())); };
    currency.Set = [](I& r, const TColumnValue& v, TTournament&) {
        // Any number other than that of pmEUR is read as pmUSD. A currency unknown to the program
        // is therefore not kept: the record gives the number of pmUSD from then on.
        r.SetPrizeMoneyCurrency(ValueToInt(v) == pmEUR ? pmEUR : pmUSD);
    };
    // The prize money and its currency refill the prize tables; the stored prizes are read after them.
    std::vector<TColumn<I>> c = {
        IntColumn<I>("informationtype", &I::TournamentInformationType, &I::SetTournamentInformationType),
        TextColumn<I>("tournamentid", 50, &I::TournamentID, &I::SetTournamentID),
        TextColumn<I>("tournamentname", 100, &I::TournamentName, &I::SetTournamentName),
        IntColumn<I>("qavkeytype", &I::QAVKeyType, &I::SetQAVKeyType),
        DateColumn<I>("maindrawstart", &I::MainDrawStart, &I::SetMainDrawStart),
        IntColumn<I>("prizemoney", &I::PrizeMoney, &I::SetPrizeMoney),
        currency,
        FieldColumn<I>("referee", &I::Referee, 100),
        FieldColumn<I>("refereetitle", &I::RefereeTitle, 50),
        FieldColumn<I>("director", &I::Director, 100),
        FieldColumn<I>("circuit", &I::Circuit, 100),
        FieldColumn<I>("circuitid", &I::CircuitID, 50),
        FieldColumn<I>("currency", &I::currency, 10),
        FieldColumn<I>("applicationcode", &I::ApplicationCode, 50),
        FieldColumn<I>("acceptproranking", &I::AcceptProRankingDate),
        FieldColumn<I>("seedproranking", &I::SeedProRankingDate),
        FieldColumn<I>("qualdrawstart", &I::QualDrawStart),
        FieldColumn<I>("downloaddate", &I::DownloadDate),
        FieldColumn<I>("startdate", &I::StartDate),
        FieldColumn<I>("enddate", &I::EndDate),
        FieldColumn<I>("hospitality", &I::Hospitality),
        FieldColumn<I>("gender", &I::Gender),
        FieldColumn<I>("exchangerate", &I::ExchangeRate),
        FieldColumn<I>("residenttax", &I::ResidentTax),
        FieldColumn<I>("nonresidenttax", &I::NonResidentTax),
        FieldColumn<I>("category", &I::Category),
        FieldColumn<I>("organization", &I::Organization),
        FieldColumn<I>("webcode", &I::WebCode, 50),
        FieldColumn<I>("webid", &I::WebID, 50),
        FieldColumn<I>("unicode", &I::Unicode, 50),
        FieldColumn<I>("linkcode", &I::LinkCode, 50),
    };
    // The column names count from 1 and the array from 0, so mainprize1 is MainPrizes[0]. The
    // length comes from the array's type; making the array longer also adds columns that the
    // program expects in the file.
    for (size_t i = 0; i < std::tuple_size_v<decltype(I::MainPrizes)>; ++i)
        c.push_back(RecordTablesPrizeColumn(QStringLiteral("mainprize%1").arg(i + 1), &I::MainPrizes, i));
    // Both loops append behind the list above, and that place matters: a prize column ahead of
    // prizemoney or its currency would have its loaded value overwritten by the refill.
    for (size_t i = 0; i < std::tuple_size_v<decltype(I::QualPrizes)>; ++i)
        c.push_back(RecordTablesPrizeColumn(QStringLiteral("qualprize%1").arg(i + 1), &I::QualPrizes, i));
    return c;
}

std::vector<TColumn<TSubMatch>> RecordTablesSubMatchColumns() {
    using S = TSubMatch;
    // Columns outside AddedColumn are those a file of the current version must have; the wrapped
    // ones came later and are added when a file without them is opened. A new column belongs among
    // the wrapped ones, or current files already in use would count as incomplete.
    std::vector<TColumn<S>> c = {
        RefColumn<S>("match", &S::Match, &S::SetMatch, &T::Matches),
        IntColumn<S>("matchtype", &S::MatchType, &S::SetMatchType),
        IntColumn<S>("matchtypeno", &S::MatchTypeNo, &S::SetMatchTypeNo),
        IntColumn<S>("matchorder", &S::MatchOrder, &S::SetMatchOrder),
        RefColumn<S>("court", &S::Court, &S::SetCourt, &T::Courts),
        IntColumn<S>("winner", &S::Winner, &S::SetWinner),
        IntColumn<S>("scorestatus", &S::ScoreStatus, &S::SetScoreStatus),
        RefColumn<S>("team1player1", &S::Team1Player1, &S::SetTeam1Player1, &T::Players),
        RefColumn<S>("team1player2", &S::Team1Player2, &S::SetTeam1Player2, &T::Players),
        RefColumn<S>("team1player3", &S::Team1Player3, &S::SetTeam1Player3, &T::Players),
        RefColumn<S>("team2player1", &S::Team2Player1, &S::SetTeam2Player1, &T::Players),
        RefColumn<S>("team2player2", &S::Team2Player2, &S::SetTeam2Player2, &T::Players),
        RefColumn<S>("team2player3", &S::Team2Player3, &S::SetTeam2Player3, &T::Players),
        RefColumn<S>("official1", &S::Official1, &S::SetOfficial1, &T::Officials),
        RefColumn<S>("official2", &S::Official2, &S::SetOfficial2, &T::Officials),
        RefColumn<S>("scoringformat", &S::ScoringFormat, &S::SetScoringFormat, &T::ScoringFormats),
        AddedColumn(TextColumn<S>("code", 20, &S::Code, &S::SetCode)),
        AddedColumn(FlagColumn<S>("retired", &S::Retired, &S::SetRetired)),
        AddedColumn(FlagColumn<S>("walkover", &S::Walkover, &S::SetWalkover)),
        AddedColumn(IntColumn<S>("duration", &S::Duration, &S::SetDuration)),
        AddedColumn(IntColumn<S>("shuttles", &S::Shuttles, &S::SetShuttles)),
        AddedColumn(FlagColumn<S>("scoresheetprinted", &S::ScoreSheetPrinted, &S::SetScoreSheetPrinted)),
        AddedColumn(DateColumn<S>("starttime", &S::StartTime, &S::SetStartTime)),
        AddedColumn(DateColumn<S>("endtime", &S::EndTime, &S::SetEndTime)),
        AddedColumn(DateColumn<S>("resultentered", &S::ResultEntered, &S::SetResultEntered)),
        AddedColumn(FlagColumn<S>("team1bonusmatch", &S::Team1BonusMatch, &S::SetTeam1BonusMatch)),
        AddedColumn(FlagColumn<S>("team2bonusmatch", &S::Team2BonusMatch, &S::SetTeam2BonusMatch)),
    };
    // All seven sets with their tie-breaks, named as the match's score columns.
    for (int set = 1; set <= TScore::kSets; ++set) {
        // Sides 1 and 2 are the teams and side 3 is the tie-break, so set 2 gives team1set2,
        // team2set2 and tiebreak2. Seven sets make 21 columns. Sets are numbered from 1 up to and
        // including kSets.
        c.push_back(RecordTablesScoreColumn(QStringLiteral("team1set%1").arg(set), set, 1));
        c.push_back(RecordTablesScoreColumn(QStringLiteral("team2set%1").arg(set), set, 2));
        c.push_back(RecordTablesScoreColumn(QStringLiteral("tiebreak%1").arg(set), set, 3));
    }
    return c;
}

}  // namespace

// The table is built on the first call and lives until the program ends, and C++ builds such a
// static once even when several threads call together. That is why callers, and the list in
// RecordTables, can keep its address. The other table functions work the same way.
const TTable<TNote>& NoteTable() {
    // The column "note" has the same name as its table and fills the member Text. The player is
    // looked up in the tournament's Teams and not in Players; with the other list an id would find
    // a different record or none.
    static const TTable<TNote> t("note", {
        MemoColumn<TNote>("note", &TNote::Text, &TNote::SetText),
        RefColumn<TNote>("player", &TNote::Player, &TNote::SetPlayer, &T::Teams),
        FieldColumn<TNote>("checked", &TNote::Checked),
        FieldColumn<TNote>("timestamp", &TNote::TimeStamp),
        FieldColumn<TNote>("duedate", &TNote::DueDate),
    });
    return t;
}

// A violation can refer to a match and to a rubber, and RecordTables lists the rubbers before this
// table so that they can be found. The column violationdate fills the member Date. The three score
// columns are texts of 20, 20 and 50 characters, and a longer text is cut when it is written.
const TTable<TCodeViolation>& CodeViolationTable() {
    using C = TCodeViolation;
    static const TTable<C> t("codeviolation", {
        RefColumn<C>("match", &C::Match, &C::SetMatch, &T::Matches),
        RefColumn<C>("submatch", &C::SubMatch, &C::SetSubMatch, &T::SubMatches),
        RefColumn<C>("player", &C::Player, &C::SetPlayer, &T::Teams),
        RefColumn<C>("official", &C::Official, &C::SetOfficial, &T::Officials),
        RefColumn<C>("event", &C::Event, &C::SetEvent, &T::Events),
        FieldColumn<C>("step", &C::Step),
        FieldColumn<C>("code", &C::Code),
        FieldColumn<C>("gamescore", &C::GameScore, 20),
        FieldColumn<C>("pointsscore", &C::PointsScore, 20),
        FieldColumn<C>("setscore", &C::SetScore, 50),
        FieldColumn<C>("description", &C::Description),
        FieldColumn<C>("sortorder", &C::SortOrder),
        FieldColumn<C>("violationdate", &C::Date),
        FieldColumn<C>("fine", &C::Fine),
        FieldColumn<C>("offencetype", &C::OffenceType),
        FieldColumn<C>("withdrawalmethod", &C::WithdrawalMethod),
        FieldColumn<C>("reason", &C::Reason),
        FieldColumn<C>("followup", &C::FollowUp),
        FieldColumn<C>("entryoffence", &C::EntryOffence),
        FieldColumn<C>("tournamentkey", &C::TournamentKey, 50),
        FieldColumn<C>("foreignid", &C::ForeignID, 50),
    });
    return t;
}

// The row keeps an event and a player of its own beside the entry, and nothing here checks that
// they agree with it. Entry, date, event and player go through setters; the other values are put
// straight into their members.
const TTable<TWithdrawal>& WithdrawalTable() {
    using W = TWithdrawal;
    static const TTable<W> t("withdrawal", {
        RefColumn<W>("entry", &W::Entry, &W::SetEntry, &T::Entries),
        DateColumn<W>("withdrawaldate", &W::Date, &W::SetDate),
        RefColumn<W>("event", &W::Event, &W::SetEvent, &T::Events),
        RefColumn<W>("player", &W::Player, &W::SetPlayer, &T::Teams),
        FieldColumn<W>("round", &W::Round, 50),
        FieldColumn<W>("withdrawaltype", &W::WithdrawalType),
        FieldColumn<W>("reason", &W::Reason, 255),
        FieldColumn<W>("followup", &W::FollowUp),
        FieldColumn<W>("nexttournamentkey", &W::NextTournamentKey, 50),
        FieldColumn<W>("medicalcertificate", &W::MedicalCertificate),
    });
    return t;
}

// The two entries are looked up in Entries, while the four player columns are looked up in Teams.
// Every column here goes through a setter, so what those setters do to the model also happens
// while a file is loaded.
const TTable<TReplacement>& ReplacementTable() {
    using R = TReplacement;
    static const TTable<R> t("replacement", {
        RefColumn<R>("draw", &R::Draw, &R::SetDraw, &T::Draws),
        RefColumn<R>("oldentry", &R::OldEntry, &R::SetOldEntry, &T::Entries),
        RefColumn<R>("newentry", &R::NewEntry, &R::SetNewEntry, &T::Entries),
        RefColumn<R>("player1", &R::Player1, &R::SetPlayer1, &T::Teams),
        RefColumn<R>("player2", &R::Player2, &R::SetPlayer2, &T::Teams),
        RefColumn<R>("replacing1", &R::Replacing1, &R::SetReplacing1, &T::Teams),
        RefColumn<R>("replacing2", &R::Replacing2, &R::SetReplacing2, &T::Teams),
    });
    return t;
}

// Only the day goes through a setter. The texts and the layout values are plain members, so
// loading them sets off nothing else in the model.
const TTable<TOrderOfPlay>& OrderOfPlayTable() {
    using O = TOrderOfPlay;
    static const TTable<O> t("orderofplay", {
        RefColumn<O>("tournamentday", &O::TournamentDay, &O::SetTournamentDay, &T::TournamentDays),
        FieldColumn<O>("numrounds", &O::NumRounds),
        FieldColumn<O>("released", &O::Released),
        FieldColumn<O>("headertext", &O::HeaderText),
        FieldColumn<O>("text1", &O::Text1),
        FieldColumn<O>("text2", &O::Text2),
        FieldColumn<O>("text3", &O::Text3),
        FieldColumn<O>("headertextcolor", &O::HeaderTextColor),
        FieldColumn<O>("printofficials", &O::PrintOfficials),
        FieldColumn<O>("landscape", &O::Landscape),
        FieldColumn<O>("maxcourtsperpage", &O::MaxCourtsPerPage),
        FieldColumn<O>("maxroundsperpage", &O::MaxRoundsPerPage),
    });
    return t;
}

// An item has room for a match, a rubber and a text, and nothing in the table demands that just
// one of them is filled. The column playtime fills the member Time. RecordTables lists the orders
// of play and the rubbers earlier, so both references find records that have been read.
const TTable<TOrderOfPlayItem>& OrderOfPlayItemTable() {
    using O = TOrderOfPlayItem;
    static const TTable<O> t("orderofplayitem", {
        RefColumn<O>("orderofplay", &O::OrderOfPlay, &O::SetOrderOfPlay, &T::OrderOfPlays),
        IntColumn<O>("planning", &O::Planning, &O::SetPlanning),
        RefColumn<O>("match", &O::Match, &O::SetMatch, &T::Matches),
        RefColumn<O>("submatch", &O::SubMatch, &O::SetSubMatch, &T::SubMatches),
        FieldColumn<O>("text", &O::Text),
        FieldColumn<O>("playtime", &O::Time),
        FieldColumn<O>("orderofplaytype", &O::OrderOfPlayType),
        FieldColumn<O>("tofinish", &O::ToFinish),
        FieldColumn<O>("highlight", &O::Highlight),
    });
    return t;
}

const TTable<TLeague>& LeagueTable() {
    using L = TLeague;
    // The lambda allows three columns to be altered before the table is built from them; it runs
    // once, when the static is initialised.
    static const TTable<L> t = [] {
        // The parent may come later in the table, and the levels are read after the leagues.
        auto parent = RefColumn<L>("parent", &L::Parent, &L::SetParent, &T::Leagues);
        // A deferred reference is resolved later than the row that holds it. Without this, a
        // league in row 1 whose parent is in row 5 would look for a parent that has not been read
        // yet.
        parent.Deferred = true;
        // FieldRefColumn is given the member itself, where RefColumn is given a getter and a
        // setter, so no setter of the league runs when the level is filled in.
        auto minLevel = FieldRefColumn<L>("minlevel", &L::MinLevel, &T::PlayerLevels);
        minLevel.Deferred = true;
        auto maxLevel = FieldRefColumn<L>("maxlevel", &L::MaxLevel, &T::PlayerLevels);
        maxLevel.Deferred = true;
        // The table gets its own copies of the columns, so Deferred has to be set before this
        // point; a later change to the local variables would not reach it. Only name and
        // displayorder are required of a current file.
        return TTable<L>("league", {
            TextColumn<L>("name", 50, &L::Name, &L::SetName),
            IntColumn<L>("displayorder", &L::DisplayOrder, &L::SetDisplayOrder),
            AddedColumn(IntColumn<L>("eventtype", &L::EventType, &L::SetEventType)),
            AddedColumn(parent),
            AddedColumn(RefColumn<L>("drawformat", &L::DrawFormat, &L::SetDrawFormat, &T::DrawFormats)),
            AddedColumn(FieldColumn<L>("foreignid", &L::ForeignID, 50)),
            AddedColumn(FieldColumn<L>("gender", &L::Gender)),
            AddedColumn(FieldColumn<L>("minage", &L::MinAge)),
            AddedColumn(FieldColumn<L>("maxage", &L::MaxAge)),
            AddedColumn(minLevel),
            AddedColumn(maxLevel),
            AddedColumn(FieldColumn<L>("fee", &L::Fee)),
            AddedColumn(FieldColumn<L>("contesttime", &L::ContestTime)),
            AddedColumn(FieldColumn<L>("matchbreak", &L::MatchBreak)),
            AddedColumn(FieldColumn<L>("color", &L::Color)),
            AddedColumn(FieldColumn<L>("grading", &L::Grading)),
        });
    }();
    return t;
}

// The name goes through its setter and is limited to 50 characters. minage and maxage are taken as
// stored: nothing here checks that the first is not above the second.
const TTable<TRankingCategory>& RankingCategoryTable() {
    using R = TRankingCategory;
    static const TTable<R> t("rankingcategory", {
        TextColumn<R>("name", 50, &R::Name, &R::SetName),
        FieldColumn<R>("gender", &R::Gender),
        FieldColumn<R>("gametype", &R::GameType),
        FieldColumn<R>("minage", &R::MinAge),
        FieldColumn<R>("maxage", &R::MaxAge),
        FieldRefColumn<R>("level", &R::Level, &T::PlayerLevels),
        FieldRefColumn<R>("paraclass", &R::ParaClass, &T::ParaClasses),
        FieldColumn<R>("rankingtype", &R::RankingType),
        FieldColumn<R>("rankingedition", &R::RankingEdition),
    });
    return t;
}

// A row joins a player with a category and gives the rank and points there. Nothing here prevents
// two rows for the same pair. Unlike the notes and withdrawals, the player is looked up in
// Players. The categories stand just before this table in RecordTables.
const TTable<TRankingEntry>& RankingEntryTable() {
    using R = TRankingEntry;
    static const TTable<R> t("rankingentry", {
        RefColumn<R>("player", &R::Player, &R::SetPlayer, &T::Players),
        RefColumn<R>("rankingcategory", &R::RankingCategory, &R::SetRankingCategory, &T::RankingCategories),
        FieldColumn<R>("rank", &R::Rank),
        FieldColumn<R>("points", &R::Points),
    });
    return t;
}

// Three ratings share one row and one ratingtype, so the ratings a player has of another type need
// a row of their own.
const TTable<TRatingEntry>& RatingEntryTable() {
    static const TTable<TRatingEntry> t("ratingentry", {
        RefColumn<TRatingEntry>("player", &TRatingEntry::Player, &TRatingEntry::SetPlayer, &T::Players),
        FieldColumn<TRatingEntry>("ratingtype", &TRatingEntry::RatingType),
        FieldColumn<TRatingEntry>("rating1", &TRatingEntry::Rating1),
        FieldColumn<TRatingEntry>("rating2", &TRatingEntry::Rating2),
        FieldColumn<TRatingEntry>("rating3", &TRatingEntry::Rating3),
    });
    return t;
}

// Leagues, ranking categories and the level entries of players all refer to these rows, so a
// changed or removed level affects more than the players who hold it.
const TTable<TPlayerLevel>& PlayerLevelTable() {
    static const TTable<TPlayerLevel> t("playerlevel", {
        FieldColumn<TPlayerLevel>("name", &TPlayerLevel::Name, 50),
        IntColumn<TPlayerLevel>("leveltype", &TPlayerLevel::LevelType, &TPlayerLevel::SetLevelType),
    });
    return t;
}

// The leveltype is stored here as well as in the levels referred to, and nothing in the table
// compares the two. The levels themselves are listed just before this table in RecordTables.
const TTable<TPlayerLevelEntry>& PlayerLevelEntryTable() {
    using E = TPlayerLevelEntry;
    static const TTable<E> t("playerlevelentry", {
        RefColumn<E>("player", &E::Player, &E::SetPlayer, &T::Players),
        FieldColumn<E>("leveltype", &E::LevelType),
        FieldRefColumn<E>("level1", &E::Level1, &T::PlayerLevels),
        FieldRefColumn<E>("level2", &E::Level2, &T::PlayerLevels),
        FieldRefColumn<E>("level3", &E::Level3, &T::PlayerLevels),
    });
    return t;
}

// Built from a finished vector and not from a list written here, because the score columns are
// made in a loop.
const TTable<TSubMatch>& SubMatchTable() {
    static const TTable<TSubMatch> t("submatch", RecordTablesSubMatchColumns());
    return t;
}

const TTable<TSeedingRule>& SeedingRuleTable() {
    using R = TSeedingRule;
    static const TTable<R> t = [] {
        auto method = FileColumn<R>("seedmethod", TColumnType::ctInteger);
        method.Get = [](const R& r) { return TColumnValue(static_cast<int64_t>(r.SeedMethod)); };
        method.Set = [](R& r, const TColumnValue& v, TTournament&) {
            // The number stays 64 bits wide until its range is checked. Narrowed to 32 bits first,
            // 4294967297 would turn into 1 and pass as a valid method. The check takes
            // smRRPercentage as the highest method: one added behind it needs the bound moved, or
            // it would be read as smRanking.
            const int64_t m = ValueToInt(v);
            // A method this version does not know seeds by ranking.
            r.SeedMethod = m >= 0 && m <= static_cast<int64_t>(TSeedMethod::smRRPercentage) ? static_cast<TSeedMethod>(m)
                                                                                           : TSeedMethod::smRanking;
        };
        return TTable<R>("seedingrule", {
            FieldColumn<R>("name", &R::Name, 50),
            FieldColumn<R>("isdefault", &R::IsDefault),
            method,
            FieldColumn<R>("seedpergroup", &R::SeedPerGroup),
            FieldColumn<R>("numseedspergroup", &R::NumSeedsPerGroup),
            FieldColumn<R>("seedpersection", &R::SeedPerSection),
            FieldColumn<R>("numseedspersection", &R::NumSeedsPerSection),
        });
    }();
    return t;
}

// Each row pairs a maxentries with a numseeds for one rule. No column stores an order of the rows,
// so code that needs them by rising maxentries cannot take that order from this table.
const TTable<TSeedingRuleItem>& SeedingRuleItemTable() {
    using R = TSeedingRuleItem;
    static const TTable<R> t("seedingruleitem", {
        RefColumn<R>("seedingrule", &R::SeedingRule, &R::SetSeedingRule, &T::SeedingRules),
        FieldColumn<R>("maxentries", &R::MaxEntries),
        FieldColumn<R>("numseeds", &R::NumSeeds),
    });
    return t;
}

// All columns are marked as added, so a file of the current version may lack the whole table and
// get it on opening. The same is true of the player prize money, the event parts and schedules,
// the para classes, the mail templates, the draw formats with their items and the tournament
// files.
const TTable<TEventPrizeMoney>& EventPrizeMoneyTable() {
    using P = TEventPrizeMoney;
    static const TTable<P> t("eventprizemoney", {
        AddedColumn(RefColumn<P>("event", &P::Event, &P::SetEvent, &T::Events)),
        AddedColumn(FieldColumn<P>("position1", &P::Position1)),
        AddedColumn(FieldColumn<P>("position2", &P::Position2)),
        AddedColumn(FieldColumn<P>("amount", &P::Amount)),
    });
    return t;
}

// The amount is stored with the player and is not worked out from eventprizemoney, so changing an
// event's prize does not by itself change the rows here. The player is looked up in Teams.
const TTable<TPlayerPrizeMoney>& PlayerPrizeMoneyTable() {
    using P = TPlayerPrizeMoney;
    static const TTable<P> t("playerprizemoney", {
        AddedColumn(RefColumn<P>("event", &P::Event, &P::SetEvent, &T::Events)),
        AddedColumn(RefColumn<P>("player", &P::Player, &P::SetPlayer, &T::Teams)),
        AddedColumn(FieldColumn<P>("position1", &P::Position1)),
        AddedColumn(FieldColumn<P>("position2", &P::Position2)),
        AddedColumn(FieldColumn<P>("amount", &P::Amount)),
    });
    return t;
}

// The draw is kept by its name, as a text of up to 100 characters, and not as a reference, so the
// stored name does not follow a draw that is renamed. A GUID written with hyphens and braces takes
// 38 characters and fits the 40 given.
const TTable<TMatchWarning>& MatchWarningTable() {
    using W = TMatchWarning;
    static const TTable<W> t("matchwarning", {
        RefColumn<W>("match", &W::Match, &W::SetMatch, &T::Matches),
        RefColumn<W>("player", &W::Player, &W::SetPlayer, &T::Teams),
        TextColumn<W>("drawname", 100, &W::DrawName, &W::SetDrawName),
        DateColumn<W>("playtime", &W::PlayTime, &W::SetPlayTime),
        DateColumn<W>("timestamp", &W::TimeStamp, &W::SetTimeStamp),
        IntColumn<W>("status", &W::Status, &W::SetStatus),
        TextColumn<W>("guid", 40, &W::GUID, &W::SetGUID),
    });
    return t;
}

// These rows describe the items of the form; what a player has filled in is kept in
// playerentryformitem, which refers back to them. This table therefore has to stand before that
// one in RecordTables.
const TTable<TEntryFormItem>& EntryFormItemTable() {
    using E = TEntryFormItem;
    static const TTable<E> t("entryformitem", {
        FieldColumn<E>("fieldtype", &E::FieldType),
        FieldColumn<E>("fee", &E::Fee),
        FieldColumn<E>("fieldname", &E::FieldName, 100),
        FieldColumn<E>("displayorder", &E::DisplayOrder),
        FieldColumn<E>("mandatory", &E::Mandatory),
    });
    return t;
}

// A row joins a player from Teams with one form item and carries both a quantity and a text. The
// text is cut to 255 characters when it is written.
const TTable<TPlayerEntryFormItem>& PlayerEntryFormItemTable() {
    using E = TPlayerEntryFormItem;
    static const TTable<E> t("playerentryformitem", {
        RefColumn<E>("player", &E::Player, &E::SetPlayer, &T::Teams),
        RefColumn<E>("entryformitem", &E::EntryFormItem, &E::SetEntryFormItem, &T::EntryFormItems),
        FieldColumn<E>("quantity", &E::Quantity),
        FieldColumn<E>("text", &E::Text, 255),
    });
    return t;
}

// The default flag goes through SetIsDefault, while a seeding rule's flag is written straight into
// its member. Whatever the setter does beyond storing the flag therefore also happens on loading.
const TTable<TLeagueScoringFormat>& LeagueScoringFormatTable() {
    using L = TLeagueScoringFormat;
    static const TTable<L> t("leaguescoringformat", {
        TextColumn<L>("name", 50, &L::Name, &L::SetName),
        FlagColumn<L>("isdefault", &L::IsDefault, &L::SetIsDefault),
    });
    return t;
}

// Gives the scoring format for a match type within one league scoring format. The matchtype column
// comes first, so the type is already set when SetLeagueScoringFormat runs on loading; keep that
// order when adding columns.
const TTable<TLeagueScoringFormatItem>& LeagueScoringFormatItemTable() {
    using L = TLeagueScoringFormatItem;
    static const TTable<L> t("leaguescoringformatitem", {
        IntColumn<L>("matchtype", &L::MatchType, &L::SetMatchType),
        RefColumn<L>("leaguescoringformat", &L::LeagueScoringFormat, &L::SetLeagueScoringFormat, &T::LeagueScoringFormats),
        RefColumn<L>("scoringformat", &L::ScoringFormat, &L::SetScoringFormat, &T::ScoringFormats),
    });
    return t;
}

// matchtype, matchtypeno and matchorder are the same three columns that submatch has. Here they
// describe the rubbers of an event, there a rubber of one match.
const TTable<TEventSubMatch>& EventSubMatchTable() {
    using E = TEventSubMatch;
    static const TTable<E> t("eventsubmatch", {
        RefColumn<E>("event", &E::Event, &E::SetEvent, &T::Events),
        IntColumn<E>("matchtype", &E::MatchType, &E::SetMatchType),
        IntColumn<E>("matchtypeno", &E::MatchTypeNo, &E::SetMatchTypeNo),
        IntColumn<E>("matchorder", &E::MatchOrder, &E::SetMatchOrder),
    });
    return t;
}

// The columns come from a function because their number depends on the lengths of the two prize
// arrays.
const TTable<TTournamentInformation>& TournamentInformationTable() {
    static const TTable<TTournamentInformation> t("tournamentinformation", RecordTablesInformationColumns());
    return t;
}

const TTable<TEventPart>& EventPartTable() {
    using P = TEventPart;
    static const TTable<P> t = [] {
        // The blocks and the schedule items are read after the parts.
        auto block = RefColumn<P>("block", &P::Block, &P::SetBlock, &T::EventScheduleBlocks);
        // Parts point forward: RecordTables lists the blocks and the items after them. If these
        // two references were not deferred, they would be looked up in lists that are still empty
        // while the parts are read.
        block.Deferred = true;
        auto item = RefColumn<P>("eventscheduleitem", &P::EventScheduleItem, &P::SetEventScheduleItem,
                                 &T::EventScheduleItems);
        item.Deferred = true;
        return TTable<P>("eventpart", {
            AddedColumn(RefColumn<P>("event", &P::Event, &P::SetEvent, &T::Events)),
            AddedColumn(block),
            AddedColumn(item),
            AddedColumn(FieldColumn<P>("partnr", &P::PartNr)),
            AddedColumn(FieldColumn<P>("totalparts", &P::TotalParts)),
            AddedColumn(FieldColumn<P>("duration", &P::Duration)),
            AddedColumn(FieldColumn<P>("actualduration", &P::ActualDuration)),
        });
    }();
    return t;
}

// A block refers to its schedule, an item to its block, and a part to both a block and an item.
// RecordTables lists schedules, blocks and items in this order, so only the parts need deferred
// references.
const TTable<TEventSchedule>& EventScheduleTable() {
    using S = TEventSchedule;
    static const TTable<S> t("eventschedule", {
        AddedColumn(RefColumn<S>("tournamentday", &S::TournamentDay, &S::SetTournamentDay, &T::TournamentDays)),
        AddedColumn(FieldColumn<S>("numcourts", &S::NumCourts)),
    });
    return t;
}

// The block stores a start and a longest duration, but no end. Nothing here compares the duration
// with the times of the block's items.
const TTable<TEventScheduleBlock>& EventScheduleBlockTable() {
    using B = TEventScheduleBlock;
    static const TTable<B> t("eventscheduleblock", {
        AddedColumn(RefColumn<B>("eventschedule", &B::EventSchedule, &B::SetEventSchedule, &T::EventSchedules)),
        AddedColumn(FieldColumn<B>("starttime", &B::StartTime)),
        AddedColumn(FieldColumn<B>("maxduration", &B::MaxDuration)),
        AddedColumn(FieldColumn<B>("weighstart", &B::WeighStart)),
        AddedColumn(FieldColumn<B>("weighfinish", &B::WeighFinish)),
    });
    return t;
}

// An item stores its start and its end, so its length follows from the two and is not stored a
// second time. Code that moves an item has to change both.
const TTable<TEventScheduleItem>& EventScheduleItemTable() {
    using I = TEventScheduleItem;
    static const TTable<I> t("eventscheduleitem", {
        AddedColumn(RefColumn<I>("block", &I::Block, &I::SetBlock, &T::EventScheduleBlocks)),
        AddedColumn(RefColumn<I>("court", &I::Court, &I::SetCourt, &T::Courts)),
        AddedColumn(FieldColumn<I>("starttime", &I::StartTime)),
        AddedColumn(FieldColumn<I>("endtime", &I::EndTime)),
    });
    return t;
}

const TTable<TParaClass>& ParaClassTable() {
    static const TTable<TParaClass> t("paraclass", {
        AddedColumn(FieldColumn<TParaClass>("name", &TParaClass::Name, 50)),
    });
    return t;
}

// The name is limited to 100 characters; no size is given for the body.
const TTable<TMailTemplate>& MailTemplateTable() {
    static const TTable<TMailTemplate> t("mailtemplate", {
        AddedColumn(FieldColumn<TMailTemplate>("name", &TMailTemplate::Name, 100)),
        AddedColumn(FieldColumn<TMailTemplate>("body", &TMailTemplate::Body)),
    });
    return t;
}

// The format's own row holds just a name and a flag. Its stages are rows of drawformatitem, which
// refer to it and are listed after it in RecordTables.
const TTable<TDrawFormat>& DrawFormatTable() {
    using F = TDrawFormat;
    static const TTable<F> t("drawformat", {
        AddedColumn(TextColumn<F>("name", 50, &F::Name, &F::SetName)),
        AddedColumn(FlagColumn<F>("isdefault", &F::IsDefault, &F::SetIsDefault)),
    });
    return t;
}

// The first five columns go through setters, and these run in the order of the list. The six after
// them are plain members, so their order among themselves has no effect on the model.
const TTable<TDrawFormatItem>& DrawFormatItemTable() {
    using F = TDrawFormatItem;
    // The stage type before the format, so that the item joins the format's main or qualifying list
    // once.
    static const TTable<F> t("drawformatitem", {
        AddedColumn(IntColumn<F>("stagetype", &F::StageType, &F::SetStageType)),
        AddedColumn(RefColumn<F>("drawformat", &F::DrawFormat, &F::SetDrawFormat, &T::DrawFormats)),
        AddedColumn(IntColumn<F>("groupmethod", &F::GroupMethod, &F::SetGroupMethod)),
        AddedColumn(IntColumn<F>("numtoplayoff", &F::NumToPlayoff, &F::SetNumToPlayoff)),
        AddedColumn(IntColumn<F>("numqualifiers", &F::NumQualifiers, &F::SetNumQualifiers)),
        AddedColumn(FieldColumn<F>("maxentries", &F::MaxEntries)),
        AddedColumn(FieldColumn<F>("drawcomposition", &F::DrawComposition)),
        AddedColumn(FieldColumn<F>("consolation", &F::Consolation)),
        AddedColumn(FieldColumn<F>("drawtype", &F::DrawType)),
        AddedColumn(FieldColumn<F>("maxgroupsize", &F::MaxGroupSize)),
        AddedColumn(FieldColumn<F>("playoffsize", &F::PlayoffSize)),
    });
    return t;
}

// The counties of the organising country a player's county refers to (they are records of the
// country class, but the tournament's own, not the built-in table's).
const TTable<TCountry>& CountyTable() {
    // These rows share the class TCountry with the built-in countries, so a change to how that
    // class handles its name or code affects both. A code is limited to 10 characters here.
    static const TTable<TCountry> t("county", {
        TextColumn<TCountry>("name", 50, &TCountry::Name, &TCountry::SetName),
        TextColumn<TCountry>("code", 10, &TCountry::Code, &TCountry::SetCode),
    });
    return t;
}
// Nothing here checks which of the two ratings is the higher one, or that an event has no more
// than one section for the same ratings.
const TTable<TRatingSection>& RatingSectionTable() {
    using R = TRatingSection;
    static const TTable<R> t("ratingsection", {
        RefColumn<R>("event", &R::Event, &R::SetEvent, &T::Events),
        FieldColumn<R>("rating1", &R::Rating1),
        FieldColumn<R>("rating2", &R::Rating2),
    });
    return t;
}
const TTable<TTournamentFile>& TournamentFileTable() {
    using F = TTournamentFile;
    static const TTable<F> t = [] {
        // The contents, null when none are loaded.
        auto contents = FileColumn<F>("contents", TColumnType::ctBlob);
        // The other columns of this table get their mark through AddedColumn; this one is built by
        // hand and sets it itself. Without the mark, a current file that lacks the column would
        // count as incomplete.
        contents.Info.Added = true;
        // A loaded file of zero bytes and a file with no contents loaded stay apart: the first
        // gives a blob value, the second null. QByteArray shares its bytes until one side changes
        // them, so handing over a large file does not copy it.
        contents.Get = [](const F& f) { return f.Stream() ? TColumnValue(*f.Stream()) : TColumnValue(); };
        contents.Set = [](F& f, const TColumnValue& v, TTournament&) {
            // The record owns the new array through the unique_ptr, so it does not depend on the
            // column value after the call. A null takes away any contents the record had.
            f.SetStream(IsNullValue(v) ? nullptr : std::make_unique<QByteArray>(ValueToBlob(v)));
        };
        // The size is a column of its own, so it is known even when the contents are not loaded.
        // Nothing here keeps the two in step: code that replaces the contents has to set the size
        // as well.
        return TTable<F>("tournamentfile", {
            AddedColumn(FieldColumn<F>("filename", &F::FileName, 255)),
            AddedColumn(FieldColumn<F>("filedate", &F::FileDate)),
            AddedColumn(FieldColumn<F>("filetype", &F::FileType)),
            AddedColumn(FieldColumn<F>("filesize", &F::FileSize)),
            AddedColumn(FieldColumn<F>("tag", &F::Tag)),
            contents,
        });
    }();
    return t;
}

// A player's KZR and UTR records, one row each, found again by their player when loaded.
const TTable<TPlayerKZR>& PlayerKZRTable() {
    using R = TPlayerKZR;
    // The members carry the prefix KZR, the columns do not. playerutr also has a singlespoints and
    // a doublespoints, and only the table tells these values apart.
    static const TTable<R> t("playerkzr", {
        RefColumn<R>("player", &R::Player, &R::SetPlayer, &T::Players),
        FieldColumn<R>("singlespoints", &R::KZRSinglesPoints),
        FieldColumn<R>("singlesconfidence", &R::KZRSinglesConfidence),
        FieldColumn<R>("doublespoints", &R::KZRDoublesPoints),
        FieldColumn<R>("doublesconfidence", &R::KZRDoublesConfidence),
    });
    return t;
}

// The masked flags are stored beside the points and do not alter them: the points are loaded and
// saved whatever the flag says.
const TTable<TPlayerUTR>& PlayerUTRTable() {
    using R = TPlayerUTR;
    static const TTable<R> t("playerutr", {
        RefColumn<R>("player", &R::Player, &R::SetPlayer, &T::Players),
        FieldColumn<R>("singlespoints", &R::SinglesPoints),
        FieldColumn<R>("doublespoints", &R::DoublesPoints),
        FieldColumn<R>("singlespoints2", &R::SinglesPoints2),
        FieldColumn<R>("doublespoints2", &R::DoublesPoints2),
        FieldColumn<R>("singlesstatus", &R::SinglesStatus),
        FieldColumn<R>("doublesstatus", &R::DoublesStatus),
        FieldColumn<R>("singlesmasked", &R::SinglesMasked),
        FieldColumn<R>("doublesmasked", &R::DoublesMasked),
    });
    return t;
}

const std::vector<const TTableInfo*>& RecordTables() {
    // The order counts, since tables are read in it: rubbers come before the order of play items
    // and code violations that refer to them, and form items before the players' ones. A new table
    // belongs behind the tables it refers to, or its reference has to be deferred. The list holds
    // only addresses of statics, so nothing in it is to be deleted, and the first call builds
    // every table named here.
    static const std::vector<const TTableInfo*> tables = {
        &NoteTable(), &LeagueTable(), &RankingCategoryTable(), &RankingEntryTable(), &RatingEntryTable(),
        &PlayerLevelTable(), &PlayerLevelEntryTable(), &SeedingRuleTable(), &SeedingRuleItemTable(),
        &EventPrizeMoneyTable(), &PlayerPrizeMoneyTable(), &WithdrawalTable(), &ReplacementTable(),
        &OrderOfPlayTable(), &SubMatchTable(), &OrderOfPlayItemTable(), &CodeViolationTable(),
        &MatchWarningTable(), &EntryFormItemTable(), &PlayerEntryFormItemTable(), &LeagueScoringFormatTable(),
        &LeagueScoringFormatItemTable(), &EventSubMatchTable(), &TournamentInformationTable(), &EventPartTable(),
        &EventScheduleTable(), &EventScheduleBlockTable(), &EventScheduleItemTable(), &ParaClassTable(),
        &MailTemplateTable(), &DrawFormatTable(), &DrawFormatItemTable(), &RatingSectionTable(),
        &TournamentFileTable(), &PlayerKZRTable(), &PlayerUTRTable(), &CountyTable(),
    };
    return tables;
}

}  // namespace orvane
