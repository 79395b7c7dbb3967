// TfrmPlayerProperties: "Player Properties", the dialog of one player with its pages "General" (names,
// gender, date of birth, club, country, e-mail and mobile) and "Teams" (its team memberships, changed
// at once).
#pragma once

#include "editors/people/player_properties.h"
#include "editors/ui/people/properties_frame.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace orvane {
class TPlayer;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TRecordNavigator;

class TfrmPlayerProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmPlayerProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);

    void SetPlayer(TPlayer* player);
    TPlayer* Player() const { return FPlayer; }
    // The main window's player list behind the previous and next buttons; none leaves them storing only.
    void SetNavigator(TRecordNavigator* navigator) { FNavigator = navigator; }
    // Asks for the team that "Add" on the "Teams" page joins; none for Cancel. By default a list of
    // the tournament's teams.
    std::function<TPlayer*()> ChooseTeam;
    // Opens the team-player dialog of a membership; by default TfrmTeamPlayerProperties.
    std::function<void(TTeamPlayer*)> EditMembership;

    bool Store() override;
    TPlayerPropertiesValues Values() const;

    QLineEdit* edtName;
    QLineEdit* edtFirstname;
    QLineEdit* edtMiddlename;
    QLineEdit* edtMemberID;
    QComboBox* cbGender;
    QLineEdit* edtDOB;
    QComboBox* cbClub;
    QComboBox* cbCountry;
    QLineEdit* edtEmail;
    QLineEdit* edtMobile;
    QTreeWidget* lvTeam;
    QPushButton* btnAddTeam;
    QPushButton* btnRemoveTeam;
    QPushButton* btnTeamProperties;

protected:
    void Navigate(int step) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillTeams();
    void AddTeam();
    void RemoveTeam();
    void TeamProperties();
    TPlayer* DefaultChooseTeam();
    TTournament& FTournament;
    TPlayer* FPlayer = nullptr;
    TRecordNavigator* FNavigator = nullptr;
};

}  // namespace orvane::editors
