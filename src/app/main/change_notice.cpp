#include "app/main/change_notice.h"

namespace orvane {

void TChangeNotice::Notify(TChanges what) {
    FPending |= what;
    if (FTelling)
        return;
    // A listener that throws ends the telling; the next notice starts afresh.
    struct TTelling {
        TChangeNotice& Notice;
        ~TTelling() {
            Notice.FTelling = false;
            Notice.FPending = {};
        }
    } telling{*this};
    FTelling = true;
    while (FPending) {
        const TChanges now = FPending;
        FPending = {};
        for (const TListener& listener : FListeners)
            listener(now);
    }
}

} // namespace orvane
