// Making the draws of one event from the settings the draw wizard or the event calculation collected:
// the group or qualifying draws and the main draws with their stages, nodes, consolations and links,
// and the group links placed on the lines of the main draws.
#pragma once

#include <QString>

namespace orvane {

class TDrawFileService;
class TEvent;
class TEventSettings;

// The name of group or qualifying draw K (from 1) of the settings: the base name alone for a single
// draw, else the base name and its tag (letters A..Z, AA.., or zero-padded numbers). The base name is
// cut where the name would not fit a draw's name.
QString QualificationDrawName(const TEventSettings& Settings, int K);
// The base name as the draws get it, of that many draws: cut so that it and the widest tag fit a
// draw's name.
QString QualificationBaseName(const QString& Name, int Count, bool Numbers);
// The name of main draw J (from 1) in the event; organisation 126 names two draws "Main Draw" and
// "Second Draw".
QString MainDrawNameOf(const TEventSettings& Settings, const TEvent& Event, int J, int Organization);
// The first final position of main draw J.
int MainDrawPositionOf(const TEventSettings& Settings, int J);

// Makes the stages, draws, nodes, consolations and links the settings describe, and places the
// group links; the stages made are written back into the settings. A failing step reaches the caller
// as an exception; what was made before it stays.
void MakeDraws(TEvent* Event, TEventSettings* Settings, TDrawFileService& File);

}  // namespace orvane
