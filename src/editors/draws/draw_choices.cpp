/*
 * Builds the text-and-value items of the draw dialogs' lists and converts a qualifying size
 * between its text "N > M" and its numbers. An item carries only N, so several qualifying sizes
 * share a value and a choice has to be kept by its text. IndexOfValue leads back from a stored
 * number to a row.
 */
#include "editors/draws/draw_choices.h"

#include "model/core/enumerations.h"

#include <QRegularExpression>

namespace orvane::editors {

std::vector<TChoiceValue> QualifierSizes(int organization) {
    static const char* const shortList[] = {"4 > 2",    "8 > 4",    "8 > 2",    "16 > 8",   "16 > 4",  "16 > 2",  "32 > 16",
                                            "32 > 8",   "32 > 4",   "32 > 2",   "64 > 32",  "64 > 16", "64 > 8",  "64 > 4",
                                            "64 > 2",   "128 > 64", "128 > 32", "128 > 16", "128 > 8", "128 > 4", "128 > 2"};
    static const char* const longList[] = {
        "2 > 1",     "4 > 2",    "4 > 1",    "6 > 3",    "8 > 4",    "8 > 2",    "8 > 1",    "10 > 5",   "12 > 6",
        "12 > 3",    "16 > 8",   "16 > 4",   "16 > 2",   "20 > 5",   "24 > 6",   "24 > 3",   "32 > 16",  "32 > 8",
        "32 > 4",    "32 > 2",   "48 > 12",  "48 > 6",   "48 > 3",   "64 > 32",  "64 > 16",  "64 > 8",   "64 > 4",
        "64 > 2",    "96 > 24",  "96 > 12",  "96 > 6",   "128 > 64", "128 > 32", "128 > 16", "128 > 8",  "128 > 4",
        "128 > 2",   "256 > 128", "256 > 64", "256 > 32", "256 > 16", "256 > 8",  "256 > 4",  "256 > 2",  "512 > 128",
        "512 > 64",  "512 > 32", "512 > 16", "512 > 8",  "512 > 4",  "512 > 2"};
    std::vector<TChoiceValue> items;
    const auto add = [&items](const char* text) {
        const QString t = QString::fromLatin1(text);
        // The value is parsed from the text itself: "32 > 16" and "32 > 8" both carry 32, and M
        // stays in the text alone.
        items.push_back({t, QualifierSize(t)});
    };
    if (organization == orgROQ)
        for (const char* t : shortList)
            add(t);
    else
        for (const char* t : longList)
            add(t);
    return items;
}

int QualifierSize(const QString& text) {
    // Only leading digits count: "64 > 16" gives 64 and "32" gives 32. A number too large for an
    // int gives 0, since toInt fails.
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

int QualifierEndSize(const QString& text) {
    const int at = text.indexOf(QLatin1Char('>'));
    if (at < 0)
        return -1;
    bool ok = false;
    const int value = text.mid(at + 1).trimmed().toInt(&ok);
    // "64 > 16" gives 16 and "64 >" gives -1, which SizeText treats as no end size.
    return ok ? value : -1;
}

QString SizeText(int size, int endSize) {
    return endSize > 0 ? QStringLiteral("%1 > %2").arg(size).arg(endSize) : QString::number(size);
}

std::vector<TChoiceValue> ExtraDrawColumns(int organization) {
    // Each value is a single bit, so several columns fit into one number.
    return {{organization == orgROQ ? QStringLiteral("County") : QStringLiteral("State"), 128},
            {QStringLiteral("Country"), 256},
            {QStringLiteral("Flag"), 512}};
}

TChoiceValue TopChoice(int size) { return {QStringLiteral("Top %1").arg(size), size}; }

TChoiceValue NoneChoice() { return {QStringLiteral("<None>"), 0}; }

std::vector<TChoiceValue> LastFeedInRounds() {
    return {{QStringLiteral("R64"), 64}, {QStringLiteral("R32"), 32}, {QStringLiteral("R16"), 16},
            {QStringLiteral("QF"), 8},   {QStringLiteral("SF"), 4},   {QStringLiteral("Final"), 2}};
}

int IndexOfValue(const std::vector<TChoiceValue>& items, int value) {
    // The first of equal values wins: 64 among the qualifier sizes finds "64 > 32".
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Value == value)
            return static_cast<int>(i);
    return -1;
}

}  // namespace orvane::editors
