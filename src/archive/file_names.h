// Cleaning the file-name part of a path of the characters a file name may not hold.
#pragma once

#include <QString>

namespace orvane {

// The folder part unchanged and the file-name part without " ' * / ; < = > \ |.
QString CleanFileName(const QString& aFileName);

}  // namespace orvane
