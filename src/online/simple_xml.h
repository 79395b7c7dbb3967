// The program's own small XML document: a tree of elements with attributes and text, a tolerant
// reader that refuses only a document cut short, and two writers (compact and indented). Every web-service message is built
// and read through it. Element text is kept in escaped form; attribute values are kept as read.
#pragma once

#include "base/date_time.h"
#include "base/money.h"

#include <QLocale>
#include <QString>
#include <QStringConverter>
#include <memory>
#include <vector>

class QIODevice;

namespace orvane {

class TXMLNode;

// The five entities and character references for what XML 1.0 does not allow.
QString EscapeText(const QString& text);
// Decodes the five entities only; character references stay as they are.
QString UnescapeText(const QString& text);

class TXMLAttribute {
public:
    QString FName;
    QString FValue;
    const QString& Name() const { return FName; }
    const QString& Value() const { return FValue; }
    // name="value", the value written safely (see TSimpleXML).
    QString GetAsString() const;
    bool GetValueAsBoolean() const;
    int GetValueAsInteger() const;
};

class TXMLAttributes {
public:
    TXMLAttribute* Add();
    TXMLAttribute* AddAttribute(const QString& name, const QString& text);
    TXMLAttribute* AddAttribute(const QString& name, int value);
    TXMLAttribute* AddAttribute(const QString& name, bool value);
    TXMLAttribute* AddAttribute(const QString& name, const char* text) { return AddAttribute(name, QString::fromUtf8(text)); }
    TXMLAttribute* Items(int index) const { return FItems[static_cast<size_t>(index)].get(); }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<std::unique_ptr<TXMLAttribute>> FItems;
};

class TXMLNodes {
public:
    explicit TXMLNodes(TXMLNode* owner) : FNode(owner) {}
    TXMLNode* Add();
    TXMLNode* Add(const QString& name);
    TXMLNode* Add(const QString& name, const QString& text);
    TXMLNode* AddFirst();
    TXMLNode* AddFirst(const QString& name);
    TXMLNode* Items(int index) const { return FItems[static_cast<size_t>(index)].get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear();
    // Frees the children from index on.
    void RemoveFrom(int index);

private:
    friend class TXMLNode;
    TXMLNode* FNode;
    std::vector<std::unique_ptr<TXMLNode>> FItems;
};

// A plain, non-owning list of elements.
class TXMLNodeList {
public:
    void Add(TXMLNode* node) { FItems.push_back(node); }
    TXMLNode*& Items(int index) { return FItems[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    std::vector<TXMLNode*> FItems;
};

class TXMLNode {
public:
    explicit TXMLNode(TXMLNode* parent = nullptr) : FNodes(this), FParent(parent) {}
    // Frees the subtree without recursion, so that any depth the reader builds can be freed.
    ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // The stored (escaped) text; SetText escapes, Text unescapes.
    QString FText;
    QString FName;

    QString Text() const { return UnescapeText(FText); }
    void SetText(const QString& text) { FText = EscapeText(text); }
    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TXMLNodes& Nodes() { return FNodes; }
    const TXMLNodes& Nodes() const { return FNodes; }
    TXMLAttributes& Attributes() { return FAttributes; }
    const TXMLAttributes& Attributes() const { return FAttributes; }
    TXMLNode* Parent() const { return FParent; }

    bool IsEmpty() const { return FNodes.Count() == 0 && FText.isEmpty(); }
    int GetLevel() const;

    TXMLAttribute* FindAttribute(const QString& name) const;
    QString AttributeAsString(const QString& name) const;
    int AttributeAsInteger(const QString& name) const;
    bool AttributeAsBoolean(const QString& name) const;

    // First child by a "/" path whose segments may carry a predicate [@key=value] (no backtracking).
    TXMLNode* SelectSingleNode(const QString& path) const;
    // First child by a backslash path of plain names (no backtracking).
    TXMLNode* FindNode(const QString& path) const;
    TXMLNode* FindNode(const QString& path, const QString& key, const QString& value) const;
    // Every descendant of that name, depth first in document order.
    void FindNodeName(const QString& name, TXMLNodeList& list) const;

    // Typed readers: the plain forms find the element with FindNode, the keyed forms with
    // SelectSingleNode on the path and [@key="value"].
    QString NodeAsString(const QString& path) const;
    QString NodeAsString(const QString& path, const QString& key, const QString& value) const;
    int NodeAsInteger(const QString& path) const;
    int NodeAsInteger(const QString& path, const QString& key, const QString& value, int defaultValue = 0) const;
    double NodeAsFloat(const QString& path, const QLocale& format = QLocale()) const;
    double NodeAsFloat(const QString& path, const QString& key, const QString& value,
                       const QLocale& format = QLocale()) const;
    TMoney NodeAsCurrency(const QString& path, const QLocale& format = QLocale()) const;
    TMoney NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                          const QLocale& format = QLocale()) const;
    bool NodeAsBoolean(const QString& path) const;
    bool NodeAsBoolean(const QString& path, const QString& key, const QString& value, bool defaultValue = false) const;
    // From the Y, MM, D, H, M, S, MS attributes of the element's first child element.
    TDateTime NodeAsDateTime(const QString& path) const;
    TDateTime NodeAsDateTime(const QString& path, const QString& key, const QString& value) const;
    // The same attributes read from the element itself; no date gives that time on 1 January 2000.
    TDateTime NodeAsDateTime_WithoutSubNode(const QString& path) const;
    // H, M, S, MS of the first child element, on today's date.
    TDateTime NodeAsTime(const QString& path, const QString& key, const QString& value) const;

private:
    TXMLNode* Keyed(const QString& path, const QString& key, const QString& value) const;

    TXMLNodes FNodes;
    TXMLAttributes FAttributes;
    TXMLNode* FParent;
};

// The date and time forms of the item documents. A field outside 0 to 65535 throws
// std::out_of_range; a missing one counts as 0; a value that is no valid date or time gives 0.
enum class TXMLDateForm { DateOrZero, DateOrTime, DateOr2000 };
TDateTime XMLAttributesToDateTime(const TXMLNode* node, TXMLDateForm form);
TDateTime XMLAttributesToTimeToday(const TXMLNode* node);
// A number in the general form of a locale: up to 15 significant digits, an exponent only for very
// large or very small values ("12.5", "1E20", "1.5E-6").
QString FormatGeneralFloat(double value, const QLocale& format);
// 0 when the text is not a number.
double ParseFloat(const QString& text, const QLocale& format);

class TSimpleXML {
public:
    TSimpleXML();
    ~TSimpleXML();

    QString FVersion = QStringLiteral("1.0");
    QString FEncoding = QStringLiteral("UTF-8");

    TXMLNode* Document() const { return FDocument.get(); }
    void Clear();

    // Appends what it reads to the elements already there. A text that ends while elements are
    // still open (a document cut short) is refused: false, and the document stays as it was. Any
    // other text is read as far as it goes, without complaint.
    bool LoadFromString(const QString& text);
    // A byte-order mark selects the encoding, otherwise Windows-1252; line breaks become CR LF.
    // Throws std::runtime_error when the file cannot be read.
    bool LoadFromFile(const QString& fileName);
    bool LoadFromFile(const QString& fileName, QStringConverter::Encoding encoding);
    // From the device's current position to its end, as LoadFromFile.
    bool LoadFromStream(QIODevice& stream);

    QString GetAsString() const;
    QString GetAsFormattedString() const;
    // The compact form followed by one NUL character.
    void ToStringBuilder(QString& builder) const;

    // Written with a byte-order mark, every line break as CR LF and a final CR LF; through a
    // temporary file, so a failed write leaves an old file as it was. Throws on failure.
    void SaveToFile(const QString& fileName, QStringConverter::Encoding encoding, bool formatted) const;
    void SaveToFile(const QString& fileName, bool formatted) const { SaveToFile(fileName, QStringConverter::Utf8, formatted); }
    // The compact form in UTF-8 with a byte-order mark, at the device's current position.
    void SaveToStream(QIODevice& stream) const;
    // The bytes SaveToFile writes.
    QByteArray Encoded(QStringConverter::Encoding encoding, bool formatted) const;

    TXMLNode* SelectSingleNode(const QString& path) const { return FDocument->SelectSingleNode(path); }
    TXMLNode* FindNode(const QString& path) const { return FDocument->FindNode(path); }
    void FindNodeName(const QString& name, TXMLNodeList& list) const { FDocument->FindNodeName(name, list); }
    TXMLAttribute* FindAttribute(const QString& path, const QString& attributeName) const;
    QString FindAttributeAsString(const QString& path, const QString& attributeName) const;

private:
    void ReadProlog(const QString& content);
    std::unique_ptr<TXMLNode> FDocument;
};

}  // namespace orvane
