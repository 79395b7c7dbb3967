// The draw properties dialog's rules apart from its window: the values it shows for a draw, the lists
// and what is enabled for the chosen type and size, the checks, how a change is classified (which
// warning it needs, whether the draw is rebuilt, resized or only its consolation swapped) and the
// apply, which runs in one transaction of the file.
#pragma once

#include "editors/draws/draw_choices.h"
#include "model/core/enumerations.h"

#include <QString>

#include <vector>

namespace orvane {
class TDraw;
class TDrawFileService;
class TStage;
}  // namespace orvane

namespace orvane::editors {

struct TDrawPropertiesValues {
    QString Name;
    TStage* Stage = nullptr;
    int Type = dtElimination;
    QString Size;            // the size item's text ("32", "16 > 4")
    int Rounds = 0;
    int PlayOff = 0;
    int Consolation = 0;
    int ConsolationPlayOff = 0;
    int LastFeedIn = 0;
    int Position = 1;
    int Footer = 0;
    int Columns = 0;
};

TDrawPropertiesValues DrawPropertiesFrom(TDraw& draw);

// The types on offer; the draw's own type is always among them. extraProgressive adds "Progressive
// Knockout" that many times (the hidden key).
std::vector<TChoiceValue> DrawTypeChoices(int organization, int ownType, int extraProgressive = 0);
std::vector<TChoiceValue> DrawSizeChoices(int type, int organization);
// The size chosen after a type change.
QString DefaultDrawSize(int type, int organization);

// What the lists hold and allow for the values; Normalize sets every disabled list to its first item.
struct TDrawPropertiesControls {
    std::vector<TChoiceValue> PlayOffs, Consolations, LastFeedIns, ConsolationPlayOffs;
    bool PlayOffEnabled = false, ConsolationEnabled = false, LastFeedInEnabled = false, ConsolationPlayOffEnabled = false;
    bool RoundsVisible = false;
};
TDrawPropertiesControls DrawPropertiesControls(TDrawPropertiesValues& values, int organization, int sport);

// The check before the change: an error text, empty when the values may be applied.
QString ValidateDrawProperties(const TDrawPropertiesValues& values);

struct TDrawChange {
    bool Type = false, Size = false, EndSize = false, Rounds = false, PlayOffOrConsolation = false,
         Consolation = false, LastFeedIn = false, ConsolationPlayOff = false;
    bool Any() const { return Type || Size || EndSize || Rounds || PlayOffOrConsolation || Consolation || LastFeedIn || ConsolationPlayOff; }
    // The question to ask first (empty: none), and whether the draw is built anew.
    QString Warning;
    bool Rebuild = false;
};
// The values as the apply stores them (play-off, consolation and feed-in cleared where the type has
// none) compared with the draw.
TDrawPropertiesValues EffectiveDrawProperties(const TDrawPropertiesValues& values);
TDrawChange ClassifyDrawChange(TDraw& draw, const TDrawPropertiesValues& values);

// Applies the values inside one transaction of the file and reads the draw back. The draw's automatic
// links are made anew and reconnected to the nodes they fed; links made by hand stay with their
// nodes. A failing writer rolls the file back and passes the error on: the model is then ahead of
// the file and the caller reads the file again.
void ApplyDrawProperties(TDraw& draw, const TDrawPropertiesValues& values, TDrawFileService& file);

}  // namespace orvane::editors
