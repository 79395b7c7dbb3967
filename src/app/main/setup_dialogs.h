// TSetupDialogs: the dialogs of the tournament's set-up commands, one group of the dialog factory.
#pragma once

namespace orvane {

class TSetupDialogs {
public:
    virtual ~TSetupDialogs() = default;

    // The tournament properties on a page (0 the first page, 2 events, 3 days, 6 courts): true on OK.
    virtual bool TournamentProperties(int page) { return false; }
    // The reduced tournament properties dialog (Ctrl+Alt+Shift+5).
    virtual bool TournamentPropertiesV2() { return false; }
    // The fixtures of round-robin team competitions ("Fixtures...").
    virtual bool Fixtures() { return false; }
};

} // namespace orvane
