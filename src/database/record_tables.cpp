// The tables of the kinds the user or an engine creates beyond the tournament's core: notes, code
// violations, withdrawals, replacements, orders of play and their items, leagues, rankings and
// ratings, player levels, rubbers, seeding rules and prize money.
#include "database/tournament_tables.h"

namespace orvane {

namespace {

using T = TTournament;

// A reference held in a public field of the record.
template <class R, class M, class C> TColumn<R> RecordTablesFieldRef(const char* name, M* R::*field, C coll) {
    TColumn<R> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctReference, 0};
    c.Get = [field](const R& r) {
        const M* target = r.*field;
        return target ? TColumnValue(static_cast<int64_t>(target->ID())) : TColumnValue();
    };
    c.Set = [field, coll](R& r, const TColumnValue& v, TTournament& t) {
        const int64_t id = ValueToInt(v);
        r.*field = id > 0 && id <= INT32_MAX ? (t.*coll)().ItemByID(static_cast<int>(id)) : nullptr;
    };
    return c;
}

// One value of a rubber's score (side 3 is the set's tie-break).
TColumn<TSubMatch> RecordTablesScoreColumn(const QString& name, int set, int side) {
    TColumn<TSubMatch> c;
    c.Info = {name, TColumnType::ctInteger, 0};
    c.Get = [set, side](const TSubMatch& m) { return TColumnValue(static_cast<int64_t>(m.Scores()(set, side))); };
    c.Set = [set, side](TSubMatch& m, const TColumnValue& v, TTournament&) {
        TScore score = m.Scores();
        score(set, side) = IsNullValue(v) && side == 3 ? -1 : static_cast<int>(ValueToInt(v));
        m.SetScores(score);
    };
    return c;
}

std::vector<TColumn<TSubMatch>> RecordTablesSubMatchColumns() {
    using S = TSubMatch;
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
    };
    // All seven sets with their tie-breaks, named as the match's score columns.
    for (int set = 1; set <= TScore::kSets; ++set) {
        c.push_back(RecordTablesScoreColumn(QStringLiteral("team1set%1").arg(set), set, 1));
        c.push_back(RecordTablesScoreColumn(QStringLiteral("team2set%1").arg(set), set, 2));
        c.push_back(RecordTablesScoreColumn(QStringLiteral("tiebreak%1").arg(set), set, 3));
    }
    return c;
}

}  // namespace

const TTable<TNote>& NoteTable() {
    static const TTable<TNote> t("note", {
        MemoColumn<TNote>("note", &TNote::Text, &TNote::SetText),
        RefColumn<TNote>("player", &TNote::Player, &TNote::SetPlayer, &T::Teams),
        FieldColumn<TNote>("checked", &TNote::Checked),
        FieldColumn<TNote>("timestamp", &TNote::TimeStamp),
        FieldColumn<TNote>("duedate", &TNote::DueDate),
    });
    return t;
}

const TTable<TCodeViolation>& CodeViolationTable() {
    using C = TCodeViolation;
    static const TTable<C> t("codeviolation", {
        RefColumn<C>("match", &C::Match, &C::SetMatch, &T::Matches),
        RefColumn<C>("submatch", &C::SubMatch, &C::SetSubMatch, &T::SubMatches),
        RefColumn<C>("player", &C::Player, &C::SetPlayer, &T::Teams),
    });
    return t;
}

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

const TTable<TOrderOfPlay>& OrderOfPlayTable() {
    static const TTable<TOrderOfPlay> t("orderofplay", {
        RefColumn<TOrderOfPlay>("tournamentday", &TOrderOfPlay::TournamentDay, &TOrderOfPlay::SetTournamentDay,
                                &T::TournamentDays),
    });
    return t;
}

const TTable<TOrderOfPlayItem>& OrderOfPlayItemTable() {
    using O = TOrderOfPlayItem;
    static const TTable<O> t("orderofplayitem", {
        RefColumn<O>("orderofplay", &O::OrderOfPlay, &O::SetOrderOfPlay, &T::OrderOfPlays),
        IntColumn<O>("planning", &O::Planning, &O::SetPlanning),
        RefColumn<O>("match", &O::Match, &O::SetMatch, &T::Matches),
        RefColumn<O>("submatch", &O::SubMatch, &O::SetSubMatch, &T::SubMatches),
    });
    return t;
}

const TTable<TLeague>& LeagueTable() {
    static const TTable<TLeague> t("league", {
        TextColumn<TLeague>("name", 50, &TLeague::Name, &TLeague::SetName),
        IntColumn<TLeague>("displayorder", &TLeague::DisplayOrder, &TLeague::SetDisplayOrder),
    });
    return t;
}

const TTable<TRankingCategory>& RankingCategoryTable() {
    static const TTable<TRankingCategory> t("rankingcategory", std::vector<TColumn<TRankingCategory>>{});
    return t;
}

const TTable<TRankingEntry>& RankingEntryTable() {
    using R = TRankingEntry;
    static const TTable<R> t("rankingentry", {
        RefColumn<R>("player", &R::Player, &R::SetPlayer, &T::Players),
        RefColumn<R>("rankingcategory", &R::RankingCategory, &R::SetRankingCategory, &T::RankingCategories),
        IntColumn<R>("ranking", &R::Ranking, &R::SetRanking),
    });
    return t;
}

const TTable<TRatingEntry>& RatingEntryTable() {
    static const TTable<TRatingEntry> t("ratingentry", {
        RefColumn<TRatingEntry>("player", &TRatingEntry::Player, &TRatingEntry::SetPlayer, &T::Players),
        IntColumn<TRatingEntry>("rating", &TRatingEntry::Rating, &TRatingEntry::SetRating),
    });
    return t;
}

const TTable<TPlayerLevel>& PlayerLevelTable() {
    static const TTable<TPlayerLevel> t("playerlevel", {
        FieldColumn<TPlayerLevel>("name", &TPlayerLevel::Name, 50),
        IntColumn<TPlayerLevel>("leveltype", &TPlayerLevel::LevelType, &TPlayerLevel::SetLevelType),
    });
    return t;
}

const TTable<TPlayerLevelEntry>& PlayerLevelEntryTable() {
    using E = TPlayerLevelEntry;
    static const TTable<E> t("playerlevelentry", {
        RefColumn<E>("player", &E::Player, &E::SetPlayer, &T::Players),
        FieldColumn<E>("leveltype", &E::LevelType),
        RecordTablesFieldRef<E>("level1", &E::Level1, &T::PlayerLevels),
        RecordTablesFieldRef<E>("level2", &E::Level2, &T::PlayerLevels),
        RecordTablesFieldRef<E>("level3", &E::Level3, &T::PlayerLevels),
    });
    return t;
}

const TTable<TSubMatch>& SubMatchTable() {
    static const TTable<TSubMatch> t("submatch", RecordTablesSubMatchColumns());
    return t;
}

const TTable<TSeedingRule>& SeedingRuleTable() {
    static const TTable<TSeedingRule> t("seedingrule", std::vector<TColumn<TSeedingRule>>{});
    return t;
}

const TTable<TSeedingRuleItem>& SeedingRuleItemTable() {
    static const TTable<TSeedingRuleItem> t("seedingruleitem", std::vector<TColumn<TSeedingRuleItem>>{});
    return t;
}

const TTable<TEventPrizeMoney>& EventPrizeMoneyTable() {
    static const TTable<TEventPrizeMoney> t("eventprizemoney", std::vector<TColumn<TEventPrizeMoney>>{});
    return t;
}

const TTable<TPlayerPrizeMoney>& PlayerPrizeMoneyTable() {
    static const TTable<TPlayerPrizeMoney> t("playerprizemoney", std::vector<TColumn<TPlayerPrizeMoney>>{});
    return t;
}

const std::vector<const TTableInfo*>& RecordTables() {
    static const std::vector<const TTableInfo*> tables = {
        &NoteTable(), &LeagueTable(), &RankingCategoryTable(), &RankingEntryTable(), &RatingEntryTable(),
        &PlayerLevelTable(), &PlayerLevelEntryTable(), &SeedingRuleTable(), &SeedingRuleItemTable(),
        &EventPrizeMoneyTable(), &PlayerPrizeMoneyTable(), &WithdrawalTable(), &ReplacementTable(),
        &OrderOfPlayTable(), &SubMatchTable(), &OrderOfPlayItemTable(), &CodeViolationTable(),
    };
    return tables;
}

}  // namespace orvane
