/*
 * Turns a list of matches or rubbers into a document of score sheets and afterwards records which
 * of them were printed. ScoreSheetFields copies the model's values into a fresh component, and
 * Report draws that component once a page and notes in FPageItems which list item the page belongs
 * to. MarkPrinted reads those notes to get from page numbers back to items. The order is
 * therefore: set a list, call Report, print, then call MarkPrinted with the same list still set.
 * The lists hold plain pointers, so the matches and rubbers must outlive that last call.
 */
#include "reports/score_sheets/score_sheet_report.h"

#include "archive/program_folder.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/reference/small_utilities.h"
#include "reports/report_tools.h"

#include <cmath>
#include <set>

namespace orvane::reports {

namespace {

// Collects all the location values the player has and leaves the choice between them to
// PlayerLocationText. A missing country, county or club leaves its value at the default.
QString LocationOf(const TPlayer* player, int kind) {
    if (!player)
        return QString();
    TPlayerLocationValues v;
    if (player->Country())
        v.CountryCode = player->Country()->Code();
    if (player->County())
        v.CountyName = player->County()->Name();
    v.State = player->State();
    if (player->Club())
        v.ClubDisplayName = player->Club()->DisplayName();
    return PlayerLocationText(v, kind);
}

// A back number of 0 counts as none and prints as an empty text, not as "0".
QString BackNumber(const TPlayer* player) { return player && player->BackNr != 0 ? QString::number(player->BackNr) : QString(); }

// The values of the tournament every sheet shows.
void FillTournament(TQRTelFormulier& f, TTournament& t) {
    if (t.TournamentInformation) {
        f.TournamentName = t.TournamentInformation->TournamentName();
        f.Referee = t.TournamentInformation->Referee;
    }
    f.Sport = t.Settings.Sport;
    f.ScoreSheetInfo = t.Settings.ScoreSheetInfo;
    f.Website = t.Settings.Website;
    f.TournamentLogo = t.Settings.Logo;
    f.ReportAppTitle = t.Settings.ReportAppTitle;
    // This is a starting value: a match with a scoring format of its own replaces it, while a
    // rubber keeps it.
    f.BestOfSets = t.NumSets;
}

void FillOfficial(const TOfficial* official, QString& name, QString& country) {
    name = official ? official->FLName() : QString();
    country = official && official->Country() ? official->Country()->Code() : QString();
}

// One side of a match: its players' names, back numbers and locations.
void FillSide(TEntry* entry, int kind, QString& p1, QString& p2, QString& back1, QString& back2,
              QString& club1, QString& club2, const QString& sideText) {
    // Without an entry, the text that stands for the side goes into the first location field, and
    // the names and back numbers stay empty.
    if (!entry) {
        club1 = sideText;
        return;
    }
    if (TPlayer* first = entry->Player1()) {
        p1 = first->FormatName();
        back1 = BackNumber(first);
        club1 = LocationOf(first, kind);
    }
    if (TPlayer* second = entry->Player2()) {
        p2 = second->FormatName();
        back2 = BackNumber(second);
        club2 = LocationOf(second, kind);
    }
}

void FillSchedule(TQRTelFormulier& f, TMatch* m) {
    f.PlayDateString = DateDisplayText(m->PlayTime());
    f.PlayTimeString = TimeDisplayText(m->PlayTime());
    f.CourtName = m->Court() ? m->Court()->Name() : QString();
}

}  // namespace

// Fills the fields from a match. The tournament's values come first because later lines depend on
// them: the event name and NoString look at f.Sport, and BestOfSets may be overwritten. The match
// itself must not be null, but its draw, event, entries, court and officials may be missing.
TQRTelFormulier ScoreSheetFields(TTournament& t, TMatch* m) {
    TQRTelFormulier f;
    FillTournament(f, t);
    const int kind = t.Settings.ScoreSheetInfo;
    TEntry* side1 = m->Entry1();
    TEntry* side2 = m->Entry2();
    // Swapping the entries before anything is copied moves names, back numbers and locations
    // together, so they cannot end up on different sides.
    if (m->ReverseHomeAway())
        std::swap(side1, side2);
    FillSide(side1, kind, f.T1P1, f.T1P2, f.BackNr1, f.BackNr2, f.Club1, f.Club2,
             side1 ? QString() : m->Team1(false, false, false));
    FillSide(side2, kind, f.T2P1, f.T2P2, f.BackNr3, f.BackNr4, f.Club3, f.Club4,
             side2 ? QString() : m->Team2(false, false, false));

    TDraw* draw = m->Draw();
    TEvent* event = draw ? draw->Event() : nullptr;
    f.IsDoubles = event && event->IsDoubles();
    f.EventName = f.Sport == spSquash ? (event ? event->FullName() : QString()) : (draw ? draw->DrawName() : QString());
    f.RoundName = m->RoundName();
    f.DrawName = draw ? draw->Name() : QString();
    if (TScoringFormat* format = m->GetMatchScoringFormat())
        f.BestOfSets = format->NumSets();
    // Tennis shows the round alone; other sports add the number, so round "R" and number text "12"
    // give "R - 12".
    f.NoString = f.Sport == spTennis ? m->RoundName() : m->RoundName() + QStringLiteral(" - ") + m->MatchNrStr();
    f.MatchNr = static_cast<uint32_t>(m->MatchNr());
    FillSchedule(f, m);
    f.PlayDate = m->PlayTime().Value;
    FillOfficial(m->Official1(), f.Official1, f.Official1Country);
    FillOfficial(m->Official2(), f.Official2, f.Official2Country);
    return f;
}

// Fills the fields from a rubber. Names come from the rubber's own players, while event, date,
// time and court come from the team match it belongs to and stay empty without one. The officials,
// round and draw name are not filled here.
TQRTelFormulier ScoreSheetFields(TTournament& t, TSubMatch* s) {
    TQRTelFormulier f;
    FillTournament(f, t);
    TMatch* m = s->Match();
    const QString home = m ? m->Team1(false, false, false) : QString();
    const QString away = m ? m->Team2(false, false, false) : QString();
    // Ties each player to the fields of one place on the sheet. The location field receives the
    // team's name here, whatever location kind the settings choose. Team is a reference, so home
    // and away must live as long as this table.
    const struct {
        TPlayer* Player;
        QString *Name, *Back, *Club;
        const QString& Team;
    } seats[] = {{s->HomeTeamPlayer1(), &f.T1P1, &f.BackNr1, &f.Club1, home},
                 {s->HomeTeamPlayer2(), &f.T1P2, &f.BackNr2, &f.Club2, home},
                 {s->AwayTeamPlayer1(), &f.T2P1, &f.BackNr3, &f.Club3, away},
                 {s->AwayTeamPlayer2(), &f.T2P2, &f.BackNr4, &f.Club4, away}};
    // An empty seat leaves its fields blank, including the team name.
    for (const auto& seat : seats)
        if (seat.Player) {
            *seat.Name = seat.Player->FormatName();
            *seat.Back = BackNumber(seat.Player);
            *seat.Club = seat.Team;
        }
    f.SubMatchNrString = s->MatchTypeName();
    f.IsDoubles = s->IsDoubles();
    if (m) {
        f.EventName = m->DrawName();
        FillSchedule(f, m);
    }
    f.NoString = MatchTypeCode(s->MatchType());
    // Zero means not set for both numbers: code "X" with number 2 and order 3 gives "X2 (3)", and
    // with both at zero just "X".
    if (s->MatchTypeNo() != 0)
        f.NoString += QString::number(s->MatchTypeNo());
    if (s->MatchOrder() != 0)
        f.NoString += QStringLiteral(" (%1)").arg(s->MatchOrder());
    return f;
}

double ScoreSheetBandHeight() { return std::round(PixelsToUnits(697)); }

TqrScoreSheet::TqrScoreSheet(TTournament& tournament) : FTournament(tournament) {}

void TqrScoreSheet::SetMatchList(const TMatchList& matches) {
    // Both lists are emptied so that at most one has content. An index in FPageItems does not say
    // which list it belongs to, and MarkPrinted takes the matches whenever there are any.
    FSubMatches.clear();
    FMatches.clear();
    for (TMatch* m : matches)
        FMatches.push_back(m);
}

void TqrScoreSheet::SetSubMatchList(const TSubMatchList& subMatches) {
    FMatches.clear();
    FSubMatches.clear();
    for (TSubMatch* s : subMatches)
        FSubMatches.push_back(s);
}

QPageLayout::Orientation TqrScoreSheet::OrientationFor(int sport) {
    return sport == spSquash || sport == spTableTennis || sport == spVolleyball ? QPageLayout::Portrait : QPageLayout::Landscape;
}

TPageSetup TqrScoreSheet::PageSetup() const {
    TPageSetup setup = TPageSetup::A4(OrientationFor(FTournament.Settings.Sport));
    // The paper stays in portrait measures even for landscape sheets; the orientation is carried
    // separately by the setup.
    setup.PaperMM = FPaperMM;
    return setup;
}

TReportDocument TqrScoreSheet::Report() {
    TReportDocument doc;
    doc.Title = GetApplicationTitle();
    doc.Setup = PageSetup();
    // Page notes of an earlier run would shift the page numbers that MarkPrinted looks up.
    FPageItems.clear();
    const QRectF band = doc.Setup.PrintableRect();
    // Takes the component by value, because the size and the tennis page are changed on it before
    // drawing.
    const auto sheet = [&](TQRTelFormulier f, int item) {
        f.Width = std::round(band.width());
        f.Height = ScoreSheetBandHeight();
        // A tennis match prints page A, then page B.
        const std::vector<int> pages = f.Sport == spTennis ? std::vector<int>{1, 0} : std::vector<int>{0};
        // A page and its note are added together, so position n in FPageItems always describes
        // page n of the document. Two tennis matches give 0, 0, 1, 1.
        for (int page : pages) {
            f.TennisPage = page;
            TReportPage p;
            f.Print(p.Items, band.topLeft());
            doc.Pages.push_back(std::move(p));
            FPageItems.push_back(item);
        }
    };
    for (std::size_t i = 0; i < FMatches.size(); ++i)
        sheet(ScoreSheetFields(FTournament, FMatches[i]), static_cast<int>(i));
    for (std::size_t i = 0; i < FSubMatches.size(); ++i)
        sheet(ScoreSheetFields(FTournament, FSubMatches[i]), static_cast<int>(i));
    return doc;
}

int TqrScoreSheet::MarkPrinted(const std::vector<int>& pagesSent) {
    // As a set, the page numbers may come in any order and may repeat.
    const std::set<int> sent(pagesSent.begin(), pagesSent.end());
    const std::size_t items = FMatches.empty() ? FSubMatches.size() : FMatches.size();
    std::vector<bool> complete(items, false), seen(items, false);
    for (std::size_t page = 0; page < FPageItems.size(); ++page) {
        const auto item = static_cast<std::size_t>(FPageItems[page]);
        // Guards the vectors below against a page note that lies beyond the current list.
        if (item >= items)
            continue;
        const bool out = sent.count(static_cast<int>(page)) > 0;
        // The first page of an item sets the flag, and later pages can only clear it. With notes
        // 0, 0, 1, 1 and pages 0, 1 and 2 sent, item 0 is complete, but item 1 is not, because
        // page 3 is missing.
        complete[item] = seen[item] ? complete[item] && out : out;
        seen[item] = true;
    }
    int marked = 0;
    for (std::size_t i = 0; i < items; ++i) {
        if (!complete[i])
            continue;
        if (!FMatches.empty()) {
            TMatch* m = FMatches[i];
            // Items already marked are neither saved again nor counted in the result.
            if (m->ScoreSheetPrinted())
                continue;
            m->SetScoreSheetPrinted(true);
            m->Save();
        } else {
            TSubMatch* s = FSubMatches[i];
            if (s->ScoreSheetPrinted())
                continue;
            s->SetScoreSheetPrinted(true);
            s->Save();
        }
        ++marked;
    }
    return marked;
}

}  // namespace orvane::reports
