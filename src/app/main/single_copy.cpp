/*
 * Tries to take the guard's lock and, when that fails, informs the user and returns false to the
 * caller.
 */
#include "app/main/single_copy.h"

#include "app/dialogs/user_dialogs.h"
#include "shell/single_instance.h"

namespace orvane {

bool AcquireSingleCopy(TSingleInstanceGuard& guard, TUserDialogs& dialogs) {
    if (guard.TryAcquire())
        return true;
    dialogs.ShowMessage(QString::fromLatin1(kAlreadyActiveMessage), TMessageKind::Information);
    return false;
}

}  // namespace orvane
