// TCourtOverview: the strip of court tiles at the top of the Matches page: one tile per court with
// the court's picture, a busy picture over it while a match or rubber is on the court, and the name;
// tiles of other locations are dimmed. Resting the mouse on a tile asks the host for a hint text and,
// when there is one, shows the balloon (TCourtHintWindow) with the match on court. The host finds the
// court under a point with ItemAt. Tile geometry and texts are TCourtTileLayout's and CourtHintTexts'.
#pragma once

#include "model/core/tournament.h"
#include "planning/court_overview_layout.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

class QMimeData;

namespace orvane {

// The balloon: a frameless, top-most window in the shape of a speech bubble, painted by hand. Its
// fade-in timer is made but never started: the balloon shows at once, fully opaque.
class TCourtHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCourtHintWindow(QWidget* parent = nullptr);
    // Works out the texts and the size for the court (200 x 84 at least).
    QRect CalcHintRect(int maxWidth, const QString& hint, TCourt* data);
    void ActivateHintData(const QRect& rect, const QString& hint, TCourt* data);

    QString S1, S2, S3;
    int XOffset = 0;
    int HintWidth = 200;
    int HintHeight = 84;
    int FCurrAlpha = 0;
    TCourt* FData = nullptr;
    std::function<TDateTime()> FClock;
    // Paints the balloon onto any device of its size (the window, pictures in tests).
    void PaintTo(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The court pictures of the system archive at the numbers the overview draws by default (42 a court,
// 43 the match on it); none when the archive lacks them.
std::vector<QImage> CourtPictures();
// The picture of a field in the court menus and field lists, as its tile shows it: the court, and
// for a field in play (busy) the court in the busy colour with the match's players on it.
QImage CourtPicture(bool busy);
QIcon CourtIcon(bool busy);

// A tile's caption: in the tile's font, or as much smaller (down to the smallest size) as it needs to
// fit the tile word-wrapped; a word still wider than the tile at the smallest size loses its end.
constexpr double kCourtLabelMinPointSize = 6.0;
// Where the caption of a tile goes: the tile moved a pixel down, two pixels in at each side, so that
// the caption's outline keeps a pixel clear of the tile's edge and the captions of neighbouring tiles
// (which stand side by side) never touch.
inline QRect CourtLabelRect(const QRect& tile) { return tile.adjusted(2, 1, -2, 0); }
QFont CourtLabelFont(const QFont& base, const QString& label, const QRect& tile);
QString CourtLabelText(const QFont& font, const QString& label, const QRect& tile);
// The colour of a field in play: the tile is tinted with it, framed in its darker shade.
inline const QColor CourtBusyColour{0xE0, 0x50, 0x30};
inline const QColor CourtBusyTint{0xE0, 0x50, 0x30, 150};

class TCourtOverview : public QFrame {
    Q_OBJECT
public:
    explicit TCourtOverview(QWidget* parent = nullptr);
    ~TCourtOverview() override;

    TTournament* Tournament() const { return FTournament; }
    void SetTournament(TTournament* value);
    // The tile pictures by index; none: 32 x 32 tiles without pictures.
    void SetImages(std::vector<QImage> images);
    void SetCourtImageIndex(int value);
    void SetCourtBusyImageIndex(int value);
    void SetBorder(int value);
    void SetLocation(TLocation* value);
    TLocation* Location() const { return FLocation; }

    // Sets the height for the courts (at most four lines of tiles).
    void CalcSize();
    // The court whose tile holds the point (client coordinates); none without a tournament.
    TCourt* ItemAt(QPoint point) const { return CourtAt(FTournament, point); }
    TCourtTileLayout Layout() const;

    // The host's hint text for a court; an empty or blank text means no balloon.
    std::function<void(TCourt* court, QString& hintText)> OnGetHintText;
    std::function<void(TCourt* court)> OnCourtClick;
    std::function<void(TCourt* court, QPoint globalPos)> OnCourtRightClick;
    // What a drag brings: true when it may be dropped onto a court; the drop onto a court. A drag
    // is taken only over a tile: dropped anywhere else it does nothing.
    std::function<bool(const QMimeData* data)> OnDragOver;
    std::function<void(const QMimeData* data, TCourt* court)> OnDragDrop;

    QString HintText;
    TCourt* MouseCourt() const { return FMouseCourt; }
    TCourtHintWindow* HintWindow() const { return FHintWindow; }
    void HideHint();
    // What a mouse move over the point does (shown for tests without a real mouse).
    void MouseMoveAt(QPoint point);
    // Paints the overview onto any device of its size.
    void PaintTo(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowHint(TCourt* court, QPoint tileCorner);

    TTournament* FTournament = nullptr;
    std::vector<QImage> FImages;
    int FCourtImageIndex = 42;
    int FCourtBusyImageIndex = 43;
    int FBorder = 4;
    TLocation* FLocation = nullptr;
    TCourt* FMouseCourt = nullptr;
    TCourtHintWindow* FHintWindow = nullptr;
};

}  // namespace orvane
