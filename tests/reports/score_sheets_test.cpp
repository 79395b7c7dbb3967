// The score sheets drawn by the component for a fixture match of each sport, read back through the
// recording paint device at one pixel a design unit (the sheet's origin at the page's margin).
#include "recording_device.h"
#include "reports/report_tools.h"
#include "reports/score_sheets/score_sheet_component.h"
#include "reports/score_sheets/score_sheet_geometry.h"
#include "test_support/file_bytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace orvane::reports {
namespace {

// Builds a filled-in match form for a sport, prints it to a page of report items, and checks
// either those items or the lines, rectangles and texts a paint device records from them. Fixture
// makes the form, Sheet prints it, and Record adds the painting step. Item checks serve for fonts,
// flags and text rectangles, recorded ones for the lines and boxes. Expected positions are written
// in the sheet's own coordinates and shifted by this margin, which Sheet also uses as the print
// origin, so the two must stay the same.
constexpr double kMargin = 127;

TQRTelFormulier Fixture(int sport, bool doubles = false) {
    TQRTelFormulier f;
    f.Sport = sport;
    f.HeaderLogo = f.FooterLogo = QString();
    // The widths are the page less a margin on both sides: 2100 - 2 * 127 = 1846 for the upright
    // sheets and 2970 - 2 * 127 = 2716 for the rest, including sports that have no sheet.
    f.Width = sport == 1 || sport == 3 || sport == 4 ? 1846 : 2716;
    f.TournamentName = "Orvane Spring Open";
    f.EventName = "Men's Singles";
    f.DrawName = "Main";
    f.RoundName = "Quarter final";
    f.NoString = "Quarter final - #7";
    f.CourtName = "Court 1";
    f.PlayDateString = "10/06/2026";
    f.PlayTimeString = "10:00";
    f.T1P1 = "Evans, Eric";
    f.T2P1 = "Fox, Frank";
    f.Club1 = "NED";
    f.Club3 = "BEL";
    f.Official1 = "Una Umpire";
    f.Official2 = "Rob Referee";
    f.IsDoubles = doubles;
    // In doubles side 1's partners share the club NED while side 2's differ, BEL and GER, so both
    // ways of printing clubs can be reached from one fixture.
    if (doubles) {
        f.T1P2 = "Green, Gary";
        f.T2P2 = "Hill, Harry";
        f.Club2 = "NED";
        f.Club4 = "GER";
    }
    return f;
}

TReportPage Sheet(const TQRTelFormulier& f) {
    TReportPage page;
    f.Print(page.Items, QPointF(kMargin, kMargin));
    return page;
}

// The page's direction follows from the sheet's width alone, so a test that sets 2540 or 2717
// still gets the wide page, and 1846 gets the upright one.
QSizeF PageUnits(const TQRTelFormulier& f) {
    return f.Width > 2000 ? QSizeF(2970, 2100) : QSizeF(2100, 2970);
}

TRecording Record(const TQRTelFormulier& f, int dpi = 254) { return RecordPage(Sheet(f), PageUnits(f), dpi); }

// A sheet line at design coordinates.
QLineF At(double x1, double y1, double x2, double y2, QPointF origin = {}) {
    // The origin is a block's offset inside the sheet and is added on top of the margin, so a
    // block's lines can be written relative to its own corner.
    return QLineF(x1 + kMargin + origin.x(), y1 + kMargin + origin.y(), x2 + kMargin + origin.x(),
                  y2 + kMargin + origin.y());
}

// Gives the first match, or null when the text is absent, so callers assert before they read it.
// Keep the page in a variable while the item is in use; a temporary page will do only for a
// comparison with null.
const TReportItem* TextItem(const TReportPage& page, const QString& text) {
    const auto found = page.FindText(text);
    return found.empty() ? nullptr : found.front();
}

TEST(ScoreSheetComponent, EachSportWithASheetDrawsItsOwnAndTheOthersNothing) {
    // Each mark must be a text that one sheet alone prints. The loops below try all 25 pairs of
    // sport and mark: 5 must be found and 20 must not.
    const struct {
        int Sport;
        const char* Mark;
    } sheets[] = {{0, " SET No. 1"}, {1, "1st game"}, {2, "Service Judge:"}, {3, "Registration Check"},
                  {4, "Referee Signature"}};
    for (const auto& s : sheets) {
        const TRecording r = Record(Fixture(s.Sport));
        EXPECT_TRUE(r.HasText(s.Mark)) << s.Sport;
        for (const auto& other : sheets) {
            if (other.Sport != s.Sport) {
                EXPECT_FALSE(r.HasText(other.Mark)) << s.Sport << " " << other.Mark;
            }
        }
    }
    // An empty page and HasSheet must agree for a sport without a sheet, and -1 covers a number
    // below the range.
    for (int sport : {5, 6, 7, 13, 17, -1}) {
        EXPECT_TRUE(Sheet(Fixture(sport)).Items.empty()) << sport;
        EXPECT_FALSE(TQRTelFormulier::HasSheet(sport));
    }
}

TEST(ScoreSheetComponent, DotsFillTheGapAfterTheText) {
    std::vector<TReportItem> items;
    TSheetCanvas c(items, QPointF(0, 0));
    c.SetFont(8);
    // The dot is measured after the font is set, because the gap is given as ten of these widths
    // and must hold exactly ten dots.
    const double dot = c.TextWidth(".");
    TQRTelFormulier::DrawDots(c, QString(), 0, 10 * dot, 0);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, QString(10, QLatin1Char('.')));
    // The canvas appends to this vector by reference, so clearing it restarts the count for the
    // next call while the font stays set.
    items.clear();
    TQRTelFormulier::DrawDots(c, "Umpire", 0, 5, 100);  // the end before the start: the text alone
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Text, "Umpire");
}

TEST(TennisSheet, PageBHoldsSetsOneAndTwoAndPageASetThreeWithTheScorecard) {
    TQRTelFormulier f = Fixture(0);
    // Page 0 carries sets 1 and 2, page 1 set 3 and the scorecard. The form keeps the value 1
    // afterwards, which does not matter below since PageUnits looks only at the width.
    f.TennisPage = 0;
    const TReportPage b = Sheet(f);
    f.TennisPage = 1;
    const TReportPage a = Sheet(f);
    EXPECT_EQ(b.FindText(" SET No. 1").size(), 1u);
    EXPECT_EQ(b.FindText(" SET No. 2").size(), 1u);
    EXPECT_TRUE(b.FindText("SCORECARD").empty());
    EXPECT_EQ(a.FindText(" SET No. 3").size(), 1u);
    EXPECT_EQ(a.FindText("SCORECARD").size(), 1u);
    // Sets 1 and 2 number 12 game rows and the tie-break's 13; set 3 has 16 rows and no tie-break.
    EXPECT_EQ(b.FindText("12").size(), 2u);
    EXPECT_EQ(b.FindText("13").size(), 2u);
    EXPECT_TRUE(b.FindText("14").empty());
    EXPECT_EQ(a.FindText("16").size(), 1u);
    EXPECT_TRUE(a.FindText(" TIE-BREAK").empty() == false);  // the scorecard's result row
    EXPECT_TRUE(a.FindText(" EXTENDED GAMES").empty());
    EXPECT_EQ(b.FindText(" EXTENDED GAMES").size(), 2u);

    // The left block's point columns, from the game rows' top to the grid's bottom, 600/18 apart.
    const QPointF left(2716 / 2 - 1170, 50);
    const TRecording r = RecordPage(b, PageUnits(f));
    for (int k = 1; k <= 17; ++k)
        EXPECT_FALSE(r.LinesOn(At(TennisPointLineX(k), 120, TennisPointLineX(k), 1200, left)).empty()) << k;
    // Eighteen point columns share 600 units from 250 to 850, which leaves 17 lines between them;
    // the first is at 250 + 33.33 = 283.33.
    EXPECT_NEAR(TennisPointLineX(1) - 250, 600.0 / 18, 1e-9);
    // The page's centre line.
    EXPECT_FALSE(r.LinesOn(At(2716 / 2, 0, 2716 / 2, f.Height)).empty());
}

TEST(TennisSheet, ThickLinesAreTwoPointsAndThinOnesOneOnThePrinter) {
    TQRTelFormulier f = Fixture(0);
    // The left block's corner, 1358 - 1170 = 188 across and 50 down, from which the header and
    // point lines below are measured.
    const QPointF left(2716 / 2 - 1170, 50);
    // A point is dpi / 72 pixels and the width is cut to whole pixels: at 600 dpi two points are
    // 16.67, so 16, and one is 8.33, so 8; at 96 dpi they are 2.67 and 1.33, so 2 and 1.
    for (const auto& [dpi, thick, thin] : std::vector<std::tuple<int, double, double>>{{600, 16, 8}, {96, 2, 1}, {72, 2, 1}}) {
        const TRecording r = Record(f, dpi);
        // Recorded lines are in device pixels, so expected lines in tenths of a millimetre are
        // multiplied by dpi / 254, about 2.36 at 600 dpi.
        const double scale = dpi / 254.0;
        const auto widthAt = [&](double x1, double y1, double x2, double y2) {
            const QLineF l = At(x1, y1, x2, y2, left);
            // The tolerance of 1.5 pixels takes up the rounding of scaled coordinates. With no
            // line found the result is -1, a width no pen has, so the comparison fails instead of
            // reading an empty list.
            const auto found = r.LinesOn(QLineF(l.p1() * scale, l.p2() * scale), 1.5);
            return found.empty() ? -1.0 : found.front().PenWidth;
        };
        EXPECT_EQ(widthAt(0, 120, 1040, 120), thick) << dpi;  // the header's line
        EXPECT_EQ(widthAt(TennisPointLineX(1), 120, TennisPointLineX(1), 1200), thin) << dpi;
        EXPECT_EQ(widthAt(TennisPointLineX(6), 120, TennisPointLineX(6), 1200), thick) << dpi;
        EXPECT_EQ(widthAt(TennisPointLineX(7), 120, TennisPointLineX(7), 1200), thin) << dpi;
    }
}

TEST(TennisSheet, NamesAreJoinedForDoublesAndShrinkToAFloor) {
    TQRTelFormulier f = Fixture(0);
    EXPECT_NE(TextItem(Sheet(f), "Evans, Eric"), nullptr);  // singles: no "/"
    f = Fixture(0, true);
    const TReportPage page = Sheet(f);
    const TReportItem* side1 = TextItem(page, "Evans, Eric/Green, Gary");
    ASSERT_NE(side1, nullptr);
    EXPECT_TRUE(side1->Font.Bold);
    EXPECT_NE(TextItem(page, "Fox, Frank/Hill, Harry"), nullptr);

    // A tournament name far wider than its cell ends at 4 points, clipped.
    f.TennisPage = 1;
    f.TournamentName = QString(200, QLatin1Char('W'));
    const TReportPage wide = Sheet(f);
    // The item keeps the whole string and only its painting is cut, which is why the lookup by the
    // full 200 letters succeeds.
    const TReportItem* name = TextItem(wide, f.TournamentName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Font.PointSize, 4);
    EXPECT_TRUE(name->Clip);
    // A short one keeps bold 8.
    f.TournamentName = "Open";
    const TReportPage narrow = Sheet(f);
    ASSERT_NE(TextItem(narrow, "Open"), nullptr);
    EXPECT_EQ(TextItem(narrow, "Open")->Font.PointSize, 8);
}

TEST(TennisSheet, TheLocationCaptionNamesTheKindOfItsValues) {
    // Kinds 0 and 1 share one caption, so the number of the kind cannot be worked out from the
    // caption.
    const std::pair<int, const char*> kinds[] = {{0, " Country"}, {1, " Country"}, {2, " County"}, {3, " State"}, {4, " Club"}};
    for (const auto& [kind, caption] : kinds) {
        EXPECT_EQ(LocationCaption(kind), caption) << kind;
        TQRTelFormulier f = Fixture(0);
        f.TennisPage = 1;
        f.ScoreSheetInfo = kind;
        EXPECT_EQ(Sheet(f).FindText(caption).size(), 2u) << kind;  // match box and vs. box
    }
}

TEST(SquashSheet, HeaderBoxesAndGameColumnsLieWhereTheFormHasThem) {
    const TQRTelFormulier f = Fixture(1);
    const TReportPage page = Sheet(f);
    const TRecording r = RecordPage(page, PageUnits(f));
    // Takes the four edges, not a width and height, and adds the margin itself. The tolerance of
    // 0.6 stays below one unit, so a box that is off by a whole unit is not accepted.
    const auto hasRect = [&](double l, double t, double rr, double b) {
        for (const TRecordedRect& x : r.Rects)
            if (std::abs(x.Rect.left() - (l + kMargin)) < 0.6 && std::abs(x.Rect.top() - (t + kMargin)) < 0.6 &&
                std::abs(x.Rect.right() - (rr + kMargin)) < 0.6 && std::abs(x.Rect.bottom() - (b + kMargin)) < 0.6)
                return true;
        return false;
    };
    EXPECT_TRUE(hasRect(300, 180, 1000, 250));   // " Event"
    EXPECT_TRUE(hasRect(1500, 440, 1750, 510));  // " Duration"
    // Five columns of 370 stand side by side: the first runs from 0 to 370 and the last from 1480
    // to 1850, all between 600 and 2400.
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(hasRect(370 * k, 600, 370 * k + 370, 2400)) << k;
    for (const char* caption : {" Event", " Draw", " Match Nr", " Date", " Time", " Court", " Referee", " Marker",
                                " Duration", "2nd game", "5th game", "Winner:", "Result:"})
        EXPECT_TRUE(r.HasText(caption)) << caption;
    // The value of a box is bold 8, the caption regular 6; the location ends with a blank.
    const TReportItem* event = TextItem(page, "Men's Singles");
    ASSERT_NE(event, nullptr);
    // The value starts 50 units inside its box, whose left edge is at 300.
    EXPECT_EQ(event->Rect.left(), 350 + kMargin);
    EXPECT_EQ(event->Font.PointSize, 8);
    EXPECT_TRUE(event->Font.Bold);
    EXPECT_NE(TextItem(page, "NED "), nullptr);
    EXPECT_EQ(TextItem(page, " Event")->Font.PointSize, 6);
    // Singles: a name row of 50 under the captions.
    EXPECT_FALSE(r.LinesOn(At(0, 750, 1850, 750)).empty());
}

TEST(SquashSheet, DoublesNamesTakeTwoLinesAndATallerRow) {
    const TQRTelFormulier f = Fixture(1, true);
    const TReportPage page = Sheet(f);
    const auto side1 = page.FindText("Evans, Eric\nGreen, Gary");
    ASSERT_EQ(side1.size(), 6u);  // the sides box and the five game columns
    // The single-line flag would put both partners on one line, so it must be off wherever the
    // names hold a line break.
    for (const TReportItem* item : side1)
        EXPECT_FALSE(item->Flags & Qt::TextSingleLine);
    const TRecording r = RecordPage(page, PageUnits(f));
    EXPECT_FALSE(r.LinesOn(At(0, 760, 1850, 760)).empty());
    // The line must have moved from 750 to 760; without this check an additional line at the old
    // height would go unnoticed.
    EXPECT_TRUE(r.LinesOn(At(0, 750, 1850, 750)).empty());
    EXPECT_TRUE(r.HasText("Evans, Eric") && r.HasText("Green, Gary"));
}

TEST(BadmintonSheet, TheGridFollowsTheSheetsWidth) {
    const struct {
        double Width;
        int N, E;
    } cases[] = {{2717, 65, 2705}, {2716, 65, 2705}, {2540, 60, 2530}};
    // Widths 2717 and 2716 give the same whole-number grid. In these cases E equals 300 + 36 * N +
    // (130 - N): for N = 65 that is 300 + 2340 + 65 = 2705.
    for (const auto& c : cases) {
        const TBadmintonGeometry g = BadmintonGeometryFor(c.Width);
        EXPECT_EQ(g.N, c.N) << c.Width;
        EXPECT_EQ(g.E, c.E) << c.Width;
    }
    EXPECT_DOUBLE_EQ(BadmintonGeometryFor(2717).Scale, 1.0);
    // The scale is taken against a width of 2717, so 2100 * 2540 / 2717 is about 1963.2.
    EXPECT_NEAR(BadmintonX(BadmintonGeometryFor(2540), 2100), 1963, 0.5);

    TQRTelFormulier f = Fixture(2);
    f.Width = 2540;
    const TRecording r = Record(f);
    // Block 0's column lines at 300 + jN, the second drawn again thick; the last column reaches E.
    for (int j = 1; j <= 36; ++j)
        EXPECT_FALSE(r.LinesOn(At(300 + 60 * j, 450, 300 + 60 * j, 650)).empty()) << j;
    // The second line lies at 300 + 2 * 60 = 420 and is found twice, once from the pass over the
    // columns and once as the thick line over it.
    EXPECT_EQ(r.LinesOn(At(420, 450, 420, 650)).size(), 2u);
    EXPECT_EQ(300 + 36 * 60 + (130 - 60), 2530);
}

TEST(BadmintonSheet, ScoreRowsSidesShadingAndDottedBlanks) {
    // Three sets get rows of 70 and five or seven get 60, so the score box, which starts at 110,
    // ends at 320, 410 and 530.
    for (const auto& [sets, rowHeight] : std::vector<std::pair<int, int>>{{5, 60}, {3, 70}, {7, 60}}) {
        TQRTelFormulier f = Fixture(2);
        f.Width = 2717;
        f.BestOfSets = sets;
        const TReportPage page = Sheet(f);
        EXPECT_EQ(page.FindText(":").size(), std::size_t(sets)) << sets;
        const TRecording r = RecordPage(page, PageUnits(f));
        EXPECT_FALSE(r.LinesOn(At(1230, 110 + rowHeight * sets, 1500, 110 + rowHeight * sets)).empty()) << sets;
        EXPECT_EQ(BadmintonScoreRowHeight(sets), rowHeight);
    }
    TQRTelFormulier f = Fixture(2, true);
    f.Width = 2717;
    f.Club4 = "NED";  // side 2 of one club, side 1 of one club too (Club1 = Club2 = NED)
    f.Club3 = "NED";
    const TReportPage page = Sheet(f);
    const auto clubs = page.FindText("NED");
    // A club shared by both partners is printed once a side, so four players of NED give two texts
    // and not four.
    ASSERT_EQ(clubs.size(), 2u);
    for (const TReportItem* club : clubs)
        EXPECT_EQ(club->Rect.top(), 270 + kMargin);
    // Partners of different clubs: each on a line of its own.
    f.Club4 = "GER";
    const TReportPage apart = Sheet(f);
    const TReportItem* ger = TextItem(apart, "GER");
    ASSERT_NE(ger, nullptr);
    // With different clubs the second partner's line starts at 286, 16 units below the 270 used
    // for a shared club.
    EXPECT_EQ(ger->Rect.top(), 286 + kMargin);
    // Side 2's box and the lower halves of the game blocks are silver with the default shading.
    const TRecording r = RecordPage(page, PageUnits(f));
    int silver = 0;
    for (const TRecordedRect& rect : r.Rects)
        if (rect.Fill == kSilver)
            ++silver;
    EXPECT_EQ(silver, 2 + 6);
    // Start, end and duration are empty: dotted blanks.
    int dotted = 0;
    // Counts texts made of dots alone. The test for empty is needed because an empty text has as
    // many dots as characters, none, and would count too.
    for (const TReportItem& item : page.Items)
        if (item.Kind == TReportItemKind::Text && !item.Text.isEmpty() && item.Text.count('.') == item.Text.size())
            ++dotted;
    EXPECT_EQ(dotted, 3);
}

TEST(TableTennisSheet, GameColumnsDivideTheRightHalf) {
    for (const auto& [sets, parts] : std::vector<std::pair<int, int>>{{3, 4}, {5, 6}}) {
        const std::vector<int> lines = TableTennisGameLines(922, 1844, sets);
        ASSERT_EQ(lines.size(), std::size_t(sets));
        // There is one part more than there are sets: with three sets a part is 922 / 4 = 230.5,
        // so the lines fall near 1152, 1383 and 1613, within a unit for rounding.
        const double part = (1844 - 922) / double(parts);
        for (int k = 0; k < sets; ++k)
            EXPECT_NEAR(lines[k], 922 + part * (k + 1), 1.0) << sets << " " << k;
        TQRTelFormulier f = Fixture(3);
        f.Height = 1844;
        f.BestOfSets = sets;
        const TRecording r = Record(f);
        for (int x : lines)
            EXPECT_FALSE(r.LinesOn(At(x, 710, x, 990)).empty()) << sets << " " << x;
    }
}

TEST(TableTennisSheet, PlayerRowsMatchNumberAndPictures) {
    TQRTelFormulier f = Fixture(3);
    f.Height = 1844;
    const TReportPage singles = Sheet(f);
    const TReportItem* name = TextItem(singles, " Fox, Frank");
    ASSERT_NE(name, nullptr);
    // The player area runs from 710 to 990. In singles it is two rows of 140, so side 2 starts at
    // 850; in doubles it is four rows of 70, so the fourth player starts at 920.
    EXPECT_EQ(name->Rect.top(), 710 + 140 + kMargin);
    EXPECT_EQ(name->Rect.height(), 140);
    EXPECT_TRUE(singles.FindText("Match No: 7").empty());  // match number 0
    f.MatchNr = 7;
    EXPECT_EQ(Sheet(f).FindText("Match No: 7").size(), 1u);

    f = Fixture(3, true);
    f.Height = 1844;
    f.BackNr4 = "12";
    const TReportPage doubles = Sheet(f);
    const TReportItem* fourth = TextItem(doubles, " Hill, Harry");
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->Rect.top(), 710 + 3 * 70 + kMargin);
    EXPECT_EQ(fourth->Rect.height(), 70);
    ASSERT_NE(TextItem(doubles, "12"), nullptr);
    EXPECT_TRUE(TextItem(doubles, "12")->Flags & Qt::AlignRight);

    // Names and the draw name head the sheet unless a banner picture is there; a banner file that is
    // no picture is left out and the names print as without it.
    QTemporaryDir dir;
    // A picture of 400 by 50 stretched to a width of 1846 is 230.75 high, cut to 230, the height
    // expected below.
    QImage banner(400, 50, QImage::Format_RGB32);
    banner.fill(Qt::blue);
    f.HeaderLogo = dir.filePath("scoresheetheader.jpg");
    ASSERT_TRUE(banner.save(f.HeaderLogo, "JPG"));
    f.FooterLogo = dir.filePath("scoresheetfooter.jpg");
    // The file exists but cannot be decoded, so it is the reading of the picture that fails and
    // not the search for the file.
    ASSERT_TRUE(test_support::WriteFileBytes(f.FooterLogo, "not a picture"));
    TReportPage withBanner = Sheet(f);
    EXPECT_TRUE(withBanner.FindText("Orvane Spring Open").empty());
    int pictures = 0;
    for (const TReportItem& item : withBanner.Items)
        if (item.Kind == TReportItemKind::Picture) {
            ++pictures;
            EXPECT_EQ(item.Rect, QRectF(kMargin, kMargin, 1846, 230));  // the full width, proportions kept
        }
    EXPECT_EQ(pictures, 1);
    f.HeaderLogo = f.FooterLogo;  // unreadable: skipped like the logo
    EXPECT_EQ(Sheet(f).FindText("Orvane Spring Open").size(), 1u);
}

TEST(VolleyballSheet, ThirtyPointRowsAndOneLineSignatures) {
    // The area of 1600 units does not divide by 30: each row is 53.33, so whole-unit edges make
    // rows of 53 and 54. The fixed first top and last bottom show that the rounding does not add
    // up.
    std::set<int> heights;
    for (int j = 0; j < 30; ++j)
        heights.insert(VolleyballRowBottom(j) - VolleyballRowTop(j));
    EXPECT_EQ(heights, (std::set<int>{53, 54}));
    EXPECT_EQ(VolleyballRowTop(0), 750);
    EXPECT_EQ(VolleyballRowBottom(29), 2350);

    const TQRTelFormulier f = Fixture(4, true);
    const TReportPage page = Sheet(f);
    EXPECT_EQ(page.FindText("30").size(), 10u);  // both halves of five set columns
    EXPECT_EQ(page.FindText("Set #5").size(), 1u);
    // The footer's side text keeps its line break but is drawn on one line.
    bool footer = false;
    // The same names also stand elsewhere on the sheet, so the footer's item is picked by its top
    // edge.
    for (const TReportItem* item : page.FindText("Evans, Eric\nGreen, Gary"))
        if (item->Rect.top() == 2450 + kMargin) {
            footer = true;
            EXPECT_TRUE(item->Flags & Qt::TextSingleLine);
        }
    // Without this flag the loop would pass even if no item stood at the footer's height.
    EXPECT_TRUE(footer);
    const TRecording r = RecordPage(page, PageUnits(f));
    // The first row's bottom line: it starts at 750 and is 53 high.
    EXPECT_FALSE(r.LinesOn(At(0, 750 + 53, 370, 750 + 53)).empty());
    EXPECT_FALSE(r.LinesOn(At(1350, 2550, 1850, 2550)).empty());
    EXPECT_TRUE(r.HasText(" Referee"));
    EXPECT_FALSE(r.HasText(" Marker"));
}

}  // namespace
}  // namespace orvane::reports
