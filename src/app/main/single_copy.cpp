#include "app/main/single_copy.h"

#include "app/dialogs/user_dialogs.h"
#include "shell/single_instance.h"

namespace orvane {

bool AcquireSingleCopy(TSingleInstanceGuard& Guard, TUserDialogs& Dialogs) {
    if (Guard.TryAcquire())
        return true;
    Dialogs.ShowMessage(QString::fromLatin1(kAlreadyActiveMessage), TMessageKind::Information);
    return false;
}

}  // namespace orvane
