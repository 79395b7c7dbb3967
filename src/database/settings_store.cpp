/*
 * Turns typed reads and writes into single-row queries on the three settings tables, with nothing
 * cached between calls. Each getter reaches FindSetting and then applies its own rules to a
 * missing row, a null value or a value of the wrong kind. The setters narrow down to WriteSetting:
 * SetBool and SetInt become text in SetString, SetMemoText becomes a line list in SetMemo.
 * WriteSetting compares the new value with the stored row and then skips, updates or inserts. A
 * new empty text or 0 is stored as null, so the readers and TSettingValue have to agree on what
 * null means.
 */
#include "database/settings_store.h"

#include "database/query_builder.h"
#include "database/tournament_tables.h"
#include "platform/sqlite_database.h"

#include <QRegularExpression>


namespace orvane {

namespace {

// The first row of the name in rowid order: its rowid and value, or none.
struct TSettingRow {
    int64_t RowId = 0;
    bool Found = false;
    TSqliteType Type = TSqliteType::stNull;
    QString Text;
    double Number = 0.0;
};

// The value is fetched both as text and as a number whatever its type, so a caller must look at
// Found and Type before using either.
TSettingRow FindSetting(TSqliteDatabase& db, const char* sql, const QString& name) {
    TSettingRow row;
    auto q = db.Prepare(QString::fromLatin1(sql));
    q.BindText("@name", name);
    if (q.Step()) {
        row.Found = true;
        row.RowId = q.ColumnInt(0);
        row.Type = q.ColumnType(1);
        row.Text = q.ColumnText(1);
        row.Number = q.ColumnFloat(1);
    }
    return row;
}

// The rowid order matters when a name occurs twice: without it SQLite could pick either row, and a
// read and a later write might not meet the same one.
constexpr const char* kFindText = "SELECT rowid, [Value] FROM [Settings] WHERE [name] = @name ORDER BY rowid LIMIT 1";
constexpr const char* kFindMemo = "SELECT rowid, [Value] FROM [SettingsMemo] WHERE [name] = @name ORDER BY rowid LIMIT 1";
// Float names are matched without regard to case.
constexpr const char* kFindFloat =
    "SELECT rowid, [Value] FROM [SettingsFloat] WHERE lower([name]) = lower(@name) ORDER BY rowid LIMIT 1";

// A setting's value on its way to its row, compared as the field writers compare: a null "Value" is the
// empty text (or 0), so writing an empty text or a 0 into a null value leaves it null, and an unchanged
// value is not written at all.
struct TSettingValue {
    // Selects which of the two values below counts. The setters fill this struct by position,
    // {false, text} or {true, QString(), number}, so the order of the fields must stay.
    bool IsFloat = false;
    QString Text;
    double Number = 0.0;
    bool IsEmpty() const { return IsFloat ? Number == 0.0 : Text.isEmpty(); }
    bool Equals(const TSettingRow& row) const {
        if (row.Type == TSqliteType::stNull)
            return IsEmpty();
        if (IsFloat)  // a NaN never equals, and a text or blob in a float row is not a number
            return (row.Type == TSqliteType::stFloat || row.Type == TSqliteType::stInteger) && row.Number == Number;
        // A blob is never equal, so writing over one replaces it with text even if the characters
        // match.
        return row.Type != TSqliteType::stBlob && row.Text == Text;
    }
    void Bind(TSqliteStatement& q) const {
        if (IsFloat)
            q.BindFloat("@value", Number);
        else
            q.BindText("@value", Text);
    }
};

// table and findSql must name the same table, because the rowid found by the one is used on the
// other. The table name is pasted into the SQL since SQLite binds values but not identifiers.
void WriteSetting(TSqliteDatabase& db, const char* table, const char* findSql, const QString& name,
                  const TSettingValue& value) {
    const TSettingRow row = FindSetting(db, findSql, name);
    if (row.Found) {
        if (value.Equals(row))
            return;
        auto q = db.Prepare(QStringLiteral("UPDATE [%1] SET [Value] = @value WHERE rowid = @rowid").arg(QLatin1String(table)));
        // No null here: changing "abc" to an empty text stores the empty text, while the insert
        // below stores null for a new name.
        value.Bind(q);
        q.BindInt("@rowid", row.RowId);
        q.Execute();
    } else {
        auto q = db.Prepare(QStringLiteral("INSERT INTO [%1] ([name], [Value]) VALUES (@name, @value)").arg(QLatin1String(table)));
        q.BindText("@name", CutToColumnSize(name, kSettingNameSize));
        if (value.IsEmpty())
            q.BindNull("@value");
        else
            value.Bind(q);
        q.Execute();
    }
}

}  // namespace

// An empty list gives an empty text and a list of one empty line gives a single CR LF, so
// SplitLines can tell the two apart.
QString TSettingsStore::JoinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QStringList TSettingsStore::SplitLines(const QString& text) {
    QStringList lines;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << current;
            current.clear();
            open = false;
            // Skips the LF of a pair, which would otherwise end a second, empty line.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines << current;
    return lines;
}

// Numbers are tried first: the "-1" that SetBool writes, "0.5" and "1e3" are true, "0" and "0.0"
// false. The default covers a missing row only; a found null throws, where GetInt would return its
// default.
bool TSettingsStore::GetBool(const QString& name, bool defaultValue) {
    const TSettingRow row = FindSetting(FDb, kFindText, name);
    if (!row.Found)
        return defaultValue;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (row.Type != TSqliteType::stNull) {
        if (number.match(row.Text).hasMatch())
            return row.Text.toDouble() != 0.0;
        if (row.Text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (row.Text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw EConversionError(QStringLiteral("'%1' is not a valid boolean value").arg(row.Text).toStdString());
}

int TSettingsStore::GetInt(const QString& name, int defaultValue) {
    const TSettingRow row = FindSetting(FDb, kFindText, name);
    if (!row.Found || row.Type == TSqliteType::stNull)
        return defaultValue;
    // Stricter than QString::toInt, which accepts spaces around the digits: " 12" and "12.5" give
    // the default. "3000000000" passes the pattern but overflows int, so ok turns false and the
    // default is returned as well.
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    if (!integer.match(row.Text).hasMatch())
        return defaultValue;
    bool ok = false;
    const int value = row.Text.toInt(&ok);
    return ok ? value : defaultValue;
}

QString TSettingsStore::GetString(const QString& name, const QString& defaultValue) {
    const TSettingRow row = FindSetting(FDb, kFindText, name);
    // A found row wins over the default even when its text is empty.
    return row.Found ? row.Text : defaultValue;
}

QStringList TSettingsStore::GetMemo(const QString& name) {
    const TSettingRow row = FindSetting(FDb, kFindMemo, name);
    return row.Found ? SplitLines(row.Text) : QStringList();
}

QString TSettingsStore::GetMemoFirstLine(const QString& name) {
    const QStringList lines = GetMemo(name);
    return lines.isEmpty() ? QString() : lines.first();
}

double TSettingsStore::GetFloat(const QString& name, double defaultValue) {
    const TSettingRow row = FindSetting(FDb, kFindFloat, name);
    if (!row.Found)
        return defaultValue;
    // WriteSetting stores a new 0 as null, so null must read as 0 and not as the default.
    if (row.Type == TSqliteType::stNull)
        return 0.0;
    if (row.Type == TSqliteType::stText || row.Type == TSqliteType::stBlob) {
        // A value that is not a number cannot be read: the row goes, the default stands.
        auto q = FDb.Prepare(QStringLiteral("DELETE FROM [SettingsFloat] WHERE rowid = @rowid"));
        q.BindInt("@rowid", row.RowId);
        q.Execute();
        return defaultValue;
    }
    return row.Number;
}

void TSettingsStore::SetBool(const QString& name, bool value) {
    SetString(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TSettingsStore::SetInt(const QString& name, int value) { SetString(name, QString::number(value)); }

void TSettingsStore::SetString(const QString& name, const QString& value) {
    // Cut before the comparison, so an overlong value equals its cut form already stored and is
    // not written again.
    WriteSetting(FDb, "Settings", kFindText, name, {false, CutToColumnSize(value, kSettingValueSize)});
}

void TSettingsStore::SetMemo(const QString& name, const QStringList& lines) {
    WriteSetting(FDb, "SettingsMemo", kFindMemo, name, {false, JoinLines(lines)});
}

void TSettingsStore::SetMemoText(const QString& name, const QString& text) {
    // The detour through a list makes every break CR LF and ends the last line too: "a" LF "b" is
    // stored as "a" CR LF "b" CR LF.
    SetMemo(name, SplitLines(text));
}

void TSettingsStore::SetFloat(const QString& name, double value) {
    // Setting "rate" updates an existing row "Rate", which keeps its spelling because only the
    // value is written.
    WriteSetting(FDb, "SettingsFloat", kFindFloat, name, {true, QString(), value});
}

void TSettingsStore::DeleteSetting(const QString& name) {
    const TSettingRow row = FindSetting(FDb, kFindText, name);
    if (!row.Found)
        return;
    // Removes one row; if the name occurs again, the getters find the next row in rowid order from
    // then on.
    auto q = FDb.Prepare(QStringLiteral("DELETE FROM [Settings] WHERE rowid = @rowid"));
    q.BindInt("@rowid", row.RowId);
    q.Execute();
}

}  // namespace orvane
