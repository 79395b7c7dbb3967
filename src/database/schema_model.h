// The structure a current tournament file must have: its tables with their columns and indexes and
// the keys between them, with the binary schema stream "bkw.vds" that carries it and the applier that
// brings a file up to it (adds what is missing, never drops or changes what is there).
//
// The stream is little-endian without a header: a collection of tables. A string is a signed 32-bit
// byte count (0 or less: empty, no bytes) and that many Windows-1252 bytes; a collection a signed
// 32-bit count (0 or less: none) and its records. Reader and writer are mirror images.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace orvane {

class TSqliteDatabase;
class TTableInfo;

class ESchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data type codes the stream stores (the published ADOX enumeration's values).
enum TSchemaDataType : int32_t {
    sdtSmallInt = 2,
    sdtInteger = 3,
    sdtSingle = 4,
    sdtDouble = 5,
    sdtCurrency = 6,
    sdtDate = 7,
    sdtBoolean = 11,
    sdtUnsignedTinyInt = 17,
    sdtGuid = 72,
    sdtBinary = 128,
    sdtWChar = 130,
    sdtNumeric = 131,
    sdtVarWChar = 202,
    sdtLongVarWChar = 203,
    sdtVarBinary = 204,
    sdtLongVarBinary = 205,
};

struct TColumnStructure {
    QString FName;
    int32_t FType = sdtInteger;
    int32_t FDefinedSize = 0;
    int32_t FSortOrder = 1;  // ascending
    uint8_t FNumericScale = 0;
    int32_t FPrecision = 0;
    // Descriptions and validation texts are kept in the stream for its sake; SQLite has no place
    // for them, so the applier does not write them.
    QString FDescription;
    bool FNullable = true;
    bool FCompressedUNICODEStrings = false;
    bool FAllowZeroLength = false;
    QString FColumnValidationRule;
    QString FColumnValidationText;
    QString FRelatedColumn;
    int32_t FOrdinalPosition = 0;
    bool FAutoIncrement = false;
    int32_t FIncrement = 1;
    int32_t FSeed = 1;

    // Copies every field but the related column and the ordinal position.
    void Assign(const TColumnStructure& other);
    bool operator==(const TColumnStructure&) const = default;
};

class TColumnStructures {
public:
    std::vector<TColumnStructure> Items;
    TColumnStructure& Add() { return Items.emplace_back(); }
    // The first column of that name ignoring case, or -1.
    int IndexOf(const QString& name) const;
    // Ascending by ordinal position (stable).
    void Sort();
    // Out-of-range indexes do nothing.
    void ExchangeItems(int a, int b);
    bool operator==(const TColumnStructures&) const = default;
};

struct TIndexStructure {
    QString FName;
    TColumnStructures FColumns;
    bool FPrimaryKey = false;
    bool FUnique = false;
    bool FClustered = false;
    int32_t FIndexNulls = 0;
    bool operator==(const TIndexStructure&) const = default;
};

struct TKeyStructure {
    QString FName;
    int32_t FType = 1;
    QString FRelatedTable;
    int32_t FUpdateRule = 0;
    int32_t FDeleteRule = 0;
    TColumnStructures FColumns;
    bool operator==(const TKeyStructure&) const = default;
};

struct TTableStructure {
    QString FName;
    TColumnStructures FColumns;
    std::vector<TIndexStructure> FIndexes;
    std::vector<TKeyStructure> FKeys;
    bool operator==(const TTableStructure&) const = default;
};

// What UpdateMDB added; all zero when the file already had everything.
struct TStructureChanges {
    int Tables = 0;
    int Columns = 0;
    int Indexes = 0;
    int Total() const { return Tables + Columns + Indexes; }
};

class TDBStructure {
public:
    std::vector<TTableStructure> FTables;

    // The first table of that name ignoring case, or -1.
    int IndexOf(const QString& name) const;

    // Appends the tables the stream holds from its current position. A string that cannot be read in
    // full raises "Cannot load string"; a count or number cut short raises an error of its own.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    void LoadFromBytes(const QByteArray& bytes);
    QByteArray SaveToBytes() const;

    // Brings the open database up to this schema in one transaction: every missing table (with its
    // columns and indexes) and every missing column of an existing table is added; names match
    // ignoring case. Existing columns, indexes and keys are left as they are; keys are never created.
    TStructureChanges UpdateMDB(TSqliteDatabase& db) const;

    bool operator==(const TDBStructure&) const = default;
};

// The schema of the program's own tables: what a file of the current structure version holds.
TDBStructure CurrentSchema();

}  // namespace orvane
