// The pictures of the system archive the program draws with: the country flags and the splash.
#include "controls/flag_images.h"
#include "app/main/splash_window.h"
#include "archive/ui/system_bitmap.h"
#include "model/core/tournament.h"
#include "model/reference/countries.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextStream>

using namespace orvane;

namespace {

QColor FlagPixel(const TFlagImages& flags, int index, int x, int y) {
    return flags.Picture(index).toImage().pixelColor(x, y);
}

TEST(FlagImages, EveryBuiltInCountryHasAPictureAtItsIndex) {
    TFlagImages flags;
    flags.Load();
    TTournament tournament;
    TCountries& countries = tournament.Countries();
    FillCountries(countries, 6, 0);
    ASSERT_GT(countries.Count(), 200);
    for (int i = 0; i < countries.Count(); ++i) {
        const QPixmap picture = flags.Picture(countries.Items(i)->ImageIndex());
        ASSERT_FALSE(picture.isNull()) << countries.Items(i)->Name().toStdString();
        EXPECT_EQ(picture.size(), QSize(TFlagImages::kWidth, TFlagImages::kHeight));
    }
    EXPECT_TRUE(flags.Picture(-1).isNull());
    EXPECT_TRUE(flags.Picture(flags.Count()).isNull());
}

TEST(FlagImages, TheBandsAndCrossesOfTheirDescription) {
    TFlagImages flags;
    flags.Load();
    ASSERT_GT(flags.Count(), 171);
    struct TPixelCase {
        int Index, X, Y;
        QRgb Colour;
    };
    const TPixelCase cases[] = {
        // France (64): blue, white, red from the hoist.
        {64, 1, 5, 0x002395}, {64, 8, 5, 0xffffff}, {64, 14, 5, 0xed2939},
        // Germany (71): black, red, gold from the top.
        {71, 8, 1, 0x000000}, {71, 8, 5, 0xdd0000}, {71, 8, 9, 0xffce00},
        // Sweden (171): the yellow cross towards the hoist on blue.
        {171, 5, 1, 0xfecc02}, {171, 12, 5, 0xfecc02}, {171, 12, 1, 0x006aa7},
        // Japan (95): the red disc in the middle of the white field.
        {95, 7, 5, 0xbc002d}, {95, 1, 1, 0xffffff},
        // Picture 0 belongs to no country: the plain picture with its grey edge.
        {0, 0, 0, 0x808080}, {0, 5, 5, 0xececec},
    };
    for (const TPixelCase& c : cases)
        EXPECT_EQ(FlagPixel(flags, c.Index, c.X, c.Y), QColor(c.Colour)) << c.Index << " at " << c.X << "," << c.Y;
}

// Every flag of the flag list, as the lists and draws show it: a picture of its own, never the plain
// box of a country without one, holding every colour its description names (a band or cross that
// came out too small, or a picture at another country's index, would lose one).
TEST(FlagImages, EveryFlagOfTheFlagListShowsItsColours) {
    TFlagImages flags;
    flags.Load();
    ASSERT_GT(flags.Count(), 256);
    const QImage plain = flags.Picture(0).toImage();
    QFile list(QStringLiteral(BKW_FLAG_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&list);
    QSet<int> listed;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int index = words.value(0).toInt();
        listed.insert(index);
        const QImage picture = flags.Picture(index).toImage();
        ASSERT_FALSE(picture.isNull()) << line.toStdString();
        EXPECT_NE(picture, plain) << line.toStdString();
        QSet<QRgb> shown;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                shown.insert(picture.pixel(x, y) & 0xffffff);
        for (qsizetype i = 2; i < words.size(); ++i)
            EXPECT_TRUE(shown.contains(QColor(QLatin1Char('#') + words[i]).rgb() & 0xffffff))
                << line.toStdString() << ": no " << words[i].toStdString();
    }
    EXPECT_GT(listed.size(), 70);
    // The union flag of Great Britain: blue in the corners, the red cross in the middle.
    TTournament tournament;
    FillCountries(tournament.Countries(), 6, 0);
    TCountry* britain = tournament.Countries().FindCode(QStringLiteral("GBR"));
    ASSERT_NE(britain, nullptr);
    EXPECT_TRUE(listed.contains(britain->ImageIndex()));
    EXPECT_EQ(FlagPixel(flags, britain->ImageIndex(), 4, 0), QColor(0x012169));
    EXPECT_EQ(FlagPixel(flags, britain->ImageIndex(), 8, 5), QColor(0xc8102e));
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(flags.Picture(britain->ImageIndex()).scaled(160, 110).save(folder + QStringLiteral("flag-gbr.png")));
}

TEST(SplashPicture, TheArchivesPictureWithTheVersionTextOnly) {
    QImage archive;
    LoadSystemBitmap(archive, QStringLiteral("splash.bmp"));
    ASSERT_FALSE(archive.isNull());
    const QImage shown = TfrmSplash::SplashPicture().toImage().convertToFormat(archive.format());
    ASSERT_EQ(shown.size(), archive.size());
    // Everything above the version text is the archive's picture.
    EXPECT_EQ(shown.copy(0, 0, shown.width(), 255), archive.copy(0, 0, archive.width(), 255));
    // Beside the screenshots of the main window, for anyone to look at.
    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(shown.save(folder + QStringLiteral("splash.png")));
}

}  // namespace
