/*
 * Shows and edits quarter-hour availability bits as a table of days and times. The bits live in
 * the working copies FEdit and FPartner and not in table items: the delegate reads them at each
 * paint, so a change of bits needs only a viewport update. FLayout maps columns to bits and
 * minutes, and a new tournament, start hour or zoom goes through LayoutGrid, which rebuilds rows,
 * columns and headers. The keys and the context menu both end in Availability_Off or
 * Availability_On, which change FEdit over the selection and then call OnChange.
 */
#include "editors/ui/setup/availability_grid.h"

#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTime>

namespace orvane::editors {

namespace {

// The strip colours by rank: an own bit hides a partner's, and either hides the weekend tint.
const QColor kOwnBit(255, 128, 128);
const QColor kPartnerBit(255, 224, 224);
const QColor kWeekend(255, 255, 240);

// The time header, its texts turned upright.
class TVerticalTextHeader : public QHeaderView {
public:
    explicit TVerticalTextHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        painter->save();
        // Section -1 has no header text, so the base class draws the bare section and the upright
        // text is added afterwards.
        QHeaderView::paintSection(painter, rect, -1);
        painter->restore();
        const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        painter->save();
        // After the turn by -90 degrees x runs up the section and y runs to the right, so the text
        // box takes the section's height as its width. A section 17 wide and 55 high gives a box
        // 51 long and 17 deep, starting 2 pixels from the bottom.
        painter->translate(rect.left(), rect.bottom());
        painter->rotate(-90);
        painter->drawText(QRect(2, 0, rect.height() - 4, rect.width()), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
    QSize sectionSizeFromContents(int) const override { return {17, 55}; }
};

// Paints each time cell in strips, one a quarter-hour bit: own bits over the partner's.
class TAvailabilityDelegate : public QStyledItemDelegate {
public:
    explicit TAvailabilityDelegate(TAvailabilityGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const auto& days = FGrid->Edit().Days();
        const auto& partner = FGrid->PartnerDays();
        const int row = index.row();
        const TAvailabilityLayout& layout = FGrid->Layout();
        const QRect r = option.rect;
        painter->save();
        // The table has a row for each tournament day, but the working copy may hold fewer days,
        // as before a list is loaded. Such cells get no strips.
        if (row < static_cast<int>(days.size())) {
            const int strips = layout.BitsPerColumn();
            const int b0 = layout.FirstBit(index.column());
            // Qt counts Monday as 1, so 6 and 7 are Saturday and Sunday.
            const int dow = days[static_cast<std::size_t>(row)].Date.ToQDate().dayOfWeek();
            for (int k = 0; k < strips; ++k) {
                // Each strip ends where the next begins, so rounding leaves no gaps: 17 pixels in
                // 4 strips give the edges 0, 4, 8, 12 and 17.
                const int left = r.left() + r.width() * k / strips;
                const int right = r.left() + r.width() * (k + 1) / strips;
                QColor colour = dow >= 6 ? kWeekend : Qt::white;
                if (row < static_cast<int>(partner.size()) && IsAvailabilityBitSet(partner[static_cast<std::size_t>(row)].Bits, b0 + k))
                    colour = kPartnerBit;
                if (IsAvailabilityBitSet(days[static_cast<std::size_t>(row)].Bits, b0 + k))
                    colour = kOwnBit;
                painter->fillRect(QRect(left, r.top(), right - left, r.height()), colour);
            }
        }
        if (option.state & QStyle::State_Selected) {
            // Translucent, so that the bits can still be seen under the selection.
            QColor highlight = option.palette.highlight().color();
            highlight.setAlpha(90);
            painter->fillRect(r, highlight);
        }
        painter->setPen(QColor(240, 240, 240));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

private:
    TAvailabilityGrid* FGrid;
};

}  // namespace

TAvailabilityGrid::TAvailabilityGrid(TMessageSink& messages, QWidget* parent) : QTableWidget(parent), FMessages(messages) {
    setHorizontalHeader(new TVerticalTextHeader(this));
    verticalHeader()->hide();
    setItemDelegate(new TAvailabilityDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The user can select one rectangle only, which lets Selection take the first range.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Allows the 17 pixel columns even where the style's own minimum is larger.
    horizontalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setDefaultSectionSize(17);
}

void TAvailabilityGrid::SetTournament(TTournament* tournament) {
    FTournament = tournament;
    LayoutGrid();
}

void TAvailabilityGrid::SetStartHour(int hour) {
    // At most 23, so that the last hour of the day still has a column.
    FLayout.StartHour = std::clamp(hour, 0, 23);
    LayoutGrid();
}

void TAvailabilityGrid::SetZoomFactor(int zoom) {
    // Only 1, 2 and 4 are taken; a 3, for example, falls back to 1.
    FLayout.ZoomFactor = zoom == 2 || zoom == 4 ? zoom : 1;
    LayoutGrid();
}

// The tournament must be set first, as without one nothing is loaded. This also drops the
// partner's bits, so a partner's list has to be set after this call. LayoutGrid comes after Load
// because it takes the day names from FEdit.
void TAvailabilityGrid::SetAvailabilityList(TAvailabilityList* list) {
    FHasList = true;
    if (!FTournament)
        return;
    FEdit.Load(*FTournament, list);
    SetPartnerAvailabilityList(nullptr);
    LayoutGrid();
}

void TAvailabilityGrid::SetPartnerAvailabilityList(TAvailabilityList* list) {
    if (FTournament)
        FPartner.Load(*FTournament, list);
    viewport()->update();
}

void TAvailabilityGrid::LayoutGrid() {
    // Removes items, header texts and the selection, so a new zoom or start hour leaves nothing
    // selected.
    clear();
    if (!FTournament) {
        setRowCount(0);
        setColumnCount(0);
        return;
    }
    const int days = FTournament->TournamentDays().Count();
    setRowCount(days);
    setColumnCount(FLayout.ColumnCount());
    // Wide enough for the day name and a four-digit year in the default font.
    setColumnWidth(0, 110);
    QStringList headers{QString()};
    for (int c = 1; c < FLayout.ColumnCount(); ++c) {
        // Minute 570, for example, gives 570 / 60 = 9 and 570 % 60 = 30, shown as 09:30.
        const int minute = FLayout.ColumnStartMinute(c);
        headers << QStringLiteral(" ") + QTime(minute / 60, minute % 60).toString(QStringLiteral("HH:mm"));
        setColumnWidth(c, 17);
    }
    setHorizontalHeaderLabels(headers);
    // Only the day column gets items; the time cells have none and are drawn from the bits alone.
    for (int r = 0; r < days && r < static_cast<int>(FEdit.Days().size()); ++r) {
        auto* item = new QTableWidgetItem(QStringLiteral(" ") + DayDateText(FEdit.Days()[static_cast<std::size_t>(r)].Date));
        setItem(r, 0, item);
    }
    viewport()->update();
}

// Rows are shifted by one, columns are not: table rows 0 to 2 in columns 3 to 5 give {3, 1, 5, 3}.
// Without a selected range the current cell stands for the selection.
TGridSelection TAvailabilityGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty()) {
        const int r = currentRow(), c = currentColumn();
        return {c, r + 1, c, r + 1};
    }
    const QTableWidgetSelectionRange& s = ranges.first();
    return {s.leftColumn(), s.topRow() + 1, s.rightColumn(), s.bottomRow() + 1};
}

void TAvailabilityGrid::Availability_Off() {
    // With neither a current cell nor a range, Selection would return column -1 and row 0.
    if (currentRow() < 0 && selectedRanges().isEmpty())
        return;
    // A true result only brings the warning; OnChange and the repaint follow in either case.
    if (FEdit.SetUnavailable(FLayout, Selection()))
        FMessages.ShowMessage(QString::fromLatin1(kMatchInUnavailableSlotMessage), TMessageKind::Warning);
    if (OnChange)
        OnChange();
    viewport()->update();
}

void TAvailabilityGrid::Availability_On() {
    if (currentRow() < 0 && selectedRanges().isEmpty())
        return;
    FEdit.SetAvailable(FLayout, Selection());
    if (OnChange)
        OnChange();
    viewport()->update();
}

// Space and Delete are taken here and do not reach QTableWidget; all other keys, such as the
// arrows, keep their usual effect.
void TAvailabilityGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        Availability_Off();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        Availability_On();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TAvailabilityGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // These actions live only as long as the local menu, so while it is closed the two keys work
    // through keyPressEvent.
    menu.addAction(QStringLiteral("Field is available"), this, [this] { Availability_On(); })->setShortcut(Qt::Key_Delete);
    menu.addAction(QStringLiteral("Field is not available"), this, [this] { Availability_Off(); })->setShortcut(Qt::Key_Space);
    menu.exec(event->globalPos());
}

}  // namespace orvane::editors
