/*
 * Draws a strip of court tiles and, for the tile under the mouse, a speech-bubble balloon with
 * texts about that court. Painting drives the geometry: paintEvent fits the height to the width,
 * then PaintTo has the tiles laid out and draws from the courts' ItemRect, and MouseMoveAt later
 * takes the balloon's corner from the same rectangles. A move onto another tile asks the host for
 * a text; if it is not blank, ShowHint measures, places and shows the balloon, in that order.
 * Clicks and drops are resolved to a court with ItemAt and handed to the host's callbacks.
 */
#include "planning/ui/court_overview.h"

#include "archive/ui/system_bitmap.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace orvane {

// --- The balloon

TCourtHintWindow::TCourtHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The balloon must not take the activation: a focus lost by the overview would run its
    // focusOutEvent, which hides the balloon again.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The fade-in timer of the balloon: made, never started.
    auto* fade = new QTimer(this);
    fade->setObjectName(QStringLiteral("FadeTimer"));
    fade->setInterval(20);
}

// Leaves the texts and the size in the members, where ShowHint, ActivateHintData and PaintTo read
// them, so it has to run before those. The returned rectangle starts at 0, 0 and carries no screen
// position.
QRect TCourtHintWindow::CalcHintRect(int maxWidth, const QString& hint, TCourt* data) {
    (void)hint;
    FData = data;
    HintWidth = 200;
    HintHeight = 84;
    const TCourtHintTexts texts = CourtHintTexts(data, FClock ? FClock() : TDateTime::FromQDateTime(QDateTime::currentDateTime()));
    S1 = texts.S1;
    S2 = texts.S2;
    S3 = texts.S3;
    QFont bold = QToolTip::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QString& s : {S1, S2, S3})
        for (const QString& line : s.split(QStringLiteral("\r\n")))
            widest = std::max(widest, metrics.horizontalAdvance(line));
    // Twenty pixels of margin around the widest line, kept between 200 and maxWidth. With maxWidth
    // 500, a line of 260 gives 280 and one of 600 gives 500; a maxWidth below 200 still gives 200.
    HintWidth = std::min(std::max(HintWidth, widest + 20), std::max(200, maxWidth));
    return QRect(0, 0, HintWidth, HintHeight);
}

// Takes just the top left corner from rect; the size comes from HintWidth and HintHeight. XOffset
// must be set beforehand too, because the window's mask is cut from it here.
void TCourtHintWindow::ActivateHintData(const QRect& rect, const QString& hint, TCourt* data) {
    (void)hint;
    FData = data;
    FCurrAlpha = 254;
    setGeometry(rect.left(), rect.top(), HintWidth, HintHeight);
    // The window takes the bubble's shape: beside the pointer there is no window, so nothing (not
    // even black, where the desktop has no transparency) is drawn there.
    QPolygon bubble;
    for (const QPoint& c : BubblePolygon(HintWidth, HintHeight, XOffset))
        bubble << c;
    setMask(QRegion(bubble));
    show();
    raise();
    update();
}

void TCourtHintWindow::PaintTo(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel less than the window each way, since the outline runs on the coordinates
    // themselves: in a window 200 wide the last column is 199.
    const std::vector<QPoint> corners = BubblePolygon(HintWidth - 1, HintHeight - 1, XOffset);
    QPolygon bubble;
    for (const QPoint& c : corners)
        bubble << c;
    p.setPen(QPen(QColor(0x33, 0x99, 0xFF), 2));
    p.setBrush(Qt::white);
    p.drawPolygon(bubble);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCD, 0xE6, 0xF7));
    p.drawRect(QRect(QPoint(4, 4), QPoint(HintWidth - 4, 30)));
    // Without a court the empty bubble and its title band are all that is drawn.
    if (!FData)
        return;
    QFont title = QToolTip::font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() + 1);
    QFont bold = QToolTip::font();
    bold.setBold(true);
    p.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    p.setFont(title);
    p.drawText(QRect(10, 4, HintWidth - 14, 26), flags, S1);
    p.setFont(bold);
    p.drawText(QRect(10, 34, HintWidth - 14, 18), flags, S2);
    p.setFont(QToolTip::font());
    // The row is a single line, so line breaks become two spaces. The replacement works on a copy
    // and S3 keeps its breaks.
    p.drawText(QRect(10, 52, HintWidth - 14, 18), flags, QString(S3).replace(QStringLiteral("\r\n"), QStringLiteral("  ")));
}

void TCourtHintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintTo(p);
}

// --- The overview

std::vector<QImage> CourtPictures() {
    QImage court, busy;
    // A load that throws and one that leaves a null picture end alike, in an empty list, which the
    // callers take as the sign to draw plain colours.
    try {
        LoadSystemBitmap(court, QStringLiteral("images\\court.png"));
        LoadSystemBitmap(busy, QStringLiteral("images\\courtbusy.png"));
    } catch (...) {
        return {};
    }
    if (court.isNull() || busy.isNull())
        return {};
    // The pictures stand at the numbers the overview draws by default; the others are empty
    // pictures of the same size, so that every picture gives the tiles their size.
    QImage empty(court.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    // 44 entries make 42 and 43 the last valid indices. The copies of the empty picture share
    // their pixels until one is changed, so the filling costs little.
    std::vector<QImage> images(44, empty);
    images[42] = court;
    images[43] = busy;
    return images;
}

QImage CourtPicture(bool busy) {
    // Read from the archive once it has them (menus ask for them every time they open).
    static std::vector<QImage> images;
    // An empty result is not kept: the next call tries the archive again until both pictures are
    // there. The size test also guards the access to entries 42 and 43 below. The list is refilled
    // without a lock, so calls belong on the GUI thread, where CourtIcon's QPixmap has to be made
    // anyway.
    if (images.size() <= 43)
        images = CourtPictures();
    if (images.size() <= 43) {
        // Without the archive's pictures: the plain tile colours.
        QImage plain(16, 16, QImage::Format_ARGB32);
        plain.fill(Qt::transparent);
        QPainter p(&plain);
        // Centred in the 16 x 16 picture: two pixels stay clear at the left and right, one at the
        // top and bottom.
        p.fillRect(QRect(2, 1, 12, 14), busy ? CourtBusyColour : QColor(0x60, 0xA0, 0x60));
        return plain;
    }
    // The tint and the players are painted onto this converted copy, so the cached court picture
    // stays as loaded for the next call.
    QImage picture = images[42].convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (busy) {
        QPainter p(&picture);
        // The tint goes only where the court is, so that the picture keeps its outline.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(picture.rect(), CourtBusyTint);
        // Back to normal drawing before the players: under SourceAtop their pixels outside the
        // court's outline would be lost.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(0, 0, images[43]);
    }
    return picture;
}

QIcon CourtIcon(bool busy) { return QIcon(QPixmap::fromImage(CourtPicture(busy))); }

TCourtOverview::TCourtOverview(QWidget* parent) : QFrame(parent), FImages(CourtPictures()) {
    setObjectName(QStringLiteral("CourtOverview"));
    // Without tracking Qt reports moves only while a button is held down, and the balloon would
    // not follow a resting hand.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Tells Qt not to clear the background first; PaintTo keeps its side by filling the whole
    // rectangle before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Owned through the Qt parent, though its window flags make it a top-level window of its own.
    FHintWindow = new TCourtHintWindow(this);
    // Looks FTournament up at the time of the call, so it follows SetTournament without being set
    // again. The captured overview outlives the balloon, which is its child.
    FHintWindow->FClock = [this] { return FTournament ? FTournament->Now() : TDateTime::FromQDateTime(QDateTime::currentDateTime()); };
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

TCourtOverview::~TCourtOverview() = default;

// The tournament is borrowed, not owned. The remembered court belongs to the former tournament and
// is dropped, so the next mouse move counts as entering a tile.
void TCourtOverview::SetTournament(TTournament* value) {
    FTournament = value;
    FMouseCourt = nullptr;
    CalcSize();
    update();
}

// The first picture sets the tile size through Layout, so the pictures should share one size; the
// height is worked out again for it.
void TCourtOverview::SetImages(std::vector<QImage> images) {
    FImages = std::move(images);
    CalcSize();
    update();
}

// Takes whatever number it is given: PaintTo checks it against the list and leaves the picture out
// when there is none.
void TCourtOverview::SetCourtImageIndex(int value) {
    FCourtImageIndex = value;
    update();
}

void TCourtOverview::SetCourtBusyImageIndex(int value) {
    FCourtBusyImageIndex = value;
    update();
}

void TCourtOverview::SetBorder(int value) {
    FBorder = value;
    CalcSize();
    update();
}

void TCourtOverview::SetLocation(TLocation* value) {
    FLocation = value;
    update();
}

TCourtTileLayout TCourtOverview::Layout() const {
    TCourtTileLayout layout;
    if (!FImages.empty()) {
        layout.ImageWidth = FImages.front().width();
        layout.ImageHeight = FImages.front().height();
    }
    layout.Border = FBorder;
    return layout;
}

void TCourtOverview::CalcSize() {
    // Without a tournament the strip keeps room for eight courts, and a tournament without courts
    // still gets the height of one, so that the strip does not collapse.
    const int courts = FTournament ? FTournament->Courts().Count() : 8;
    setFixedHeight(std::max(Layout().ControlHeight(std::max(courts, 1), width()), Layout().ImageHeight));
}

// Goes down by half a point until the wrapped label fits: 9, 8.5, 8 and so on, ending at exactly 6
// even from 6.2. A base font of 6 points or less comes back unchanged, as does one sized in
// pixels, for which Qt reports a point size of -1.
QFont CourtLabelFont(const QFont& base, const QString& label, const QRect& tile) {
    QFont font = base;
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    for (;;) {
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(tile, flags, label);
        if ((needed.width() <= tile.width() && needed.height() <= tile.height()) || font.pointSizeF() <= kCourtLabelMinPointSize)
            return font;
        font.setPointSizeF(std::max(kCourtLabelMinPointSize, font.pointSizeF() - 0.5));
    }
}

QString CourtLabelText(const QFont& font, const QString& label, const QRect& tile) {
    const QFontMetrics metrics(font);
    // Only the width decides here; a label that is too high keeps its text and is cut by the clip
    // in PaintTo.
    if (metrics.boundingRect(tile, Qt::AlignCenter | Qt::TextWordWrap, label).width() <= tile.width())
        return label;
    // Even the smallest size leaves a word wider than the tile: it loses its end.
    QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words that fit come back whole from elidedText. Splitting and joining also turns runs of
    // spaces into one.
    for (QString& word : words)
        word = metrics.elidedText(word, Qt::ElideRight, tile.width());
    return words.join(QLatin1Char(' '));
}

void TCourtOverview::PaintTo(QPainter& p) {
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!FTournament)
        return;
    const TCourtTileLayout layout = Layout();
    // Has to come before the loop, which reads the tile rectangles from the courts.
    LayoutCourtTiles(*FTournament, layout, width());
    int i = 0;
    for (TCourt* c : FTournament->Courts()) {
        const TCourt::TRect& r = c->ItemRect;
        // ItemRect ends one past the tile, while a QRect built from two points includes both: Left
        // 0 and Right 38 give columns 0 to 37.
        const QRect tile(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
        const auto image = [this](int index) -> const QImage* {
            return index >= 0 && index < static_cast<int>(FImages.size()) ? &FImages[static_cast<std::size_t>(index)] : nullptr;
        };
        const bool busy = c->Match() || c->SubMatch();
        if (!FImages.empty()) {
            if (const QImage* court = image(FCourtImageIndex))
                p.drawImage(QPoint(r.Left + 3, r.Top), *court);
            // A field in play reads as such at a glance: the whole tile in the busy colour, the
            // players' picture over it.
            if (busy) {
                p.fillRect(tile, CourtBusyTint);
                if (const QImage* players = image(FCourtBusyImageIndex))
                    p.drawImage(QPoint(r.Left + 3, r.Top), *players);
            }
        } else {
            p.fillRect(tile.adjusted(3, 0, -3, 0), busy ? CourtBusyColour : QColor(0x60, 0xA0, 0x60));
        }
        // The frame is two pixels wide, so it is drawn one pixel in to stay within the tile and
        // off its neighbour.
        if (busy) {
            p.setPen(QPen(CourtBusyColour.darker(130), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(tile.adjusted(1, 1, -1, -1));
        }
        // The caption stays inside its tile (with room for its outline), in a smaller size where the
        // tile's font is too wide: tiles stand side by side without a gap.
        const QRect text = CourtLabelRect(tile);
        // The running number has to advance once per court, so nothing may skip the rest of the
        // loop before this line.
        const QString name = CourtTileLabel(c, i++);
        const QFont font = CourtLabelFont(this->font(), name, text);
        const QString label = CourtLabelText(font, name, text);
        p.setFont(font);
        // The clip holds for this tile alone; without the matching restore the next tile's caption
        // would be cut away.
        p.save();
        p.setClipRect(tile);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        p.setPen(Qt::white);
        // Eight white copies, one pixel off in each direction, form an outline that keeps the
        // black caption readable on dark pictures and on the busy tint.
        for (const QPoint d : {QPoint(-1, -1), QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, 0), QPoint(1, 0),
                               QPoint(0, 1), QPoint(0, -1)})
            p.drawText(text.translated(d), flags, label);
        p.setPen(Qt::black);
        p.drawText(text, flags, label);
        p.restore();
        // Comes last so that the dimming lies over picture, frame and caption alike. With no
        // location chosen nothing is dimmed.
        if (FLocation && c->Location() != FLocation)
            p.fillRect(QRect(r.Left, r.Top, layout.ImageWidth + 6, layout.ImageHeight + 6), QColor(0, 0, 0, 50));
    }
}

void TCourtOverview::paintEvent(QPaintEvent*) {
    // The height depends on the width, so it is settled before the buffer is sized. It does not
    // depend on the old height, so the repaint after a change finds the same value and the cycle
    // ends.
    CalcSize();
    QImage off(size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&off);
        PaintTo(p);
    }
    QPainter p(this);
    p.drawImage(0, 0, off);
}

// Forgets the court as well, so that coming back to the same tile asks for the text again.
void TCourtOverview::HideHint() {
    FMouseCourt = nullptr;
    if (FHintWindow->isVisible())
        FHintWindow->hide();
}

// The order matters: measuring gives the size PlaceBalloon needs, and its XOffset must be in place
// before ActivateHintData cuts the mask.
void TCourtOverview::ShowHint(TCourt* court, QPoint corner) {
    const QPoint global = mapToGlobal(corner);
    FHintWindow->CalcHintRect(500, HintText, court);
    const QScreen* screen = QGuiApplication::screenAt(global);
    // screenAt gives null for a point outside the screens; 0 then serves as the left limit.
    const int left = screen ? screen->availableGeometry().left() : 0;
    const TBalloonPlace place = PlaceBalloon(global, QSize(FHintWindow->HintWidth, FHintWindow->HintHeight), left);
    FHintWindow->XOffset = place.XOffset;
    FHintWindow->ActivateHintData(place.Rect, HintText, court);
}

void TCourtOverview::MouseMoveAt(QPoint point) {
    TCourt* court = ItemAt(point);
    if (!court) {
        HideHint();
        return;
    }
    // The host is asked once on entering a tile, not on each move within it. The court is
    // remembered even when the text was blank.
    if (court != FMouseCourt) {
        // Emptied first, so a host that leaves the text alone gets no balloon instead of the
        // previous court's.
        HintText.clear();
        if (OnGetHintText)
            OnGetHintText(court, HintText);
        if (!HintText.trimmed().isEmpty())
            ShowHint(court, QPoint(court->ItemRect.Left, court->ItemRect.Top));
        else if (FHintWindow->isVisible())
            FHintWindow->hide();
    }
    FMouseCourt = court;
}

void TCourtOverview::mouseMoveEvent(QMouseEvent* event) {
    MouseMoveAt(event->position().toPoint());
    QFrame::mouseMoveEvent(event);
}

void TCourtOverview::mousePressEvent(QMouseEvent* event) {
    TCourt* court = ItemAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right click is reported beside the tiles too, with a null court, so the handler must
        // allow for that; a left click needs a court.
        if (OnCourtRightClick)
            OnCourtRightClick(court, event->globalPosition().toPoint());
    } else if (event->button() == Qt::LeftButton && court && OnCourtClick)
        OnCourtClick(court);
    QFrame::mousePressEvent(event);
}

void TCourtOverview::leaveEvent(QEvent* event) {
    HideHint();
    QFrame::leaveEvent(event);
}

void TCourtOverview::focusOutEvent(QFocusEvent* event) {
    HideHint();
    QFrame::focusOutEvent(event);
}

void TCourtOverview::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The repaint is what fits the height to the new width, through CalcSize in paintEvent.
    update();
}

void TCourtOverview::dragEnterEvent(QDragEnterEvent* event) {
    // Taken while it crosses the strip, so that the moves over it are told; only a tile accepts.
    if (OnDragOver && OnDragOver(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCourtOverview::dragMoveEvent(QDragMoveEvent* event) {
    if (OnDragOver && OnDragOver(event->mimeData()) && ItemAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TCourtOverview::dropEvent(QDropEvent* event) {
    // Asks again about the data and the place; without a court the drop is refused and OnDragDrop
    // is not called.
    TCourt* court = OnDragOver && OnDragOver(event->mimeData()) ? ItemAt(event->position().toPoint()) : nullptr;
    if (!court) {
        event->ignore();
        return;
    }
    // Reported as a copy whatever was proposed, so that a source which removes moved data keeps
    // its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (OnDragDrop)
        OnDragDrop(event->mimeData(), court);
}

}  // namespace orvane
