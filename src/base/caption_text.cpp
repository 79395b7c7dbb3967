/*
 * Escapes ampersands for captions; apply once, as a second pass doubles them again.
 */
#include "base/caption_text.h"

namespace orvane {

QString LiteralCaption(const QString& text) {
    QString caption = text;
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

}  // namespace orvane
