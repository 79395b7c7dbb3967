// TCourtUsageGraph: a painted graph of one tournament day: the courts available and the courts used
// for planning per time slot as step lines over faint bars, with the selected slot shaded. The scale
// and the placing of the labels are plain functions that tests call directly.
//
// Use: construct, SetTournament, SetTournamentDay (and SetTournamentTime to shade a slot);
// UpdatePlanCourts / SetLocation count other courts.
#pragma once

#include "model/core/tournament.h"

#include <QWidget>

#include <vector>

namespace orvane {

// The value axis: the top value, a multiple of the step, and the step (1 up to 10, 2 up to 20, else 5).
struct TGraphScale {
    int Maximum = 1;
    int Step = 1;
};
TGraphScale GraphScale(int highest);
// The values that get a grid line and a label, from the top down, leaving out a line less than one
// text height below the previous one; unit = pixels a value.
std::vector<int> GraphValueLines(const TGraphScale& scale, double unit, int bottom, int textHeight);

// A time label under the slot from x0 to x1: centred when its text fits, else left-aligned and widened
// to the text; left out when it would start left of the previous label's right end.
struct TGraphLabel {
    bool Drawn = false;
    bool Centred = false;
    int Left = 0, Right = 0;
};
std::vector<TGraphLabel> PlaceGraphLabels(const std::vector<int>& x0, const std::vector<int>& x1,
                                          const std::vector<int>& textWidths);

class TCourtUsageGraph : public QWidget {
    Q_OBJECT
public:
    explicit TCourtUsageGraph(QWidget* parent = nullptr);

    void SetTournament(TTournament* value);
    void UpdatePlanCourts(TLocation* location, TCourt* court);
    void SetLocation(TLocation* value);
    void SetTournamentDay(TTournamentDay* value);
    void SetTournamentTime(TTournamentTime* value);
    void Recalculate();

    // Finished matches count as using their court (as TCourtUsage::FinishedUsed).
    bool FinishedUsed = false;
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    TTournamentTime* TournamentTime() const { return FTournamentTime; }
    // The shaded area of the last paint; empty when no slot was shaded.
    QRect ShadedArea() const { return FShadedArea; }
    QSize sizeHint() const override { return QSize(320, 160); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintGraph(QPainter& painter, const QRect& area);

    bool PaintBusy = false;
    TTournament* FTournament = nullptr;
    TTournamentDay* FTournamentDay = nullptr;
    TTournamentTime* FTournamentTime = nullptr;
    TCourtList FPlanCourts;
    TLocation* FLocation = nullptr;
    QRect FShadedArea;
};

}  // namespace orvane
