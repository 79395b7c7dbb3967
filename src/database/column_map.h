// The tournament file described once as data: a table of columns for every stored kind, each column
// with its name, type, size and the model field or reference it holds. The file's table definitions,
// the loader's column copy, the record handlers' inserts and updates, the batch writers' column sets
// and the round-trip tests all walk these tables; no kind has SQL of its own where a table can say it.
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

namespace orvane {

class TTournament;

// How a column is used; the file type follows from it (see SqlTypeOf).
enum class TColumnType {
    ctInteger,    // 32-bit integer
    ctText,       // short text, cut to the column's size when written
    ctMemo,       // long text, never cut
    ctDateTime,   // days since 30 December 1899, time of day as the fraction
    ctFlag,       // Boolean, stored 0 or 1
    ctCurrency,   // fixed point with four decimals, stored as the scaled 64-bit integer
    ctFloat,      // double
    ctBlob,       // raw bytes
    ctReference,  // the id of another row; null for none
};

// A column value on its way to or from the file; monostate is SQL null.
using TColumnValue = std::variant<std::monostate, int64_t, double, QString, QByteArray>;

const char* SqlTypeOf(TColumnType type);
bool IsShortText(TColumnType type);

// What the generic code needs of a column without knowing the record kind.
struct TColumnInfo {
    QString Name;
    TColumnType Type = TColumnType::ctInteger;
    int Size = 0;  // characters of a short text column, else 0
    // A column the program added to a table after files of the current version were first made: a
    // file that lacks it gains it, empty, when opened, instead of being refused.
    bool Added = false;
};

// Column groups: sets of columns a writer may choose among (the structure of a draw node, ...).
enum TColumnGroup : unsigned {
    cgPlain = 1u,
    cgStructure = 2u,  // written only when the record asks for it (a node's place in its draw)
};

template <class T> struct TColumn {
    TColumnInfo Info;
    // Reads the field; empty for a column no field of the model holds yet (written as null).
    std::function<TColumnValue(const T&)> Get;
    // Copies a loaded value into the record; empty for a column the loader does not read.
    std::function<void(T&, const TColumnValue&, TTournament&)> Set;
    unsigned Group = cgPlain;
    // When set, the handler writes the column only for records it accepts (the ranking of a grid line).
    std::function<bool(const T&)> When;
    // A reference read only after the draws have loaded (their nodes and the draws themselves).
    bool Deferred = false;
    // A reference read only once every table has loaded (to rubbers, schedule rows and the like, which
    // are read after the draws).
    bool Late = false;
    // The number a null of this column reads as. Writers leave a null column null for a value equal to
    // it: 0 for every column but those where null means something of its own (a tie-break never
    // stored reads as none, -1, so a tie-break of 0 is written).
    int64_t NullAs = 0;
};

class TTableInfo {
public:
    TTableInfo(QString name, std::vector<TColumnInfo> columns, std::vector<QString> keys = {})
        : FName(std::move(name)), FInfos(std::move(columns)), FKeys(std::move(keys)) {}
    virtual ~TTableInfo() = default;
    const QString& Name() const { return FName; }
    // Every column but "id", in the order of the file's definition.
    const std::vector<TColumnInfo>& ColumnInfos() const { return FInfos; }
    // False for the kinds whose rows are found by their keys.
    bool HasId() const { return FKeys.empty(); }
    // The key columns of a keyed kind (empty when HasId).
    const std::vector<QString>& KeyColumns() const { return FKeys; }
    // The column of that name, matched without regard to case; none when there is none.
    const TColumnInfo* FindColumn(const QString& name) const {
        for (const auto& c : FInfos)
            if (c.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }

private:
    QString FName;
    std::vector<TColumnInfo> FInfos;
    std::vector<QString> FKeys;
};

template <class T> class TTable : public TTableInfo {
public:
    TTable(QString name, std::vector<TColumn<T>> columns, std::vector<QString> keys = {})
        : TTableInfo(std::move(name), InfosOf(columns), std::move(keys)), Columns(std::move(columns)) {}
    const TColumn<T>* Column(const QString& name) const {
        for (const auto& c : Columns)
            if (c.Info.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }

    std::vector<TColumn<T>> Columns;

private:
    static std::vector<TColumnInfo> InfosOf(const std::vector<TColumn<T>>& columns) {
        std::vector<TColumnInfo> out;
        out.reserve(columns.size());
        for (const auto& c : columns)
            out.push_back(c.Info);
        return out;
    }
};

// Value conversions shared by the column builders and the writers.
int64_t ValueToInt(const TColumnValue& value);
double ValueToFloat(const TColumnValue& value);
QString ValueToText(const TColumnValue& value);
QByteArray ValueToBlob(const TColumnValue& value);
bool IsNullValue(const TColumnValue& value);

// --- Column builders over a record's getter and setter ------------------------------------------

template <class T, class G, class S> TColumn<T> IntColumn(const char* name, G get, S set) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctInteger, 0};
    c.Get = [get](const T& r) { return TColumnValue(static_cast<int64_t>((r.*get)())); };
    c.Set = [set](T& r, const TColumnValue& v, TTournament&) { (r.*set)(static_cast<int>(ValueToInt(v))); };
    return c;
}

template <class T, class G, class S> TColumn<T> FlagColumn(const char* name, G get, S set) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctFlag, 0};
    c.Get = [get](const T& r) { return TColumnValue(static_cast<int64_t>((r.*get)() ? 1 : 0)); };
    c.Set = [set](T& r, const TColumnValue& v, TTournament&) { (r.*set)(ValueToInt(v) != 0); };
    return c;
}

template <class T, class G, class S> TColumn<T> TextColumn(const char* name, int size, G get, S set) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctText, size};
    c.Get = [get](const T& r) { return TColumnValue(QString((r.*get)())); };
    c.Set = [set](T& r, const TColumnValue& v, TTournament&) { (r.*set)(ValueToText(v)); };
    return c;
}

template <class T, class G, class S> TColumn<T> MemoColumn(const char* name, G get, S set) {
    TColumn<T> c = TextColumn<T>(name, 0, get, set);
    c.Info.Type = TColumnType::ctMemo;
    return c;
}

template <class T, class G, class S> TColumn<T> DateColumn(const char* name, G get, S set) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctDateTime, 0};
    c.Get = [get](const T& r) { return TColumnValue(static_cast<TDateTime>((r.*get)()).Value); };
    c.Set = [set](T& r, const TColumnValue& v, TTournament&) { (r.*set)(TDateTime(ValueToFloat(v))); };
    return c;
}

template <class T, class G, class S> TColumn<T> CurrencyColumn(const char* name, G get, S set) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctCurrency, 0};
    c.Get = [get](const T& r) { return TColumnValue(static_cast<TMoney>((r.*get)()).Raw()); };
    c.Set = [set](T& r, const TColumnValue& v, TTournament&) { (r.*set)(TMoney::FromRaw(ValueToInt(v))); };
    return c;
}

// A reference to a record of the collection that coll (a member of TTournament) returns.
template <class T, class G, class S, class C> TColumn<T> RefColumn(const char* name, G get, S set, C coll) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctReference, 0};
    c.Get = [get](const T& r) {
        const auto* target = (r.*get)();
        return target ? TColumnValue(static_cast<int64_t>(target->ID())) : TColumnValue();
    };
    c.Set = [set, coll](T& r, const TColumnValue& v, TTournament& t) {
        const int64_t id = ValueToInt(v);
        (r.*set)(id > 0 && id <= INT32_MAX ? (t.*coll)().ItemByID(static_cast<int>(id)) : nullptr);
    };
    return c;
}

// A column over a public field of the record: a flag, an integer, a text (a memo when size is 0), a
// double, bytes (a blob, null when empty), an amount or a date and time, by the field's type.
template <class T, class M> TColumn<T> FieldColumn(const char* name, M T::*field, int size = 0) {
    TColumn<T> c;
    if constexpr (std::is_same_v<M, bool>) {
        c.Info = {QString::fromLatin1(name), TColumnType::ctFlag, 0};
        c.Get = [field](const T& r) { return TColumnValue(static_cast<int64_t>(r.*field ? 1 : 0)); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = ValueToInt(v) != 0; };
    } else if constexpr (std::is_integral_v<M>) {
        c.Info = {QString::fromLatin1(name), TColumnType::ctInteger, 0};
        c.Get = [field](const T& r) { return TColumnValue(static_cast<int64_t>(r.*field)); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = static_cast<M>(ValueToInt(v)); };
    } else if constexpr (std::is_same_v<M, QString>) {
        c.Info = {QString::fromLatin1(name), size > 0 ? TColumnType::ctText : TColumnType::ctMemo, size};
        c.Get = [field](const T& r) { return TColumnValue(r.*field); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = ValueToText(v); };
    } else if constexpr (std::is_same_v<M, double>) {
        c.Info = {QString::fromLatin1(name), TColumnType::ctFloat, 0};
        c.Get = [field](const T& r) { return TColumnValue(r.*field); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = ValueToFloat(v); };
    } else if constexpr (std::is_same_v<M, QByteArray>) {
        c.Info = {QString::fromLatin1(name), TColumnType::ctBlob, 0};
        c.Get = [field](const T& r) { return (r.*field).isEmpty() ? TColumnValue() : TColumnValue(r.*field); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = ValueToBlob(v); };
    } else if constexpr (std::is_same_v<M, TMoney>) {
        c.Info = {QString::fromLatin1(name), TColumnType::ctCurrency, 0};
        c.Get = [field](const T& r) { return TColumnValue((r.*field).Raw()); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = TMoney::FromRaw(ValueToInt(v)); };
    } else {
        static_assert(std::is_same_v<M, TDateTime>, "a field of a kind no column stores");
        c.Info = {QString::fromLatin1(name), TColumnType::ctDateTime, 0};
        c.Get = [field](const T& r) { return TColumnValue((r.*field).Value); };
        c.Set = [field](T& r, const TColumnValue& v, TTournament&) { r.*field = TDateTime(ValueToFloat(v)); };
    }
    return c;
}

// A reference held in a public field of the record, to a record of the collection coll returns.
template <class T, class M, class C> TColumn<T> FieldRefColumn(const char* name, M* T::*field, C coll) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), TColumnType::ctReference, 0};
    c.Get = [field](const T& r) {
        const M* target = r.*field;
        return target ? TColumnValue(static_cast<int64_t>(target->ID())) : TColumnValue();
    };
    c.Set = [field, coll](T& r, const TColumnValue& v, TTournament& t) {
        const int64_t id = ValueToInt(v);
        r.*field = id > 0 && id <= INT32_MAX ? (t.*coll)().ItemByID(static_cast<int>(id)) : nullptr;
    };
    return c;
}

// The column, marked as one that a file of the current version may lack (see TColumnInfo::Added).
template <class T> TColumn<T> AddedColumn(TColumn<T> c) {
    c.Info.Added = true;
    return c;
}

// A column of the file that no field of the model holds yet: defined and kept, written as null by new
// rows, never read.
template <class T> TColumn<T> FileColumn(const char* name, TColumnType type, int size = 0) {
    TColumn<T> c;
    c.Info = {QString::fromLatin1(name), type, size};
    return c;
}

}  // namespace orvane
