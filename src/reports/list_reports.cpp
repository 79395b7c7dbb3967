/*
 * Turns tournament records into printable documents, a function for each report. The rows come
 * from a gather function that the caller runs first, or are collected and sorted inside the report
 * function. A TListReport supplies the page frame, and the rows become bands of cells at fixed
 * millimetre columns. Where a report is grouped, Group is called with the row's key and caption
 * just ahead of the row's band, so the rows must already stand together by that key. Some reports
 * first make the model rebuild a list it keeps, such as the first matches or the event figures,
 * and read it afterwards. Finish comes last and yields the document.
 */
#include "reports/list_reports.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/people/first_match.h"
#include "model/reference/date_display.h"
#include "reports/report_tools.h"

#include <QFontMetricsF>

namespace orvane::reports {

namespace {

using Columns = std::vector<TReportColumn>;
// Figures take R so that their right edges line up; a column that names no alignment falls back to
// the left default of TReportColumn.
constexpr int R = Qt::AlignRight, L = Qt::AlignLeft;

// Group keys are texts. Callers pass 0 for a row without an event, draw or player, so such rows
// share the key "0".
QString Id(int id) { return QString::number(id); }

// The columns' captions in bold with a rule below, as the group and column headers print them.
TReportBand CaptionsBand(const Columns& columns, const QStringList& captions, double width) {
    // The columns are in millimetres but width is in report units, ten to the millimetre. The rule
    // follows width and so runs past the last column where the columns end earlier.
    TReportBand band = CellsBand(columns, captions, true);
    band.AddRuleBelow(width);
    return band;
}

}  // namespace

// Appends to rows without clearing it. Each event is sorted in a list of its own, so the events
// keep the order of the argument: for {B, A} all entries of B come first, by name, then those of
// A. The event pointers must not be null.
void GatherEntries(const std::vector<TEvent*>& events, TEntryList& rows) {
    for (TEvent* event : events) {
        TEntryList sorted;
        for (TEntry* e : event->Entries())
            sorted.Add(e);
        sorted.SortName();
        for (TEntry* e : sorted)
            rows.Add(e);
    }
}

// Takes the rows in the order given and does not sort them. They must come event by event, as
// GatherEntries leaves them, because the group key is the event's id.
TReportDocument EntriesReport(TTournament& tournament, const TEntryList& rows, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Entries"), context);
    TReportLayout& layout = report.Layout();
    const Columns columns = {{0, 110}, {112, 70}};
    for (TEntry* e : rows) {
        TEvent* event = e->Event();
        TReportBand header = CaptionBand(event ? event->FullName() : QString(), report.Width(), 10);
        // The captions go in at the current height, directly under the event's name. The height is
        // then raised by hand by kRowHeight, the height CellsBand gives a row by default; changing
        // one means changing the other, or the first entry would overlap the captions.
        header.Append(CaptionsBand(columns, {"Team", "Country"}, report.Width()), header.Height);
        header.Height += kRowHeight;
        layout.Group(0, Id(event ? event->ID() : 0), header);
        // The country is that of the first player alone, also where the entry has a second one.
        layout.AddBand(CellsBand(columns, {e->Caption(false), PlayerCountryName(e->Player1())}));
    }
    return report.Finish();
}

// Appends to rows like GatherEntries. The draw fills a fresh list each time, so what earlier draws
// contributed stays in rows whatever the draw does with the list it is handed.
void GatherRosterPositions(const std::vector<TDraw*>& draws, TMatchList& rows) {
    for (TDraw* draw : draws) {
        TMatchList lines;
        draw->GetRoundRobinEntryMatches(lines);
        for (TMatch* m : lines)
            rows.Add(m);
    }
}

TReportDocument DrawRosterReport(TTournament& tournament, const TMatchList& rows, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Draw Roster"), context);
    TReportLayout& layout = report.Layout();
    // Two columns of 923 units, 92.3 mm each. The group caption with its rule uses the same 923,
    // and the single cell of 90 mm stays inside it; widen one and the others have to follow.
    layout.SetColumns(2, 923);
    const Columns columns = {{0, 90}};
    for (TMatch* m : rows) {
        TDraw* draw = m->Draw();
        layout.Group(0, Id(draw ? draw->ID() : 0), CaptionBand(draw ? draw->DrawName() : QString(), 923, 8, true));
        // The entry takes precedence over the link. A position with neither still gets a row, an
        // empty one, so the roster shows as many lines as the draw supplied.
        QString text;
        if (m->Entry())
            text = m->Entry()->Caption(false);
        else if (m->Link())
            text = m->Link()->Name();
        layout.AddBand(CellsBand(columns, {text}));
    }
    return report.Finish();
}

TReportDocument DrawsReport(TTournament& tournament, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Draws"), context);
    TReportLayout& layout = report.Layout();
    const Columns columns = {{0, 48}, {49, 12, R}, {63, 25}, {89, 28}, {118, 16}, {135, 28}, {164, 20}};
    layout.SetColumnHeader(CaptionsBand(
        columns, {"Name", "Size", "Stage", "Type", "Playoff", "Consolation", "Cons.Playoff"}, report.Width()));
    // The group is opened inside the inner loop, once a draw is at hand, so an event without draws
    // leaves no caption behind.
    for (TEvent* event : tournament.Events()) {
        for (TDraw* draw : event->Draws()) {
            layout.Group(0, Id(event->ID()), CaptionBand(event->FullName(), report.Width(), 10));
            // The two play-off columns treat zero differently: a play-off size of 0 prints "No", a
            // consolation play-off size of 0 prints nothing, and a size of 4 prints "4" in either.
            layout.AddBand(CellsBand(
                columns, {draw->DrawName(), draw->DrawSizeString(), draw->Stage() ? draw->Stage()->Name() : QString(),
                          DrawTypeText(draw->DrawType()),
                          draw->PlayOffSize() <= 0 ? QStringLiteral("No") : QString::number(draw->PlayOffSize()),
                          FeedInKindText(draw->Consolation()),
                          draw->ConsolationPlayOffSize() <= 0 ? QString()
                                                              : QString::number(draw->ConsolationPlayOffSize())}));
        }
    }
    return report.Finish();
}

TReportDocument FinalPositionsReport(TTournament& tournament, const std::vector<TEvent*>& events,
                                     const TReportContext& context) {
    // One list collects the entries of all the events; CalculateFinalPositions is called once for
    // each of them and adds to it.
    TEntryList rows;
    for (TEvent* event : events)
        event->CalculateFinalPositions(rows);
    // The loop below starts a page at each change of event, so it depends on this sort keeping the
    // entries of one event together.
    rows.SortFinalPosition();
    TListReport report(tournament, QPageLayout::Portrait, QString(), context);
    TReportLayout& layout = report.Layout();
    const Columns columns = {{0, 20}, {22, 100}, {124, 60}};
    // A null event is a possible value for an entry, so last alone cannot tell "nothing printed
    // yet" from "an entry without event". The flag first makes sure that the opening row sets the
    // title in either case.
    TEvent* last = nullptr;
    bool first = true;
    for (TEntry* e : rows) {
        if (first || e->Event() != last) {
            if (!first)
                layout.NewPage();
            // The report was created with an empty title because the title belongs to the event.
            // SetTitle changes the header values that the pages started later will print.
            report.SetTitle(QStringLiteral("Final Positions of ") + (e->Event() ? e->Event()->FullName() : QString()));
            last = e->Event();
            first = false;
        }
        layout.Group(0, Id(e->Event() ? e->Event()->ID() : 0),
                     CaptionsBand(columns, {"Position", "Team", "Country"}, report.Width()));
        layout.AddBand(CellsBand(columns, {FinalPositionText(e->Position1, e->Position2), e->FLCaption(),
                                           PlayerCountryName(e->Player1())}));
    }
    return report.Finish();
}

TReportDocument MatchesPerEventReport(TTournament& tournament, TEvent* event, const TReportContext& context) {
    TMatchList matches;
    tournament.GetMatchesPerEvent(event, matches);
    // The name in the title is read from the first match, not from the event argument. Without
    // matches, or when the first one has no draw or event, the title stays "Matches of".
    QString title = QStringLiteral("Matches of");
    if (!matches.IsEmpty() && matches.First()->Draw() && matches.First()->Draw()->Event())
        title += QLatin1Char(' ') + matches.First()->Draw()->Event()->FullName();
    TListReport report(tournament, QPageLayout::Landscape, title, context);
    TReportLayout& layout = report.Layout();
    // Team1 is right-aligned and ends at 149 mm, the dash stands at 150 and Team2 starts at 154,
    // so the two names meet around the dash.
    const Columns columns = {{0, 10, R},  {12, 36},       {49, 22},  {72, 28}, {101, 48, R},
                             {150, 3},    {154, 48},      {203, 23}, {227, 44}};
    layout.SetColumnHeader(CaptionsBand(
        columns, {"Nr", "Time", "Field", "Location", "Team1", "", "Team2", "Score", "Official"}, report.Width()));
    for (TMatch* m : matches) {
        layout.Group(0, Id(m->Draw() ? m->Draw()->ID() : 0), CaptionBand(m->DrawName(), report.Width()));
        // A match may have no court, and a court no location; each is tested by itself, so a field
        // without a location still prints its name.
        TCourt* court = m->Court();
        layout.AddBand(CellsBand(
            columns, {m->MatchNrStr(), DateTimeDisplayText(m->PlayTime()), court ? court->Name() : QString(),
                      court && court->Location() ? court->Location()->Name() : QString(), m->Team1(false, false, true),
                      QStringLiteral("-"), m->Team2(false, false, true), ReportScoreText(m), MatchOfficialNames(m)}));
    }
    return report.Finish();
}

TReportDocument FirstMatchesReport(TTournament& tournament, const TReportContext& context) {
    TPlayerList teams;
    for (TPlayer* team : tournament.Teams())
        teams.Add(team);
    // Must run before the loop below: it is given the teams, and the rows are then read from each
    // team's FirstMatches().
    tournament.MakeFirstMatchList(teams, false, false);
    TFirstMatchList rows;
    for (TPlayer* team : teams)
        for (TFirstMatch* row : team->FirstMatches())
            rows.Add(row);
    // Sorts across all teams. The groups are keyed by player id and rely on the rows of one player
    // following each other.
    rows.SortPlayerName();
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("First Matches"), context);
    TReportLayout& layout = report.Layout();
    const Columns columns = {{5, 60}, {67, 30}, {99, 45}, {146, 38}};
    for (TFirstMatch* row : rows) {
        layout.Group(0, Id(row->Player ? row->Player->ID() : 0),
                     CaptionBand(row->Player ? row->Player->FormatName() : QString(), report.Width()));
        // Stays empty for a status outside the three cases, and the row is printed all the same.
        QString status;
        switch (row->Status) {
        case fmNotInDraw: status = QStringLiteral("Not Entered"); break;
        case fmNotScheduled: status = QStringLiteral("Not scheduled"); break;
        case fmScheduled: status = QStringLiteral("Scheduled"); break;
        default: break;
        }
        TMatch* m = row->Match;
        // Date and time are joined by a blank, which trimmed() below removes again when either
        // text turns out empty.
        const QString time = m ? DateDisplayText(m->PlayTime()) + QLatin1Char(' ') + TimeDisplayText(m->PlayTime()) : QString();
        const QString event = row->Entry && row->Entry->Event() ? row->Entry->Event()->FullName() : QString();
        layout.AddBand(CellsBand(columns, {event, status, time.trimmed(), m && m->Court() ? m->Court()->Name() : QString()}));
    }
    return report.Finish();
}

TReportDocument PaymentsReport(TTournament& tournament, const TReportContext& context) {
    // The pointers are copied into a local list so that sorting by name leaves the tournament's
    // own order alone. OfficialsReport does the same with the officials.
    TPlayerList teams;
    for (TPlayer* team : tournament.Teams())
        teams.Add(team);
    teams.SortName();
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Payments"), context);
    // The amounts are right-aligned and end at 142 mm, which puts their last digits under each
    // other. This report sets no column header and no groups.
    const Columns columns = {{0, 100}, {102, 40, R}};
    for (TPlayer* team : teams)
        report.Layout().AddBand(CellsBand(columns, {team->FormatName(), CurrencyText(team->AmountDue())}));
    return report.Finish();
}

TReportDocument OfficialsReport(TTournament& tournament, const TReportContext& context) {
    TOfficialList officials;
    for (TOfficial* o : tournament.Officials())
        officials.Add(o);
    officials.SortName();
    // No report title is passed here; the column captions alone tell what is listed.
    TListReport report(tournament, QPageLayout::Portrait, QString(), context);
    const Columns columns = {{0, 50}, {51, 28}, {80, 28}, {109, 28}, {138, 46}};
    report.Layout().SetColumnHeader(
        CaptionsBand(columns, {"Name", "Phone", "Office", "Mobile", "E-mail"}, report.Width()));
    for (TOfficial* o : officials)
        report.Layout().AddBand(CellsBand(columns, {o->FLName(), o->PhoneHome, o->PhoneOffice, o->Mobile, o->Email}));
    return report.Finish();
}

TReportDocument MatchNotesReport(TTournament& tournament, const TReportContext& context) {
    TMatchList matches;
    // A note of nothing but white space counts as no note. The trimming serves this test only; the
    // note is printed as it is stored.
    for (TMatch* m : tournament.Matches())
        if (!m->Note().trimmed().isEmpty())
            matches.Add(m);
    matches.SortEventDrawTime();
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Match Notes"), context);
    const double width = report.Width();
    const Columns first = {{0, 70}, {71, 15}, {87, 40}, {128, 56}};
    const Columns sides = {{0, 90}, {92, 92}};
    const Columns modified = {{0, 20}, {21, 60}};
    // The same font measures the note and draws it. With two different ones the computed height
    // would not match the wrapped text.
    TReportFont noteFont;
    for (TMatch* m : matches) {
        // The band is stacked from the top: each part is placed at the height reached so far and
        // the height is then raised by hand. The three rows of 42 units bring it to 126; a note 70
        // high starts there, and with the closing gap of 10 units (1 mm) the band ends at 206.
        TReportBand band = CellsBand(first, {m->DrawName(), m->MatchNrStr(), m->RoundName(), DateTimeDisplayText(m->PlayTime())}, true);
        band.AddRuleAbove(width);
        band.Append(CellsBand(sides, {m->Team1(false, false, true), m->Team2(false, false, true)}), band.Height);
        band.Height += kRowHeight;
        band.Append(CellsBand(modified, {"Modified:", DateTimeDisplayText(m->NoteTimeStamp())}), band.Height);
        band.Height += kRowHeight;
        // The note grows the band by as many lines as it wraps into.
        const double noteHeight = TextBlockHeight(m->Note(), noteFont, width);
        band.AddText(QRectF(0, band.Height, width, noteHeight), m->Note(), noteFont,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        band.Height += noteHeight + 10;
        report.Layout().AddBand(band);
    }
    return report.Finish();
}

TReportDocument OverviewReport(TTournament& tournament, const TReportContext& context) {
    // Rebuilds the list that the loop below reads, so it has to come before it.
    tournament.MakeEventInfoList();
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Tournament Overview"), context);
    const Columns columns = {{0, 60}, {61, 16, R}, {78, 17, R}, {96, 16, R}, {113, 16, R}, {130, 20, R}, {151, 16, R},
                             {168, 16, R}};
    // The last caption is the tournament's own PointsName, so the heading over FGames follows the
    // tournament.
    report.Layout().SetColumnHeader(CaptionsBand(
        columns, {"Event", "Entries", "Excluded", "Entered", "Matches", "Unscheduled", "Played", tournament.PointsName},
        report.Width()));
    for (TEventInfo* info : tournament.EventInfoList())
        report.Layout().AddBand(CellsBand(
            columns, {info->FEventName, Id(info->FNumEntries), Id(info->FNotInDraw), Id(info->FEntered),
                      Id(info->FNumMatches), Id(info->FNumPlan), Id(info->FNumPlayed), Id(info->FGames)}));
    return report.Finish();
}

void GatherRoundRobinDraws(TTournament& tournament, TDrawList& draws) {
    for (TEvent* event : tournament.Events())
        for (TDraw* draw : event->Draws())
            if (draw->IsRoundRobin())
                draws.Add(draw);
    // Sorts the whole list, including draws the caller had put in beforehand.
    draws.Sort();
}

TReportDocument DrawStandingsReport(TTournament& tournament, const TDrawList& draws, const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Draw Standings"), context);
    TReportLayout& layout = report.Layout();
    const double width = report.Width();
    // The ranking at 20 and the entry at 32 form pixels; the statistics from 160, 32 wide (52 above id 50).
    Columns columns = {{PixelsToMM(20), PixelsToMM(10), R}, {PixelsToMM(32), PixelsToMM(128)}};
    // The first two captions belong to the two fixed columns. From here on, each statistic adds
    // one column, one caption and, further down, one cell per row. Cells are matched to columns by
    // position, so all three must go through StatList in the same order.
    QStringList captions = {QString(), QStringLiteral("Standings")};
    double x = 160;
    for (TStat* stat : tournament.StatList) {
        const int w = stat->StatID() > 50 ? 52 : 32;
        // Right-aligned figures side by side ("3-1" then "3.000") keep a gap at each column's left.
        constexpr double kGapMM = 1.5;
        // The left edge moves right by the gap and the width shrinks by as much, so the right edge
        // stays put. For statistics with the ids 10, 60 and 20 the columns begin at pixel 160, 192
        // and 244, before the gap is added.
        columns.push_back({PixelsToMM(static_cast<int>(x)) + kGapMM, PixelsToMM(w) - kGapMM, R});
        captions << stat->Caption();
        x += w;
    }
    for (TDraw* draw : draws) {
        TEvent* event = draw->Event();
        // The final true asks for a new page per event; the group captions of the other reports
        // leave it out.
        layout.Group(0, Id(event ? event->ID() : 0), CaptionBand(event ? event->FullName() : QString(), width, 16), true);
        std::vector<TReportBand> block;
        TReportBand name = CaptionBand(draw->DrawName(), width);
        name.AddRuleAbove(width);
        block.push_back(name);
        block.push_back(CellsBand(columns, captions, true));
        TMatchList& ranking = draw->RankingList();
        // The table has as many rows as the draw has places, however many are ranked. With a size
        // of 6 and 4 ranked lines, the last two rows have no cells, and the block counts 8 bands
        // with the name and the captions.
        for (int r = 0; r < draw->DrawSize(); ++r) {
            QStringList cells;
            if (r < ranking.Count()) {
                TMatch* line = ranking[r];
                // A line without statistics leaves the ranking blank but still prints its entry
                // and the standing values.
                cells << (line->EntryStats() ? QString::number(line->EntryStats()->Ranking()) : QString())
                      << (line->Entry() ? line->Entry()->Caption(false) : QString());
                for (TStat* stat : tournament.StatList)
                    cells << line->StandingValue(stat->StatID());
            }
            block.push_back(CellsBand(columns, cells));
        }
        // A draw's table is never split: it starts a new page when it does not fit what is left.
        layout.AddBlock(block);
    }
    return report.Finish();
}

TReportDocument RoundRobinOverviewReport(TTournament& tournament, const std::vector<TDraw*>& draws,
                                         const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QStringLiteral("Round Robin Overview"), context);
    TReportLayout& layout = report.Layout();
    const double width = report.Width();
    const Columns entries = {{0, 70}, {72, 60}, {134, 50}};
    const Columns matches = {{0, 45}, {46, 55, R}, {102, 3}, {106, 55}, {162, 22}};
    bool first = true;
    for (TDraw* draw : draws) {
        if (!first)
            layout.NewPage();
        first = false;
        layout.AddBand(CaptionBand(draw->DrawName(), width, 12));
        // Line numbers start at 1, hence the inclusive end. A line without a match, entry or first
        // player becomes an empty row with its rule, which keeps the place visible.
        for (int line = 1; line <= draw->DrawSize(); ++line) {
            TMatch* m = draw->EntryMatchByLineNr(line);
            TPlayer* p = m && m->Entry() ? m->Entry()->Player1() : nullptr;
            TReportBand band = CellsBand(entries, p ? QStringList{p->FormatName(), p->Contact, p->Mobile} : QStringList());
            band.AddRuleBelow(width);
            layout.AddBand(band);
        }
        layout.AddBand(CaptionBand(QStringLiteral("Matches"), width, 12));
        TMatchList played;
        // Matches without a play time are left out; they would have no place in the order by time
        // nor a date for the rule below.
        for (TMatch* m : draw->Matches())
            if (m->IsMatch() && !m->PlayTime().IsZero())
                played.Add(m);
        played.SortTime();
        for (int i = 0; i < played.Count(); ++i) {
            TMatch* m = played[i];
            TReportBand band = CellsBand(matches, {m->PlayTimeAsString(), m->Team1(false, false, false), QStringLiteral("-"),
                                                   m->Team2(false, false, false), m->Court() ? m->Court()->Name() : QString()});
            // Compares with the next match, which works because the list is sorted by time. For
            // Saturday 10:00, Saturday 14:00 and Sunday 9:00 the rule goes under the second; the
            // last match has no successor and gets none.
            if (i + 1 < played.Count() && played[i + 1]->PlayTime().DatePart() != m->PlayTime().DatePart())
                band.AddRuleBelow(width);
            layout.AddBand(band);
        }
    }
    return report.Finish();
}

TReportDocument TeamMatchesReport(TTournament& tournament, const std::vector<TPlayer*>& teams, bool pagePerTeam,
                                  const TReportContext& context) {
    TListReport report(tournament, QPageLayout::Portrait, QString(), context);
    TReportLayout& layout = report.Layout();
    // The header is printed in each team's block, not on every page.
    layout.SetPageHeader({});
    const double width = report.Width();
    const Columns columns = {{0, 40}, {41, 10, R}, {53, 32}, {86, 20}, {107, 30}, {138, 30}, {169, 15}};
    bool first = true;
    for (TPlayer* team : teams) {
        if (pagePerTeam && !first)
            layout.NewPage();
        first = false;
        TPageHeaderValues header = HeaderValuesFrom(tournament, QStringLiteral("Matches of ") + team->FormatName());
        TMatchList matches;
        for (TEntry* entry : team->Entries()) {
            // Called for its effect on the entry: ScheduledMatches() is read right after it.
            entry->GetScheduledMatches();
            for (TMatch* m : entry->ScheduledMatches())
                matches.Add(m);
            // Sorts again after each entry, so that after the last one the matches of all the
            // team's entries stand in one order.
            matches.Sort();
        }
        // Header and captions form one block and so stay on the same page. The matches follow as
        // single bands and may run on to further pages, which repeat neither, since the page
        // header is switched off and no column header is set.
        layout.AddBlock({PageHeaderBand(header, width),
                         CaptionsBand(columns, {"Event", "Nr", "Time", "Field", "Team1", "Team2", "Score"}, width)});
        for (TMatch* m : matches)
            layout.AddBand(CellsBand(
                columns, {m->DrawName(), m->MatchNrStr(),
                          (DateDisplayText(m->PlayTime()) + QLatin1Char(' ') + TimeDisplayText(m->PlayTime())).trimmed(),
                          m->Court() ? m->Court()->Name() : QString(), m->Team1(false, false, true),
                          m->Team2(false, false, true), ReportScoreText(m)}));
    }
    return report.Finish();
}

TReportDocument OfficialMatchesReport(TTournament& tournament, TOfficial* official, const TReportContext& context) {
    QString title = QStringLiteral("Matches of");
    TMatchList matches;
    // Without an official the report still comes out, with the bare title and the captions but no
    // rows.
    if (official) {
        title += QLatin1Char(' ') + official->FLName();
        // An official may hold more than one assignment in a match; the IndexOf test lists that
        // match once. Assignments without a match are skipped.
        for (TMatchOfficial* mo : official->MatchOfficials())
            if (mo->Match() && matches.IndexOf(mo->Match()) < 0)
                matches.Add(mo->Match());
        matches.Sort();
    }
    TListReport report(tournament, QPageLayout::Landscape, title, context);
    const Columns columns = {{0, 60}, {61, 55}, {117, 55}, {173, 35}, {209, 35}, {245, 26}};
    report.Layout().SetColumnHeader(
        CaptionsBand(columns, {"Event", "Team1", "Team2", "Time", "Field", "Score"}, report.Width()));
    for (TMatch* m : matches)
        report.Layout().AddBand(CellsBand(
            columns, {m->DrawName(), m->Team1(false, false, true), m->Team2(false, false, true),
                      (DateDisplayText(m->PlayTime()) + QLatin1Char(' ') + TimeDisplayText(m->PlayTime())).trimmed(),
                      m->Court() ? m->Court()->FullName() : QString(), ReportScoreText(m)}));
    return report.Finish();
}

}  // namespace orvane::reports
