#include "app/main/program_dialogs.h"

namespace orvane {

bool TProgramDialogs::Provides(TDialogKind Dialog) const {
    (void)FParent;
    (void)FTournament;
    switch (Dialog) {
    default: return false;
    }
}

}  // namespace orvane
