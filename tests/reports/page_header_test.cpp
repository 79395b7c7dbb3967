/*
 * Checks the bands printed at the top and bottom of each report page. HeaderValuesFrom gathers the
 * header's values from a tournament, and PageHeaderBand or PageFooterBand turns such values into
 * positioned items for a band of the given width. The tests put these items in a TReportPage to
 * look them up by text. Positions and heights are in tenths of a millimetre, so the width 1847
 * stands for 184.7 mm.
 */
#include "reports/page_header.h"

#include "model/core/tournament.h"
#include "reports/report_tools.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

TEST(PageHeader, CityAndCountryAreJoinedByACommaOnlyWhenBothAreThere) {
    EXPECT_EQ(CityCountryText("Leiden", "Netherlands"), "Leiden, Netherlands");
    EXPECT_EQ(CityCountryText("Leiden", ""), "Leiden");
    EXPECT_EQ(CityCountryText("", "Netherlands"), "Netherlands");
    EXPECT_EQ(CityCountryText("", ""), "");
}

TEST(PageHeader, HeaderFieldsAndTitle) {
    TPageHeaderValues v;
    v.TournamentName = "Spring Open";
    v.ReportTitle = "Entries";
    v.CityCountry = "Leiden";
    v.Website = "www.example.org";
    const TReportBand band = PageHeaderBand(v, 1847);
    EXPECT_NEAR(band.Height, 201.083, 1e-3);
    TReportPage page;
    page.Items = band.Items;
    // The date range was not set: its label stays, and an empty text keeps its place, so the list
    // has eight entries.
    const QStringList texts = page.Texts();
    EXPECT_EQ(texts, QStringList({"Spring Open", "Entries", "Date", "", "City, Country", "Leiden", "Website",
                                  "www.example.org"}));
    // The labels stand at 0, 40 and 80 mm; the values under them.
    EXPECT_DOUBLE_EQ(page.FindText("City, Country")[0]->Rect.left(), 400);
    EXPECT_DOUBLE_EQ(page.FindText("Website")[0]->Rect.left(), 800);
    EXPECT_GT(page.FindText("Leiden")[0]->Rect.top(), page.FindText("City, Country")[0]->Rect.top());
    EXPECT_EQ(page.FindText("Spring Open")[0]->Font.PointSize, 16);
    EXPECT_TRUE(page.FindText("Entries")[0]->Font.Italic);
    // The rule 0.3 mm above the bottom, 0.5 mm wide.
    bool rule = false;
    for (const TReportItem& item : band.Items)
        if (item.Kind == TReportItemKind::Line && item.PenWidth == 5 && item.Rect.top() == band.Height - 3)
            rule = true;
    EXPECT_TRUE(rule);
}

TEST(PageHeader, ALongTournamentNameShrinksToSevenPointsAtTheLeast) {
    TPageHeaderValues v;
    // Far too wide at any size, so the shrinking has to stop at its lower limit instead of going
    // on until the name fits.
    v.TournamentName = QString(300, 'W');
    TReportPage page;
    page.Items = PageHeaderBand(v, 1847).Items;
    EXPECT_EQ(page.FindText(v.TournamentName)[0]->Font.PointSize, 7);
    v.TournamentName = "Short";
    page.Items = PageHeaderBand(v, 1847).Items;
    EXPECT_EQ(page.FindText("Short")[0]->Font.PointSize, 16);
    // A name a little too wide for 16 points ends between.
    TReportFont f;
    f.Bold = true;
    f.PointSize = 16;
    v.TournamentName = "Championships of the Southern Region";
    // Text width grows roughly with the point size, so a band of 0.8 times the width calls for
    // about 0.8 * 16 = 12.8 points, well clear of both limits.
    const double width = TextWidth(v.TournamentName, f) * 0.8;
    page.Items = PageHeaderBand(v, width).Items;
    const double size = page.FindText(v.TournamentName)[0]->Font.PointSize;
    EXPECT_LT(size, 16);
    EXPECT_GT(size, 7);
}

// Each comparison adds 1 for a picture and 0 for any other item.
int PictureCount(const TReportBand& band) {
    int n = 0;
    for (const TReportItem& item : band.Items)
        n += item.Kind == TReportItemKind::Picture;
    return n;
}

TEST(PageHeader, LogoFromTheFileOrTheStoredPictureButNoFallBackForAMissingFile) {
    QTemporaryDir dir;
    // The two logos differ in colour and shape, so the checks below can tell which of them was
    // printed.
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString file = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(file));
    QByteArray stored;
    {
        // The inner block closes the buffer before the stored bytes are used; QBuffer writes
        // straight into the array it was given.
        QImage small(50, 50, QImage::Format_RGB32);
        small.fill(Qt::green);
        QBuffer buffer(&stored);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    TTournament t;
    t.LogoPicture() = stored;
    t.Settings.Logo = file;
    TReportBand band = PageHeaderBand(HeaderValuesFrom(t, "x"), 1847);
    ASSERT_EQ(PictureCount(band), 1);
    // From the file: as high as the band less 1 mm, at the right edge.
    for (const TReportItem& item : band.Items) {
        if (item.Kind == TReportItemKind::Picture) {
            EXPECT_NEAR(item.Rect.right(), 1847, 1.5);
            // Tied to the band's own height: 201.083 less 10 is about 191 units, or 19.1 mm.
            EXPECT_NEAR(item.Rect.height(), band.Height - 10, 1.5);
            EXPECT_EQ(item.Picture.pixelColor(0, 0), QColor(Qt::blue));
        }
    }
    // A file name takes precedence even when the file is not there: the stored picture is present
    // but must not step in.
    t.Settings.Logo = dir.filePath("missing.png");
    EXPECT_EQ(PictureCount(PageHeaderBand(HeaderValuesFrom(t, "x"), 1847)), 0);
    // A name of blanks only counts as no name, and this is the case in which the stored picture is
    // used.
    t.Settings.Logo = "  ";
    band = PageHeaderBand(HeaderValuesFrom(t, "x"), 1847);
    ASSERT_EQ(PictureCount(band), 1);
    for (const TReportItem& item : band.Items) {
        if (item.Kind == TReportItemKind::Picture) {
            EXPECT_NEAR(item.Rect.height(), 130, 1);  // 13 mm
        }
    }
}

TEST(PageHeader, ValuesFromTheTournament) {
    TTournament t;
    // Lives on the stack of this test; the tournament is only given its address.
    TTournamentInformation info(nullptr);
    info.SetTournamentName("Club Championships");
    t.TournamentInformation = &info;
    t.Settings.City = "";
    t.Settings.Country = "Belgium";
    TPageHeaderValues v = HeaderValuesFrom(t, "Draws");
    EXPECT_EQ(v.TournamentName, "Club Championships");
    EXPECT_EQ(v.ReportTitle, "Draws");
    // With the city empty the country stands alone, without a comma before it.
    EXPECT_EQ(v.CityCountry, "Belgium");
    EXPECT_EQ(v.DateRange, "");  // no days: the label stays, the value is empty
    // Added out of order on purpose: the range must run from the earliest to the latest day, not
    // from the first to the last one added.
    for (int d : {12, 10, 11}) {
        // The qualified name calls the Add of the base collection directly.
        TTournamentDay* day = t.TournamentDays().TCollection<TTournamentDay>::Add();
        day->SetDate(TDateTime::FromDate(2026, 6, d));
    }
    // The values are a snapshot, so they have to be gathered again after the days are added.
    v = HeaderValuesFrom(t, "Draws");
    EXPECT_EQ(v.DateRange, "10 - 12 Jun 2026");
    // Declared after the tournament, info is destroyed before it. Clearing the pointer keeps the
    // tournament from holding the address of a dead object while it is destroyed itself.
    t.TournamentInformation = nullptr;
}

TEST(PageFooter, StandardFooterLines) {
    TPageFooterValues v;
    v.ClubName = "TC Example";
    v.Website = "www.tc.example";
    v.ProgramTitle = "Orvane Tournament";
    // A fixed moment instead of the clock makes the text predictable: the day comes first, and the
    // 9 seconds are padded to 09.
    v.PrintedAt = PrintedAtText(QDateTime(QDate(2026, 6, 12), QTime(14, 5, 9)));
    TReportPage page;
    page.Items = PageFooterBand(v, 3, 1847).Items;
    EXPECT_EQ(v.PrintedAt, "12/06/2026 14:05:09");
    // The page number and the printing time are one item, so the spaces between them are part of
    // the text.
    ASSERT_EQ(page.FindText("Page 3          12/06/2026 14:05:09").size(), 1u);
    EXPECT_TRUE(page.FindText("www.tc.example")[0]->Flags & Qt::AlignRight);
    EXPECT_TRUE(page.FindText("Orvane Tournament")[0]->Flags & Qt::AlignRight);
    EXPECT_GT(page.FindText("Orvane Tournament")[0]->Rect.top(), page.FindText("TC Example")[0]->Rect.top());
    // Without club and website the first line stays empty.
    v.ClubName.clear();
    v.Website.clear();
    page.Items = PageFooterBand(v, 1, 1847).Items;
    // What remains is the line with the page number and the program's title; empty values add no
    // items here, unlike the header's empty date.
    EXPECT_EQ(page.Texts().size(), 2);
}

TEST(PageFooter, SignatureFooter) {
    TPageFooterValues v;
    v.FooterType = TFooterType::ftQAVSignature;
    v.Caption = "Referee";
    v.Referee = "J. Smith";
    TReportPage page;
    page.Items = PageFooterBand(v, 1, 1847).Items;
    // Every text of this footer starts with a blank, and the lookups below must include it.
    EXPECT_EQ(page.Texts(), QStringList({" Referee", " Signature", " J. Smith"}));
    // Both columns are placed from the right edge: 1847 - 900 = 947 and 1847 - 500 = 1347, so they
    // are 40 mm apart.
    EXPECT_DOUBLE_EQ(page.FindText(" Referee")[0]->Rect.left(), 1847 - 900);
    EXPECT_DOUBLE_EQ(page.FindText(" Signature")[0]->Rect.left(), 1847 - 500);
}

}  // namespace
}  // namespace orvane::reports
