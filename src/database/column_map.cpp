/*
 * Maps column types to SQL types and reads a column value as whichever C++ type the caller needs.
 * The conversions never fail: what cannot be converted becomes zero or empty.
 */
#include "database/column_map.h"

namespace orvane {

const char* SqlTypeOf(TColumnType type) {
    switch (type) {
    case TColumnType::ctText:
    case TColumnType::ctMemo:
        return "TEXT";
    case TColumnType::ctDateTime:
    case TColumnType::ctFloat:
        return "REAL";
    case TColumnType::ctBlob:
        return "BLOB";
    // Integers, flags, references and currency; the last is stored scaled, so 12.50 is kept as
    // 125000.
    default:
        return "INTEGER";
    }
}

bool IsShortText(TColumnType type) { return type == TColumnType::ctText; }

// A double loses its fraction (2.9 gives 2), and text that is no number gives 0. Null gives 0 too,
// which the reference columns turn into no record.
int64_t ValueToInt(const TColumnValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value))
        return *i;
    if (const auto* d = std::get_if<double>(&value))
        return static_cast<int64_t>(*d);
    if (const auto* s = std::get_if<QString>(&value))
        return s->toLongLong();
    return 0;
}

double ValueToFloat(const TColumnValue& value) {
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    if (const auto* i = std::get_if<int64_t>(&value))
        return static_cast<double>(*i);
    if (const auto* s = std::get_if<QString>(&value))
        return s->toDouble();
    return 0.0;
}

QString ValueToText(const TColumnValue& value) {
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* i = std::get_if<int64_t>(&value))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&value))
        return QString::number(*d);
    if (const auto* b = std::get_if<QByteArray>(&value))
        return QString::fromUtf8(*b);
    return QString();
}

// Only bytes and text convert; numbers and null give an empty array.
QByteArray ValueToBlob(const TColumnValue& value) {
    if (const auto* b = std::get_if<QByteArray>(&value))
        return *b;
    if (const auto* s = std::get_if<QString>(&value))
        return s->toUtf8();
    return QByteArray();
}

// Only monostate counts: an empty text or a 0 is a value, not null.
bool IsNullValue(const TColumnValue& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace orvane
