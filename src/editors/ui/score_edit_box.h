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
    explicit TScoreEditBox(QWidget* parent = nullptr);

    // The model behind the control; writers below repaint, a direct change wants an update().
    TScoreEntry& Entry() { return FEntry; }
    const TScoreEntry& Entry() const { return FEntry; }

    const TScore& Score() const { return FEntry.Score; }
    void SetScore(const TScore& score);
    // The format, the tournament's sport and its 0-0 setting; a null format keeps the one there is.
    void SetScoringFormat(const TScoringFormat* format);
    void SetFormat(const TSetFormat& format);
    // The match's scoring format and its tournament's score rules.
    void SetMatch(TMatch* match);
    TMatch* Match() const { return FMatch; }

    int Winner() const { return FEntry.Winner; }
    void SetWinner(int value);
    int ScoreStatus() const { return FEntry.ScoreStatus; }
    void SetScoreStatus(int value) { FEntry.ScoreStatus = value; }
    bool AutoComplete() const { return FEntry.AutoComplete; }
    void SetAutoComplete(bool value) { FEntry.AutoComplete = value; }
    bool AllPlayersPresent() const { return FEntry.AllPlayersPresent; }
    void SetAllPlayersPresent(bool value);
    bool TieBreak() const { return FEntry.TieBreak; }
    void SetTieBreak(bool value);

    // Names of up to three players a side, and their flags (indexes into ImageList, -1 none).
    QString T1P1Name, T1P2Name, T1P3Name, T2P1Name, T2P2Name, T2P3Name;
    void SetNames(const QString& side1, const QString& side2);
    int T1P1Flag = -1, T1P2Flag = -1, T1P3Flag = -1, T2P1Flag = -1, T2P2Flag = -1, T2P3Flag = -1;
    QVector<QPixmap> ImageList;
    bool Doubles() const { return FDoubles; }
    void SetDoubles(bool value);
    bool Triples() const { return FTriples; }
    void SetTriples(bool value);
    bool ShowNames() const { return FShowNames; }
    void SetShowNames(bool value);
    // Width in pixels of one set column.
    int SetSize() const { return FSetSize; }
    void SetSetSize(int value);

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
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowEditor();
    void Leave();
    void EditChange(const QString& text);
    void PaintNames(QPainter& p, int nameWidth, int m, int h);

    TScoreEntry FEntry;
    TMatch* FMatch = nullptr;
    QLineEdit* FEditBox = nullptr;
    bool FDoubles = false, FTriples = false, FShowNames = true;
    int FSetSize = 18;
};

}  // namespace orvane::editors
