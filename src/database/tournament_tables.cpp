/*
 * Describes how the tables of a tournament file map to the model: a column pairs a stored name and
 * type with the way its value is taken from an object and put back. Columns built from a getter
 * and a setter go through both, those built from a member touch it directly, and columns with
 * rules of their own get lambdas here. Each table function builds its description on the first
 * call and hands out the same one afterwards, and AllTables gathers them in one list. Where a
 * reference points at rows that are read later, the column is marked Deferred or Late, so the
 * order of the tables matters.
 */
#include "database/tournament_tables.h"
#include "database/query_builder.h"

namespace orvane {

namespace {

using T = TTournament;
using CT = TColumnType;

// The planning code of a node a structure column points at; the column is left as it is when the
// node has no such neighbour.
template <class G> TColumn<TMatch> NodeColumn(const char* name, G neighbour) {
    // The neighbour is stored by its planning number and not by a row id: if the first source of a
    // match has planning 2001, van1 holds 2001.
    TColumn<TMatch> c = FileColumn<TMatch>(name, CT::ctInteger);
    c.Group = cgStructure;
    // Goes through the neighbour without a test, so it may run only for a match that passed When.
    // A caller that skipped When would follow a null pointer at a node that has no such neighbour.
    c.Get = [neighbour](const TMatch& m) { return TColumnValue(static_cast<int64_t>((m.*neighbour)()->Planning())); };
    c.When = [neighbour](const TMatch& m) { return (m.*neighbour)() != nullptr; };
    return c;
}

// Games of one side in one set (side 3 is the tie-break).
TColumn<TMatch> SetColumn(const char* name, int set, int side) {
    // The lambdas below capture set and side by value, because the column ends up in a static
    // table and is used long after this call has returned.
    TColumn<TMatch> c = FileColumn<TMatch>(name, CT::ctInteger);
    c.Get = [set, side](const TMatch& m) { return TColumnValue(static_cast<int64_t>(m.GetScores(set, side))); };
    // The -1 keeps a missing tie-break apart from one that ended with 0 points. The exception is
    // for side 3 alone; for sides 1 and 2 a null takes the ordinary way through ValueToInt.
    c.Set = [set, side](TMatch& m, const TColumnValue& v, TTournament&) {
        // A tie-break that was never stored reads as none.
        m.SetScores(set, side, IsNullValue(v) && side == 3 ? -1 : static_cast<int>(ValueToInt(v)));
    };
    // The counterpart of the setter's rule: -1 is the number that a null stands for in this
    // column. Both places must use the same number, or a match without a tie-break would no longer
    // agree with its own row.
    if (side == 3)
        c.NullAs = -1;
    return c;
}

// A message's kind: an e-mail, or a text message for 1.
TColumn<TTournamentMessage> MessageTypeColumn() {
    TColumn<TTournamentMessage> c = FileColumn<TTournamentMessage>("messagetype", CT::ctInteger);
    c.Get = [](const TTournamentMessage& m) { return TColumnValue(static_cast<int64_t>(m.MessageType)); };
    // Any number other than that of mtSMS is taken as an e-mail, so after a load the field holds
    // one of these two values. A stored 7 becomes mtEmail, and the next write gives the number of
    // mtEmail instead of 7.
    c.Set = [](TTournamentMessage& m, const TColumnValue& v, TTournament&) {
        m.MessageType = ValueToInt(v) == mtSMS ? mtSMS : mtEmail;
    };
    return c;
}

// A match's live score. Only a stored one is set at load, so that a file without live scores sends no
// status change for every node.
TColumn<TMatch> TournamentTablesLiveScoreColumn() {
    // IntColumn supplies name, getter and setter; only the setter is replaced below, so writing
    // works as for a plain number.
    TColumn<TMatch> c = IntColumn<TMatch>("livescore", &TMatch::Livescore, &TMatch::SetLivescore);
    c.Set = [](TMatch& m, const TColumnValue& v, TTournament&) {
        const int value = static_cast<int>(ValueToInt(v));
        // The comparison is with what the match holds now: if that is 0, a stored 0 does not reach
        // SetLivescore, while a stored 3 does. Calling the setter regardless would bring back the
        // status change for every node.
        if (value != m.Livescore())
            m.SetLivescore(value);
    };
    return c;
}

// The schedule row a match is in. The rows are read after the draws and link their match themselves;
// a stored reference only adds what no row said.
TColumn<TMatch> TournamentTablesScheduleColumn() {
    // RefColumn provides the getter that writes the id of the row; the setter it makes is
    // replaced, since this column must not overrule a link that is already there.
    TColumn<TMatch> c = RefColumn<TMatch>("tournamentschedule", &TMatch::TournamentSchedule,
                                          &TMatch::SetTournamentSchedule, &T::TournamentSchedules);
    c.Set = [](TMatch& m, const TColumnValue& v, TTournament& t) {
        // Three things must hold before anything changes: an id that fits a positive int, a row
        // with that id and a match that has no schedule row yet. So a link made by a schedule row
        // wins over a different number stored with the match, and a missing row does not clear a
        // link.
        const int64_t id = ValueToInt(v);
        if (TTournamentSchedule* row = id > 0 && id <= INT32_MAX ? t.TournamentSchedules().ItemByID(static_cast<int>(id)) : nullptr;
            row && !m.TournamentSchedule())
            m.SetTournamentSchedule(row);
    };
    // Late moves this column behind the schedule rows, so that the test for an existing link can
    // see what those rows have set. Run earlier, it would find no link and set its own.
    c.Late = true;
    return c;
}

// A round-robin grid line: the only rows whose manual ranking is stored.
bool IsGridLine(const TMatch& m) { return m.Draw() && m.Draw()->IsRoundRobin() && m.Planning() % 1000 == 0; }

// Builds the columns of a match in two parts: those pushed one by one, then the added ones. The
// group cgStructure marks the columns that say where a match stands in its draw (draw, event,
// planning and the four neighbours); the others keep the group they were made with and hold the
// match's own data, such as players, court, score and notes.
std::vector<TColumn<TMatch>> MatchColumns() {
    std::vector<TColumn<TMatch>> c;
    // Held in a local so that the group can be changed before the column goes into the list.
    // push_back stores a copy, so a change to the local after it would have no effect.
    auto draw = RefColumn<TMatch>("draw", &TMatch::Draw, &TMatch::SetDraw, &T::Draws);
    draw.Group = cgStructure;
    c.push_back(draw);
    auto event = FileColumn<TMatch>("event", CT::ctReference);
    event.Group = cgStructure;
    // The value comes from the match's draw and not from the match, so a match moved to a draw of
    // another event writes that event's id. Without a draw, or with a draw that has no event, the
    // value is empty. No setter is given here because the draw already settles the event.
    event.Get = [](const TMatch& m) {
        return m.Draw() && m.Draw()->Event() ? TColumnValue(static_cast<int64_t>(m.Draw()->Event()->ID()))
                                              : TColumnValue();
    };
    c.push_back(event);
    // Planning is more than data: the neighbour columns write the planning of other nodes, and
    // IsGridLine tells grid lines from other nodes by it. A change to how the number is made up
    // touches all of these.
    auto planning = IntColumn<TMatch>("planning", &TMatch::Planning, &TMatch::SetPlanning);
    planning.Group = cgStructure;
    c.push_back(planning);
    c.push_back(NodeColumn("van1", &TMatch::Source1));
    c.push_back(NodeColumn("van2", &TMatch::Source2));
    c.push_back(NodeColumn("wn", &TMatch::WinnerTo));
    c.push_back(NodeColumn("vn", &TMatch::LoserTo));
    c.push_back(RefColumn<TMatch>("entry", &TMatch::Entry, &TMatch::SetEntry, &T::Entries));
    c.push_back(RefColumn<TMatch>("link", &TMatch::Link, &TMatch::SetLink, &T::Links));
    c.push_back(RefColumn<TMatch>("court", &TMatch::Court, &TMatch::SetCourt, &T::Courts));
    c.push_back(RefColumn<TMatch>("location", &TMatch::Location, &TMatch::SetLocation, &T::Locations));
    c.push_back(DateColumn<TMatch>("plandate", &TMatch::PlayTime, &TMatch::SetPlayTime));
    c.push_back(IntColumn<TMatch>("winner", &TMatch::Winner, &TMatch::SetWinner));
    c.push_back(IntColumn<TMatch>("scorestatus", &TMatch::ScoreStatus, &TMatch::SetScoreStatus));
    // Indexed by set - 1 and side - 1, with the tie-break as third name: set 2, side 3 is
    // setNames[1][2], the column tiebreak2.
    static const char* const setNames[7][3] = {
        {"team1set1", "team2set1", "tiebreak1"}, {"team1set2", "team2set2", "tiebreak2"},
        {"team1set3", "team2set3", "tiebreak3"}, {"team1set4", "team2set4", "tiebreak4"},
        {"team1set5", "team2set5", "tiebreak5"}, {"team1set6", "team2set6", "tiebreak6"},
        {"team1set7", "team2set7", "tiebreak7"}};
    // Gives 7 * 3 = 21 columns, set by set. The limits are tied to the dimensions of setNames; an
    // eighth set needs a row of names there as well.
    for (int set = 1; set <= 7; ++set)
        for (int side = 1; side <= 3; ++side)
            c.push_back(SetColumn(setNames[set - 1][side - 1], set, side));
    c.push_back(IntColumn<TMatch>("Team1PenaltyPoints", &TMatch::Team1PenaltyPoints, &TMatch::SetTeam1PenaltyPoints));
    c.push_back(IntColumn<TMatch>("Team2PenaltyPoints", &TMatch::Team2PenaltyPoints, &TMatch::SetTeam2PenaltyPoints));
    c.push_back(IntColumn<TMatch>("highlight", &TMatch::Highlight, &TMatch::SetHighlight));
    c.push_back(MemoColumn<TMatch>("note", &TMatch::Note, &TMatch::SetNote));
    c.push_back(DateColumn<TMatch>("notetimestamp", &TMatch::NoteTimeStamp, &TMatch::SetNoteTimeStamp));
    c.push_back(IntColumn<TMatch>("matchorder", &TMatch::MatchOrder, &TMatch::SetMatchOrder));
    c.push_back(FlagColumn<TMatch>("forwardloser", &TMatch::ForwardLoser, &TMatch::SetForwardLoser));
    c.push_back(FlagColumn<TMatch>("reversehomeaway", &TMatch::ReverseHomeAway, &TMatch::SetReverseHomeAway));
    c.push_back(IntColumn<TMatch>("stage", &TMatch::Stage, &TMatch::SetStage));
    auto matchnr = IntColumn<TMatch>("matchnr", &TMatch::FixtureMatchNr, &TMatch::SetFixtureMatchNr);
    // One stored number fills both FixtureMatchNr and MatchNr. The getter is still the one
    // IntColumn got, so the column is written from FixtureMatchNr, and a change to MatchNr alone
    // is not stored through it.
    matchnr.Set = [](TMatch& m, const TColumnValue& v, TTournament&) {
        m.SetFixtureMatchNr(static_cast<int>(ValueToInt(v)));
        m.SetMatchNr(static_cast<int>(ValueToInt(v)));
    };
    c.push_back(matchnr);
    c.push_back(IntColumn<TMatch>("roundnr", &TMatch::RoundNr, &TMatch::SetRoundNr));
    c.push_back(FlagColumn<TMatch>("scoresheetprinted", &TMatch::ScoreSheetPrinted, &TMatch::SetScoreSheetPrinted));
    auto ranking = FileColumn<TMatch>("ranking", CT::ctInteger);
    // In a round-robin draw, planning 3000 marks a grid line because 3000 % 1000 is 0, and 3001
    // does not. In a draw of another type neither number does, so the column does not apply to the
    // match.
    ranking.When = IsGridLine;
    // Statistics can be absent even on a grid line; the ranking is then written as 0 instead of
    // reaching through a null pointer.
    ranking.Get = [](const TMatch& m) {
        return TColumnValue(static_cast<int64_t>(m.EntryStats() ? m.EntryStats()->FManualRanking : 0));
    };
    // Read after draw and planning, which the row loader sets first.
    ranking.Set = [](TMatch& m, const TColumnValue& v, TTournament&) {
        // The setter makes the same test as When. Without it, a number stored with an ordinary
        // node would create ranking statistics there.
        if (!IsGridLine(m))
            return;
        // AddRankingStats has to come first: EntryStats may be null until then, as the getter
        // above shows, and the next line writes through it.
        m.AddRankingStats();
        m.EntryStats()->FManualRanking = static_cast<int>(ValueToInt(v));
    };
    c.push_back(ranking);
    // Made with the usual getter and setter and then stripped of the setter: a save stores
    // PrevPlayTime, while a load leaves the value in the match alone.
    auto prev = DateColumn<TMatch>("prevplaytime", &TMatch::PrevPlayTime, &TMatch::SetPrevPlayTime);
    prev.Set = nullptr;  // written, not read
    c.push_back(prev);
    using M = TMatch;
    // Files of this version made before these were kept gain them when opened.
    const std::vector<TColumn<M>> added = {
        RefColumn<M>("official1", &M::Official1, &M::SetOfficial1, &T::Officials),
        RefColumn<M>("official2", &M::Official2, &M::SetOfficial2, &T::Officials),
        RefColumn<M>("scoringformat", &M::ScoringFormat, &M::SetScoringFormat, &T::ScoringFormats),
        IntColumn<M>("duration", &M::Duration, &M::SetDuration),
        DateColumn<M>("starttime", &M::StartTime, &M::SetStartTime),
        DateColumn<M>("endtime", &M::EndTime, &M::SetEndTime),
        IntColumn<M>("team1penaltypointsrubbers", &M::Team1PenaltyPointsRubbers, &M::SetTeam1PenaltyPointsRubbers),
        IntColumn<M>("team2penaltypointsrubbers", &M::Team2PenaltyPointsRubbers, &M::SetTeam2PenaltyPointsRubbers),
        FlagColumn<M>("matchformprinted", &M::MatchFormPrinted, &M::SetMatchFormPrinted),
        FlagColumn<M>("compositionprinted", &M::CompositionPrinted, &M::SetCompositionPrinted),
        IntColumn<M>("shuttles", &M::Shuttles, &M::SetShuttles),
        IntColumn<M>("teamlocation", &M::TeamLocation, &M::SetTeamLocation),
        IntColumn<M>("shootoutwinner", &M::ShootOutWinner, &M::SetShootOutWinner),
        TextColumn<M>("foreignid", 50, &M::ForeignID, &M::SetForeignID),
        DateColumn<M>("teamnominationstarttime", &M::TeamNominationStartTime, &M::SetTeamNominationStartTime),
        DateColumn<M>("teamnominationstarttimedoubles", &M::TeamNominationStartTimeDoubles,
                      &M::SetTeamNominationStartTimeDoubles),
        DateColumn<M>("teamnominationendtime", &M::TeamNominationEndTime, &M::SetTeamNominationEndTime),
        DateColumn<M>("teamnominationendtimedoubles", &M::TeamNominationEndTimeDoubles,
                      &M::SetTeamNominationEndTimeDoubles),
        TextColumn<M>("team1shirtcolor", 30, &M::Team1ShirtColor, &M::SetTeam1ShirtColor),
        TextColumn<M>("team1shortcolor", 30, &M::Team1ShortColor, &M::SetTeam1ShortColor),
        TextColumn<M>("team2shirtcolor", 30, &M::Team2ShirtColor, &M::SetTeam2ShirtColor),
        TextColumn<M>("team2shortcolor", 30, &M::Team2ShortColor, &M::SetTeam2ShortColor),
        RefColumn<M>("orgcourt", &M::OrgCourt, &M::SetOrgCourt, &T::Courts),
        DateColumn<M>("orgplaytime", &M::OrgPlayTime, &M::SetOrgPlayTime),
        IntColumn<M>("status", &M::Status, &M::SetStatus),
        TextColumn<M>("code", 20, &M::Code, &M::SetCode),
        IntColumn<M>("randomtag", &M::RandomTag, &M::SetRandomTag),
        TournamentTablesLiveScoreColumn(),
        TournamentTablesScheduleColumn(),
    };
    // Wrapping happens in this one place. A new column that existing files lack belongs in the
    // list above; pushed straight onto c it would be described as one of the first columns and
    // would miss the mark of an added one.
    for (const TColumn<M>& a : added)
        c.push_back(AddedColumn(a));
    return c;
}

}  // namespace

// The static table is built on the first call and lives to the end of the program, so the
// reference, and the address that AllTables takes, stay valid. C++ runs that first construction
// once, even if several threads arrive together. The other table functions here work in the same
// way.
const TTable<TScoringFormat>& ScoringFormatTable() {
    // LoadTournamentSettings uses some of the same setters when it makes a default format for a
    // tournament without one, among them SetScoreValue for the score. A change to their behaviour
    // therefore shows in loaded and in newly made formats.
    static const TTable<TScoringFormat> t("scoringformat", {
        TextColumn<TScoringFormat>("name", 50, &TScoringFormat::Name, &TScoringFormat::SetName),
        IntColumn<TScoringFormat>("numsets", &TScoringFormat::NumSets, &TScoringFormat::SetNumSets),
        IntColumn<TScoringFormat>("settype", &TScoringFormat::SetType, &TScoringFormat::SetSetType),
        IntColumn<TScoringFormat>("lastsettype", &TScoringFormat::LastSetType, &TScoringFormat::SetLastSetType),
        IntColumn<TScoringFormat>("score", &TScoringFormat::Score, &TScoringFormat::SetScoreValue),
        FlagColumn<TScoringFormat>("isdefault", &TScoringFormat::IsDefault, &TScoringFormat::SetIsDefault),
    });
    return t;
}

// The name passes through a setter; the other columns write straight into members, so nothing can
// react to a new city or phone number while a row is read. The number after a member is the
// declared size of the text, 100 for address and 20 for postalcode, and columns such as extrainfo
// and latitude carry none. The country is stored as a reference into Countries.
const TTable<TLocation>& LocationTable() {
    static const TTable<TLocation> t("location", {
        TextColumn<TLocation>("name", 50, &TLocation::Name, &TLocation::SetName),
        FieldColumn<TLocation>("address", &TLocation::Address, 100),
        FieldColumn<TLocation>("postalcode", &TLocation::PostalCode, 20),
        FieldColumn<TLocation>("city", &TLocation::City, 50),
        FieldColumn<TLocation>("phone", &TLocation::Phone, 30),
        FieldColumn<TLocation>("state", &TLocation::State, 50),
        FieldRefColumn<TLocation>("countryid", &TLocation::Country, &T::Countries),
        AddedColumn(FieldColumn<TLocation>("foreignid", &TLocation::ForeignID, 50)),
        AddedColumn(FieldColumn<TLocation>("locationid", &TLocation::LocationID, 50)),
        AddedColumn(FieldColumn<TLocation>("clubid", &TLocation::ClubID, 50)),
        AddedColumn(FieldColumn<TLocation>("locationnr", &TLocation::LocationNr)),
        AddedColumn(FieldColumn<TLocation>("contact", &TLocation::Contact, 100)),
        AddedColumn(FieldColumn<TLocation>("extrainfo", &TLocation::ExtraInfo)),
        AddedColumn(FieldColumn<TLocation>("description", &TLocation::Description)),
        AddedColumn(FieldColumn<TLocation>("latitude", &TLocation::Latitude)),
        AddedColumn(FieldColumn<TLocation>("longitude", &TLocation::Longitude)),
    });
    return t;
}

// A list of names and nothing else. CourtTable points at its rows through courttype, and AllTables
// lists the types before the courts, so that the reference can be resolved while a court is read.
const TTable<TCourtType>& CourtTypeTable() {
    static const TTable<TCourtType> t("courttype", {
        TextColumn<TCourtType>("name", 50, &TCourtType::Name, &TCourtType::SetName),
    });
    return t;
}

// Courts and matches point at each other: a match names its court, and a court names the match on
// it. One direction has to wait, and it is the court's, because courts stand before matches in
// AllTables and the court column of a match is resolved directly.
const TTable<TCourt>& CourtTable() {
    // A lambda called on the spot: columns that need a flag or setter changed are prepared as
    // locals, and the finished table initialises a const static in one step. Other tables with
    // such columns are built in the same manner.
    static const TTable<TCourt> t = [] {
        auto match = RefColumn<TCourt>("teammatch", &TCourt::Match, &TCourt::SetMatch, &T::Matches);
        // Without Deferred the number would be looked up in Matches while the courts are being
        // read, when no match row has been loaded, and the reference would be lost.
        match.Deferred = true;
        // The rubber on the court: rubbers are read last.
        auto rubber = RefColumn<TCourt>("submatch", &TCourt::SubMatch, &TCourt::SetSubMatch, &T::SubMatches);
        // Late and Deferred are separate flags, and both are independent of AddedColumn: teammatch
        // is delayed but one of the first columns, while submatch is delayed and added.
        rubber.Late = true;
        return TTable<TCourt>("court", {
            TextColumn<TCourt>("name", 50, &TCourt::Name, &TCourt::SetName),
            RefColumn<TCourt>("location", &TCourt::Location, &TCourt::SetLocation, &T::Locations),
            RefColumn<TCourt>("courttype", &TCourt::CourtType, &TCourt::SetCourtType, &T::CourtTypes),
            match,
            AddedColumn(IntColumn<TCourt>("sortorder", &TCourt::SortOrder, &TCourt::SetSortOrder)),
            AddedColumn(IntColumn<TCourt>("courtsurface", &TCourt::CourtSurface, &TCourt::SetCourtSurface)),
            AddedColumn(rubber),
        });
    }();
    return t;
}

// A row holds the bits of one day for one object. The object is named by objecttype and objectid
// as plain numbers, and no collection is searched for it here, so these columns do not depend on
// the object being loaded before.
const TTable<TAvailability>& AvailabilityTable() {
    static const TTable<TAvailability> t = [] {
        auto bits = FileColumn<TAvailability>("availability", CT::ctBlob);
        // The array goes out whole, byte for byte, so the blob has exactly the length that the
        // setter asks for. A change to the size of TAvailabilityBytes changes the stored format:
        // after making it larger, blobs written earlier would be refused as too short.
        bits.Get = [](const TAvailability& a) {
            const auto& b = a.AvailabilityBits;
            return TColumnValue(QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<int>(b.size())));
        };
        bits.Set = [](TAvailability& a, const TColumnValue& v, TTournament&) {
            const QByteArray blob = ValueToBlob(v);
            // The bytes are gathered in a local first, so a blob that is refused leaves
            // AvailabilityBits as it was. A blob longer than the array is accepted, and the bytes
            // past its end are dropped.
            TAvailabilityBytes b{};
            // A blob shorter than a day's bits is damage, not a day partly free: the file is refused.
            if (blob.size() < static_cast<qsizetype>(b.size()))
                throw EDatabaseError(QStringLiteral("Availability %1 holds %2 bytes of %3")
                                         .arg(a.ID())
                                         .arg(blob.size())
                                         .arg(b.size())
                                         .toStdString());
            // copy_n takes b.size() bytes whatever the length of the blob, so the size test has to
            // stay in front of it; a short blob would otherwise be read past its end.
            std::copy_n(blob.constData(), b.size(), reinterpret_cast<char*>(b.data()));
            a.AvailabilityBits = b;
        };
        return TTable<TAvailability>("availability", {
            IntColumn<TAvailability>("objecttype", &TAvailability::ObjectType, &TAvailability::SetObjectType),
            IntColumn<TAvailability>("objectid", &TAvailability::ObjectID, &TAvailability::SetObjectID),
            DateColumn<TAvailability>("day", &TAvailability::Date, &TAvailability::SetDate),
            bits,
        });
    }();
    return t;
}

// Some columns carry other names than the members they fill: phone holds PhoneHome and office
// holds PhoneOffice. The parts of the name, the country, the club and the two dates go through
// setters, while contact data, certifications and remarks are written straight into the object.
const TTable<TOfficial>& OfficialTable() {
    static const TTable<TOfficial> t = [] {
        // Officials are read before the clubs: their club is resolved once everything is loaded.
        auto club = RefColumn<TOfficial>("club", &TOfficial::Club, &TOfficial::SetClub, &T::Clubs);
        club.Deferred = true;
        return TTable<TOfficial>("Official", {
        TextColumn<TOfficial>("name", 50, &TOfficial::Name, &TOfficial::SetName),
        FieldColumn<TOfficial>("phone", &TOfficial::PhoneHome, 30),
        FieldColumn<TOfficial>("office", &TOfficial::PhoneOffice, 30),
        FieldColumn<TOfficial>("mobile", &TOfficial::Mobile, 30),
        FieldColumn<TOfficial>("email", &TOfficial::Email, 100),
        TextColumn<TOfficial>("firstname", 50, &TOfficial::FirstName, &TOfficial::SetFirstName),
        TextColumn<TOfficial>("middlename", 20, &TOfficial::MiddleName, &TOfficial::SetMiddleName),
        RefColumn<TOfficial>("country", &TOfficial::Country, &TOfficial::SetCountry, &T::Countries),
        club,
        AddedColumn(TextColumn<TOfficial>("officialid", 20, &TOfficial::OfficialID, &TOfficial::SetOfficialID)),
        AddedColumn(FieldColumn<TOfficial>("gender", &TOfficial::Gender)),
        AddedColumn(FieldColumn<TOfficial>("state", &TOfficial::State, 50)),
        AddedColumn(FieldColumn<TOfficial>("certification", &TOfficial::Certification)),
        AddedColumn(FieldColumn<TOfficial>("chairumpirecertification", &TOfficial::ChairUmpireCertification)),
        AddedColumn(FieldColumn<TOfficial>("refereecertification", &TOfficial::RefereeCertification)),
        AddedColumn(FieldColumn<TOfficial>("chiefumpirecertification", &TOfficial::ChiefUmpireCertification)),
        AddedColumn(FieldColumn<TOfficial>("qavfunction", &TOfficial::QAVfunction)),
        AddedColumn(FieldColumn<TOfficial>("remarks", &TOfficial::Remarks)),
        AddedColumn(FieldColumn<TOfficial>("workedqualies", &TOfficial::WorkedQualies)),
        AddedColumn(FieldColumn<TOfficial>("evaluation", &TOfficial::Evaluation)),
        AddedColumn(DateColumn<TOfficial>("startdate", &TOfficial::StartDate, &TOfficial::SetStartDate)),
        AddedColumn(DateColumn<TOfficial>("enddate", &TOfficial::EndDate, &TOfficial::SetEndDate)),
        });
    }();
    return t;
}

// A list of names that MatchOfficialTable points at through its function column. It stands before
// that table in AllTables, so a function is there when an official's row at a match is read.
const TTable<TOfficialFunction>& OfficialFunctionTable() {
    static const TTable<TOfficialFunction> t("OfficialFunction", {
        TextColumn<TOfficialFunction>("name", 50, &TOfficialFunction::Name, &TOfficialFunction::SetName),
    });
    return t;
}

// The date does more than describe the row: the rows of tournamenttime carry a date and not the id
// of a day, and LoadTournamentTimes finds the day by it. Schedule rows, in contrast, refer to the
// day through the TournamentDays collection.
const TTable<TTournamentDay>& TournamentDayTable() {
    static const TTable<TTournamentDay> t("tournamentday", {
        DateColumn<TTournamentDay>("tournamentday", &TTournamentDay::Date, &TTournamentDay::SetDate),
        AddedColumn(FlagColumn<TTournamentDay>("allowavailability", &TTournamentDay::AllowAvailability,
                                               &TTournamentDay::SetAllowAvailability)),
        AddedColumn(DateColumn<TTournamentDay>("startavailability", &TTournamentDay::StartAvailability,
                                               &TTournamentDay::SetStartAvailability)),
        AddedColumn(DateColumn<TTournamentDay>("endavailability", &TTournamentDay::EndAvailability,
                                               &TTournamentDay::SetEndAvailability)),
    });
    return t;
}

// Districts are listed before the clubs in AllTables because a club resolves its district while
// its row is read; that column is not marked Deferred, so turning the order round would leave
// clubs without their district.
const TTable<TDistrict>& DistrictTable() {
    static const TTable<TDistrict> t("district", {
        TextColumn<TDistrict>("name", 50, &TDistrict::Name, &TDistrict::SetName),
        TextColumn<TDistrict>("code", 10, &TDistrict::Code, &TDistrict::SetCode),
    });
    return t;
}

namespace {

// The courts a club has on day 1 to 7 of the week.
TColumn<TClub> TournamentTablesClubCourts(int day) {
    // The name is left empty at first because it is put together at run time: day 3 gives
    // numcourts3.
    TColumn<TClub> c = FileColumn<TClub>("", CT::ctInteger);
    c.Info.Name = QStringLiteral("numcourts%1").arg(day);
    // Sets by hand the mark of an added column, which is why ClubTable lists these columns without
    // wrapping them in AddedColumn.
    c.Info.Added = true;
    // day is captured by value, so the column made for day 3 keeps asking for day 3. Captured by
    // reference, it would refer to a parameter that no longer exists when the table is used.
    c.Get = [day](const TClub& r) { return TColumnValue(static_cast<int64_t>(r.NumCourts(day))); };
    c.Set = [day](TClub& r, const TColumnValue& v, TTournament&) { r.SetNumCourts(day, static_cast<int>(ValueToInt(v))); };
    return c;
}

}  // namespace

// Name, abbreviation and district go through setters, the contact data straight into members.
// location and country are references kept in members: the id is looked up in Locations or
// Countries like any reference, but no setter runs. The courts per weekday come last, one column a
// day from 1 to 7.
const TTable<TClub>& ClubTable() {
    static const TTable<TClub> t("club", {
        TextColumn<TClub>("name", 50, &TClub::Name, &TClub::SetName),
        FieldColumn<TClub>("clubid", &TClub::ClubID, 20),
        RefColumn<TClub>("district", &TClub::District, &TClub::SetDistrict, &T::Districts),
        AddedColumn(TextColumn<TClub>("abbreviation", 20, &TClub::Abbreviation, &TClub::SetAbbreviation)),
        AddedColumn(FieldColumn<TClub>("foreignid", &TClub::ForeignID, 50)),
        AddedColumn(FieldRefColumn<TClub>("location", &TClub::Location, &T::Locations)),
        AddedColumn(FieldColumn<TClub>("contact", &TClub::Contact, 100)),
        AddedColumn(FieldColumn<TClub>("address", &TClub::Address, 100)),
        AddedColumn(FieldColumn<TClub>("address2", &TClub::Address2, 100)),
        AddedColumn(FieldColumn<TClub>("address3", &TClub::Address3, 100)),
        AddedColumn(FieldColumn<TClub>("postalcode", &TClub::PostalCode, 20)),
        AddedColumn(FieldColumn<TClub>("city", &TClub::City, 50)),
        AddedColumn(FieldColumn<TClub>("state", &TClub::State, 50)),
        AddedColumn(FieldRefColumn<TClub>("country", &TClub::Country, &T::Countries)),
        AddedColumn(FieldColumn<TClub>("phone", &TClub::Phone, 30)),
        AddedColumn(FieldColumn<TClub>("phoneprivate", &TClub::PhonePrivate, 30)),
        AddedColumn(FieldColumn<TClub>("mobile", &TClub::Mobile, 30)),
        AddedColumn(FieldColumn<TClub>("fax", &TClub::Fax, 30)),
        AddedColumn(FieldColumn<TClub>("faxprivate", &TClub::FaxPrivate, 30)),
        AddedColumn(FieldColumn<TClub>("email", &TClub::Email, 100)),
        AddedColumn(FieldColumn<TClub>("website", &TClub::Website, 255)),
        AddedColumn(FieldColumn<TClub>("externallink", &TClub::ExternalLink, 255)),
        AddedColumn(FieldColumn<TClub>("memo", &TClub::Memo)),
        TournamentTablesClubCourts(1), TournamentTablesClubCourts(2), TournamentTablesClubCourts(3),
        TournamentTablesClubCourts(4), TournamentTablesClubCourts(5), TournamentTablesClubCourts(6),
        TournamentTablesClubCourts(7),
    });
    return t;
}

namespace {

// What a player and a team record hold beyond their tables' first columns: columns that files of this
// version made before they were kept lack and gain when opened.
std::vector<TColumn<TPlayer>> TournamentTablesPersonColumns(std::vector<TColumn<TPlayer>> c,
                                                            std::vector<TColumn<TPlayer>> own) {
    using P = TPlayer;
    // Para classes are read after the players and teams.
    auto paraClass = FieldRefColumn<P>("paraclass", &P::ParaClass, &T::ParaClasses);
    paraClass.Deferred = true;
    // Teams and players are both TPlayer objects, so this list serves both tables: a column put
    // here appears in team and in player alike. What just one of them has belongs in own. A name
    // that a caller already passes in c must not be repeated here, or that table would name the
    // column twice.
    std::vector<TColumn<P>> added = {
        FieldColumn<P>("foreignid", &P::ForeignID, 50),
        FieldColumn<P>("usercode", &P::UserCode, 50),
        FieldRefColumn<P>("rankingcountry", &P::RankingCountry, &T::Countries),
        FieldRefColumn<P>("preferredlocation1", &P::PreferredLocation1, &T::Locations),
        FieldRefColumn<P>("preferredlocation2", &P::PreferredLocation2, &T::Locations),
        paraClass,
        FieldColumn<P>("paraclassstatus", &P::ParaClassStatus),
        FieldColumn<P>("paraclassificationcode", &P::ParaClassificationCode, 50),
        FieldColumn<P>("backnr", &P::BackNr),
        FieldColumn<P>("weight", &P::Weight),
        FieldColumn<P>("weight2", &P::Weight2),
        FieldColumn<P>("weightchecked", &P::WeightChecked),
        FieldColumn<P>("entryweight", &P::entryWeight),
        FieldRefColumn<P>("location", &P::Location, &T::Locations),
        FieldColumn<P>("quadplayer", &P::QuadPlayer),
        FieldColumn<P>("ranking1", &P::Ranking1),
        FieldColumn<P>("ranking2", &P::Ranking2),
        FieldColumn<P>("ranking3", &P::Ranking3),
        FieldColumn<P>("nationalranking", &P::NationalRanking),
        FieldColumn<P>("points1", &P::Points1),
        FieldColumn<P>("points2", &P::Points2),
        FieldColumn<P>("points3", &P::Points3),
        FieldColumn<P>("entrymethod", &P::EntryMethod),
        FieldColumn<P>("onlineentryinfo", &P::OnlineEntryInfo),
        FieldColumn<P>("regonlineservice", &P::RegOnlineService),
        // The age-group, acceptance, seeding and professional rankings and the rating figures.
        FieldColumn<P>("ranking12", &P::Ranking12),
        FieldColumn<P>("ranking14", &P::Ranking14),
        FieldColumn<P>("ranking16", &P::Ranking16),
        FieldColumn<P>("ranking18", &P::Ranking18),
        FieldColumn<P>("ranking35", &P::Ranking35),
        FieldColumn<P>("ranking40", &P::Ranking40),
        FieldColumn<P>("ranking45", &P::Ranking45),
        FieldColumn<P>("ranking50", &P::Ranking50),
        FieldColumn<P>("ranking55", &P::Ranking55),
        FieldColumn<P>("ranking60", &P::Ranking60),
        FieldColumn<P>("ranking65", &P::Ranking65),
        FieldColumn<P>("ranking70", &P::Ranking70),
        FieldColumn<P>("ranking75", &P::Ranking75),
        FieldColumn<P>("ranking80", &P::Ranking80),
        FieldColumn<P>("acceptnationalranking", &P::AcceptNationalRanking),
        FieldColumn<P>("acceptranking", &P::AcceptRanking),
        FieldColumn<P>("rankingsi7day", &P::RankingSi7Day),
        FieldColumn<P>("rankingdo7day", &P::RankingDo7Day),
        FieldColumn<P>("proranking1", &P::ProRanking1),
        FieldColumn<P>("proranking2", &P::ProRanking2),
        FieldColumn<P>("acceptproranking", &P::AcceptProRanking),
        FieldColumn<P>("prorankingsi7day", &P::ProRankingSi7Day),
        FieldColumn<P>("prorankingdo7day", &P::ProRankingDo7Day),
        FieldColumn<P>("acceptrankingjunior", &P::AcceptRankingJunior),
        FieldColumn<P>("acceptrankingjunior14", &P::AcceptRankingJunior14),
        FieldColumn<P>("acceptrankingjunior16", &P::AcceptRankingJunior16),
        FieldColumn<P>("acceptrankingpro", &P::AcceptRankingPro),
        FieldColumn<P>("seedrankingjunior", &P::SeedRankingJunior),
        FieldColumn<P>("seedrankingjunior14", &P::SeedRankingJunior14),
        FieldColumn<P>("seedrankingjunior16", &P::SeedRankingJunior16),
        FieldColumn<P>("seedrankingpro", &P::SeedRankingPro),
        FieldColumn<P>("rankingstatus", &P::RankingStatus, 50),
        FieldColumn<P>("wolkrls", &P::WOLKRLS),
        FieldColumn<P>("wolkrlu", &P::WOLKRLU),
        FieldColumn<P>("wolkrlj", &P::WOLKRLJ),
        FieldColumn<P>("wolkrla", &P::WOLKRLA),
        FieldColumn<P>("wolkrgjuak", &P::WOLKRGJUAK),
        FieldColumn<P>("wolkrgsen", &P::WOLKRGSEN),
        FieldColumn<P>("dayofweek", &P::DayOfWeek),
        FieldColumn<P>("picture", &P::Picture),
        // The validation, the federation's account, fees and prize-money figures.
        FieldColumn<P>("validated", &P::Validated),
        FieldColumn<P>("validationflags", &P::ValidationFlags),
        FieldColumn<P>("concurrency", &P::Concurrency, 50),
        FieldColumn<P>("passport", &P::Passport),
        FieldColumn<P>("qavflagshandled", &P::QAVFlagsHandled),
        FieldColumn<P>("membershipcompleted", &P::MemberShipCompleted),
        FieldColumn<P>("vekoobtained", &P::VEKOObtained),
        FieldColumn<P>("suspended", &P::Suspended),
        FieldColumn<P>("sanctioned", &P::Sanctioned),
        FieldColumn<P>("maxtournaments", &P::MaxTournaments),
        FieldColumn<P>("hascorvessaaccount", &P::HasCorvessaAccount),
        FieldColumn<P>("ageflag", &P::AgeFlag),
        FieldColumn<P>("agecheck", &P::AgeCheck),
        FieldColumn<P>("wcsinglesmain", &P::WCSinglesMain),
        FieldColumn<P>("wcsinglesqual", &P::WCSinglesQual),
        FieldColumn<P>("wcdoublesmain", &P::WCDoublesMain),
        FieldColumn<P>("wcdoublesqual", &P::WCDoublesQual),
        FieldColumn<P>("wcusageallowancesingles", &P::WCUsageAllowanceSingles),
        FieldColumn<P>("wcusageallowancedoubles", &P::WCUsageAllowanceDoubles),
        FieldColumn<P>("qavsinglesstatus", &P::QAVSinglesStatus),
        FieldColumn<P>("singlesround", &P::SinglesRound),
        FieldColumn<P>("doublesround", &P::DoublesRound),
        FieldColumn<P>("vekofee", &P::VEKOFee),
        FieldColumn<P>("historicfines", &P::HistoricFines),
        FieldColumn<P>("currentyearfines", &P::CurrentYearFines),
        FieldColumn<P>("currentyearpf", &P::CurrentYearPF),
        FieldColumn<P>("usd500fines", &P::USD500Fines),
        FieldColumn<P>("totalamountdue", &P::TotalAmountDue),
        FieldColumn<P>("minimumpayment", &P::MinimumPayment),
        FieldColumn<P>("onsitefinesusd", &P::OnSiteFinesUSD),
        FieldColumn<P>("outstandingfinesusd", &P::OutstandingFinesUSD),
        FieldColumn<P>("paidincash", &P::PaidInCash),
        FieldColumn<P>("qavrefundusd", &P::QAVRefundUSD),
        FieldColumn<P>("qavrefundpaid", &P::QAVRefundPaid),
        FieldColumn<P>("prizemoneydeductionusd", &P::PrizeMoneyDeductionUSD),
        FieldColumn<P>("paymentissued", &P::PaymentIssued),
        FieldColumn<P>("prizemoneysinglesinput", &P::PrizeMoneySinglesInput),
        FieldColumn<P>("prizemoneydoublesinput", &P::PrizeMoneyDoublesInput),
        FieldColumn<P>("prizemoneycomment", &P::PrizeMoneyComment),
        FieldColumn<P>("taxpercentage", &P::TaxPercentage),
        FieldColumn<P>("taxamount", &P::TaxAmount),
        FieldColumn<P>("qaventryfee", &P::QAVEntryFee),
        FieldColumn<P>("otheritemspaid", &P::OtherItemsPaid),
        FieldColumn<P>("otheritemscollected", &P::OtherItemsCollected),
        FieldColumn<P>("otheritemspaiddescription", &P::OtherItemsPaidDescription, 255),
        FieldColumn<P>("otheritemscollecteddescription", &P::OtherItemsCollectedDescription, 255),
        FieldColumn<P>("totalamount", &P::TotalAmount),
        FieldColumn<P>("totalprizemoneypaid", &P::TotalPrizeMoneyPaid),
    };
    // own joins before the wrapping, so the caller's second list is marked as added too, while the
    // first list, c, stays unwrapped and in front. For the player table the result begins with
    // name and ends with firstcheckin.
    added.insert(added.end(), own.begin(), own.end());
    // The columns are moved out of added, which is a local and is not read again after this loop.
    for (TColumn<P>& a : added)
        c.push_back(AddedColumn(std::move(a)));
    return c;
}

}  // namespace

// A team is kept in a TPlayer, so some columns have other names than the members they fill: teamid
// holds MemberID and phone holds PhoneHome. A team's name is declared with 100 characters, against
// 50 for a player's. payed is described by name and type alone, with no member of the object
// behind it.
const TTable<TPlayer>& TeamTable() {
    // The first braces hold the columns that open the table. The second hold those that
    // TournamentTablesPersonColumns appends after the shared ones and wraps as added.
    static const TTable<TPlayer> t("team", TournamentTablesPersonColumns({
        TextColumn<TPlayer>("name", 100, &TPlayer::Name, &TPlayer::SetName),
        TextColumn<TPlayer>("teamid", 20, &TPlayer::MemberID, &TPlayer::SetMemberID),
        FieldColumn<TPlayer>("EntryDate", &TPlayer::EntryDate),
        RefColumn<TPlayer>("country", &TPlayer::Country, &TPlayer::SetCountry, &T::Countries),
        RefColumn<TPlayer>("club", &TPlayer::Club, &TPlayer::SetClub, &T::Clubs),
        FieldColumn<TPlayer>("shirtcolor", &TPlayer::ShirtColor, 30),
        FieldColumn<TPlayer>("contact", &TPlayer::Contact, 100),
        FieldColumn<TPlayer>("address", &TPlayer::Address, 100),
        FieldColumn<TPlayer>("PostalCode", &TPlayer::PostalCode, 20),
        TextColumn<TPlayer>("City", 50, &TPlayer::City, &TPlayer::SetCity),
        TextColumn<TPlayer>("state", 50, &TPlayer::State, &TPlayer::SetState),
        FieldColumn<TPlayer>("phone", &TPlayer::PhoneHome, 30),
        FieldColumn<TPlayer>("office", &TPlayer::PhoneOffice, 30),
        FieldColumn<TPlayer>("mobile", &TPlayer::Mobile, 30),
        FieldColumn<TPlayer>("Fax", &TPlayer::Fax, 30),
        FieldColumn<TPlayer>("email", &TPlayer::Email, 100),
        FieldColumn<TPlayer>("memo", &TPlayer::Memo),
        FieldColumn<TPlayer>("OnlineEntrantID", &TPlayer::OnlineEntrantID),
        FieldColumn<TPlayer>("OnlineEntrantDate", &TPlayer::OnlineEntrantDate),
        FileColumn<TPlayer>("payed", CT::ctCurrency),
    }, {
        FieldColumn<TPlayer>("company", &TPlayer::Company, 100),
        FieldColumn<TPlayer>("address2", &TPlayer::Address2, 100),
        FieldColumn<TPlayer>("address3", &TPlayer::Address3, 100),
        FieldColumn<TPlayer>("bankaccount", &TPlayer::BankAccount, 50),
        FieldColumn<TPlayer>("bankaccountname", &TPlayer::BankAccountName, 100),
        FieldColumn<TPlayer>("teamnr", &TPlayer::TeamNr, 20),
        FieldColumn<TPlayer>("agegroup", &TPlayer::AgeGroup, 20),
        FieldColumn<TPlayer>("squadid", &TPlayer::SquadID, 50),
        FieldColumn<TPlayer>("nominationcode", &TPlayer::NominationCode, 50),
        FieldColumn<TPlayer>("jugend", &TPlayer::Jugend, 50),
        FieldColumn<TPlayer>("stamspeler", &TPlayer::StamSpeler, 50),
        FieldColumn<TPlayer>("discount", &TPlayer::Discount),
    }));
    return t;
}

// entrydate, phone and memo are added columns here but first columns in TeamTable, which is why
// each caller passes its own. In the shared list they would be named a second time in the team
// table, where SQLite takes EntryDate and entrydate for the same name.
const TTable<TPlayer>& PlayerTable() {
    // The parts of the name, the birth date, the gender and the flags pass through setters, so
    // whatever those do happens for each row read. firstcheckin, in the second list, writes its
    // member directly.
    static const TTable<TPlayer> t("player", TournamentTablesPersonColumns({
        TextColumn<TPlayer>("name", 50, &TPlayer::Name, &TPlayer::SetName),
        TextColumn<TPlayer>("firstname", 50, &TPlayer::FirstName, &TPlayer::SetFirstName),
        TextColumn<TPlayer>("middlename", 20, &TPlayer::MiddleName, &TPlayer::SetMiddleName),
        TextColumn<TPlayer>("memberid", 20, &TPlayer::MemberID, &TPlayer::SetMemberID),
        IntColumn<TPlayer>("gender", &TPlayer::Gender, &TPlayer::SetGender),
        DateColumn<TPlayer>("dob", &TPlayer::DateOfBirth, &TPlayer::SetDateOfBirth),
        FieldColumn<TPlayer>("mobile", &TPlayer::Mobile, 30),
        FieldColumn<TPlayer>("email", &TPlayer::Email, 100),
        RefColumn<TPlayer>("country", &TPlayer::Country, &TPlayer::SetCountry, &T::Countries),
        RefColumn<TPlayer>("club", &TPlayer::Club, &TPlayer::SetClub, &T::Clubs),
        RefColumn<TPlayer>("county", &TPlayer::County, &TPlayer::SetCounty, &T::Counties),
        TextColumn<TPlayer>("city", 50, &TPlayer::City, &TPlayer::SetCity),
        TextColumn<TPlayer>("state", 50, &TPlayer::State, &TPlayer::SetState),
        FlagColumn<TPlayer>("asianname", &TPlayer::HasAsianName, &TPlayer::SetHasAsianName),
        FlagColumn<TPlayer>("checkedin", &TPlayer::CheckedIn, &TPlayer::SetCheckedIn),
        FlagColumn<TPlayer>("playspreviousweek", &TPlayer::PlaysPreviousWeek, &TPlayer::SetPlaysPreviousWeek),
    }, {
        FieldColumn<TPlayer>("entrydate", &TPlayer::EntryDate),
        FieldColumn<TPlayer>("phone", &TPlayer::PhoneHome, 30),
        FieldColumn<TPlayer>("memo", &TPlayer::Memo),
        FieldColumn<TPlayer>("firstcheckin", &TPlayer::FirstCheckIn),
    }));
    return t;
}

// Ties a player to a team: a player in two teams has two rows. The column status holds Role.
// Besides the columns, the table is given the pair player and team, just as PrintSettingsTable is
// given drawid and sheet, the columns by which its rows are looked up.
const TTable<TTeamPlayer>& TeamPlayerTable() {
    // withdrawalreplacedby is a second reference into Players besides player itself, so a
    // replacement has to be a player of the file too. The other withdrawal columns are plain
    // members of the row.
    static const TTable<TTeamPlayer> t("teamplayer",
                                       {
                                           RefColumn<TTeamPlayer>("player", &TTeamPlayer::Player,
                                                                  &TTeamPlayer::SetPlayer, &T::Players),
                                           RefColumn<TTeamPlayer>("team", &TTeamPlayer::Team, &TTeamPlayer::SetTeam,
                                                                  &T::Teams),
                                           IntColumn<TTeamPlayer>("status", &TTeamPlayer::Role,
                                                                  &TTeamPlayer::SetRole),
                                           IntColumn<TTeamPlayer>("playerorder", &TTeamPlayer::PlayerOrder,
                                                                  &TTeamPlayer::SetPlayerOrder),
                                           AddedColumn(FieldColumn<TTeamPlayer>("withdrawn", &TTeamPlayer::WithDrawn)),
                                           AddedColumn(FieldColumn<TTeamPlayer>("withdrawaldate",
                                                                                &TTeamPlayer::WithDrawalDate)),
                                           AddedColumn(FieldColumn<TTeamPlayer>("withdrawalreason",
                                                                                &TTeamPlayer::WithDrawalReason)),
                                           AddedColumn(FieldColumn<TTeamPlayer>("withdrawalnote",
                                                                                &TTeamPlayer::WithDrawalNote)),
                                           AddedColumn(FieldRefColumn<TTeamPlayer>(
                                               "withdrawalreplacedby", &TTeamPlayer::WithDrawalReplacedByPlayer,
                                               &T::Players)),
                                       },
                                       {QStringLiteral("player"), QStringLiteral("team")});
    return t;
}

namespace {

// Collects the opening columns in c and the later ones in added, and wraps the second list in one
// loop at the end, so that an entry there cannot miss its AddedColumn. A column that existing
// files lack belongs in added.
std::vector<TColumn<TEvent>> TournamentTablesEventColumns() {
    using E = TEvent;
    // The parent event and the schedule block are read after every event and block is there.
    auto parent = RefColumn<E>("parentevent", &E::ParentEvent, &E::SetParentEvent, &T::Events);
    // A parent can stand further down in the same table than its child, so no order of the tables
    // could make this look-up work while events are being read.
    parent.Deferred = true;
    auto block = RefColumn<E>("block", &E::Block, &E::SetBlock, &T::EventScheduleBlocks);
    block.Deferred = true;
    std::vector<TColumn<E>> c = {
        TextColumn<E>("name", 50, &E::Name, &E::SetName),
        CurrencyColumn<E>("fee", &E::Fee, &E::SetFee),
        IntColumn<E>("SortOrder", &E::SortOrder, &E::SetSortOrder),
        IntColumn<E>("gender", &E::Gender, &E::SetGender),
        IntColumn<E>("eventtype", &E::EventType, &E::SetEventType),
        IntColumn<E>("minage", &E::MinAge, &E::SetMinAge),
        IntColumn<E>("maxage", &E::MaxAge, &E::SetMaxAge),
    };
    // scoringformat is the value of a plain member here, while matches and stages resolve a column
    // of that name through ScoringFormats, so the three cannot share one column definition.
    // leaguescoringformat is a reference, but into LeagueScoringFormats.
    std::vector<TColumn<E>> added = {
        RefColumn<E>("league", &E::League, &E::SetLeague, &T::Leagues),
        RefColumn<E>("leaguescoringformat", &E::LeagueScoringFormat, &E::SetLeagueScoringFormat,
                     &T::LeagueScoringFormats),
        RefColumn<E>("drawformat", &E::DrawFormat, &E::SetDrawFormat, &T::DrawFormats),
        RefColumn<E>("tournamentinformation", &E::TournamentInformation, &E::SetTournamentInformation,
                     &T::TournamentInformations),
        parent,
        block,
        FieldRefColumn<E>("minlevel", &E::MinLevel, &T::PlayerLevels),
        FieldRefColumn<E>("maxlevel", &E::MaxLevel, &T::PlayerLevels),
        FieldRefColumn<E>("paraclass", &E::ParaClass, &T::ParaClasses),
        FieldRefColumn<E>("location", &E::Location, &T::Locations),
        FieldColumn<E>("foreignid", &E::ForeignID, 50),
        FieldColumn<E>("tournamentid", &E::TournamentID),
        FieldColumn<E>("minweight", &E::MinWeight),
        FieldColumn<E>("maxweight", &E::MaxWeight),
        FieldColumn<E>("separateseeding", &E::SeparateSeeding),
        FieldColumn<E>("allowonlineentry", &E::AllowOnlineEntry),
        FieldColumn<E>("maindrawsize", &E::MainDrawSize),
        FieldColumn<E>("mainmaxentries", &E::MainMaxEntries),
        FieldColumn<E>("maindrawcomposition", &E::MainDrawComposition),
        FieldColumn<E>("qualdrawsize", &E::QualDrawSize),
        FieldColumn<E>("qualendsize", &E::QualEndSize),
        FieldColumn<E>("qualmaxentries", &E::QualMaxEntries),
        FieldColumn<E>("qualcomposition", &E::QualComposition),
        FieldColumn<E>("consolationsize", &E::ConsolationSize),
        FieldColumn<E>("maxreserveentries", &E::MaxReserveEntries),
        FieldColumn<E>("maxonlineentries", &E::MaxOnlineEntries),
        FieldColumn<E>("numranked", &E::NumRanked),
        FieldColumn<E>("numms", &E::NumMS),
        FieldColumn<E>("numws", &E::NumWS),
        FieldColumn<E>("nummd", &E::NumMD),
        FieldColumn<E>("numwd", &E::NumWD),
        FieldColumn<E>("numxd", &E::NumXD),
        FieldColumn<E>("nums", &E::NumS),
        FieldColumn<E>("numd", &E::NumD),
        FieldColumn<E>("scoringformat", &E::ScoringFormat),
        FieldColumn<E>("matchformat", &E::MatchFormat),
        FieldColumn<E>("tiestructure", &E::TieStructure),
        FieldColumn<E>("leagueplayformat", &E::LeaguePlayFormat),
        FieldColumn<E>("grading", &E::Grading),
        FieldColumn<E>("subgrading", &E::SubGrading),
        FieldColumn<E>("subgrading2", &E::SubGrading2),
        FieldColumn<E>("points1", &E::Points1),
        FieldColumn<E>("points2", &E::Points2),
        FieldColumn<E>("color", &E::Color),
        FieldColumn<E>("duration", &E::Duration),
        FieldColumn<E>("contesttime", &E::ContestTime),
        FieldColumn<E>("starttime", &E::StartTime),
        FieldColumn<E>("startdate", &E::StartDate),
        FieldColumn<E>("enddate", &E::EndDate),
        FieldColumn<E>("entrystartdate", &E::EntryStartDate),
        FieldColumn<E>("entryenddate", &E::EntryEndDate),
        FieldColumn<E>("withdrawaldate", &E::WithdrawalDate),
        FieldColumn<E>("roqentryrestrictions", &E::ROQEntryRestrictions),
        FieldColumn<E>("lastvisibledraw", &E::LastVisibleDraw),
        FieldColumn<E>("lastvisibleroster", &E::LastVisibleRoster),
    };
    // Files of this version made before the event kept these lack their columns and gain them.
    for (TColumn<E>& a : added)
        c.push_back(AddedColumn(std::move(a)));
    return c;
}

}  // namespace

// The column list is built once, for the static table; later calls return the finished table and
// do not run TournamentTablesEventColumns again.
const TTable<TEvent>& EventTable() {
    static const TTable<TEvent> t("event", TournamentTablesEventColumns());
    return t;
}

// scoringformat and scoringformatcons both point into ScoringFormats, so one format can serve for
// both. drawgroup is a plain number in a member. Events and scoring formats stand before the
// stages in AllTables, which lets these references be resolved while a stage is read.
const TTable<TStage>& StageTable() {
    static const TTable<TStage> t("stage", {
        TextColumn<TStage>("name", 50, &TStage::Name, &TStage::SetName),
        RefColumn<TStage>("event", &TStage::Event, &TStage::SetEvent, &T::Events),
        IntColumn<TStage>("displayorder", &TStage::DisplayOrder, &TStage::SetDisplayOrder),
        IntColumn<TStage>("stagetype", &TStage::StageType, &TStage::SetStageType),
        RefColumn<TStage>("scoringformat", &TStage::ScoringFormat, &TStage::SetScoringFormat, &T::ScoringFormats),
        RefColumn<TStage>("scoringformatcons", &TStage::ScoringFormatCons, &TStage::SetScoringFormatCons,
                          &T::ScoringFormats),
        AddedColumn(FieldColumn<TStage>("drawgroup", &TStage::DrawGroup)),
    });
    return t;
}

// drawsize and stages are plain numbers: stages is no reference into StageTable. The rows of a
// template are not listed here; they point at it from FixtureTemplateItemTable, so they need the
// template to be loaded first.
const TTable<TFixtureTemplate>& FixtureTemplateTable() {
    static const TTable<TFixtureTemplate> t("fixturetemplate", {
        TextColumn<TFixtureTemplate>("name", 50, &TFixtureTemplate::Name, &TFixtureTemplate::SetName),
        IntColumn<TFixtureTemplate>("drawsize", &TFixtureTemplate::DrawSize, &TFixtureTemplate::SetDrawSize),
        IntColumn<TFixtureTemplate>("stages", &TFixtureTemplate::Stages, &TFixtureTemplate::SetStages),
        FlagColumn<TFixtureTemplate>("isdefault", &TFixtureTemplate::IsDefault, &TFixtureTemplate::SetIsDefault),
    });
    return t;
}

// A row belongs to its template through fixturetemplate, the one reference in this table. round,
// stage and location are values in members, although location is a reference in the draw and match
// tables; no Locations look-up takes place here.
const TTable<TFixtureTemplateItem>& FixtureTemplateItemTable() {
    using I = TFixtureTemplateItem;
    static const TTable<I> t("fixturetemplateitem", {
        FieldColumn<I>("matchnr", &I::matchNr),
        FieldColumn<I>("team1", &I::Team1),
        FieldColumn<I>("team2", &I::Team2),
        FieldColumn<I>("round", &I::Round),
        FieldColumn<I>("stage", &I::Stage),
        FieldColumn<I>("location", &I::Location),
        RefColumn<I>("fixturetemplate", &I::FixtureTemplate, &I::SetFixtureTemplate, &T::FixtureTemplates),
        AddedColumn(FieldColumn<I>("rownr", &I::RowNr)),
    });
    return t;
}

// A fixture names the template it refers to and keeps no copy of the template's rows. Its own rows
// are in FixtureItemTable and point back at it. AllTables lists templates, fixtures and fixture
// items in that order, so each reference finds its target already read.
const TTable<TFixture>& FixtureTable() {
    static const TTable<TFixture> t("fixture", {
        TextColumn<TFixture>("name", 50, &TFixture::Name, &TFixture::SetName),
        RefColumn<TFixture>("fixturetemplate", &TFixture::FixtureTemplate, &TFixture::SetFixtureTemplate,
                            &T::FixtureTemplates),
        AddedColumn(FieldColumn<TFixture>("datesetting", &TFixture::DateSetting)),
        AddedColumn(FieldColumn<TFixture>("timesetting", &TFixture::TimeSetting)),
    });
    return t;
}

// The link runs from the item to its fixture. An item without a fixture found for it would still
// have a round and a play time but belong to nothing, so the fixtures must be read first.
const TTable<TFixtureItem>& FixtureItemTable() {
    static const TTable<TFixtureItem> t("fixtureitem", {
        FieldColumn<TFixtureItem>("round", &TFixtureItem::Round),
        FieldColumn<TFixtureItem>("playtime", &TFixtureItem::PlayTime),
        RefColumn<TFixtureItem>("fixture", &TFixtureItem::Fixture, &TFixtureItem::SetFixture, &T::Fixtures),
    });
    return t;
}

namespace {

// What an entry holds beyond its first columns; files of this version made before these were kept
// gain them when opened.
std::vector<TColumn<TEntry>> TournamentTablesEntryColumns() {
    using E = TEntry;
    // Rating sections are read after the entries, and found through the collection's own index: the
    // sections' look-up by ID finds nothing by design.
    auto section = RefColumn<E>("ratingsection", &E::RatingSection, &E::SetRatingSection, &T::RatingSections);
    // Takes the place of the setter that RefColumn made; the getter stays, so the id of the
    // section is written in the usual way.
    section.Set = [](E& e, const TColumnValue& v, TTournament& t) {
        const int64_t id = ValueToInt(v);
        // The reference is typed as the base collection for a reason: called on RatingSections()
        // directly, ItemByID would be the sections' own version, which finds nothing, and entries
        // would come out of a load without their section.
        TCollection<TRatingSection>& sections = t.RatingSections();
        // Zero, a negative number and a number above INT32_MAX all give a null section. The test
        // comes before the cast, because 4294967301 narrowed to an int would become 5 and pick a
        // section that was not meant.
        e.SetRatingSection(id > 0 && id <= INT32_MAX ? sections.ItemByID(static_cast<int>(id)) : nullptr);
    };
    section.Deferred = true;
    std::vector<TColumn<E>> c = {
        section,
        FieldColumn<E>("checked", &E::Checked),
        FieldColumn<E>("exclude", &E::Exclude),
        FieldColumn<E>("nationalorder", &E::NationalOrder),
        FieldColumn<E>("entrytype", &E::EntryType),
        FieldColumn<E>("entered", &E::Entered),
        FieldColumn<E>("seedtiebreak", &E::SeedTieBreak),
        FieldColumn<E>("accepttiebreak", &E::AcceptTieBreak),
        FieldColumn<E>("signedin", &E::SignedIn),
        FieldColumn<E>("acceptposition", &E::AcceptPosition),
        FieldColumn<E>("accepttype", &E::AcceptType),
        FieldColumn<E>("protectedranking1", &E::ProtectedRanking1),
        FieldColumn<E>("protectedranking2", &E::ProtectedRanking2),
        FieldColumn<E>("protectedranking1d", &E::ProtectedRanking1D),
        FieldColumn<E>("protectedranking2d", &E::ProtectedRanking2D),
        FieldColumn<E>("chip", &E::Chip),
        FieldColumn<E>("qchip", &E::QChip),
        FieldColumn<E>("qseedtiebreak", &E::QSeedTieBreak),
        FieldColumn<E>("luckylosertiebreak", &E::LuckyLoserTieBreak),
        FieldColumn<E>("cseedtiebreak", &E::CSeedTieBreak),
        FieldColumn<E>("qavorder", &E::QAVOrder),
        FieldColumn<E>("reserve", &E::Reserve),
        FieldColumn<E>("signedinconsolation", &E::SignedInConsolation),
        FieldColumn<E>("withdrawdate", &E::WithdrawDate),
        FieldColumn<E>("withdrawreason", &E::WithdrawReason, 255),
        FieldColumn<E>("playup", &E::PlayUp),
        FieldColumn<E>("onlinepartner", &E::OnlinePartner, 100),
        FieldColumn<E>("recentform", &E::RecentForm),
        FieldColumn<E>("position1", &E::Position1),
        FieldColumn<E>("position2", &E::Position2),
        FieldColumn<E>("foreignid", &E::ForeignID, 50),
        FieldColumn<E>("sectionwildcard", &E::SectionWildCard),
        FieldColumn<E>("startratingsection", &E::StartRatingSection),
    };
    // Sets the mark on the columns in place instead of making wrapped copies. It covers the whole
    // list, so section is marked as added as well, next to its Deferred flag, and a new line in
    // the list needs no wrapping of its own.
    for (TColumn<E>& column : c)
        column.Info.Added = true;
    return c;
}

// The columns of first, then the added ones.
template <class R> std::vector<TColumn<R>> TournamentTablesJoined(std::vector<TColumn<R>> first,
                                                                  std::vector<TColumn<R>> added) {
    // Both vectors are taken by value, so first can grow and be returned without touching what the
    // caller holds. The order is kept within each list, and the added columns follow the first
    // ones.
    first.insert(first.end(), added.begin(), added.end());
    return first;
}

}  // namespace

// The column team holds Player1, and both Player1 and Player2 are looked up in Teams and not in
// Players. seed1 and seed2 are described by name and type alone; columns with the same names in
// StageEntryTable are the ones tied to an object.
const TTable<TEntry>& EntryTable() {
    static const TTable<TEntry> t("entry", TournamentTablesJoined<TEntry>({
        RefColumn<TEntry>("event", &TEntry::Event, &TEntry::SetEvent, &T::Events),
        RefColumn<TEntry>("team", &TEntry::Player1, &TEntry::SetPlayer1, &T::Teams),
        FileColumn<TEntry>("seed1", CT::ctInteger),
        FileColumn<TEntry>("seed2", CT::ctInteger),
        RefColumn<TEntry>("player2", &TEntry::Player2, &TEntry::SetPlayer2, &T::Teams),
        FlagColumn<TEntry>("partnerwanted", &TEntry::PartnerWanted, &TEntry::SetPartnerWanted),
    }, TournamentTablesEntryColumns()));
    return t;
}

// Puts an entry into a stage. Seeds and status stand on this row and not on the entry, so an entry
// that plays in two stages can be seeded 1 in one and be unseeded in the other. Entries and stages
// both come earlier in AllTables, so neither reference has to wait.
const TTable<TStageEntry>& StageEntryTable() {
    static const TTable<TStageEntry> t("stageentry", {
        RefColumn<TStageEntry>("entry", &TStageEntry::Entry, &TStageEntry::SetEntry, &T::Entries),
        RefColumn<TStageEntry>("stage", &TStageEntry::Stage, &TStageEntry::SetStage, &T::Stages),
        IntColumn<TStageEntry>("seed1", &TStageEntry::Seed1, &TStageEntry::SetSeed1),
        IntColumn<TStageEntry>("seed2", &TStageEntry::Seed2, &TStageEntry::SetSeed2),
        IntColumn<TStageEntry>("status", &TStageEntry::Status, &TStageEntry::SetStatus),
        AddedColumn(FieldColumn<TStageEntry>("seedtb", &TStageEntry::SeedTB)),
        AddedColumn(FieldColumn<TStageEntry>("randomtag", &TStageEntry::RandomTag)),
        AddedColumn(FieldColumn<TStageEntry>("chip", &TStageEntry::Chip)),
    });
    return t;
}

// player is looked up in Teams, as in the entry, message and online entry tables, and not in
// Players. An added column lets a payment name a club too. The amount is a currency column with
// getter and setter; type, code and the payer's data are written straight into members.
const TTable<TPayment>& PaymentTable() {
    static const TTable<TPayment> t("payment", {
        RefColumn<TPayment>("player", &TPayment::Player, &TPayment::SetPlayer, &T::Teams),
        CurrencyColumn<TPayment>("amount", &TPayment::Amount, &TPayment::SetAmount),
        DateColumn<TPayment>("paymentdate", &TPayment::Date, &TPayment::SetDate),
        FieldColumn<TPayment>("paymenttype", &TPayment::PaymentType),
        FieldColumn<TPayment>("code", &TPayment::Code, 50),
        AddedColumn(TextColumn<TPayment>("guid", 40, &TPayment::GUID, &TPayment::SetGUID)),
        AddedColumn(RefColumn<TPayment>("club", &TPayment::Club, &TPayment::SetClub, &T::Clubs)),
        AddedColumn(FieldColumn<TPayment>("onlinepaymentid", &TPayment::OnlinePaymentID)),
        AddedColumn(FieldColumn<TPayment>("payerid", &TPayment::PayerID, 50)),
        AddedColumn(FieldColumn<TPayment>("payername", &TPayment::PayerName, 100)),
    });
    return t;
}

// Links and draws refer to each other in a circle: a link names the draw it takes from, and a
// match in a draw names a link. AllTables puts the links in front of draws and matches, so a match
// can resolve its link at once and the link's source draw has to wait.
const TTable<TLink>& LinkTable() {
    static const TTable<TLink> t = [] {
        auto source = RefColumn<TLink>("src_draw", &TLink::SourceDraw, &TLink::SetSourceDraw, &T::Draws);
        source.Deferred = true;
        // Files made before internalsrc_pos was kept have src_pos alone. The two are separate
        // numbers with setters of their own, and neither is worked out from the other here.
        return TTable<TLink>("link", {
            TextColumn<TLink>("name", 100, &TLink::Name, &TLink::SetName),
            source,
            IntColumn<TLink>("src_pos", &TLink::SourceRanking, &TLink::SetSourceRanking),
            AddedColumn(IntColumn<TLink>("internalsrc_pos", &TLink::InternalSourceRanking,
                                         &TLink::SetInternalSourceRanking)),
        });
    }();
    return t;
}

// Event, stage, location, court, fixture and the representatives are resolved while a draw is
// read, so their tables must stay in front of this one in AllTables. drawgroup, qualification and
// playoff are described by name and type alone, without a member of TDraw behind them.
const TTable<TDraw>& DrawTable() {
    static const TTable<TDraw> t = [] {
        auto lastFeedIn = FileColumn<TDraw>("lastfeedinround", CT::ctInteger);
        // A column's getter receives a const draw, but LastFeedInRound is not a const method,
        // hence the cast. C++ allows this as long as the draw object itself was not created const.
        lastFeedIn.Get = [](const TDraw& d) { return TColumnValue(static_cast<int64_t>(const_cast<TDraw&>(d).LastFeedInRound())); };
        lastFeedIn.Set = [](TDraw& d, const TColumnValue& v, TTournament&) { d.SetLastFeedInRound(static_cast<int>(ValueToInt(v))); };
        // The stored flag goes in through InitPrintModified, while the getter is the ordinary one.
        // Swapping in another setter would change what a load does to the draw.
        auto printModified = FlagColumn<TDraw>("printmodified", &TDraw::PrintModified, &TDraw::InitPrintModified);
        // The draw keeps its type in a byte: the stored integer is checked before it gets there, so that
        // 256 is refused instead of loading as type 0.
        auto drawType = IntColumn<TDraw>("drawtype", &TDraw::DrawType, &TDraw::SetDrawType);
        drawType.Set = [](TDraw& d, const TColumnValue& v, TTournament&) {
            const int64_t type = ValueToInt(v);
            // 0 and 20 pass, -1 and 21 are refused, and the exception leaves before SetDrawType
            // has changed the draw. The test has to be made on the 64-bit value: 4294967296 cast
            // to an int first would be 0 and pass. A new draw type above 20 needs this limit
            // raised.
            if (type < 0 || type > 20)
                throw EDatabaseError(QStringLiteral("Draw %1 has the unknown draw type %2").arg(d.ID()).arg(type).toStdString());
            d.SetDrawType(static_cast<int>(type));
        };
        return TTable<TDraw>("draw", {
            TextColumn<TDraw>("name", 50, &TDraw::Name, &TDraw::SetName),
            RefColumn<TDraw>("event", &TDraw::Event, &TDraw::SetEvent, &T::Events),
            IntColumn<TDraw>("drawsize", &TDraw::DrawSize, &TDraw::SetDrawSize),
            IntColumn<TDraw>("drawendsize", &TDraw::DrawEndSize, &TDraw::SetDrawEndSize),
            drawType,
            IntColumn<TDraw>("playoffsize", &TDraw::PlayOffSize, &TDraw::SetPlayOffSize),
            IntColumn<TDraw>("consolation", &TDraw::Consolation, &TDraw::SetConsolation),
            IntColumn<TDraw>("consolationplayoffsize", &TDraw::ConsolationPlayOffSize, &TDraw::SetConsolationPlayOffSize),
            lastFeedIn,
            IntColumn<TDraw>("position", &TDraw::Position, &TDraw::SetPosition),
            RefColumn<TDraw>("stage", &TDraw::Stage, &TDraw::SetStage, &T::Stages),
            IntColumn<TDraw>("drawcolumns", &TDraw::Columns, &TDraw::SetColumns),
            IntColumn<TDraw>("header", &TDraw::Header, &TDraw::SetHeader),
            IntColumn<TDraw>("footer", &TDraw::Footer, &TDraw::SetFooter),
            printModified,
            RefColumn<TDraw>("location", &TDraw::Location, &TDraw::SetLocation, &T::Locations),
            RefColumn<TDraw>("Court", &TDraw::Court, &TDraw::SetCourt, &T::Courts),
            RefColumn<TDraw>("fixture", &TDraw::Fixture, &TDraw::SetFixture, &T::Fixtures),
            FlagColumn<TDraw>("showonttv", &TDraw::ShowOnTTV, &TDraw::SetShowOnTTV),
            IntColumn<TDraw>("consolationsize", &TDraw::ConsolationSize, &TDraw::SetConsolationSize),
            FlagColumn<TDraw>("consolationplayoff", &TDraw::ConsolationPlayOff, &TDraw::SetConsolationPlayOff),
            IntColumn<TDraw>("displayorder", &TDraw::DisplayOrder, &TDraw::SetDisplayOrder),
            FileColumn<TDraw>("drawgroup", CT::ctInteger),
            FileColumn<TDraw>("qualification", CT::ctFlag),
            FileColumn<TDraw>("playoff", CT::ctFlag),
            AddedColumn(TextColumn<TDraw>("foreignid", 50, &TDraw::ForeignID, &TDraw::SetForeignID)),
            AddedColumn(IntColumn<TDraw>("drawrounds", &TDraw::DrawRounds, &TDraw::SetDrawRounds)),
            AddedColumn(IntColumn<TDraw>("maxentries", &TDraw::MaxEntries, &TDraw::SetMaxEntries)),
            AddedColumn(RefColumn<TDraw>("fixturetemplate", &TDraw::FixtureTemplate, &TDraw::SetFixtureTemplate,
                                         &T::FixtureTemplates)),
            AddedColumn(DateColumn<TDraw>("startdate", &TDraw::StartDate, &TDraw::SetStartDate)),
            AddedColumn(DateColumn<TDraw>("enddate", &TDraw::EndDate, &TDraw::SetEndDate)),
            AddedColumn(DateColumn<TDraw>("drawdate", &TDraw::DrawDate, &TDraw::SetDrawDate)),
            AddedColumn(IntColumn<TDraw>("numentriesup", &TDraw::NumEntriesUp, &TDraw::SetNumEntriesUp)),
            AddedColumn(IntColumn<TDraw>("numentriesdown", &TDraw::NumEntriesDown, &TDraw::SetNumEntriesDown)),
            AddedColumn(IntColumn<TDraw>("grading", &TDraw::Grading, &TDraw::SetGrading)),
            AddedColumn(TextColumn<TDraw>("topacc", 20, &TDraw::TopAcc, &TDraw::SetTopAcc)),
            AddedColumn(TextColumn<TDraw>("cutoff", 20, &TDraw::CutOff, &TDraw::SetCutOff)),
            AddedColumn(TextColumn<TDraw>("topseed", 20, &TDraw::TopSeed, &TDraw::SetTopSeed)),
            AddedColumn(TextColumn<TDraw>("lastseed", 20, &TDraw::LastSeed, &TDraw::SetLastSeed)),
            AddedColumn(TextColumn<TDraw>("lastdirectacceptance", 20, &TDraw::LastDirectAcceptance,
                                          &TDraw::SetLastDirectAcceptance)),
            AddedColumn(FlagColumn<TDraw>("revised", &TDraw::Revised, &TDraw::SetRevised)),
            AddedColumn(IntColumn<TDraw>("qavclassification", &TDraw::QAVClassification, &TDraw::SetQAVClassification)),
            AddedColumn(IntColumn<TDraw>("qavsubgroup", &TDraw::QAVSubGroup, &TDraw::SetQAVSubGroup)),
            AddedColumn(RefColumn<TDraw>("representative1", &TDraw::Representative1, &TDraw::SetRepresentative1,
                                         &T::Players)),
            AddedColumn(RefColumn<TDraw>("representative2", &TDraw::Representative2, &TDraw::SetRepresentative2,
                                         &T::Players)),
        });
    }();
    return t;
}

// The matches are stored under the table name teammatch. CourtTable has a column of the same name,
// which is a reference back to one of these rows.
const TTable<TMatch>& MatchTable() {
    static const TTable<TMatch> t("teammatch", MatchColumns());
    return t;
}

// Assigns an official to a match in some function. The table is given the pair match and official
// besides its columns; the function is not part of that pair. Matches, officials and functions are
// all listed earlier in AllTables, so no reference here is marked Deferred.
const TTable<TMatchOfficial>& MatchOfficialTable() {
    static const TTable<TMatchOfficial> t = [] {
        auto match = RefColumn<TMatchOfficial>("match", &TMatchOfficial::Match, &TMatchOfficial::SetMatch, &T::Matches);
        return TTable<TMatchOfficial>(
            "MatchOfficial",
            {
                match,
                RefColumn<TMatchOfficial>("official", &TMatchOfficial::Official, &TMatchOfficial::SetOfficial,
                                          &T::Officials),
                RefColumn<TMatchOfficial>("function", &TMatchOfficial::OfficialFunction, &TMatchOfficial::SetOfficialFunction,
                                          &T::OfficialFunctions),
            },
            {QStringLiteral("match"), QStringLiteral("official")});
    }();
    return t;
}

// player is looked up in Teams. The text and the subject are memo columns that pass through
// setters, while the times, the status and the HTML value are written straight into members. The
// address is an added column, declared with 100 characters.
const TTable<TTournamentMessage>& MessageTable() {
    static const TTable<TTournamentMessage> t("message", {
        RefColumn<TTournamentMessage>("player", &TTournamentMessage::Player, &TTournamentMessage::SetPlayer, &T::Teams),
        TextColumn<TTournamentMessage>("GUID", 40, &TTournamentMessage::GUID, &TTournamentMessage::SetGUID),
        MessageTypeColumn(),
        FieldColumn<TTournamentMessage>("created", &TTournamentMessage::Created),
        FieldColumn<TTournamentMessage>("sent", &TTournamentMessage::Sent),
        FieldColumn<TTournamentMessage>("status", &TTournamentMessage::Status),
        MemoColumn<TTournamentMessage>("body", &TTournamentMessage::Text, &TTournamentMessage::SetText),
        FieldColumn<TTournamentMessage>("html", &TTournamentMessage::HTML),
        // Kept whole, as it was sent: the column's declared size was never a limit of the file.
        MemoColumn<TTournamentMessage>("subject", &TTournamentMessage::Subject, &TTournamentMessage::SetSubject),
        AddedColumn(FieldColumn<TTournamentMessage>("email", &TTournamentMessage::Email, 100)),
    });
    return t;
}

// A message that concerns three matches has three rows here. playtime is a member of the row
// itself, apart from the play time stored with the match, so the two can differ once a match is
// planned anew.
const TTable<TMessageMatch>& MessageMatchTable() {
    static const TTable<TMessageMatch> t = [] {
        auto match = RefColumn<TMessageMatch>("match", &TMessageMatch::Match, &TMessageMatch::SetMatch, &T::Matches);
        return TTable<TMessageMatch>("messagematch", {
            RefColumn<TMessageMatch>("message", &TMessageMatch::TournamentMessage,
                                     &TMessageMatch::SetTournamentMessage, &T::TournamentMessages),
            match,
            FieldColumn<TMessageMatch>("playtime", &TMessageMatch::PlayTime),
        });
    }();
    return t;
}

// Reading match here is what ties a match to its schedule row. The tournamentschedule column of
// the match runs later and fills only what is still open, so this reference is resolved with the
// row and is not marked Deferred.
const TTable<TTournamentSchedule>& TournamentScheduleTable() {
    static const TTable<TTournamentSchedule> t = [] {
        auto match = RefColumn<TTournamentSchedule>("match", &TTournamentSchedule::Match, &TTournamentSchedule::SetMatch,
                                                    &T::Matches);
        return TTable<TTournamentSchedule>("tournamentschedule", {
            RefColumn<TTournamentSchedule>("tournamentday", &TTournamentSchedule::TournamentDay,
                                           &TTournamentSchedule::SetTournamentDay, &T::TournamentDays),
            RefColumn<TTournamentSchedule>("location", &TTournamentSchedule::Location, &TTournamentSchedule::SetLocation,
                                           &T::Locations),
            match,
            IntColumn<TTournamentSchedule>("matchfilter", &TTournamentSchedule::MatchFilter,
                                           &TTournamentSchedule::SetMatchFilter),
            IntColumn<TTournamentSchedule>("matchorder", &TTournamentSchedule::MatchOrder,
                                           &TTournamentSchedule::SetMatchOrder),
            IntColumn<TTournamentSchedule>("sortorder", &TTournamentSchedule::SortOrder,
                                           &TTournamentSchedule::SetSortOrder),
        });
    }();
    return t;
}

// The partner is stored as a name and a member number, not as a reference, so a row can name
// someone who is not among the loaded players. event and player are references, the latter into
// Teams, and are added columns that some files gain when opened.
const TTable<TOnlineEntry>& OnlineEntryTable() {
    static const TTable<TOnlineEntry> t("onlineentry", {
        TextColumn<TOnlineEntry>("name", 100, &TOnlineEntry::Name, &TOnlineEntry::SetName),
        AddedColumn(RefColumn<TOnlineEntry>("event", &TOnlineEntry::Event, &TOnlineEntry::SetEvent, &T::Events)),
        AddedColumn(RefColumn<TOnlineEntry>("player", &TOnlineEntry::Player, &TOnlineEntry::SetPlayer, &T::Teams)),
        AddedColumn(FieldColumn<TOnlineEntry>("partnermemberid", &TOnlineEntry::PartnerMemberID, 20)),
        AddedColumn(FieldColumn<TOnlineEntry>("partner", &TOnlineEntry::Partner, 100)),
    });
    return t;
}

// expense is described by name and type alone, with no member behind it here. The description and
// the amount go through setters, the type and the sort order straight into members.
const TTable<TIncome>& IncomeTable() {
    static const TTable<TIncome> t("income", {
        TextColumn<TIncome>("description", 100, &TIncome::Description, &TIncome::SetDescription),
        CurrencyColumn<TIncome>("amount", &TIncome::Amount, &TIncome::SetAmount),
        FileColumn<TIncome>("expense", CT::ctFlag),
        AddedColumn(FieldColumn<TIncome>("incometype", &TIncome::IncomeType)),
        AddedColumn(FieldColumn<TIncome>("sortorder", &TIncome::SortOrder)),
    });
    return t;
}

// A bare description without getters and setters, because a row is no object of its own: Tdm turns
// rows into slot times and court capacities itself. LoadTournamentTimes takes the type of each
// column from here, so a type changed in this list changes how the stored values are read.
const TTableInfo& TournamentTimeTable() {
    // The id column is not listed; LoadTournamentTimes looks for it by name on its own. A column
    // renamed here has to be renamed there as well, since the loader keeps its own list of names.
    static const TTableInfo t("tournamenttime", {
        {"tournamentday", CT::ctDateTime, 0},
        {"indexnr", CT::ctInteger, 0},
        {"location", CT::ctReference, 0},
        {"tournamenttime", CT::ctDateTime, 0},
        {"courts", CT::ctInteger, 0},
    });
    return t;
}

// Also a bare description: Tdm loads and saves these rows one draw and sheet at a time with its
// own statements. The pair drawid and sheet at the end names the columns that those statements
// search by.
const TTableInfo& PrintSettingsTable() {
    static const TTableInfo t("printsettings",
                              {
                                  {"drawid", CT::ctInteger, 0},
                                  {"sheet", CT::ctInteger, 0},
                                  {"zoom", CT::ctInteger, 0},
                                  {"fittopage", CT::ctFlag, 0},
                                  {"center", CT::ctFlag, 0},
                                  {"orientation", CT::ctInteger, 0},
                              },
                              {QStringLiteral("drawid"), QStringLiteral("sheet")});
    return t;
}

// Settings are spread over three tables by the kind of their value: short texts here, memos and
// floating-point numbers in the two below. All three share the columns name and Value and the same
// limit for the name, so a setting's name fits in whichever table its value needs.
const TTableInfo& SettingsTable() {
    static const TTableInfo t("Settings", {{"name", CT::ctText, kSettingNameSize}, {"Value", CT::ctText, kSettingValueSize}});
    return t;
}

// The value is a memo with size 0 where SettingsTable gives kSettingValueSize, so no length is
// declared for it. The name keeps the limit it has in the other two tables.
const TTableInfo& SettingsMemoTable() {
    static const TTableInfo t("SettingsMemo", {{"name", CT::ctText, kSettingNameSize}, {"Value", CT::ctMemo, 0}});
    return t;
}

// Holds the value as a floating-point number, so a time kept as a fraction of a day can be stored
// without passing through text.
const TTableInfo& SettingsFloatTable() {
    static const TTableInfo t("SettingsFloat", {{"name", CT::ctText, kSettingNameSize}, {"Value", CT::ctFloat, 0}});
    return t;
}

// The one list of the tables. The objects behind the pointers are the statics of the functions
// above, so they stay valid and nobody has to delete them. A table function that is not named
// here, or supplied by RecordTables, is not part of the list even though it can be called
// directly.
const std::vector<const TTableInfo*>& AllTables() {
    static const std::vector<const TTableInfo*> all = [] {
        // The order keeps targets in front of the rows that name them, for example locations
        // before courts, events before stages, and draws before matches. References that point
        // forward, such as a link's source draw or an official's club, depend on their Deferred
        // flag. Before moving a line, check which columns refer to that table and whether they are
        // delayed.
        std::vector<const TTableInfo*> tables = {
        &SettingsTable(), &SettingsMemoTable(), &SettingsFloatTable(),
        &ScoringFormatTable(), &LocationTable(), &CourtTypeTable(), &CourtTable(), &AvailabilityTable(),
        &OfficialTable(), &OfficialFunctionTable(), &TournamentDayTable(), &TournamentTimeTable(),
        &DistrictTable(), &ClubTable(), &TeamTable(), &PlayerTable(), &TeamPlayerTable(), &EventTable(),
        &StageTable(), &FixtureTemplateTable(), &FixtureTemplateItemTable(), &FixtureTable(), &FixtureItemTable(),
        &EntryTable(), &StageEntryTable(), &PaymentTable(), &LinkTable(), &DrawTable(), &MatchTable(),
        &MatchOfficialTable(), &MessageTable(), &MessageMatchTable(), &TournamentScheduleTable(),
        &PrintSettingsTable(), &OnlineEntryTable(), &IncomeTable(),
        };
        // RecordTables is called twice, so both calls must give the same vector: the begin of one
        // copy and the end of another would not form a range. Its tables follow those above, which
        // keeps them behind the tables listed by hand.
        tables.insert(tables.end(), RecordTables().begin(), RecordTables().end());
        return tables;
    }();
    return all;
}

}  // namespace orvane
