/*
 * Shows a match score as a grid with one column per set and moves one small line edit from cell to
 * cell. Keys and clicks change the edit position in FEntry, then ShowEditor puts the edit on that
 * cell. Typed text goes through EditChange into FEntry, and OnChange tells the owner. Painting,
 * placing the edit and finding the clicked cell share one column width and frame, so they must
 * change together.
 */
#include "editors/ui/score_edit_box.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/sport/scoring_format.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace orvane::editors {

namespace {

const QColor kLineColor(224, 224, 224);
const QColor kMarkColor(255, 128, 128);
constexpr int kEditHeight = 17;
constexpr int kTieBreakBand = 20;
constexpr int kFrame = 2;

}  // namespace

TScoreEditBox::TScoreEditBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FEditBox = new QLineEdit(this);
    FEditBox->hide();
    FEditBox->setFrame(false);
    FEditBox->setAlignment(Qt::AlignCenter);
    FEditBox->setMaxLength(3);
    // Click focus keeps the edit itself out of the Tab order; the control takes the focus by Tab
    // and hands it on in focusInEvent.
    FEditBox->setFocusPolicy(Qt::ClickFocus);
    FEditBox->setContextMenuPolicy(Qt::NoContextMenu);
    FEditBox->installEventFilter(this);
    // textEdited fires for what the user types or pastes, never for the texts the control shows.
    connect(FEditBox, &QLineEdit::textEdited, this, &TScoreEditBox::EditChange);
}

void TScoreEditBox::SetScore(const TScore& score) {
    FEntry.Score = score;
    // An open edit covers its cell, so a repaint alone would leave the old number in view. setText
    // does not fire textEdited, so this does not come back through EditChange.
    if (FEditBox->isVisible())
        FEditBox->setText(FEntry.CellText(FEntry.EditPosition()));
    update();
}

void TScoreEditBox::SetFormat(const TSetFormat& format) {
    FEntry.SetFormat(format);
    update();
}

void TScoreEditBox::SetScoringFormat(const TScoringFormat* format) {
    if (!format)
        return;
    if (const TTournament* t = format->Tournament()) {
        FEntry.Context = ScoreContextOf(*t);
        FEntry.Show0_0 = t->Settings.Show0_0;
    }
    SetFormat(format->SetFormat());
}

void TScoreEditBox::SetMatch(TMatch* match) {
    FMatch = match;
    if (!match)
        return;
    if (const TTournament* t = match->Tournament()) {
        FEntry.Context = ScoreContextOf(*t);
        FEntry.Show0_0 = t->Settings.Show0_0;
    }
    // The tournament's context has to be in place by now, because the fallback below takes its
    // number of sets from it.
    if (const TScoringFormat* f = match->GetMatchScoringFormat())
        SetFormat(f->SetFormat());
    else
        SetFormat({FEntry.Context.NumSets, 0, 0, 0});
}

void TScoreEditBox::SetWinner(int value) {
    FEntry.Winner = value;
    update();
}

void TScoreEditBox::SetAllPlayersPresent(bool value) {
    FEntry.AllPlayersPresent = value;
    update();
}

void TScoreEditBox::SetTieBreak(bool value) {
    FEntry.TieBreak = value;
    update();
}

void TScoreEditBox::SetNames(const QString& side1, const QString& side2) {
    T1P1Name = side1;
    T2P1Name = side2;
    update();
}

void TScoreEditBox::SetDoubles(bool value) {
    FDoubles = value;
    update();
}

void TScoreEditBox::SetTriples(bool value) {
    FTriples = value;
    update();
}

void TScoreEditBox::SetShowNames(bool value) {
    FShowNames = value;
    update();
}

void TScoreEditBox::SetSetSize(int value) {
    FSetSize = std::max(1, value);
    update();
}

// --- Moving and the edit ----------------------------------------------------------------------------

void TScoreEditBox::DoUp() {
    // The model decides where the move ends, and ShowEditor then reads that position and brings
    // the edit there. The other moves below work the same way.
    FEntry.DoUp();
    ShowEditor();
}

void TScoreEditBox::DoDown() {
    FEntry.DoDown();
    ShowEditor();
}

void TScoreEditBox::DoLeft() {
    FEntry.DoLeft();
    ShowEditor();
}

void TScoreEditBox::DoRight() {
    FEntry.DoRight();
    ShowEditor();
}

void TScoreEditBox::DoHome() {
    FEntry.DoHome();
    ShowEditor();
}

void TScoreEditBox::DoEnd() {
    FEntry.DoEnd();
    ShowEditor();
}

void TScoreEditBox::ShowEditor() {
    FEntry.CommitAutoComplete();
    const TScoreCell Cell = FEntry.EditPosition();
    FEditBox->setFont(font());
    FEditBox->setFixedSize(FSetSize - 1, kEditHeight);
    FEditBox->setText(FEntry.CellText(Cell));
    // Height of the two score rows, without the frame and the tie-break band. In a control 64 high
    // with a tie-break, h is 40 and m is 20: row 1 puts the edit at 1 + 4 = 5, row 2 at 1 + 20 + 4
    // = 25, and the tie-break row keeps h + 6 = 46.
    const int h = height() - 2 * kFrame - (FEntry.TieBreak ? kTieBreakBand : 0);
    const int m = h / 2;
    int Top = h + 6;
    if (Cell.Y == 1)
        Top = (m - kEditHeight) / 2 + 2 * kFrame;
    else if (Cell.Y == 2)
        Top = (h - m - kEditHeight) / 2 + m + 2 * kFrame;
    // Columns are counted from the right edge. With width 200, three sets of 18 pixels and Cell.X
    // 1 this gives 196 - 54 + 4 = 146, two pixels right of the column line that paintEvent puts at
    // 144.
    const int Left = width() - 2 * kFrame - (FEntry.NumSets() - Cell.X + 1) * FSetSize + 2 * kFrame;
    FEditBox->move(Left, Top);
    FEditBox->setMaxLength(3);
    FEditBox->show();
    FEditBox->setFocus(Qt::OtherFocusReason);
    FEditBox->selectAll();
    update();
}

// Ends the entry when the focus goes elsewhere. The position returns to 1, 1 so that the next
// focus by keyboard starts at the first set.
void TScoreEditBox::Leave() {
    FEditBox->hide();
    FEntry.CommitAutoComplete();
    FEntry.SetEditPosition({1, 1});
    update();
}

void TScoreEditBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    ShowEditor();
}

void TScoreEditBox::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled())
        return;
    const QPoint Pos = event->position().toPoint();
    FEntry.SetEditPosition(
        FEntry.CellAt(Pos.x(), Pos.y(), width() - 2 * kFrame, height() - 2 * kFrame, FSetSize));
    ShowEditor();
}

bool TScoreEditBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FEditBox)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        QWidget* Next = QApplication::focusWidget();
        // Focus that comes back to the control, as after a click on another cell, must not end the
        // entry, since Leave would hide the edit and reset the position. A popup does not end it
        // either. A null Next with another reason does.
        if (Next != this && Next != FEditBox && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Leave();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* Key = static_cast<QKeyEvent*>(event);
    switch (Key->key()) {
    case Qt::Key_Home: DoHome(); return true;
    case Qt::Key_End: DoEnd(); return true;
    case Qt::Key_Left: DoLeft(); return true;
    case Qt::Key_Right: DoRight(); return true;
    case Qt::Key_Up: DoUp(); return true;
    case Qt::Key_Down: DoDown(); return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: return false;
    // Enter moves on like the down arrow. Because it is taken here, it does not press the default
    // button of a surrounding dialog.
    case Qt::Key_Return:
    case Qt::Key_Enter: DoDown(); return true;
    default: break;
    }
    if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;  // shortcuts, pasting among them, go through; pasted text is cleaned when stored
    const QString Text = Key->text();
    // Empty text comes from keys such as Shift alone. Digits are left to the edit, so typing 6-4
    // stores the 6 through EditChange, moves on at the dash and puts the 4 in the next cell.
    if (Text.isEmpty() || (Text.size() == 1 && Text[0] >= '0' && Text[0] <= '9'))
        return false;
    DoDown();  // a blank, a dash or any other character moves to the next cell
    return true;
}

void TScoreEditBox::EditChange(const QString& text) {
    const TScoreEntry::TTyped Typed = FEntry.Type(text);
    // The edit is rewritten only when the model wants other text, as setText moves the cursor to
    // the end. The old cursor place is put back within the new length: 3 becomes 2 when two
    // characters remain.
    if (Typed.Text != text) {
        const int Cursor = FEditBox->cursorPosition();
        FEditBox->setText(Typed.Text);
        FEditBox->setCursorPosition(std::min<int>(Cursor, Typed.Text.size()));
    }
    // A cleared cell repaints too, so that no stale value stays on screen.
    update();
    if (Typed.Changed && OnChange)
        OnChange();
}

// --- Painting ---------------------------------------------------------------------------------------

void TScoreEditBox::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    QPainter Frame(this);
    qDrawShadePanel(&Frame, rect(), palette(), true, 1);
    const int W = width() - 2 * kFrame, B = height() - 2 * kFrame;
    if (W <= 0 || B <= 0)
        return;
    // This painter must end before the last line opens another one on the control, since a widget
    // takes one active painter at a time.
    Frame.end();
    QPixmap Bitmap(W, B);
    Bitmap.fill(Qt::white);
    QPainter P(&Bitmap);
    P.setFont(font());
    P.setPen(kLineColor);
    const int H = FEntry.TieBreak ? B - kTieBreakBand : B;
    const int M = H / 2;
    const int NumSets = FEntry.NumSets();
    const int NameWidth = W - NumSets * FSetSize;
    if (FEntry.TieBreak) {
        P.drawLine(0, H, W, H);
        P.setPen(Qt::black);
        P.drawText(QRect(0, H, NameWidth - 4, B - H), Qt::AlignRight | Qt::AlignVCenter, "Tie-break");
    }
    for (int s = 1; s <= NumSets; ++s) {
        // Set 1 lies farthest left. With W 196 and three sets of 18 the columns start at 142, 160
        // and 178, and the names get the 142 pixels before them.
        const int Left = W - (NumSets - s + 1) * FSetSize;
        if (FEntry.ShowSet(s)) {
            if (!FEntry.SetComplete(s))
                P.fillRect(QRect(Left, 0, FSetSize, H), kMarkColor);
            P.setPen(Qt::black);
            P.drawText(QRect(Left, 0, FSetSize, M), Qt::AlignCenter, QString::number(FEntry.Score(s, 1)));
            P.drawText(QRect(Left, M, FSetSize, H - M), Qt::AlignCenter, QString::number(FEntry.Score(s, 2)));
        }
        // -1 stands for no tie-break score, so a 0 is still drawn.
        if (FEntry.TieBreak && FEntry.Score(s, 3) != -1) {
            P.setPen(Qt::black);
            P.drawText(QRect(Left, H, FSetSize, B - H), Qt::AlignCenter, QString::number(FEntry.Score(s, 3)));
        }
        P.setPen(kLineColor);
        P.drawLine(Left, 0, Left, B);
    }
    if (FShowNames)
        PaintNames(P, NameWidth, M, H);
    P.setPen(kLineColor);
    P.drawLine(0, M, W, M);
    P.end();
    QPainter(this).drawPixmap(kFrame, kFrame, Bitmap);
}

void TScoreEditBox::PaintNames(QPainter& p, int nameWidth, int m, int h) {
    const int Winner = FEntry.Winner;
    if (FEntry.WinnerContradictsScore())
        p.fillRect(Winner == 1 ? QRect(0, 0, nameWidth, m) : QRect(0, m, nameWidth, h - m), kMarkColor);
    const bool Judo = FEntry.Context.Sport == spJudo;
    // Names start at 25, which leaves room for the flag at 2. In judo singles they move to 45,
    // past the 16 pixel square that begins at 25.
    const int TextLeft = 25 + (Judo && !FDoubles && !FTriples ? 20 : 0);
    auto Line = [&](const QRect& band, const QString& name, int flag) {
        if (flag >= 0 && flag < ImageList.size()) {
            const QPixmap& Pic = ImageList[flag];
            p.drawPixmap(2, band.top() + (band.height() - Pic.height()) / 2, Pic);
        }
        p.drawText(QRect(TextLeft, band.top(), std::max(0, nameWidth - TextLeft - 2), band.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, name);
    };
    auto Half = [&](int side, const QRect& band) {
        QFont F = font();
        F.setBold(Winner == side);
        p.setFont(F);
        p.setPen(Qt::black);
        const QRect Upper(band.left(), band.top(), band.width(), band.height() / 2);
        const QRect Lower(band.left(), band.top() + band.height() / 2, band.width(), band.height() - band.height() / 2);
        // The halves mirror each other: player 1 of side 1 is on the lower line and player 1 of
        // side 2 on the upper, so the two meet at the middle line. Doubles keep the same order.
        if (FTriples) {
            if (side == 1) {
                Line(Upper, T1P2Name + "/" + T1P3Name, T1P2Flag);
                Line(Lower, T1P1Name, T1P1Flag);
            } else {
                Line(Upper, T2P1Name, T2P1Flag);
                Line(Lower, T2P2Name + "/" + T2P3Name, T2P2Flag);
            }
        } else if (FDoubles) {
            if (side == 1) {
                Line(Upper, T1P2Name, T1P2Flag);
                Line(Lower, T1P1Name, T1P1Flag);
            } else {
                Line(Upper, T2P1Name, T2P1Flag);
                Line(Lower, T2P2Name, T2P2Flag);
            }
        } else {
            if (Judo) {
                // Side 1 gets a white square and side 2 a red one, centred in its half: in a band
                // 30 high it starts 7 pixels down.
                const QRect Square(25, band.top() + (band.height() - 16) / 2, 16, 16);
                p.fillRect(Square, side == 1 ? Qt::white : Qt::red);
                p.setPen(kLineColor);
                p.drawRect(Square);
                p.setPen(Qt::black);
            }
            Line(band, side == 1 ? T1P1Name : T2P1Name, side == 1 ? T1P1Flag : T2P1Flag);
        }
    };
    Half(1, QRect(0, 0, nameWidth, m));
    Half(2, QRect(0, m, nameWidth, h - m));
    p.setFont(font());
}

}  // namespace orvane::editors
