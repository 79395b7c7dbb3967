/*
 * Turns a draw's data into frames, texts and a picture appended to a list of report items.
 * PaintDrawFooter creates a short-lived TFooterPainter that holds references to the draw and the
 * list, and its Paint runs the blocks from left to right. The blocks share fixed millimetre
 * positions: logo 0 to 22, seeds from 22, replacements 96 to 146, and the right block over
 * whatever width remains. The seeds come from TDrawFooterInfo, which filters, ranks and cuts the
 * event's entries before anything is painted.
 */
#include "reports/draw_footer.h"

#include "reports/report_tools.h"

#include "model/core/tournament.h"
#include "model/core/tournament_information.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/replacement.h"
#include "model/reference/date_display.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace orvane::reports {

namespace {

// Report units per millimetre; lengths in millimetres are multiplied by it before they reach a
// rectangle.
constexpr double mm = kUnitsPerMM;
constexpr double kRow = 3 * mm;
constexpr double kHeaderRow = 4 * mm;
// One 4 mm header row and eight rows of 3 mm fill the 28 mm of DrawFooterHeight exactly; a change
// to one of these needs the others adjusted.
constexpr int kRowsPerColumn = 8;
constexpr int kSeedRows = 16;
constexpr int kMaxSeeds = 16;

TReportFont FooterFont(bool bold = false) { return TReportFont{QStringLiteral("Tahoma"), 6, bold, false}; }

bool OccupiesMatch(const TDraw& draw, const TEntry* entry) {
    for (const TMatch* m : draw.Matches())
        if (m->Entry() == entry)
            return true;
    return false;
}

QString Formatted(const TPlayer* p) { return p ? p->FormatName() : QString(); }
QString LastFirst(const TPlayer* p) { return p ? p->LFName() : QString(); }

class TFooterPainter {
public:
    TFooterPainter(TDraw& draw, const QRectF& box, std::vector<TReportItem>& items)
        : D(draw), B(box), Items(items) {}

    void Paint();

private:
    // Mixes two units: left and width are in millimetres and scaled here, while top and height are
    // already report units. A top given as a plain millimetre number would land far too high.
    QRectF Cell(double leftMM, double topUnits, double widthMM, double height) const {
        return QRectF(B.left() + leftMM * mm, B.top() + topUnits, widthMM * mm, height);
    }
    void Text(const QRectF& r, const QString& text, bool bold = false, int align = Qt::AlignLeft) {
        if (!text.isEmpty())
            TextFitWidth(Items, text, FooterFont(bold), r, align | Qt::AlignVCenter);
    }
    void Frame(const QRectF& r) {
        TReportItem item;
        item.Kind = TReportItemKind::Frame;
        item.Rect = r;
        item.PenWidth = 2;
        Items.push_back(std::move(item));
    }
    void CaptionAndValue(double leftMM, double widthMM, const QString& caption, const QString& value);
    void Logo();
    void Seeds();
    void Replacements();
    void RightBlock();

    TDraw& D;
    QRectF B;
    std::vector<TReportItem>& Items;
};

void TFooterPainter::Paint() {
    Frame(B.adjusted(0, 0, 0, -1));
    Logo();
    Seeds();
    Replacements();
    RightBlock();
}

// A bold caption at the left and a right-aligned value in one header row of the block. Both share one
// font size, lowered in half points until they fit side by side, so that neither is drawn over the
// other whatever the date and time formats make of the value; at the floor each keeps its own share.
void TFooterPainter::CaptionAndValue(double leftMM, double widthMM, const QString& caption, const QString& value) {
    const double width = widthMM * mm;
    TReportFont bold = FooterFont(true), plain = FooterFont();
    // Captures the fonts by reference, so each call measures at the sizes the loop has just set.
    auto needed = [&] { return TextWidth(caption, bold) + TextWidth(value, plain); };
    while (needed() > width && bold.PointSize > kMinFitPointSize) {
        bold.PointSize -= 0.5;
        plain.PointSize = bold.PointSize;
    }
    // When both texts fit, the caption takes its own width and the value the rest. If they are
    // still too wide at the smallest size, the caption is held to half: for a width of 40, texts
    // of 30 and 25 get 20 each, while a caption of 10 keeps 10 and leaves 30.
    const double captionWidth = std::min(TextWidth(caption, bold), needed() > width ? width / 2 : width);
    auto run = [&](const QRectF& r, const QString& text, const TReportFont& font, int align) {
        // A draw without a date arrives as a single blank from FooterDrawDateText and adds no
        // item.
        if (text.trimmed().isEmpty())
            return;
        TextFitWidth(Items, text, font, r, align | Qt::AlignVCenter, font.PointSize);
    };
    run(QRectF(B.left() + leftMM * mm, B.top(), captionWidth, kHeaderRow), caption, bold, Qt::AlignLeft);
    run(QRectF(B.left() + leftMM * mm + captionWidth, B.top(), width - captionWidth, kHeaderRow), value, plain,
        Qt::AlignRight);
}

void TFooterPainter::Logo() {
    const QRectF box = Cell(0, 0, 22, B.height());
    Frame(box);
    TTournament* t = D.Tournament();
    if (!t)
        return;
    QImage picture;
    // The picture stored with the tournament is used only when no file is set or the file does not
    // exist. A file that exists but gives no picture leaves the framed box empty.
    if (!t->Settings.DrawNationalLogo.isEmpty() && QFileInfo::exists(t->Settings.DrawNationalLogo))
        picture = LoadReportPicture(t->Settings.DrawNationalLogo);
    else
        picture = QImage::fromData(t->LogoPicture());
    if (picture.width() < 1)
        return;
    PrintPictureFit(Items, picture, box.adjusted(mm, mm, -mm, -mm));
}

void TFooterPainter::Seeds() {
    Frame(Cell(22, 0, 124, B.height()));
    // Gives 31 mm a column. The two columns in use end at 22 + 62 = 84 mm, clear of the
    // replacements box that starts at 96 inside this frame.
    const double Q = 124 / 4.0;  // one seed column, in millimetres
    Text(Cell(22, 0, 5, kHeaderRow), QStringLiteral("#"), true, Qt::AlignHCenter);
    Text(Cell(27, 0, 32, kHeaderRow), QStringLiteral("Seeded Players"), true);
    const TDrawFooterInfo info(&D, false);
    const bool doubles = D.Event() && D.Event()->IsDoubles();
    int r = 0;
    for (TEntry* e : info.Seeds) {
        // A doubles pair stays in one column: a pair that would start on a column's last row moves on.
        if (doubles && e->Player1() && r % kRowsPerColumn == kRowsPerColumn - 1)
            ++r;
        const int need = doubles && e->Player1() ? 2 : 1;
        // Stops at the first entry that does not fit the 16 rows, which allows 16 singles players
        // or 8 doubles pairs.
        if (r + need > kSeedRows)
            break;
        // The row index r runs on through both columns: r = 8 gives 22 + 31 = 53 mm and the first
        // row below the header.
        const double left = 22 + (r / kRowsPerColumn) * Q;
        const double top = kHeaderRow + (r % kRowsPerColumn) * kRow;
        Text(Cell(left, top, 5, kRow), e->StageSeed(D.Stage()), false, Qt::AlignHCenter);
        if (!e->Player1())
            continue;
        Text(Cell(left + 5, top, Q - 5, kRow), Formatted(e->Player1()));
        ++r;
        if (doubles) {
            Text(Cell(left + 5, kHeaderRow + (r % kRowsPerColumn) * kRow, Q - 5, kRow), Formatted(e->Player2()));
            ++r;
        }
    }
}

void TFooterPainter::Replacements() {
    Frame(Cell(96, 0, 50, B.height()));
    Text(Cell(96, 0, 5, kHeaderRow), QStringLiteral("#"), true, Qt::AlignHCenter);
    Text(Cell(100, 0, 23, kHeaderRow), ReplacementListTitle(D), true);
    Text(Cell(123, 0, 23, kHeaderRow), QStringLiteral("Replacing"), true);
    const bool doubles = D.Event() && D.Event()->IsDoubles();
    // The small addition keeps a quotient such as 7.9999999 from being cut to 7 when eight rows
    // fit exactly.
    const int rowsOfBox = std::max(0, static_cast<int>((B.height() - kHeaderRow) / kRow + 1e-6));
    const int perReplacement = doubles ? 2 : 1;
    TReplacementList& list = D.Replacements();
    const int count = list.Count();
    // Every replacement fits, or the last row says how many more there are.
    int shown = std::min(count, rowsOfBox / perReplacement);
    // If not all fit, one row is kept back for the "+n more" line. With 8 rows, 10 singles
    // replacements show 7 and "+3 more"; 5 doubles replacements show 3 in six rows and "+2 more"
    // in the seventh.
    if (shown < count)
        shown = std::max(0, (rowsOfBox - 1) / perReplacement);
    int r = 0;
    for (int i = 0; i < shown; ++i) {
        const TReplacement* rep = list.GetReplacement(i);
        double top = kHeaderRow + r * kRow;
        Text(Cell(96, top, 4, kRow), QString::number(i + 1), false, Qt::AlignHCenter);
        Text(Cell(100, top, 23, kRow), LastFirst(rep->Player1()));
        Text(Cell(123, top, 23, kRow), LastFirst(rep->Replacing1()));
        ++r;
        if (doubles) {
            top = kHeaderRow + r * kRow;
            Text(Cell(100, top, 23, kRow), LastFirst(rep->Player2()));
            Text(Cell(123, top, 23, kRow), LastFirst(rep->Replacing2()));
            ++r;
        }
    }
    if (shown < count)
        Text(Cell(100, kHeaderRow + r * kRow, 46, kRow), QStringLiteral("+%1 more").arg(count - shown));
}

void TFooterPainter::RightBlock() {
    const double left = 146;
    // The block has no width of its own, so a box of 146 mm or less gets none of it.
    const double width = B.width() / mm - left;
    if (width <= 0)
        return;
    CaptionAndValue(left, width, QStringLiteral(" Draw date/time:"), FooterDrawDateText(D.DrawDate()));
    Text(Cell(left, 4 * mm, width, kRow), QStringLiteral(" Last Direct Acceptance"), true);
    Text(Cell(left, 7 * mm, width, kRow), QLatin1Char(' ') + D.LastDirectAcceptance());
    Frame(Cell(left, 10 * mm, width, 9 * mm));
    Text(Cell(left, 10 * mm, width, kRow), QStringLiteral(" Player representatives"), true);
    Text(Cell(left, 13 * mm, width, kRow), QLatin1Char(' ') + Formatted(D.Representative1()));
    Text(Cell(left, 16 * mm, width, kRow), QLatin1Char(' ') + Formatted(D.Representative2()));
    Text(Cell(left, 19 * mm, width, kRow), QStringLiteral(" Signature"), true);
    const TTournament* t = D.Tournament();
    const QString referee = t && t->TournamentInformation ? t->TournamentInformation->Referee : QString();
    // The signature caption ends at 22 mm and the name starts at 25, which leaves a 3 mm strip
    // between them for signing.
    Text(Cell(left, 25 * mm, width, kRow), QLatin1Char(' ') + referee);
}

}  // namespace

double DrawFooterHeight() { return 28 * mm; }

// A null draw leaves the list empty. An entry counts when it has a seed in this draw's own stage
// and stands in one of its matches, so seeds playing in another draw of the event are left out.
TDrawFooterInfo::TDrawFooterInfo(TDraw* draw, bool) {
    if (!draw)
        return;
    Seeds.Stage = draw->Stage();
    if (TEvent* event = draw->Event())
        for (TEntry* e : event->Entries()) {
            const TStageEntry* se = e->StageEntries().FindStage(draw->Stage());
            if (se && se->Seed1() != 0 && OccupiesMatch(*draw, e) && !Seeds.FindEntry(e))
                Seeds.Add(e);
        }
    // Sorting has to come before the cut: entries are collected in the event's order, and only
    // after ranking are those beyond the sixteenth the lowest ones.
    Seeds.SortSeedRanking();
    while (Seeds.Count() > kMaxSeeds)
        Seeds.Delete(Seeds.Count() - 1);
}

QString ReplacementListTitle(TDraw& draw) {
    const TStage* stage = draw.Stage();
    // The loop also meets the draw itself, but a main-draw stage never satisfies the inner test,
    // so a different stage must really exist.
    if (stage && stage->StageType() == stMainDraw && draw.Event())
        for (const TDraw* other : draw.Event()->Draws())
            if (other->Stage() && other->Stage()->StageType() != stMainDraw)
                return QStringLiteral("Lucky Losers");
    return QStringLiteral("Alternates");
}

QString FooterDrawDateText(TDateTime drawDate) {
    if (drawDate.Value == 0)
        return QStringLiteral(" ");
    // The month name follows the default locale. Upper case is applied before the time text is
    // added and so changes only the date.
    const QString date = QLocale().toString(drawDate.ToQDate(), QStringLiteral("dd MMM yyyy ")).toUpper();
    return QLatin1Char(' ') + date + TimeDisplayText(drawDate) + QLatin1Char(' ');
}

void PaintDrawFooter(TDraw& draw, const QRectF& box, std::vector<TReportItem>& items) {
    TFooterPainter(draw, box, items).Paint();
}

}  // namespace orvane::reports
