// TfrmSelectTeams ("Select Teams") and TfrmSelectPlayers ("Select Players"): a list of teams (players)
// with check boxes and filter pages. "Select" checks whoever a checked filter lets in and never takes
// a check away; OK leaves the checked rows, in the order of the list, in PlayerList.
#pragma once

#include "editors/ui/select_dialogs.h"

#include <set>

class QCheckBox;
class QLabel;

namespace orvane::editors {

class TfrmSelectTeams : public TSelectDialogBase {
public:
    explicit TfrmSelectTeams(TTournament& tournament, QWidget* parent,
                             TMessageSink& messages, TEditorPictures pictures = {});

    std::vector<TPlayer*> PlayerList;

    QTreeWidget* lvTeams = nullptr;
    QPushButton *btnSelect = nullptr, *btnAll = nullptr, *btnNone = nullptr;
    QLabel* lblCount = nullptr;
    QTabWidget* PageControl = nullptr;
    QCheckBox *chkWithEmail = nullptr, *chkWithoutEmail = nullptr, *chkWithMobile = nullptr,
              *chkWithoutMobile = nullptr;
    QCheckBox *chkMen = nullptr, *chkWomen = nullptr;  // players only
    QLineEdit *edtAgeFrom = nullptr, *edtAgeTo = nullptr;
    QTreeWidget *lvClubs = nullptr, *lvCountries = nullptr, *lvEvents = nullptr, *lvDays = nullptr;
    QCheckBox *chkWarned = nullptr, *chkNotWarned = nullptr;  // teams only

    void SelectClick();
    void reject() override;

protected:
    TfrmSelectTeams(TTournament& tournament, bool players, QWidget* parent, TMessageSink& messages,
                    TEditorPictures pictures);
    QTreeWidget* SearchedList() const override { return lvTeams; }
    bool Choose() override;

private:
    QWidget* MakePropertiesPage();
    QTreeWidget* AddFilterPage(const QString& caption, const QString& column);
    void UpdateCount();
    TTournament& FTournament;
    bool FPlayers;
    bool FHoldCount = false;
};

class TfrmSelectPlayers : public TfrmSelectTeams {
public:
    explicit TfrmSelectPlayers(TTournament& tournament, QWidget* parent,
                               TMessageSink& messages, TEditorPictures pictures = {})
        : TfrmSelectTeams(tournament, true, parent, messages, std::move(pictures)) {}
};

}  // namespace orvane::editors
