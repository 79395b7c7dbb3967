// The item document the program and the web service exchange: GROUP elements with an ID, holding
// further groups and typed ITEM elements (ID, TYPE) whose value is the element's text or, for dates
// and times, one child element with numeric attributes. Base class of the web-service request.
#pragma once

#include "online/simple_xml.h"

#include <QByteArray>
#include <QLocale>

namespace orvane {

class TZaradaDod {
public:
    // The invariant locale ("." as decimal separator, no group separator) for Float items.
    TZaradaDod();
    explicit TZaradaDod(const QLocale& format);
    virtual ~TZaradaDod();

    QLocale LocalFormatSettings;

    TSimpleXML& XmlDoc() { return FXmlDoc; }
    const TSimpleXML& XmlDoc() const { return FXmlDoc; }
    TXMLNode* XmlRoot() const { return FXmlDoc.Document(); }

    // Each clears the document first, then reads, then calls AfterLoad. False when the text is no
    // whole document (see TSimpleXML): the document is then left empty.
    bool LoadFromString(const QString& text);
    bool LoadFromFile(const QString& fileName);
    // From position 0.
    bool LoadFromStream(QIODevice& stream);
    // The compact form in UTF-8.
    void SaveToFile(const QString& fileName) const;
    // From position 0.
    void SaveToStream(QIODevice& stream) const;
    void Clear() { FXmlDoc.Clear(); }
    bool IsEmpty() const { return XmlRoot()->Nodes().Count() == 0; }
    QString AsUnicodeString() const { return FXmlDoc.GetAsString(); }

    // --- Groups
    static TXMLNode* AddGroup(TXMLNode* parent, const QString& id);
    // The first child GROUP whose ID equals id ignoring case.
    static TXMLNode* GetGroup(const TXMLNode* element, const QString& id);
    // Whether the element has a child ITEM of that ID.
    static bool NodeExists(const TXMLNode* element, const QString& id);

    // --- Item writers: each appends an ITEM to the group and returns it, or nullptr when it
    // writes nothing.
    TXMLNode* AddStringItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty = true);
    // The text inside a CDATA section. A "]]>" in the text is split over two sections, so that the
    // text can never end the section early and add markup to the document.
    TXMLNode* AddHtmlItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty = true);
    TXMLNode* AddIntegerItem(TXMLNode* group, const QString& id, qint64 value);
    TXMLNode* AddIntegerItem(TXMLNode* group, const QString& id, qint64 value, qint64 skipValue);
    TXMLNode* AddBooleanItem(TXMLNode* group, const QString& id, bool value);
    TXMLNode* AddBooleanItem(TXMLNode* group, const QString& id, bool value, bool skipValue);
    // Nothing for the date-time 0.
    TXMLNode* AddDateTimeItem(TXMLNode* group, const QString& id, TDateTime value);
    // The time of day of the value.
    TXMLNode* AddTimeItem(TXMLNode* group, const QString& id, TDateTime value);
    TXMLNode* AddFloatItem(TXMLNode* group, const QString& id, double value);
    TXMLNode* AddFloatItem(TXMLNode* group, const QString& id, double value, double skipValue);
    // Base64Binary: the bytes in Base64, 76 characters a line.
    TXMLNode* AddBinaryItem(TXMLNode* group, const QString& id, const QByteArray& bytes);
    // Base64UTF8: the text's UTF-8 bytes in the same form.
    TXMLNode* AddBinaryItem(TXMLNode* group, const QString& id, const QString& text, bool ignoreEmpty = true);

    // --- Item readers: the first child ITEM of the element whose ID equals id ignoring case.
    static TXMLNode* GetItem(const TXMLNode* element, const QString& id);
    static QString GetItemAsString(const TXMLNode* element, const QString& id);
    static QString GetItemAsHtml(const TXMLNode* element, const QString& id) { return GetItemAsString(element, id); }
    static QString GetItemAsBinaryItemString(const TXMLNode* element, const QString& id);
    static QByteArray GetItemAsBinary(const TXMLNode* element, const QString& id);
    static int GetItemAsInteger(const TXMLNode* element, const QString& id, int defaultValue = 0);
    static bool GetItemAsBoolean(const TXMLNode* element, const QString& id, bool defaultValue = false);
    double GetItemAsFloat(const TXMLNode* element, const QString& id) const;
    // Y, MM and D all 0 give a pure time of day. Throws std::out_of_range for a field outside 0-65535.
    static TDateTime GetItemAsDateTime(const TXMLNode* element, const QString& id);
    static TDateTime GetItemAsTime(const TXMLNode* element, const QString& id);

    // Base64 in lines of 76 characters joined by CR LF.
    static QString Base64Lines(const QByteArray& bytes);

protected:
    virtual void AfterLoad() {}
    TXMLNode* AddItem(TXMLNode* group, const QString& id, const char* type);

private:
    TSimpleXML FXmlDoc;
};

}  // namespace orvane
