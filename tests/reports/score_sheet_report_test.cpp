// The score-sheet report over the fixture tournament: what it fills in from the model, its pages and
// paper, the marking of printed matches, the print dialog's selection, and a PDF with one sheet of each
// sport read back with Poppler.
#include "pdf_reader.h"
#include "report_fixture.h"
#include "test_support/memory_settings.h"
#include "model/core/enumerations.h"
#include "model/reference/date_display.h"
#include "reports/score_sheets/score_sheet_report.h"
#include "reports/score_sheets/score_sheet_selection.h"


#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

// Gives the tests a filled tournament, one prepared match and a record of what gets saved. Evans's
// match receives a round name, a number and two officials because the sheet's texts are built from
// them. The fixture holds plain pointers to matches and deletes none of them.
class ScoreSheetReport : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes the place of storing a match: a save appends it to Saved, so tests can check which
        // matches were saved and in what order.
        F.T.FOnSaveMatch = [this](TMatch* m) { Saved.push_back(m); };
        Evans = F.MenDraw->MatchByPlanning(3003);  // Evans - Fox, day 1 10:00, Court 1
        Evans->SetRoundName("Quarter final");
        Evans->SetMatchNr(7);
        Evans->SetOfficial1(F.Official1);
        Evans->SetOfficial2(F.Official2);
    }
    // Keeps the given order, which decides the order of the pages and the indexes in PageItems.
    TMatchList List(std::initializer_list<TMatch*> matches) {
        TMatchList list;
        for (TMatch* m : matches)
            list.Add(m);
        return list;
    }
    TReportTournament F;
    TMatch* Evans = nullptr;
    std::vector<TMatch*> Saved;
};

TEST_F(ScoreSheetReport, FillsTheSheetFromTheMatchAndTheTournament) {
    F.T.Settings.Sport = 4;
    F.T.Settings.ScoreSheetInfo = 1;
    F.T.Settings.ReportAppTitle = "Orvane";
    F.Official1->SetCountry(F.Belgium);
    // The result holds the values of this moment, so the test calls the function again after
    // changing the match or the sport.
    TQRTelFormulier f = ScoreSheetFields(F.T, Evans);
    EXPECT_EQ(f.TournamentName, "Orvane Spring Open");
    EXPECT_EQ(f.Referee, "R. Umpire");
    EXPECT_EQ(f.Sport, 4);
    EXPECT_EQ(f.T1P1, Evans->Player1()->FormatName());
    EXPECT_EQ(f.T2P1, Evans->Player3()->FormatName());
    // Slots 1 and 2 belong to side 1, slots 3 and 4 to side 2. The opponent is therefore Player3,
    // with his name in T2P1 and his country in Club3.
    EXPECT_EQ(f.Club1, "NED");
    EXPECT_EQ(f.Club3, "BEL");
    EXPECT_EQ(f.EventName, F.MenDraw->DrawName());
    EXPECT_EQ(f.DrawName, "Main");
    EXPECT_EQ(f.NoString, "Quarter final - #7");
    EXPECT_EQ(f.CourtName, "Court 1");
    EXPECT_EQ(f.PlayTimeString, TimeDisplayText(FixtureTime(10, 10)));
    EXPECT_EQ(f.MatchNr, 7u);
    EXPECT_EQ(f.Official1, F.Official1->FLName());
    EXPECT_EQ(f.Official1Country, "BEL");
    EXPECT_EQ(f.Official2Country, "");
    EXPECT_EQ(f.BestOfSets, F.T.NumSets);
    EXPECT_FALSE(f.IsDoubles);

    // Reversed home and away: the second entry becomes side 1.
    Evans->SetReverseHomeAway(true);
    f = ScoreSheetFields(F.T, Evans);
    EXPECT_EQ(f.T1P1, Evans->Player3()->FormatName());
    EXPECT_EQ(f.Club1, "BEL");
    Evans->SetReverseHomeAway(false);

    // Tennis shows the round alone; squash the event's full name.
    F.T.Settings.Sport = 0;
    EXPECT_EQ(ScoreSheetFields(F.T, Evans).NoString, "Quarter final");
    F.T.Settings.Sport = 1;
    EXPECT_EQ(ScoreSheetFields(F.T, Evans).EventName, F.MenSingles->FullName());

    // A side without entry shows the side's text where the location goes.
    TMatch* semi = F.MenDraw->MatchByPlanning(2002);
    f = ScoreSheetFields(F.T, semi);
    EXPECT_TRUE(f.T1P1.isEmpty());
    EXPECT_EQ(f.Club1, semi->Team1(false, false, false));
    EXPECT_FALSE(f.Club1.isEmpty());
}

TEST_F(ScoreSheetReport, TennisPrintsPagesAThenBForEveryMatchOnLandscapePaper) {
    F.T.Settings.Sport = 0;
    TqrScoreSheet report(F.T);
    TMatch* second = F.MenDraw->MatchByPlanning(3004);
    TMatch* third = F.MenDraw->MatchByPlanning(2001);
    report.SetMatchList(List({Evans, second, third}));
    const TReportDocument doc = report.Report();
    ASSERT_EQ(doc.PageCount(), 6);
    // One entry per page, holding the index of its match in the list. With pages A and B for each
    // match, sent pages can be traced back to the match they belong to.
    EXPECT_EQ(report.PageItems(), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(doc.Pages[i].FindText("SCORECARD").size(), i % 2 == 0 ? 1u : 0u) << i;
        EXPECT_EQ(doc.Pages[i].FindText(" SET No. 1").size(), i % 2 == 0 ? 0u : 1u) << i;
    }
    EXPECT_EQ(doc.Setup.Orientation, QPageLayout::Landscape);
    EXPECT_TRUE(doc.Pages[2].Texts().contains(second->Player1()->FormatName() + "/" + "") ||
                doc.Pages[3].Texts().contains(second->Player1()->FormatName()));
}

TEST_F(ScoreSheetReport, PortraitForSquashTableTennisAndVolleyballOnThePrintersPaper) {
    for (int sport = 0; sport <= 17; ++sport)
        EXPECT_EQ(TqrScoreSheet::OrientationFor(sport),
                  sport == 1 || sport == 3 || sport == 4 ? QPageLayout::Portrait : QPageLayout::Landscape)
            << sport;
    F.T.Settings.Sport = 2;
    TqrScoreSheet report(F.T);
    report.SetPaper(QSizeF(215.9, 279.4));  // Letter
    report.SetMatchList(List({Evans}));
    const TReportDocument doc = report.Report();
    ASSERT_EQ(doc.PageCount(), 1);
    // The paper stays upright, width first, even though badminton prints landscape. PrintableRect
    // does the turning: 2794 - 2 x 127 = 2540 units wide.
    EXPECT_EQ(doc.Setup.PaperMM, QSizeF(215.9, 279.4));
    // The badminton grid of a Letter landscape band: 60 wide columns ending at 2530.
    const QRectF band = doc.Setup.PrintableRect();
    EXPECT_NEAR(band.width(), 2540, 0.01);
    // A sport without a sheet prints an empty page a match.
    F.T.Settings.Sport = 6;
    TqrScoreSheet blank(F.T);
    blank.SetMatchList(List({Evans, F.MenDraw->MatchByPlanning(3004)}));
    const TReportDocument empty = blank.Report();
    ASSERT_EQ(empty.PageCount(), 2);
    EXPECT_TRUE(empty.Pages[0].Items.empty());
}

TEST_F(ScoreSheetReport, OnlyMatchesWhosePagesWereAllSentAreMarkedOnce) {
    F.T.Settings.Sport = 0;
    TqrScoreSheet report(F.T);
    TMatch* second = F.MenDraw->MatchByPlanning(3004);
    TMatch* third = F.MenDraw->MatchByPlanning(2001);
    report.SetMatchList(List({Evans, second, third}));
    // Laying out comes before marking, because the page numbers given to MarkPrinted are those of
    // this document, counted from 0.
    report.Report();
    EXPECT_EQ(report.MarkPrinted({}), 0);  // nothing sent, nothing marked
    EXPECT_TRUE(Saved.empty());
    // Pages 1 to 3 (A and B of the first match, A of the second).
    EXPECT_EQ(report.MarkPrinted({0, 1, 2}), 1);
    // Pages 0 and 1 complete Evans's match, while page 2 is just half of the second one, which
    // therefore stays unmarked.
    EXPECT_TRUE(Evans->ScoreSheetPrinted());
    EXPECT_FALSE(second->ScoreSheetPrinted());
    EXPECT_EQ(Saved, std::vector<TMatch*>{Evans});
    // Everything: the first is not saved again.
    Saved.clear();
    // The count covers newly marked matches: all three are complete now, but Evans's already
    // carries the mark, so the result is 2.
    EXPECT_EQ(report.MarkPrinted({0, 1, 2, 3, 4, 5}), 2);
    EXPECT_EQ(Saved, (std::vector<TMatch*>{second, third}));
}

TEST_F(ScoreSheetReport, ARubberShowsItsPlayersWithTheirTeamsAndIsMarkedAlone) {
    F.T.Settings.Sport = 4;
    TSubMatch* rubber = F.T.SubMatches().Add();
    // The rubber gets no court of its own here. The court name expected below comes from the match
    // it belongs to.
    rubber->SetMatch(Evans);
    rubber->SetMatchType(mtMD);
    rubber->SetMatchTypeNo(2);
    rubber->SetMatchOrder(3);
    TPlayer* a = F.AddTeam("Avery, Al", F.Netherlands);
    TPlayer* b = F.AddTeam("Bell, Ben", F.Netherlands);
    TPlayer* c = F.AddTeam("Cole, Cy", F.Belgium);
    b->BackNr = 14;
    rubber->SetTeam1Players(a, b, nullptr);
    rubber->SetTeam2Players(c, nullptr, nullptr);
    TSubMatchList rubbers;
    rubbers.Add(rubber);
    const TQRTelFormulier f = ScoreSheetFields(F.T, rubber);
    EXPECT_EQ(f.T1P1, a->FormatName());
    EXPECT_EQ(f.T1P2, b->FormatName());
    EXPECT_EQ(f.T2P1, c->FormatName());
    EXPECT_TRUE(f.T2P2.isEmpty());
    EXPECT_EQ(f.BackNr2, "14");
    EXPECT_TRUE(f.BackNr1.isEmpty());
    // For a rubber the Club fields carry the side's text from the parent match, once for each
    // player present. Side 2 has one player, so Club3 is filled and Club4 stays empty.
    EXPECT_EQ(f.Club1, Evans->Team1(false, false, false));
    EXPECT_EQ(f.Club2, Evans->Team1(false, false, false));
    EXPECT_EQ(f.Club3, Evans->Team2(false, false, false));
    EXPECT_TRUE(f.Club4.isEmpty());
    // The type's code is followed by the number within the type and, in brackets, the match order:
    // 2 and 3 give "2 (3)".
    EXPECT_EQ(f.NoString, MatchTypeCode(mtMD) + "2 (3)");
    EXPECT_EQ(f.SubMatchNrString, rubber->MatchTypeName());
    EXPECT_EQ(f.CourtName, "Court 1");

    std::vector<TSubMatch*> saved;
    // Rubbers are saved through a hook of their own, so the fixture's Saved would not show them.
    F.T.FOnSaveSubMatch = [&saved](TSubMatch* s) { saved.push_back(s); };
    TqrScoreSheet report(F.T);
    report.SetMatchList(List({Evans}));
    report.SetSubMatchList(rubbers);  // the rubbers replace the matches
    EXPECT_EQ(report.Report().PageCount(), 1);
    // Page 0 is the rubber's single page. The parent match stays unmarked, although it was in the
    // list set first.
    EXPECT_EQ(report.MarkPrinted({0}), 1);
    EXPECT_TRUE(rubber->ScoreSheetPrinted());
    EXPECT_FALSE(Evans->ScoreSheetPrinted());
    EXPECT_EQ(saved, std::vector<TSubMatch*>{rubber});
}

TEST_F(ScoreSheetReport, TheDialogsSelectionKeepsTheWindowsEndsAndSkipsWhatItIsTold) {
    TScoreSheetFilter filter;
    // Both skip flags are off, so that the day and the match's own state decide first. Finished
    // matches are left out even so.
    filter.Day = F.Days[0];
    filter.SkipUnknown = false;
    filter.SkipPrinted = false;
    TMatchList matches;
    SelectScoreSheetMatches(F.T, filter, matches);
    // Day one: 3001, 3002 (finished) go; 3003 10:00, 3004 11:00 and the women's 1002 (finished) -> 2.
    // The women's group match at 10:00 is finished too.
    const auto ids = [&matches] {
        // The list is captured by reference, so each call copies what the latest selection left in
        // it. Comparing the copies checks the order too, and shows that a new selection replaces
        // the old one.
        std::vector<TMatch*> v;
        for (TMatch* m : matches)
            v.push_back(m);
        return v;
    };
    TMatch* late = F.MenDraw->MatchByPlanning(3004);
    EXPECT_EQ(ids(), (std::vector<TMatch*>{Evans, late}));

    // The window includes both ends.
    filter.Time1 = 10 / 24.0;
    // Times are fractions of a day, so 10 / 24.0 is 10:00. With both ends equal, the 10:00 match
    // is still chosen.
    filter.Time2 = 10 / 24.0;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_EQ(ids(), std::vector<TMatch*>{Evans});
    // A minute is 1 / 1440 of a day. From 10:01 on, the 10:00 match drops out, while the 11:00 one
    // sits exactly on the upper end and stays.
    filter.Time1 = 10 / 24.0 + 1 / 1440.0;
    filter.Time2 = 11 / 24.0;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_EQ(ids(), std::vector<TMatch*>{late});

    // Location, event, printed, unknown.
    filter.Time1 = 0;
    filter.Time2 = 1439 / 1440.0;
    filter.Location = F.Park;  // the centre court has no location
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_EQ(ids(), std::vector<TMatch*>{Evans});
    filter.Location = nullptr;
    filter.Event = F.WomenSingles;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_TRUE(matches.IsEmpty());
    filter.Event = nullptr;
    filter.SkipPrinted = true;
    Evans->SetScoreSheetPrinted(true);
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_EQ(ids(), std::vector<TMatch*>{late});
    late->SetScoreSheetPrinted(true);
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_TRUE(matches.IsEmpty());  // a second run after printing

    // Day two: the second semi-final waits for both its sides.
    TMatch* semi = F.MenDraw->MatchByPlanning(2002);
    // Planned on the second day, so that the day filter lets the match through and SkipUnknown
    // alone decides about it.
    F.Schedule(semi, FixtureTime(11, 11), F.Courts[0]);
    F.T.ClassifyAllMatches();
    filter = TScoreSheetFilter();
    filter.Day = F.Days[1];
    filter.SkipUnknown = false;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_GE(matches.IndexOf(semi), 0);
    EXPECT_GE(matches.IndexOf(F.MenDraw->MatchByPlanning(2001)), 0);
    filter.SkipUnknown = true;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_LT(matches.IndexOf(semi), 0);
    EXPECT_GE(matches.IndexOf(F.MenDraw->MatchByPlanning(2001)), 0);
    // Without a day nothing is selected, rather than the matches of all days.
    filter.Day = nullptr;
    SelectScoreSheetMatches(F.T, filter, matches);
    EXPECT_TRUE(matches.IsEmpty());
}


TEST_F(ScoreSheetReport, TheDialogsSettingsLiveInTheFileAndShowBecomesTheLocationKind) {
    test_support::TMemorySettings s;
    // Nothing is stored yet, so these are the defaults: the whole day, with both skip flags on.
    TScoreSheetOptions o = LoadScoreSheetOptions(s);
    EXPECT_EQ(o.Time1, "00:00");
    EXPECT_EQ(o.Time2, "23:59");
    EXPECT_TRUE(o.SkipUnknown && o.SkipPrinted);
    EXPECT_EQ(o.Show, 0);
    o.Time1 = "09:30";
    o.Time2 = "7x:00";  // not a time: the stored one stays
    o.SkipPrinted = false;
    o.Show = 4;
    SaveScoreSheetOptions(s, o, F.T);
    // Saving also writes to the tournament: the Show number arrives unchanged in ScoreSheetInfo,
    // which is why the call takes F.T.
    EXPECT_EQ(F.T.Settings.ScoreSheetInfo, 4);
    const TScoreSheetOptions back = LoadScoreSheetOptions(s);
    EXPECT_EQ(back.Time1, "09:30");
    EXPECT_EQ(back.Time2, "23:59");
    EXPECT_FALSE(back.SkipPrinted);
    // The rejected text left no entry under this key, so the 23:59 above is the default and not a
    // stored value.
    EXPECT_FALSE(s.HasFloat("ScoreSheetTime2"));
}

// The badminton sheet's date, read back from the PDF, ends before "Time:" in every date style, the
// longest too, and no other word of the sheet lies over another.
TEST_F(ScoreSheetReport, TheBadmintonDateStaysClearOfTheTimeLabel) {
    F.T.Settings.Sport = 2;
    // The date style is a setting shared by the whole program. The destructor puts it back however
    // the test ends, also when an ASSERT returns early, so later tests do not inherit the last
    // style.
    struct TRestore {
        int Setting;
        ~TRestore() { SetDateDisplaySetting(Setting); }
    } restore{DateDisplaySetting()};
    for (const int style : {0, 1, 2, 3}) {
        SetDateDisplaySetting(style);
        TqrScoreSheet report(F.T);
        report.SetMatchList(List({Evans}));
        const QString name = QStringLiteral("score-sheet-badminton-date-%1").arg(style);
        // This has to come before PageTextBoxes, which opens the file written here under the same
        // name.
        const TPdfContents pdf = WriteReportPictures(report.Report(), name);
        ASSERT_TRUE(pdf.Loaded);
        const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + name + ".pdf", 0);
        EXPECT_EQ(OverlappingTexts(words), QStringList()) << style;
        const QString date = DateDisplayText(Evans->PlayTime());
        // Both texts are simplified because text read from a PDF can have other spacing and line
        // breaks than the string that was printed.
        EXPECT_TRUE(pdf.PageTexts[0].simplified().contains(date.simplified())) << style << date.toStdString();
        // Every word of the date on the label's line ends left of it.
        QRectF time;
        for (const TPdfTextBox& w : words)
            if (w.Text == QLatin1String("Time:"))
                time = w.Box;
        ASSERT_FALSE(time.isEmpty());
        // The boxes hold single words, so the date is split to be compared with them.
        const QStringList parts = date.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A part of the date, such as a number, may also occur elsewhere on the sheet. Starting
        // left of the label and overlapping it in height keeps the words on its line.
        for (const TPdfTextBox& w : words)
            if (parts.contains(w.Text) && w.Box.left() < time.left() && w.Box.bottom() > time.top() &&
                w.Box.top() < time.bottom()) {
                EXPECT_LT(w.Box.right(), time.left()) << style << " " << w.Text.toStdString();
            }
    }
}

TEST_F(ScoreSheetReport, APdfWithOneSheetOfEachSportNamesThePlayers) {
    // Tennis gives pages A and B; each page keeps its sport's orientation.
    TReportDocument all;
    std::vector<bool> landscape;
    for (int sport = 0; sport <= 4; ++sport) {
        F.T.Settings.Sport = sport;
        TqrScoreSheet report(F.T);
        report.SetMatchList(List({Evans}));
        TReportDocument doc = report.Report();
        all.Title = doc.Title;
        for (TReportPage& page : doc.Pages) {
            // The merged document has one Setup for pages of both orientations, so each page
            // carries its own. It is set before push_back, which copies the page.
            page.Orientation = doc.Setup.Orientation;
            landscape.push_back(doc.Setup.Orientation == QPageLayout::Landscape);
            all.Pages.push_back(page);
        }
    }
    all.Setup = TPageSetup::A4(QPageLayout::Landscape);
    const TPdfContents pdf = WriteReportPictures(all, "score-sheets");
    ASSERT_TRUE(pdf.Loaded);
    // Two tennis pages and one for each of sports 1 to 4. In page order they are landscape,
    // landscape, portrait, landscape, portrait, portrait.
    ASSERT_EQ(pdf.PageCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pdf.PageSizes[i].width() > pdf.PageSizes[i].height(), landscape[i]) << i;
        EXPECT_TRUE(RenderPagePng(PictureDir() + "score-sheets.pdf", i,
                                  PictureDir() + QStringLiteral("score-sheets-page-%1.png").arg(i + 1)));
        // Both names must appear on all six pages, tennis page B included. Player3 is the first
        // player of side 2.
        EXPECT_TRUE(pdf.PageTexts[i].contains(Evans->Player1()->FormatName())) << i;
        EXPECT_TRUE(pdf.PageTexts[i].contains(Evans->Player3()->FormatName())) << i;
    }
}

}  // namespace
}  // namespace orvane::reports
