/*
 * Lists the matches of a player or an official and passes the chosen one to a callback. The owner
 * sets Player or Official, MatchList and the callbacks before showing the window, because the list
 * is filled in showEvent. Each row carries its match as a record, which SelectedMatch reads back
 * for the toolbar actions and the Enter key.
 */
#include "editors/ui/people/player_matches_window.h"

#include "controls/item_records.h"
#include "editors/people/player_matches.h"
#include "model/people/official.h"
#include "model/people/player.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

TfrmPlayerMatches::TfrmPlayerMatches(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPlayerMatches"));
    auto* layout = new QVBoxLayout(this);
    tbMatch = new QToolBar(QStringLiteral("Match"), this);
    tbMatch->setToolButtonStyle(Qt::ToolButtonTextOnly);
    actPrint = tbMatch->addAction(QStringLiteral("Print"));
    actShowDraw = tbMatch->addAction(QStringLiteral("Show Draw"));
    actShowMatch = tbMatch->addAction(QStringLiteral("Show Match"));
    actClose = tbMatch->addAction(QStringLiteral("Close"));
    layout->addWidget(tbMatch);
    lvMatch = new QTreeWidget(this);
    lvMatch->setRootIsDecorated(false);
    lvMatch->setUniformRowHeights(true);
    lvMatch->setHeaderLabels({QString(), QStringLiteral("Draw"), QStringLiteral("Team1"), QStringLiteral("Team2"),
                              QStringLiteral("Day"), QStringLiteral("Field"), QStringLiteral("Location"),
                              QStringLiteral("Score")});
    lvMatch->headerItem()->setTextAlignment(2, Qt::AlignRight);
    lvMatch->setColumnWidth(0, 20);
    layout->addWidget(lvMatch);
    resize(720, 360);

    // Unlike the two Show actions, printing needs no selected match and leaves the window open.
    connect(actPrint, &QAction::triggered, this, [this] {
        if (OnPrint)
            OnPrint();
    });
    connect(actShowDraw, &QAction::triggered, this, [this] { Show(OnShowDraw); });
    connect(actShowMatch, &QAction::triggered, this, [this] { Show(OnShowMatch); });
    connect(actClose, &QAction::triggered, this, &QDialog::reject);
}

// The caption uses the player's name if there is a player, else the official's, else an empty one.
// Without a MatchList the list stays empty.
void TfrmPlayerMatches::Fill() {
    const QString name = Player ? Player->Name() : Official ? Official->Name() : QString();
    setWindowTitle(PlayerMatchesCaption(name));
    lvMatch->clear();
    if (!MatchList)
        return;
    for (const TPlayerMatchRow& row : PlayerMatchRows(*MatchList)) {
        auto* item = new QTreeWidgetItem(
            lvMatch, {QString(), row.Draw, row.Team1, row.Team2, row.Day, row.Field, row.Location, row.Score});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        SetItemRecord(item, row.Match);
    }
    // Starts at 1 so that the untitled first column keeps its width of 20.
    for (int c = 1; c < lvMatch->columnCount(); ++c)
        lvMatch->resizeColumnToContents(c);
    // Selecting the first row lets Enter and the toolbar actions work at once.
    if (lvMatch->topLevelItemCount() > 0)
        lvMatch->setCurrentItem(lvMatch->topLevelItem(0));
}

TMatch* TfrmPlayerMatches::SelectedMatch() const {
    QTreeWidgetItem* item = lvMatch->currentItem();
    return ItemRecord<TMatch>(item);
}

// Runs the callback on the selected match and then closes the window, even if no callback is set.
// Without a selected match nothing happens and the window stays open.
void TfrmPlayerMatches::Show(const std::function<void(TMatch*)>& action) {
    TMatch* match = SelectedMatch();
    if (!match)
        return;
    if (action)
        action(match);
    reject();
}

// Fills before the base class handles the event, so the list is rebuilt each time the window is
// shown.
void TfrmPlayerMatches::showEvent(QShowEvent* event) {
    Fill();
    QDialog::showEvent(event);
}

void TfrmPlayerMatches::keyPressEvent(QKeyEvent* event) {
    // Handled here because QDialog would use these keys to press a default button. Key_Enter is
    // the one on the keypad. Other keys go on to QDialog, where Escape closes the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Show(OnShowMatch);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvane::editors
