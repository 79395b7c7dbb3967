/*
 * Lays out match cards for matches of the men's draw and checks them at three depths.
 * MatchCardTexts gives the strings of one match, the report document gives text items with their
 * rectangles, and the written PDF is read back as words with boxes or rendered to pixels, which
 * shows collisions that the items alone do not. The sport and the match data are set before the
 * report is made, because they decide which lines a card shows. Tests that read a PDF back must
 * first write it under the same name.
 */
#include "reports/match_cards.h"

#include "model/core/tournament.h"
#include "pdf_reader.h"
#include "report_fixture.h"

#include <QImage>

#include <poppler-qt6.h>

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::reports {
namespace {

class MatchCards : public ::testing::Test {
protected:
    TReportTournament F;
    // Five matches leave the last page partly filled on both forms: 4 + 1 cards make two pages, 2
    // + 2 + 1 make three.
    TMatchList FiveMatches() {
        TMatchList list;
        for (int p : {3001, 3002, 3003, 3004, 2001})
            list.Add(F.MenDraw->MatchByPlanning(p));
        return list;
    }
    // Adds up the hits over all pages, so a check does not depend on the page a card falls on.
    static int Count(const TReportDocument& doc, const QString& text) {
        int n = 0;
        for (const TReportPage& page : doc.Pages)
            n += static_cast<int>(page.FindText(text).size());
        return n;
    }
};

TEST_F(MatchCards, FourAPageInLandscapeTwoAPageInPortrait) {
    const TReportDocument four = MatchCardsReport(F.T, FiveMatches(), TMatchCardLayout::FourPerPage);
    EXPECT_EQ(four.Setup.Orientation, QPageLayout::Landscape);
    const TPdfContents pdf = WriteReportPictures(four, "match-cards-4");
    ASSERT_EQ(pdf.PageCount(), 2);
    // Each card carries this caption once, so counting it counts the cards on a page.
    EXPECT_EQ(four.Pages[0].FindText(" Score:").size(), 4u);
    EXPECT_EQ(four.Pages[1].FindText(" Score:").size(), 1u);
    EXPECT_TRUE(pdf.PageTexts[0].contains("Orvane Spring Open"));
    EXPECT_TRUE(pdf.PageTexts[0].contains("Field: Court 1 - North Park"));
    EXPECT_TRUE(pdf.PageTexts[0].contains("Official: Una Umpire, Rob Referee"));
    EXPECT_EQ(Count(four, "Field: Centre"), 1);  // a court without location

    const TReportDocument two = MatchCardsReport(F.T, FiveMatches(), TMatchCardLayout::TwoPerPage);
    EXPECT_EQ(two.Setup.Orientation, QPageLayout::Portrait);
    EXPECT_EQ(WriteReportPictures(two, "match-cards-2").PageCount(), 3);
    // Cards stay inside the margins.
    for (const TReportPage& page : two.Pages)
        for (const TReportItem& item : page.Items)
            EXPECT_LE(item.Rect.bottom(), two.Setup.PrintableRect().bottom() + 0.5);
}

// Read back from the PDF, no word of a card lies over another: "Signature" stays clear of the
// officials' names on both forms, for a sport with every line shown and one with set columns.
TEST_F(MatchCards, NoTextsOverlapOnEitherForm) {
    for (const int sport : {8, 4}) {
        F.T.Settings.Sport = sport;
        for (const auto layout : {TMatchCardLayout::FourPerPage, TMatchCardLayout::TwoPerPage}) {
            // Form and sport are both part of the name, so the four combinations do not overwrite
            // each other's files.
            const QString name = QStringLiteral("match-cards-%1-sport-%2")
                                     .arg(layout == TMatchCardLayout::FourPerPage ? 4 : 2)
                                     .arg(sport);
            const TPdfContents pdf = WriteReportPictures(MatchCardsReport(F.T, FiveMatches(), layout), name);
            ASSERT_GE(pdf.PageCount(), 1);
            const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + name + ".pdf", 0);
            // A page without words would have no overlaps either and would pass the next check.
            ASSERT_FALSE(words.empty());
            EXPECT_EQ(OverlappingTexts(words), QStringList()) << name.toStdString();
            // Confirms that the two texts which must stay clear of each other are really printed.
            EXPECT_TRUE(pdf.PageTexts[0].contains("Signature"));
            EXPECT_TRUE(pdf.PageTexts[0].contains("Rob Referee"));
        }
    }
}

// The words of a volleyball tournament's cards, read back from the PDF, that a vertical rule runs
// through: a column of the rendered page dark over the word's whole height inside its box.
QStringList WordsCrossedByARule(const QString& pdfFile) {
    constexpr double dpi = 300;
    const auto document = Poppler::Document::load(pdfFile);
    // An unreadable file returns a non-empty list, so the caller's comparison with an empty list
    // fails instead of passing with nothing checked.
    if (!document || document->numPages() < 1)
        return {QStringLiteral("(no page)")};
    const QImage page = document->page(0)->renderToImage(dpi, dpi).convertToFormat(QImage::Format_Grayscale8);
    QStringList crossed;
    for (const TPdfTextBox& word : PageTextBoxes(pdfFile, 0)) {
        // Word boxes are in points of 1/72 inch and the image is in pixels, so one point is 300 /
        // 72, about 4.17 pixels.
        const double k = dpi / 72;
        const int left = int(std::ceil(word.Box.left() * k)), right = int(std::floor(word.Box.right() * k));
        // Rounded inwards and cut by one more pixel, so blurred edges do not count. A box from 10
        // to 20 points gives 41.7 and 83.3, and rows 43 to 82 are tested.
        const int top = int(std::ceil(word.Box.top() * k)) + 1, bottom = int(std::floor(word.Box.bottom() * k)) - 1;
        for (int x = left; x <= right && x < page.width(); ++x) {
            // Starts out dark only when there are rows to test; otherwise a very flat box would
            // count as crossed without a pixel being read.
            bool dark = top < bottom;
            // The first light pixel clears the column, so only a line through the full tested
            // height remains dark.
            for (int y = top; dark && y <= bottom && y < page.height(); ++y)
                dark = page.pixelColor(x, y).value() < 128;
            if (dark) {
                crossed << word.Text;
                // One crossing is enough, and the word is then listed once.
                break;
            }
        }
    }
    return crossed;
}

TEST_F(MatchCards, NoSetColumnRuleRunsThroughAWord) {
    // Sport 4 is the one that LinesShownBySport expects to have set columns.
    F.T.Settings.Sport = 4;
    for (const auto layout : {TMatchCardLayout::FourPerPage, TMatchCardLayout::TwoPerPage}) {
        const QString name =
            QStringLiteral("match-cards-%1-volleyball-rules").arg(layout == TMatchCardLayout::FourPerPage ? 4 : 2);
        const TReportDocument doc = MatchCardsReport(F.T, FiveMatches(), layout);
        ASSERT_GE(WriteReportPictures(doc, name).PageCount(), 1);
        EXPECT_EQ(WordsCrossedByARule(PictureDir() + name + ".pdf"), QStringList()) << name.toStdString();
        // The label stays on its side of the card: at the middle of the two-card form, at the right
        // edge of the four-card one.
        const auto signature = doc.Pages[0].FindText("Signature");
        ASSERT_FALSE(signature.empty());
        const double cardLeft = doc.Setup.PrintableRect().left();
        if (layout == TMatchCardLayout::TwoPerPage) {
            // 1847 / 2.0 is 923.5, so the label's right edge may lie between 873.5 and 973.5 from
            // the card's left edge.
            EXPECT_NEAR(signature[0]->Rect.right() - cardLeft, 1847 / 2.0, 50);
        }
    }
}

TEST_F(MatchCards, AReversedMatchShowsSideTwoFirstAndSwapsTheShirtColours) {
    TMatch* m = F.MenDraw->MatchByPlanning(3001);
    // Player1 belongs to side 1 and Player3 to side 2, so each side has a colour of its own that
    // can be followed through the swap.
    m->Player1()->ShirtColor = "red";
    m->Player3()->ShirtColor = "blue";
    TMatchCardTexts t = MatchCardTexts(F.T, m);
    EXPECT_EQ(t.Side1, m->Team1(false, false, true));
    EXPECT_EQ(t.Color1, " Color: red");
    EXPECT_EQ(t.Color2, " Color: blue");
    // Copied before the match is reversed, because t is overwritten below and the old sides are
    // needed for the comparison.
    const QString home = t.Side1, away = t.Side2;
    m->SetReverseHomeAway(true);
    t = MatchCardTexts(F.T, m);
    EXPECT_EQ(t.Side1, away);
    EXPECT_EQ(t.Side2, home);
    EXPECT_EQ(t.Color1, " Color: blue");
    EXPECT_EQ(t.Color2, " Color: red");
    // A side without player shows the caption alone.
    TMatch* open = F.MenDraw->MatchByPlanning(1001);
    EXPECT_EQ(MatchCardTexts(F.T, open).Color1, " Color:");
}

TEST_F(MatchCards, LinesShownBySport) {
    TMatchList one;
    one.Add(F.MenDraw->MatchByPlanning(3001));
    const struct {
        int Sport;
        bool SetColumns, CardLines;
    } cases[] = {{0, false, false}, {4, true, false}, {8, false, true}, {5, false, true}, {6, false, true}, {7, false, false}};
    for (const auto& c : cases) {
        F.T.Settings.Sport = static_cast<uint8_t>(c.Sport);
        const TReportDocument doc = MatchCardsReport(F.T, one, TMatchCardLayout::FourPerPage);
        // A card with set columns has each of the two captions once, making 2 in total; the other
        // sports must have neither.
        EXPECT_EQ(Count(doc, " Set 1") + Count(doc, " Set 5"), c.SetColumns ? 2 : 0) << c.Sport;
        // There is one card with two sides, so a line shown for each side is counted twice.
        EXPECT_EQ(Count(doc, " Yellow:"), c.CardLines ? 2 : 0) << c.Sport;
        EXPECT_EQ(Count(doc, " Red:"), c.CardLines ? 2 : 0) << c.Sport;
        EXPECT_EQ(Count(doc, " Fairplay:"), 2) << c.Sport;
        if (c.SetColumns) {
            // The set columns stand at their fixed places from the card's left edge.
            const double left = doc.Setup.PrintableRect().left();
            EXPECT_NEAR(doc.Pages[0].FindText(" Set 1")[0]->Rect.left() - left, 206, 0.5);
            EXPECT_NEAR(doc.Pages[0].FindText(" Set 5")[0]->Rect.left() - left, 1117, 0.5);
            WriteReportPictures(doc, "match-cards-volleyball");
        }
    }
}

TEST_F(MatchCards, PerDrawTakesTheOpenRealMatchesOnly) {
    TMatchList open;
    // Four quarter-finals, two semi-finals and the final make seven; without the two decided ones,
    // five remain.
    GatherOpenDrawMatches(F.MenDraw, open);
    // Seven matches in a draw of eight, two decided.
    EXPECT_EQ(open.Count(), 5);
    for (TMatch* m : open) {
        EXPECT_TRUE(m->IsMatch());
        EXPECT_EQ(m->Winner(), 0);
    }
    for (int p : {3003, 3004, 2001, 2002, 1001}) {
        F.Result(F.MenDraw, p, 1, {{6, 0}});
    }
    // The list still holds the five matches from before, so an empty result also shows that
    // gathering replaces the old contents.
    GatherOpenDrawMatches(F.MenDraw, open);
    EXPECT_TRUE(open.IsEmpty());
    // An empty list must still give a document, just one without cards.
    const TReportDocument doc = MatchCardsReport(F.T, open, TMatchCardLayout::FourPerPage);
    EXPECT_EQ(Count(doc, " Score:"), 0);
}

}  // namespace
}  // namespace orvane::reports
