/*
 * Walks the caption once, dropping a lone ampersand and keeping the second of a pair, so "&Save &&
 * Close" gives "Save & Close".
 */
#include "shown_caption.h"

namespace orvane::test_support {

QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                shown += caption[++i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

}  // namespace orvane::test_support
