// Which draw commands the selected cell of the current draw view allows: a real match (a node with a
// first source), a position (no source) holding an entry or a link, a round robin, a draw with links.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class TMatch;

struct TDrawSelectionState {
    bool Selected = false;
    bool RealMatch = false;
    bool HoldsEntry = false;
    bool HoldsLink = false;
    bool RoundRobin = false;
    bool HasLinks = false;
};

// The state of a view's selected node; none selected for nullptr.
TDrawSelectionState DrawSelectionState(const TMatch* selected);

// The actions whose enabled state follows the selection.
const QStringList& SelectionDrawActions();
// Whether such an action is enabled for the selection (true for every other action).
bool DrawActionEnabled(const QString& name, const TDrawSelectionState& state);

}  // namespace orvane
