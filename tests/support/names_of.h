// The names of a list's records in the list's order, what the order tests compare: each record's
// Name() or the text a function gives for it.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane::test_support {

template <class List, class Text> QStringList NamesOf(List&& list, Text text) {
    QStringList names;
    for (const auto* record : list)
        names << text(record);
    return names;
}

template <class List> QStringList NamesOf(List&& list) {
    return NamesOf(list, [](const auto* record) { return record->Name(); });
}

}  // namespace orvane::test_support
