// TScoreEditBox: the control in which a match score is typed set by set. The names of the two sides
// are on the left and a column per set on the right; a small borderless edit moves from cell to cell.
// What is typed, completed, moved and checked is the score entry model's (TScoreEntry); the control
// paints it and passes the edit's keys and the mouse to it.
#pragma once

#include "editors/score/score_entry.h"
#include "model/core/record_kinds.h"

#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPainter;

namespace orvane::editors {

// Not a Q_OBJECT: the control reports through OnChange, as the dialogs around it expect.
class TScoreEditBox : public QWidget {
public:
    explicit TScoreEditBox(QWidget* Parent = nullptr);

    // The model behind the control; writers below repaint, a direct change wants an update().
    TScoreEntry& Entry() { return FEntry; }
    const TScoreEntry& Entry() const { return FEntry; }

    const TScore& Score() const { return FEntry.Score; }
    void SetScore(const TScore& Score);
    // The format, the tournament's sport and its 0-0 setting; a null format keeps the one there is.
    void SetScoringFormat(const TScoringFormat* Format);
    void SetFormat(const TSetFormat& Format);
    // The match's scoring format and its tournament's score rules.
    void SetMatch(TMatch* Match);
    TMatch* Match() const { return FMatch; }

    int Winner() const { return FEntry.Winner; }
    void SetWinner(int Value);
    int ScoreStatus() const { return FEntry.ScoreStatus; }
    void SetScoreStatus(int Value) { FEntry.ScoreStatus = Value; }
    bool AutoComplete() const { return FEntry.AutoComplete; }
    void SetAutoComplete(bool Value) { FEntry.AutoComplete = Value; }
    bool AllPlayersPresent() const { return FEntry.AllPlayersPresent; }
    void SetAllPlayersPresent(bool Value);
    bool TieBreak() const { return FEntry.TieBreak; }
    void SetTieBreak(bool Value);

    // Names of up to three players a side, and their flags (indexes into ImageList, -1 none).
    QString T1P1Name, T1P2Name, T1P3Name, T2P1Name, T2P2Name, T2P3Name;
    void SetNames(const QString& Side1, const QString& Side2);
    int T1P1Flag = -1, T1P2Flag = -1, T1P3Flag = -1, T2P1Flag = -1, T2P2Flag = -1, T2P3Flag = -1;
    QVector<QPixmap> ImageList;
    bool Doubles() const { return FDoubles; }
    void SetDoubles(bool Value);
    bool Triples() const { return FTriples; }
    void SetTriples(bool Value);
    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool Value);
    // Width in pixels of one set column.
    int SetSize() const { return FSetSize; }
    void SetSetSize(int Value);

    int CheckWinner() { return FEntry.CheckWinner(); }
    const QString& ErrorString() const { return FEntry.ErrorString; }
    bool IsEmpty() const { return FEntry.IsEmpty(); }
    void ResetAutoScore() { FEntry.ResetAutoScore(); }

    void DoUp();
    void DoDown();
    void DoLeft();
    void DoRight();
    void DoHome();
    void DoEnd();

    QLineEdit* EditBox() const { return FEditBox; }

    // Fires after a typed value has been stored.
    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowEditor();
    void Leave();
    void EditChange(const QString& Text);
    void PaintNames(QPainter& P, int NameWidth, int M, int H);

    TScoreEntry FEntry;
    TMatch* FMatch = nullptr;
    QLineEdit* FEditBox = nullptr;
    bool FDoubles = false, FTriples = false, FShowNames = true;
    int FSetSize = 18;
};

}  // namespace orvane::editors
