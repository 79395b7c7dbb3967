/*
 * Formats a newly generated QUuid as upper-case text without braces.
 */
#include "base/guid_text.h"

#include <QUuid>

namespace orvane {

QString NewGuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

}  // namespace orvane
