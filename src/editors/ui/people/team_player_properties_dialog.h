// TfrmTeamPlayerProperties: "Teamplayer Properties", whether a member is the team's captain and the
// member's order in the team.
#pragma once

#include "editors/people/team_player_properties.h"
#include "editors/ui/people/properties_frame.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace orvane::editors {

class TfrmTeamPlayerProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    explicit TfrmTeamPlayerProperties(TMessageSink& messages, QWidget* parent = nullptr);
    void SetTeamPlayer(TTeamPlayer* membership);
    bool Store() override;

    QLineEdit* edtPlayer;
    QLineEdit* edtTeam;
    QCheckBox* cbCaptain;
    QSpinBox* edtPlayerOrder;

private:
    TTeamPlayer* FTeamPlayer = nullptr;
};

}  // namespace orvane::editors
