// What a caption shows on a button, tab, menu item or group box: Qt hides a single "&" (it marks the
// keyboard accelerator, the next character) and shows "&&" as one "&".
#pragma once

#include <QString>

namespace orvane::test_support {

QString ShownCaption(const QString& caption);

}  // namespace orvane::test_support
