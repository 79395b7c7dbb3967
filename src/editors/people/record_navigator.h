// The main window's list behind the previous and next buttons of the player and team dialogs.
#pragma once

namespace orvane {
class TPlayer;
}

namespace orvane::editors {

class TRecordNavigator {
public:
    virtual ~TRecordNavigator() = default;
    // Moves the list's selection one row up (step -1) or down (step 1) and gives that row's record;
    // none, with the selection kept, without a selected row or at the list's end.
    virtual TPlayer* Neighbour(int step) = 0;
};

}  // namespace orvane::editors
