/*
 * Supplies the fixed title that TUserDialogs passes to its base.
 */
#include "app/dialogs/user_dialogs.h"

namespace orvane {

QString ApplicationTitle() { return QStringLiteral("Marlenvik"); }

}  // namespace orvane
