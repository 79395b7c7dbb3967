// TProgramDialogs: the program's own dialogs behind the dialog factory. A dialog that is built
// overrides its function here and names its kind in Provides; the others stay out, so that their
// commands stay disabled.
#pragma once

#include "app/main/dialog_factory.h"

class QWidget;

namespace orvane {

class TTournament;

class TProgramDialogs : public TDialogFactory {
public:
    TProgramDialogs(TTournament& Tournament, QWidget* Parent) : FTournament(Tournament), FParent(Parent) {}
    bool Provides(TDialogKind Dialog) const override;

private:
    TTournament& FTournament;
    QWidget* FParent;
};

}  // namespace orvane
