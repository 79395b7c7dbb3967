// TfrmPlayerMatches: the matches of one team or one official ("Matches of %s"), with "Print", "Show
// Draw", "Show Match" and "Close". The caller fills, owns and frees the match list, and says what
// printing and showing a match do in the main window.
#pragma once

#include <QDialog>

#include <functional>

class QToolBar;
class QTreeWidget;

namespace orvane {
class TMatch;
class TMatchList;
class TOfficial;
class TPlayer;
}  // namespace orvane

namespace orvane::editors {

class TfrmPlayerMatches : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlayerMatches(QWidget* parent = nullptr);

    // Exactly one of Player (a team) and Official is set before the window is shown.
    TPlayer* Player = nullptr;
    TOfficial* Official = nullptr;
    TMatchList* MatchList = nullptr;

    std::function<void()> OnPrint;
    std::function<void(TMatch*)> OnShowDraw;
    std::function<void(TMatch*)> OnShowMatch;

    // Builds the rows and the caption; showing the window does it too.
    void Fill();
    TMatch* SelectedMatch() const;

    QTreeWidget* lvMatch;
    QToolBar* tbMatch;
    QAction* actPrint;
    QAction* actShowDraw;
    QAction* actShowMatch;
    QAction* actClose;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Show(const std::function<void(TMatch*)>& action);
};

}  // namespace orvane::editors
