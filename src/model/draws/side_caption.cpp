/*
 * Builds a side's text from its players' names, joining partners with "+"; a null entry or player
 * gives an empty string.
 */
#include "model/draws/side_caption.h"

#include "model/people/entry.h"
#include "model/people/player.h"

namespace orvane {

QString SidePlayerInitialName(const TPlayer* player) {
    if (!player)
        return QString();
    const QString first = player->FirstName().trimmed();
    // Only the first letter is kept, so "Anna" with the name "Berg" reads "A. Berg".
    return first.isEmpty() ? player->Name() : first.left(1) + QStringLiteral(". ") + player->Name();
}

QString SideEntryCaption(const TEntry* entry, bool shortName) {
    if (!entry)
        return QString();
    auto name = [shortName](const TPlayer* p) { return shortName ? SidePlayerInitialName(p) : (p ? p->Name() : QString()); };
    QString text = name(entry->Player1());
    if (entry->Player2())
        text += QStringLiteral("+") + name(entry->Player2());
    return text;
}

}  // namespace orvane
