// TDrawDialogs: the dialogs of the Draw menu and of the roster's draw list, one group of the dialog
// factory: the draw wizard, the draw properties, the make-draws wizard, standings, links, clearing
// draws, the draw location and the event calculation. Each is shown modally over the open file.
#pragma once

namespace orvane {

class TDraw;
class TEvent;
class TMatch;

// How the draw properties dialog ended: cancelled, stored, or with a change the file refused, after
// which the file is read again.
enum class TDrawPropertiesResult { Cancelled, Stored, ReloadNeeded };

class TDrawDialogs {
public:
    virtual ~TDrawDialogs() = default;

    // The draw wizard for a new draw of the event: true on Finish.
    virtual bool DrawWizard(TEvent& event) { return false; }
    virtual TDrawPropertiesResult DrawProperties(TDraw& draw) { return TDrawPropertiesResult::Cancelled; }
    // The make-draws wizard, starting at the draw in view (none for the first).
    virtual bool MakeDraws(TDraw* draw) { return false; }
    // "Adjust Standings", with the draw selected (none for the first).
    virtual bool Standings(TDraw* select) { return false; }
    // "Links", with the draw selected (none for the first): the match to show in its draw when the
    // dialog was closed by showing a link's source or target, else none.
    virtual TMatch* Links(TDraw* select) { return nullptr; }
    virtual bool ClearDraws() { return false; }
    virtual bool DrawLocation() { return false; }
    // The event calculation, for the locations' capacity of matches: true once it was shown.
    virtual bool Calculation(int capacity) { return false; }
};

}  // namespace orvane
