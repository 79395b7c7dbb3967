/*
 * Edits two values of one membership, with the player's and the team's names beside them for
 * orientation. SetTeamPlayer loads the controls and keeps the pointer that Store later writes
 * through, so it has to be called before the dialog runs. The base class is told to leave out
 * navigation, so there are no step buttons and no Page Up or Page Down handling.
 */
#include "editors/ui/people/team_player_properties_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace orvane::editors {

TfrmTeamPlayerProperties::TfrmTeamPlayerProperties(TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Teamplayer Properties"), messages, false, parent) {
    setObjectName(QStringLiteral("TfrmTeamPlayerProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtPlayer = new QLineEdit(general);
    edtPlayer->setEnabled(false);
    edtTeam = new QLineEdit(general);
    edtTeam->setEnabled(false);
    cbCaptain = new QCheckBox(general);
    edtPlayerOrder = new QSpinBox(general);
    // The spin box holds typed and assigned values within 0 to 100, so Store needs no range check
    // of its own.
    edtPlayerOrder->setRange(0, 100);
    form->addRow(QStringLiteral("Player:"), edtPlayer);
    form->addRow(QStringLiteral("Team:"), edtTeam);
    form->addRow(QStringLiteral("Captain:"), cbCaptain);
    form->addRow(QStringLiteral("Player Order:"), edtPlayerOrder);
}

void TfrmTeamPlayerProperties::SetTeamPlayer(TTeamPlayer* membership) {
    FTeamPlayer = membership;
    const TTeamPlayerPropertiesValues v = TeamPlayerPropertiesFrom(*membership);
    edtPlayer->setText(v.PlayerName);
    edtTeam->setText(v.TeamName);
    cbCaptain->setChecked(v.Captain);
    edtPlayerOrder->setValue(v.PlayerOrder);
}

bool TfrmTeamPlayerProperties::Store() {
    if (!FTeamPlayer)
        return false;
    // Starts from the membership's present values, so that the names pass through unchanged and
    // only the two editable values are replaced.
    TTeamPlayerPropertiesValues v = TeamPlayerPropertiesFrom(*FTeamPlayer);
    v.Captain = cbCaptain->isChecked();
    v.PlayerOrder = edtPlayerOrder->value();
    ApplyTeamPlayerProperties(v, *FTeamPlayer);
    return true;
}

}  // namespace orvane::editors
