/*
 * Builds and reads a tree of GROUP and ITEM elements in one TSimpleXML document. The writers
 * append an ITEM through AddItem, which sets ID and TYPE, and then store the value as text or as a
 * child element with attributes. The readers look the item up through FirstChild and return a
 * default when it is missing. They do not check TYPE, so the caller must pick the reader that
 * matches the writer. Floats are formatted and parsed with LocalFormatSettings, so both sides need
 * the same locale.
 */
#include "online/zarada_dod.h"

#include <QIODevice>

namespace orvane {

namespace {

constexpr QLatin1StringView kGroup("GROUP");
constexpr QLatin1StringView kItem("ITEM");
constexpr QLatin1StringView kId("ID");

bool IsNamed(const TXMLNode* n, const QString& name, const QString& id) {
    return n->FName.compare(name, Qt::CaseInsensitive) == 0 &&
           n->AttributeAsString(kId).compare(id, Qt::CaseInsensitive) == 0;
}

// Searches direct children only. A null element gives null, so lookups can be chained: GetItem on
// the result of a GetGroup that found nothing returns null as well.
TXMLNode* FirstChild(const TXMLNode* element, const QString& name, const QString& id) {
    if (!element) return nullptr;
    for (int i = 0; i < element->Nodes().Count(); ++i)
        if (IsNamed(element->Nodes().Items(i), name, id)) return element->Nodes().Items(i);
    return nullptr;
}

QLocale InvariantFormat() {
    QLocale l = QLocale::c();
    // With these options 1234.5 gets no thousands comma, and QLocale refuses "1,234.5" when
    // parsing.
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}

void AddTimeAttributes(TXMLAttributes& a, const QTime& time) {
    a.AddAttribute(QStringLiteral("H"), time.hour());
    a.AddAttribute(QStringLiteral("M"), time.minute());
    a.AddAttribute(QStringLiteral("S"), time.second());
    a.AddAttribute(QStringLiteral("MS"), time.msec());
}

}  // namespace

TZaradaDod::TZaradaDod() : TZaradaDod(InvariantFormat()) {}
TZaradaDod::TZaradaDod(const QLocale& format) : LocalFormatSettings(format) {}
TZaradaDod::~TZaradaDod() = default;

bool TZaradaDod::LoadFromString(const QString& text) {
    FXmlDoc.Clear();
    const bool whole = FXmlDoc.LoadFromString(text);
    // Runs after a failed read too, so an override must cope with an empty document.
    AfterLoad();
    return whole;
}

bool TZaradaDod::LoadFromFile(const QString& fileName) {
    FXmlDoc.Clear();
    const bool whole = FXmlDoc.LoadFromFile(fileName);
    AfterLoad();
    return whole;
}

bool TZaradaDod::LoadFromStream(QIODevice& stream) {
    FXmlDoc.Clear();
    // A sequential device such as a socket cannot seek and is read from where it stands.
    if (!stream.isSequential()) stream.seek(0);
    const bool whole = FXmlDoc.LoadFromStream(stream);
    AfterLoad();
    return whole;
}

void TZaradaDod::SaveToFile(const QString& fileName) const { FXmlDoc.SaveToFile(fileName, false); }

void TZaradaDod::SaveToStream(QIODevice& stream) const {
    if (!stream.isSequential()) stream.seek(0);
    FXmlDoc.SaveToStream(stream);
}

// Appends without a search, so two calls with one id give two groups, of which GetGroup finds the
// first.
TXMLNode* TZaradaDod::AddGroup(TXMLNode* parent, const QString& id) {
    TXMLNode* g = parent->Nodes().Add(kGroup);
    g->Attributes().AddAttribute(kId, id);
    return g;
}

TXMLNode* TZaradaDod::GetGroup(const TXMLNode* element, const QString& id) { return FirstChild(element, kGroup, id); }
bool TZaradaDod::NodeExists(const TXMLNode* element, const QString& id) { return FirstChild(element, kItem, id) != nullptr; }
TXMLNode* TZaradaDod::GetItem(const TXMLNode* element, const QString& id) { return FirstChild(element, kItem, id); }

TXMLNode* TZaradaDod::AddItem(TXMLNode* group, const QString& id, const char* type) {
    TXMLNode* item = group->Nodes().Add(kItem);
    item->Attributes().AddAttribute(kId, id);
    item->Attributes().AddAttribute(QStringLiteral("TYPE"), QString::fromLatin1(type));
    return item;
}

TXMLNode* TZaradaDod::AddStringItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty) {
    if (ignoreEmpty && text.isEmpty()) return nullptr;
    TXMLNode* item = AddItem(group, id, "String");
    item->SetText(text);
    return item;
}

TXMLNode* TZaradaDod::AddHtmlItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty) {
    if (ignoreEmpty && text.isEmpty()) return nullptr;
    TXMLNode* item = AddItem(group, id, "Html");
    QString safe = text;
    // "a]]>b" becomes two sections, the first holding "a]]" and the second ">b", which a parser
    // reads as the original text again. FText is assigned directly because the CDATA markers are
    // themselves markup.
    safe.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    item->FText = QLatin1String("<![CDATA[") + safe + QLatin1String("]]>");
    return item;
}

TXMLNode* TZaradaDod::AddIntegerItem(TXMLNode* group, const QString& id, qint64 value) {
    TXMLNode* item = AddItem(group, id, "Integer");
    item->FText = QString::number(value);
    return item;
}

// A skipped value leaves no trace, so the reader gets it back only by passing the same number as
// its defaultValue.
TXMLNode* TZaradaDod::AddIntegerItem(TXMLNode* group, const QString& id, qint64 value, qint64 skipValue) {
    return value == skipValue ? nullptr : AddIntegerItem(group, id, value);
}

TXMLNode* TZaradaDod::AddBooleanItem(TXMLNode* group, const QString& id, bool value) {
    TXMLNode* item = AddItem(group, id, "Bool");
    item->FText = value ? QStringLiteral("true") : QStringLiteral("false");
    return item;
}

TXMLNode* TZaradaDod::AddBooleanItem(TXMLNode* group, const QString& id, bool value, bool skipValue) {
    return value == skipValue ? nullptr : AddBooleanItem(group, id, value);
}

TXMLNode* TZaradaDod::AddDateTimeItem(TXMLNode* group, const QString& id, TDateTime value) {
    if (value.IsZero()) return nullptr;
    TXMLNode* item = AddItem(group, id, "DateTime");
    TXMLNode* d = item->Nodes().Add(QStringLiteral("DATETIME"));
    const QDate date = value.ToQDate();
    TXMLAttributes& a = d->Attributes();
    a.AddAttribute(QStringLiteral("Y"), date.year());
    a.AddAttribute(QStringLiteral("MM"), date.month());
    a.AddAttribute(QStringLiteral("D"), date.day());
    AddTimeAttributes(a, value.ToQTime());
    return item;
}

// Midnight is written, with H, M, S and MS all 0, as there is no zero check like that of
// AddDateTimeItem.
TXMLNode* TZaradaDod::AddTimeItem(TXMLNode* group, const QString& id, TDateTime value) {
    TXMLNode* item = AddItem(group, id, "Time");
    TXMLNode* t = item->Nodes().Add(QStringLiteral("TIME"));
    AddTimeAttributes(t->Attributes(), TDateTime(value.TimePart()).ToQTime());
    return item;
}

TXMLNode* TZaradaDod::AddFloatItem(TXMLNode* group, const QString& id, double value) {
    TXMLNode* item = AddItem(group, id, "Float");
    item->FText = FormatGeneralFloat(value, LocalFormatSettings);
    return item;
}

TXMLNode* TZaradaDod::AddFloatItem(TXMLNode* group, const QString& id, double value, double skipValue) {
    // The comparison is exact: 0.1 + 0.2 is not skipped for a skipValue of 0.3.
    return value == skipValue ? nullptr : AddFloatItem(group, id, value);
}

QString TZaradaDod::Base64Lines(const QByteArray& bytes) {
    const QByteArray b64 = bytes.toBase64();
    QString out;
    // Two characters of line break for every 76 make size / 38. For 100 bytes there are 136 Base64
    // characters in lines of 76 and 60, so 138 with the break, and 141 are reserved.
    out.reserve(b64.size() + b64.size() / 38 + 2);
    for (qsizetype at = 0; at < b64.size(); at += 76) {
        // The break precedes each line but the first, so the text has none at its end, and 57
        // bytes (76 characters) stay on one line.
        if (at > 0) out += QLatin1String("\r\n");
        out += QLatin1String(b64.mid(at, 76));
    }
    return out;
}

TXMLNode* TZaradaDod::AddBinaryItem(TXMLNode* group, const QString& id, const QByteArray& bytes) {
    TXMLNode* item = AddItem(group, id, "Base64Binary");
    item->FText = Base64Lines(bytes);
    return item;
}

TXMLNode* TZaradaDod::AddBinaryItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty) {
    if (ignoreEmpty && text.isEmpty()) return nullptr;
    TXMLNode* item = AddItem(group, id, "Base64UTF8");
    item->FText = Base64Lines(text.toUtf8());
    return item;
}

QString TZaradaDod::GetItemAsString(const TXMLNode* element, const QString& id) {
    const TXMLNode* item = GetItem(element, id);
    return item ? item->Text() : QString();
}

QByteArray TZaradaDod::GetItemAsBinary(const TXMLNode* element, const QString& id) {
    const TXMLNode* item = GetItem(element, id);
    if (!item) return {};
    QByteArray text = item->FText.toLatin1();
    // Takes out the breaks that Base64Lines put in. In its default mode fromBase64 skips
    // characters outside the alphabet, so damaged text gives different bytes and no error.
    text.replace('\r', QByteArray()).replace('\n', QByteArray());
    return QByteArray::fromBase64(text);
}

// Reverses the text form of AddBinaryItem: Base64 to bytes, then UTF-8 to text. A missing item
// gives an empty string.
QString TZaradaDod::GetItemAsBinaryItemString(const TXMLNode* element, const QString& id) {
    return QString::fromUtf8(GetItemAsBinary(element, id));
}

int TZaradaDod::GetItemAsInteger(const TXMLNode* element, const QString& id, int defaultValue) {
    const TXMLNode* item = GetItem(element, id);
    if (!item) return defaultValue;
    bool ok = false;
    // The writer takes a qint64 but this reads an int: "3000000000" is out of range, so ok is
    // false and the default is returned, as for text that is no number.
    const int v = item->Text().toInt(&ok);
    return ok ? v : defaultValue;
}

bool TZaradaDod::GetItemAsBoolean(const TXMLNode* element, const QString& id, bool defaultValue) {
    const TXMLNode* item = GetItem(element, id);
    // defaultValue counts only when the item is missing; text other than "true", even "1", reads
    // as false.
    return item ? item->Text().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 : defaultValue;
}

double TZaradaDod::GetItemAsFloat(const TXMLNode* element, const QString& id) const {
    const TXMLNode* item = GetItem(element, id);
    return item ? ParseFloat(item->Text(), LocalFormatSettings) : 0.0;
}

TDateTime TZaradaDod::GetItemAsDateTime(const TXMLNode* element, const QString& id) {
    const TXMLNode* item = GetItem(element, id);
    // An item without a child element reads like a missing one.
    if (!item || item->Nodes().Count() == 0) return TDateTime();
    return XMLAttributesToDateTime(item->Nodes().Items(0), TXMLDateForm::DateOrTime);
}

TDateTime TZaradaDod::GetItemAsTime(const TXMLNode* element, const QString& id) {
    const TXMLNode* item = GetItem(element, id);
    if (!item || item->Nodes().Count() == 0) return TDateTime();
    return XMLAttributesToTimeToday(item->Nodes().Items(0));
}

}  // namespace orvane
