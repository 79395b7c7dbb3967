// Draw sheets on paper from real draw views: scaled pages and sections written as PDF and read back,
// the official footer's boxes, and a PDF and PNG of one draw of every layout.
#include "reports/draw_footer.h"
#include "reports/draw_printer.h"
#include "reports/draw_report.h"
#include "reports/draw_sections.h"
#include "pdf_reader.h"

#include "draw_view_fixture.h"
#include "model/people/replacement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <poppler-qt6.h>

namespace orvane::reports {
namespace draw_report_test {

using test::TViewDrawSpec;

class DrawReport : public test::DrawViewFixture {
protected:
    // Entries "Player 001" and on, placed on the first-round lines of the draw.
    void Fill(TDraw& d, int count) {
        const int base = (static_cast<int>(std::lround(std::log2(d.DrawSize()))) + 1) * 1000;
        for (int i = 1; i <= count; ++i)
            if (TMatch* line = d.MatchByPlanning(base + i)) {
                TEntry* e = NewEntry(QStringLiteral("Player %1").arg(i, 3, 10, QLatin1Char('0')));
                line->SetEntry(e);
                Entries.push_back(e);
            }
    }
    static QStringList TextsOf(const std::vector<TReportItem>& items) {
        QStringList texts;
        for (const TReportItem& item : items)
            if (item.Kind == TReportItemKind::Text)
                texts << item.Text;
        return texts;
    }
    static const TReportItem* Find(const std::vector<TReportItem>& items, const QString& text) {
        for (const TReportItem& item : items)
            if (item.Kind == TReportItemKind::Text && item.Text == text)
                return &item;
        return nullptr;
    }
    std::vector<TEntry*> Entries;
};

TEST_F(DrawReport, A128DrawInSectionsGivesThreePagesWithTheNamesOnTheirPages) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 128});
    Fill(d, 128);
    auto views = Views(d);
    ASSERT_FALSE(views.empty());
    TDrawSectionList sections;
    CutDrawView(*views[0], 64, sections);
    ASSERT_EQ(sections.size(), 3u);
    const TReportDocument doc = DrawSectionsReport(FTournament, sections, QStringLiteral("Draws"));
    const TPdfContents pdf = WriteReportPictures(doc, QStringLiteral("draw-sections-128"));
    ASSERT_TRUE(pdf.Loaded);
    ASSERT_EQ(pdf.PageCount(), 3);
    EXPECT_TRUE(pdf.PageTexts[0].contains(QStringLiteral("Player 001")));
    EXPECT_TRUE(pdf.PageTexts[0].contains(QStringLiteral("Player 064")));
    EXPECT_FALSE(pdf.PageTexts[0].contains(QStringLiteral("Player 065")));
    EXPECT_TRUE(pdf.PageTexts[1].contains(QStringLiteral("Player 128")));
    EXPECT_FALSE(pdf.PageTexts[2].contains(QStringLiteral("Player 001")));
    EXPECT_TRUE(pdf.PageTexts[0].contains(views[0]->DrawName().toUpper()));
    // The line numbers of the first round start the first sections.
    EXPECT_TRUE(doc.Pages[0].Texts().contains(QStringLiteral("1 ")));
    EXPECT_TRUE(doc.Pages[1].Texts().contains(QStringLiteral("128 ")));
}

TEST_F(DrawReport, A128DrawPrintedScaledRunsOverSeveralPagesOfThePdf) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 128});
    Fill(d, 128);
    auto views = Views(d);
    TDrawPrinter printer(PdfPageMetrics);
    TPrintDraw* item = printer.Add(*views[0]);
    ASSERT_NE(item, nullptr);
    const TReportDocument doc = printer.Document();
    ASSERT_GT(doc.PageCount(), 1);
    const TPdfContents pdf = WriteReportPictures(doc, QStringLiteral("draw-scaled-128"));
    ASSERT_EQ(pdf.PageCount(), doc.PageCount());
    EXPECT_TRUE(pdf.PageTexts[0].contains(QStringLiteral("Player 001")));
    EXPECT_FALSE(pdf.PageTexts[0].contains(QStringLiteral("Player 128")));
    EXPECT_TRUE(pdf.AllText().contains(QStringLiteral("Player 128")));
    // The table runs on over the page end, yet nothing is printed in the half-inch margin below it.
    {
        auto read = Poppler::Document::load(PictureDir() + QStringLiteral("draw-scaled-128.pdf"));
        ASSERT_TRUE(read);
        const QImage page = read->page(0)->renderToImage(40, 40);
        ASSERT_FALSE(page.isNull());
        int dark = 0;
        for (int y = page.height() - 18; y < page.height(); ++y)  // the last 0.45 inch
            for (int x = 0; x < page.width(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        EXPECT_EQ(dark, 0);
    }

    // Fitted to the page it is one page.
    item->FFitToPage = true;
    EXPECT_EQ(printer.Document().PageCount(), 1);
}

TEST_F(DrawReport, EachSectionGetsThePageLessItsOwnFooter) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 32});
    Fill(d, 32);
    auto views = Views(d);
    TDrawSectionList sections;
    CutDrawView(*views[0], 32, sections);
    ASSERT_EQ(sections.size(), 1u);
    const TPageSetup a4 = TPageSetup::A4(QPageLayout::Portrait);
    const QRectF area = a4.PrintableRect();
    const QRectF without = DrawSectionBox(a4, sections[0], false);
    EXPECT_DOUBLE_EQ(without.height(), area.height() - DrawReportHeaderHeight());
    d.SetFooter(1);
    const QRectF with = DrawSectionBox(a4, sections[0], true);
    EXPECT_NEAR(with.height(), area.height() - DrawReportHeaderHeight() - 280 - DrawReportBannerHeight(), 1);
    EXPECT_NEAR(DrawReportFooterHeight(sections[0]), 280, 1);

    const TReportDocument doc = DrawSectionsReport(FTournament, sections, QStringLiteral("Draws"));
    ASSERT_EQ(doc.PageCount(), 1);
    const TReportItem* seeded = doc.Pages[0].FindText(QStringLiteral("Seeded Players")).front();
    const QRectF box = DrawSectionBox(a4, sections[0], false);
    EXPECT_NEAR(seeded->Rect.top(), box.bottom(), 1);  // the footer starts where the section ends
    // No item of the section runs into the footer.
    for (const TReportItem& item : doc.Pages[0].Items)
        if (item.Kind == TReportItemKind::Text && item.Text.contains(QRegularExpression(QStringLiteral("^ Player \\d")))) {
            EXPECT_LE(item.Rect.bottom(), box.bottom() + 1) << item.Text.toStdString();
        }
    WriteReportPictures(doc, QStringLiteral("draw-sections-footer"));
}

TEST_F(DrawReport, TheFooterListsSixteenSeedsByRankingAndKeepsDoublesPairsInOneColumn) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 32});
    Fill(d, 17);
    for (int i = 0; i < 17; ++i)
        Entries[static_cast<size_t>(i)]->StageEntries().FindStage(FStage)->SetSeed1(17 - i);
    const TDrawFooterInfo info(&d, false);
    ASSERT_EQ(info.Seeds.Count(), 16);
    EXPECT_EQ(info.Seeds.GetEntry(0), Entries[16]);  // seed 1 first
    std::vector<TReportItem> items;
    PaintDrawFooter(d, QRectF(0, 0, 1846, DrawFooterHeight()), items);
    const TReportItem* first = Find(items, QStringLiteral("Player 017"));
    const TReportItem* ninth = Find(items, QStringLiteral("Player 009"));
    ASSERT_TRUE(first && ninth);
    EXPECT_NEAR(ninth->Rect.top(), first->Rect.top(), 0.01);  // seed 9 heads the second column
    EXPECT_GT(ninth->Rect.left(), first->Rect.left());
    EXPECT_EQ(Find(items, QStringLiteral("Player 001")), nullptr);  // seed 17 is not listed
    const double firstRowTop = first->Rect.top();

    // Doubles: every pair takes two rows in one column; five pairs do not fit the first column.
    FEvent->SetEventType(2);
    for (int i = 0; i < 17; ++i) {
        TPlayer* partner = FTournament.Players().Add();
        partner->SetName(QStringLiteral("Partner %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        Entries[static_cast<size_t>(i)]->SetPlayer2(partner);
    }
    items.clear();
    PaintDrawFooter(d, QRectF(0, 0, 1846, DrawFooterHeight()), items);
    // A pair lists its players in alphabetical order: the partner first.
    const TReportItem* pair4 = Find(items, QStringLiteral("Partner 014"));  // seed 4
    const TReportItem* player4 = Find(items, QStringLiteral("Player 014"));
    const TReportItem* pair5 = Find(items, QStringLiteral("Partner 013"));  // seed 5
    ASSERT_TRUE(pair4 && player4 && pair5);
    EXPECT_NEAR(player4->Rect.left(), pair4->Rect.left(), 0.01);
    EXPECT_NEAR(player4->Rect.top(), pair4->Rect.top() + 30, 0.01);
    EXPECT_GT(pair5->Rect.left(), pair4->Rect.left());
    EXPECT_NEAR(pair5->Rect.top(), firstRowTop, 0.01);
    EXPECT_EQ(Find(items, QStringLiteral("Player 009")), nullptr);  // seed 9: no rows left
}

TEST_F(DrawReport, ReplacementRowsAreCappedWithAMoreRowAndNeverRunBelowTheFrame) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 16});
    Fill(d, 16);
    const auto replace = [&](int n) {
        while (d.Replacements().Count() > 0)
            d.Replacements().GetReplacement(0)->SetDraw(nullptr);
        for (int i = 0; i < n; ++i) {
            TReplacement* r = FTournament.Replacements().Add();
            r->SetDraw(&d);
            r->SetPlayer1(Entries[static_cast<size_t>(i)]->Player1());
            r->SetReplacing1(Entries[static_cast<size_t>(15 - i)]->Player1());
        }
    };
    struct Case { int Replacements; bool Doubles; int NumberedRows; QString More; } cases[] = {
        {8, false, 8, {}},
        {10, false, 7, QStringLiteral("+3 more")},
        {3, true, 3, {}},
        {5, true, 3, QStringLiteral("+2 more")},
    };
    for (const Case& c : cases) {
        FEvent->SetEventType(c.Doubles ? 2 : 1);
        replace(c.Replacements);
        std::vector<TReportItem> items;
        PaintDrawFooter(d, QRectF(0, 0, 1846, DrawFooterHeight()), items);
        int numbered = 0;
        for (int i = 1; i <= c.Replacements; ++i)
            numbered += Find(items, QString::number(i)) != nullptr;
        EXPECT_EQ(numbered, c.NumberedRows) << c.Replacements;
        if (!c.More.isEmpty()) {
            ASSERT_NE(Find(items, c.More), nullptr) << c.Replacements;
        }
        for (const TReportItem& item : items)
            EXPECT_LE(item.Rect.bottom(), DrawFooterHeight() + 0.01) << item.Text.toStdString();
    }
}

// The footer's caption and the draw date share one row: in the PDF read back no two words of the
// footer lie over each other, with the short times of several locales (a 12-hour one included).
TEST_F(DrawReport, FooterTextsDoNotOverlapInThePdf) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 32});
    Fill(d, 32);
    d.SetFooter(1);
    d.SetDrawDate(TDateTime::Encode(2024, 12, 19, 14, 30));
    d.SetLastDirectAcceptance(QStringLiteral("Ranking 250"));
    auto views = Views(d);
    TDrawSectionList sections;
    CutDrawView(*views[0], 32, sections);
    ASSERT_EQ(sections.size(), 1u);
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        QLocale::setDefault(locale);
        const QString name = QStringLiteral("draw-footer-") + locale.name();
        const TReportDocument doc = DrawSectionsReport(FTournament, sections, QStringLiteral("Draws"));
        WriteReportPictures(doc, name);
        const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + name + QStringLiteral(".pdf"), 0);
        // The footer: from the caption's row down.
        double footerTop = 1e9;
        for (const TPdfTextBox& w : words)
            if (w.Text == QStringLiteral("Draw"))
                footerTop = std::min(footerTop, w.Box.top() - 1);
        ASSERT_LT(footerTop, 1e9) << name.toStdString();
        std::vector<TPdfTextBox> footer;
        QStringList texts;
        for (const TPdfTextBox& w : words)
            if (w.Box.top() >= footerTop) {
                footer.push_back(w);
                texts << w.Text;
            }
        EXPECT_EQ(OverlappingTexts(footer), QStringList()) << name.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("date/time:"))) << name.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("2024"))) << texts.join(' ').toStdString();
    }
    QLocale::setDefault(before);
}

TEST_F(DrawReport, FooterTitleAndDrawDate) {
    TDraw& d = MakeDraw(TViewDrawSpec{1, 8});
    EXPECT_EQ(ReplacementListTitle(d), QStringLiteral("Alternates"));
    TStage* qualifying = FTournament.Stages().Add();
    qualifying->SetStageType(2);
    TDraw& q = MakeDraw(TViewDrawSpec{6, 16, 4});
    q.SetStage(qualifying);
    EXPECT_EQ(ReplacementListTitle(d), QStringLiteral("Lucky Losers"));
    EXPECT_EQ(ReplacementListTitle(q), QStringLiteral("Alternates"));

    EXPECT_EQ(FooterDrawDateText(TDateTime()), QStringLiteral(" "));
    EXPECT_EQ(FooterDrawDateText(TDateTime::Encode(2024, 3, 5, 14, 30)), QStringLiteral(" 05 MAR 2024 14:30 "));
    EXPECT_EQ(FooterDrawDateText(TDateTime::FromDate(2024, 3, 5)), QStringLiteral(" 05 MAR 2024  "));
}

// With the tournament's "0-0" option on, a seed passed on by a bye has no score under its name in
// the next round on either sheet, as in the draw view, while a played score is printed.
TEST_F(DrawReport, AByeIsPrintedWithoutAScoreOnBothSheets) {
    FTournament.Settings.Show0_0 = true;
    TDraw& d = MakeDraw(TViewDrawSpec{1, 8});
    const auto place = [&](int line, const char* name) {
        TEntry* e = NewEntry(QString::fromLatin1(name));
        d.MatchByPlanning(line)->SetEntry(e);
        return e;
    };
    // Ann, Bea and Eve meet a bye (4002, 4004 and 4008 stay empty); Cat beat Dan 6-2 6-3.
    for (const auto& [line, next, name] : {std::tuple{4001, 3001, "Ann"}, {4003, 3002, "Bea"}, {4007, 3004, "Eve"}}) {
        TEntry* e = place(line, name);
        d.MatchByPlanning(next)->SetEntry(e);
        d.MatchByPlanning(next)->SetWinner(1);
    }
    TEntry* cat = place(4005, "Cat");
    place(4006, "Dan");
    TMatch* played = d.MatchByPlanning(3003);
    played->SetEntry(cat);
    played->SetScores(1, 1, 6);
    played->SetScores(1, 2, 2);
    played->SetScores(2, 1, 6);
    played->SetScores(2, 2, 3);
    played->SetWinner(1);
    auto views = Views(d);
    ASSERT_FALSE(views.empty());

    TDrawSectionList sections;
    CutDrawView(*views[0], 32, sections);
    ASSERT_FALSE(sections.empty());
    TDrawPrinter printer(PdfPageMetrics);
    ASSERT_NE(printer.Add(*views[0]), nullptr);
    const struct {
        const char* Name;
        TReportDocument Doc;
    } sheets[] = {{"draw-sections-byes", DrawSectionsReport(FTournament, sections, QStringLiteral("Draws"))},
                  {"draw-scaled-byes", printer.Document()}};
    for (const auto& sheet : sheets) {
        const TPdfContents pdf = WriteReportPictures(sheet.Doc, QString::fromLatin1(sheet.Name));
        ASSERT_TRUE(pdf.Loaded) << sheet.Name;
        const QString text = pdf.AllText();
        EXPECT_FALSE(text.contains(QStringLiteral("0-0"))) << sheet.Name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("6-2 6-3"))) << sheet.Name;
        EXPECT_TRUE(text.contains(QStringLiteral("Eve"))) << sheet.Name;
    }
}

// A score that does not fit its column at the sheet's size is printed at that size on as many lines
// as the column's width needs, read back from the PDF by its words; a score that fits keeps one line
// and the usual size. Where 64 lines a page leave too little room under a line for that, the draw is
// printed at 32 lines a page (the number chosen is the most a page holds), and only then.
TEST_F(DrawReport, AScoreThatDoesNotFitAtFullSizeTakesTwoLinesWhateverItsSets) {
    // A draw of 32 on 32 lines a page: five narrow columns with room below each line for two lines at
    // the sheet's size, where four and five sets alike do not fit on one; a draw of 64 on 64 lines a
    // page: low cells in the second column, too low for two lines at the names' size unless the next
    // line has no name yet, so that the draw goes on pages of 32 lines.
    for (const int size : {32, 64}) {
        SCOPED_TRACE(size);
        TDraw& d = MakeDraw(TViewDrawSpec{1, size});
        Fill(d, size);
        const int first = (size == 32 ? 5 : 6) * 1000;  // the first round's matches
        const auto result = [&](int planning, std::initializer_list<std::tuple<int, int, int>> sets) {
            TMatch* m = d.MatchByPlanning(planning);
            m->SetEntry(m->Source1()->Entry());
            int set = 1;
            for (const auto& [a, b, tieBreak] : sets) {
                m->SetScores(set, 1, a);
                m->SetScores(set, 2, b);
                if (tieBreak >= 0)
                    m->SetScores(set, 3, tieBreak);
                ++set;
            }
            m->SetWinner(1);
        };
        auto views = Views(d);
        // Short scores keep every line of the chosen number on the page.
        result(first + 3, {{6, 2, -1}, {6, 3, -1}});
        result(first + 4, {{6, 4, -1}, {7, 5, -1}});
        TDrawSectionList literal, shortScores;
        CutDrawView(*views[0], size, literal);
        CutDrawViewForReport(FTournament, *views[0], size, shortScores);
        EXPECT_EQ(shortScores, literal);
        ASSERT_EQ(literal.size(), 1u);

        result(first + 1, {{7, 6, 5}, {6, 7, 4}, {7, 6, 8}, {6, 7, 3}, {7, 6, 11}});  // five sets
        result(first + 2, {{7, 6, 2}, {6, 7, 9}, {7, 6, 1}, {7, 6, 13}});             // four sets
        // A first-round match whose neighbour below is still to be played: the empty name row of
        // that line leaves this score room for two lines at the names' size, low cells and all.
        result(first + 5, {{7, 6, 31}, {6, 7, 32}, {7, 6, 33}, {7, 6, 34}});
        // The second round, where the page leaves room below every line: five long tie-breaks, wider
        // than two lines of the column.
        result(first - 999, {{7, 6, 21}, {6, 7, 22}, {7, 6, 23}, {6, 7, 24}, {7, 6, 25}});
        // On one page of 64 lines the five and four sets would be cramped under their lines.
        EXPECT_EQ(CrampedScores(literal[0], DrawSectionBox(DrawReportSetup(), literal[0], false)), size == 64 ? 2 : 0);
        TDrawSectionList sections;
        CutDrawViewForReport(FTournament, *views[0], size, sections);
        // A 64-draw at 32 lines: columns 1 to 4 in two parts, then columns 4 to 7.
        ASSERT_EQ(sections.size(), size == 64 ? 3u : 1u);
        for (const TDrawSection& section : sections)
            EXPECT_EQ(CrampedScores(section, DrawSectionBox(DrawReportSetup(), section, false)), 0);
        const QString name = QStringLiteral("draw-sections-long-scores-%1").arg(size);
        const TPdfContents pdf =
            WriteReportPictures(DrawSectionsReport(FTournament, sections, QStringLiteral("Draws")), name);
        ASSERT_TRUE(pdf.Loaded);
        ASSERT_EQ(pdf.PageCount(), static_cast<int>(sections.size()));
        const std::vector<TPdfTextBox> words = PageTextBoxes(PictureDir() + name + QStringLiteral(".pdf"), 0);
        const auto box = [&words](const QString& text) {
            for (const TPdfTextBox& w : words)
                if (w.Text == text)
                    return w.Box;
            return QRectF();
        };
        // A name in the 8-point font of the sheet.
        const QRectF nameBox = box(QStringLiteral("001"));
        ASSERT_FALSE(nameBox.isEmpty());
        const struct {
            QStringList Words;
            int Lines;
        } scores[] = {{{"7-6(5)", "6-7(4)", "7-6(8)", "6-7(3)", "7-6(11)"}, 2},
                      {{"7-6(2)", "6-7(9)", "7-6(1)", "7-6(13)"}, 2},
                      {{"6-2", "6-3"}, 1},
                      {{"7-6(21)", "6-7(22)", "7-6(23)", "6-7(24)", "7-6(25)"}, 3},
                      {{"7-6(31)", "6-7(32)", "7-6(33)", "7-6(34)"}, 2}};
        for (const auto& score : scores) {
            SCOPED_TRACE(score.Words.join(QLatin1Char(' ')).toStdString());
            std::vector<double> tops;
            for (const QString& word : score.Words) {
                const QRectF b = box(word);
                ASSERT_FALSE(b.isEmpty()) << word.toStdString();
                // At the size of the names around it.
                EXPECT_NEAR(b.height(), nameBox.height(), nameBox.height() * 0.05) << word.toStdString();
                if (std::none_of(tops.begin(), tops.end(), [&b](double t) { return std::abs(t - b.top()) < b.height() / 2; }))
                    tops.push_back(b.top());
            }
            EXPECT_GE(static_cast<int>(tops.size()), score.Lines - 1);
            EXPECT_LE(static_cast<int>(tops.size()), score.Lines);
            // The score reads in order: its first words on the upper line.
            EXPECT_LE(box(score.Words.first()).top(), box(score.Words.last()).top());
        }
        // The two-set score keeps the sheet's size on one line.
        EXPECT_NEAR(box(QStringLiteral("6-2")).height(), nameBox.height(), nameBox.height() * 0.05);
        // No two words of the sheet are drawn over each other, on any page.
        for (int page = 0; page < pdf.PageCount(); ++page)
            EXPECT_EQ(OverlappingTexts(PageTextBoxes(PictureDir() + name + QStringLiteral(".pdf"), page)), QStringList())
                << "page " << page;
    }
}

// One draw of every layout, scaled (and in sections where the draw type allows), as PDF and PNG.
TEST_F(DrawReport, OneDrawOfEveryLayoutIsWrittenAsPdf) {
    struct Layout { const char* Name; TViewDrawSpec Spec; } layouts[] = {
        {"elimination-16", {1, 16}},   {"round-robin-4", {2, 4}},       {"monrad-8", {3, 8}},
        {"round-robin-doubles-4", {4, 4}}, {"compass-32", {5, 32}},    {"qualifying-32", {6, 32, 4}},
        {"matchplay-8", {7, 8}},       {"round-robin-triple-4", {8, 4}}, {"continuous-16", {10, 16}},
        {"amt-16", {11, 16}},          {"ranking-16-5", {14, 16}},       {"swiss-8", {17, 8, 0, 0, 0, 0, 3}},
    };
    for (const Layout& layout : layouts) {
        TDraw& d = MakeDraw(layout.Spec);
        Fill(d, layout.Spec.Size);
        auto views = Views(d);
        // The first part of the draw that has a layout.
        auto shown = std::find_if(views.begin(), views.end(), [](const auto& v) { return v->Rows() > 0; });
        ASSERT_NE(shown, views.end()) << layout.Name;
        TOrvaneDraw& view = **shown;
        TDrawPrinter printer(PdfPageMetrics);
        ASSERT_NE(printer.Add(view), nullptr) << layout.Name;
        const TPdfContents scaled =
            WriteReportPictures(printer.Document(), QStringLiteral("draw-layout-%1").arg(QLatin1String(layout.Name)));
        EXPECT_GE(scaled.PageCount(), 1) << layout.Name;
        if (CanPrintInSections(d.DrawType(), d.DrawSize())) {
            TDrawSectionList sections;
            CutDrawView(view, 32, sections);
            ASSERT_FALSE(sections.empty()) << layout.Name;
            const TPdfContents pdf = WriteReportPictures(
                DrawSectionsReport(FTournament, sections, QStringLiteral("Draws")),
                QStringLiteral("draw-sections-%1").arg(QLatin1String(layout.Name)));
            EXPECT_EQ(pdf.PageCount(), static_cast<int>(sections.size())) << layout.Name;
            EXPECT_TRUE(pdf.AllText().contains(QStringLiteral("Player 001"))) << layout.Name;
        }
    }
}

}  // namespace draw_report_test
}  // namespace orvane::reports
