// The item document: every item type written byte for byte and read back, the skip forms, the
// readers' defaults and the CDATA and Base64 forms.
#include "online/zarada_dod.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QXmlStreamReader>

using namespace orvane;

namespace {

// Doc takes what a test writes and Copy is loaded from its text, so a value checked through
// ReadBack has passed through the written form and not just the tree in memory.
class ItemDocument : public ::testing::Test {
protected:
    TZaradaDod Doc;
    // Initialised from Doc's tree, so Doc must stay declared before it: members are set up in
    // declaration order.
    TXMLNode* Group = TZaradaDod::AddGroup(Doc.XmlRoot(), "G");

    // The group as written, without the prolog.
    QString Written() const {
        const QString s = Doc.AsUnicodeString();
        return s.mid(s.indexOf("\r\n") + 2);
    }
    // The group after writing and reading back.
    const TXMLNode* ReadBack() {
        // Loading replaces what Copy held, so a node from an earlier call must not be used after
        // this one.
        Copy.LoadFromString(Doc.AsUnicodeString());
        return TZaradaDod::GetGroup(Copy.XmlRoot(), "G");
    }
    TZaradaDod Copy;
};

}  // namespace

TEST_F(ItemDocument, WritersTable) {
    // Where a writer gets a trailing default, a value equal to it is skipped: integer 0 with
    // default 0 writes nothing, -5 with default 0 is written. Empty text is skipped too, unless
    // AddStringItem gets false as its last argument. The bytes 00 FF are passed with their length,
    // since the leading zero would end a plain C string; they encode to AP8= with one padding
    // sign.
    const struct {
        std::function<TXMLNode*(TZaradaDod&, TXMLNode*)> Write;
        const char* Xml;  // empty when nothing is written
    } cases[] = {
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddStringItem(g, "S", "a<b & 'c'"); },
         "<ITEM ID=\"S\" TYPE=\"String\">a&lt;b &amp; &apos;c&apos;</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddStringItem(g, "x", ""); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddStringItem(g, "x", "", false); }, "<ITEM ID=\"x\" TYPE=\"String\" />"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddHtmlItem(g, "H", "<b>bold</b> & co"); },
         "<ITEM ID=\"H\" TYPE=\"Html\"><![CDATA[<b>bold</b> & co]]></ITEM>"},
        // A section end inside the text is split over two sections.
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddHtmlItem(g, "H", "x]]><ITEM ID=\"Evil\">"); },
         "<ITEM ID=\"H\" TYPE=\"Html\"><![CDATA[x]]]]><![CDATA[><ITEM ID=\"Evil\">]]></ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddHtmlItem(g, "H", ""); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddIntegerItem(g, "Hi", 2); }, "<ITEM ID=\"Hi\" TYPE=\"Integer\">2</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddIntegerItem(g, "N", -5, 0); }, "<ITEM ID=\"N\" TYPE=\"Integer\">-5</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddIntegerItem(g, "N", 0, 0); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddBooleanItem(g, "B", true); }, "<ITEM ID=\"B\" TYPE=\"Bool\">true</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddBooleanItem(g, "B", false, false); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddFloatItem(g, "F", 12.5); }, "<ITEM ID=\"F\" TYPE=\"Float\">12.5</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddFloatItem(g, "F", 0.0, 0.0); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddDateTimeItem(g, "D", TDateTime::Encode(2024, 3, 5, 14, 30)); },
         "<ITEM ID=\"D\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"3\" D=\"5\" H=\"14\" M=\"30\" S=\"0\" MS=\"0\" /></ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddDateTimeItem(g, "D", TDateTime::FromDate(2024, 1, 1)); },
         "<ITEM ID=\"D\" TYPE=\"DateTime\"><DATETIME Y=\"2024\" MM=\"1\" D=\"1\" H=\"0\" M=\"0\" S=\"0\" MS=\"0\" /></ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddDateTimeItem(g, "D", TDateTime()); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddTimeItem(g, "T", TDateTime::Encode(2024, 3, 5, 9, 5, 7, 250)); },
         "<ITEM ID=\"T\" TYPE=\"Time\"><TIME H=\"9\" M=\"5\" S=\"7\" MS=\"250\" /></ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddBinaryItem(g, "U", QString::fromUtf8("Gr\xC3\xBC\xC3\x9F")); },
         "<ITEM ID=\"U\" TYPE=\"Base64UTF8\">R3LDvMOf</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddBinaryItem(g, "U", QString()); }, ""},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddBinaryItem(g, "X", QByteArray("\x00\xFF", 2)); },
         "<ITEM ID=\"X\" TYPE=\"Base64Binary\">AP8=</ITEM>"},
        {[](TZaradaDod& d, TXMLNode* g) { return d.AddGroup(g, "Empty"); }, "<GROUP ID=\"Empty\" />"},
    };
    for (const auto& c : cases) {
        // A fresh document per row keeps the group down to the one item under test, so the whole
        // body can be compared.
        TZaradaDod doc;
        TXMLNode* group = TZaradaDod::AddGroup(doc.XmlRoot(), "G");
        TXMLNode* item = c.Write(doc, group);
        const QString s = doc.AsUnicodeString();
        const QString body = s.mid(s.indexOf("\r\n") + 2);
        // A skipped item leaves no trace: the writer returns nullptr and the childless group is
        // written in its self-closing form.
        if (QString(c.Xml).isEmpty()) {
            EXPECT_EQ(item, nullptr) << body.toStdString();
            EXPECT_EQ(body, "<GROUP ID=\"G\" />");
        } else {
            EXPECT_NE(item, nullptr);
            EXPECT_EQ(body, QString("<GROUP ID=\"G\">") + c.Xml + "</GROUP>");
        }
    }
}

TEST_F(ItemDocument, HtmlTextCannotBreakOutOfItsSection) {
    // The text holds a section end, a complete ITEM element and an unclosed section start. Pasted
    // in unsplit, it would close its section after the x and hand the parser an extra element.
    const QString text = "x]]><ITEM ID=\"Evil\">1</ITEM><![CDATA[";
    Doc.AddHtmlItem(Group, "H", text);
    Doc.AddIntegerItem(Group, "After", 1);
    // The service reads the request with a conforming parser: there the item holds exactly the
    // text, and no element named in the text appears.
    QXmlStreamReader reader(Doc.AsUnicodeString());
    QStringList ids;
    QString html;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("ITEM")) {
            const QString id = reader.attributes().value("ID").toString();
            ids << id;
            // readElementText joins the adjacent CDATA sections into one string. A child element
            // would make it raise an error, which the hasError check below reports.
            if (id == "H") html = reader.readElementText();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(ids, QStringList({"H", "After"}));
    EXPECT_EQ(html, text);
}

TEST_F(ItemDocument, ValuesSurviveWritingAndReading) {
    Doc.AddStringItem(Group, "Code", "a<b & \"q\"");
    Doc.AddIntegerItem(Group, "Neg", -123456);
    Doc.AddBooleanItem(Group, "Yes", true);
    Doc.AddFloatItem(Group, "Fee", 12.5);
    Doc.AddDateTimeItem(Group, "When", TDateTime::Encode(2024, 12, 31, 23, 59, 58, 999));
    // The four-byte UTF-8 sequence takes two QChars, so this also shows that a surrogate pair
    // survives the UTF-8 and Base64 steps.
    Doc.AddBinaryItem(Group, "Text", QString::fromUtf8("\xE2\x82\xAC \xF0\x9F\x8E\xBE <x>"));
    Doc.AddHtmlItem(Group, "Html", "a & b");
    const TXMLNode* g = ReadBack();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(TZaradaDod::GetItemAsString(g, "code"), "a<b & \"q\"");  // IDs ignore case
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(g, "Neg"), -123456);
    EXPECT_TRUE(TZaradaDod::GetItemAsBoolean(g, "Yes"));
    EXPECT_DOUBLE_EQ(Copy.GetItemAsFloat(g, "Fee"), 12.5);
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(g, "When").ToQDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58, 999)));
    EXPECT_EQ(TZaradaDod::GetItemAsBinaryItemString(g, "Text"), QString::fromUtf8("\xE2\x82\xAC \xF0\x9F\x8E\xBE <x>"));
    EXPECT_EQ(TZaradaDod::GetItemAsHtml(g, "Html"), "a & b");
    EXPECT_TRUE(TZaradaDod::NodeExists(g, "FEE"));
    EXPECT_FALSE(TZaradaDod::NodeExists(g, "Missing"));
}

TEST_F(ItemDocument, ReadersDefaults) {
    TZaradaDod answer;
    // No item here has a TYPE attribute, so the readers must find items by ID and interpret the
    // content by the method called.
    answer.LoadFromString(
        "<GROUP ID=\"G\"><ITEM ID=\"N\">abc</ITEM><ITEM ID=\"T\">TRUE</ITEM><ITEM ID=\"One\">1</ITEM>"
        "<ITEM ID=\"Dup\">first</ITEM><ITEM ID=\"Dup\">second</ITEM><ITEM ID=\"E\"></ITEM>"
        "<ITEM ID=\"Time\"><DATETIME Y=\"0\" MM=\"0\" D=\"0\" H=\"6\" M=\"15\"/></ITEM>"
        "<ITEM ID=\"Bad\"><DATETIME Y=\"2023\" MM=\"2\" D=\"29\"/></ITEM>"
        "<ITEM ID=\"Range\"><DATETIME Y=\"-1\"/></ITEM>"
        "<GROUP ID=\"Inner\"><ITEM ID=\"Deep\">1</ITEM></GROUP></GROUP>");
    const TXMLNode* g = TZaradaDod::GetGroup(answer.XmlRoot(), "g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(g, "N"), 0);
    // Text that is not a number counts like a missing item: the caller's default comes back, or 0
    // if none is given.
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(g, "N", 7), 7);
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(g, "Missing", 9), 9);
    EXPECT_TRUE(TZaradaDod::GetItemAsBoolean(g, "T"));
    EXPECT_FALSE(TZaradaDod::GetItemAsBoolean(g, "One"));
    EXPECT_TRUE(TZaradaDod::GetItemAsBoolean(g, "Missing", true));
    EXPECT_EQ(TZaradaDod::GetItemAsString(g, "Dup"), "first");
    EXPECT_EQ(TZaradaDod::GetItemAsString(g, "Deep"), "");  // direct children only
    EXPECT_EQ(TZaradaDod::GetItemAsBinaryItemString(g, "E"), "");
    EXPECT_DOUBLE_EQ(answer.GetItemAsFloat(g, "N"), 0.0);
    // A zero date marks a time without a day. S and MS are absent and read as 0, so this is
    // exactly 6:15.
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(g, "Time").ToQDateTime().time(), QTime(6, 15));
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(g, "Time").DatePart(), 0);
    // 2023 has no 29 February, so the whole value falls back to the zero TDateTime, unlike the
    // year -1 below, which throws.
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(g, "Bad"), TDateTime());
    // GetItemAsTime puts the time on today's date, where GetItemAsDateTime leaves the day at 0 for
    // the same item.
    EXPECT_EQ(TZaradaDod::GetItemAsTime(g, "Time").ToQDateTime(), QDateTime(QDate::currentDate(), QTime(6, 15)));
    EXPECT_EQ(TZaradaDod::GetItemAsTime(g, "Missing"), TDateTime());
    EXPECT_EQ(TZaradaDod::GetItemAsDateTime(g, "Missing"), TDateTime());
    EXPECT_THROW(TZaradaDod::GetItemAsDateTime(g, "Range"), std::out_of_range);
    EXPECT_EQ(TZaradaDod::GetGroup(g, "Nope"), nullptr);
    EXPECT_EQ(TZaradaDod::GetItemAsString(nullptr, "N"), "");
}

TEST_F(ItemDocument, FloatsInTheGeneralForm) {
    // At most 15 significant digits are written, so 0.1 + 0.2 gives 0.3. 123456789012345 still
    // fits in plain digits, while 1e15 would need sixteen and takes the exponent form. On the
    // small side 0.00001 stays plain and 1.5e-6 does not.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {12.5, "12.5"},         {-0.25, "-0.25"},       {0, "0"},
        {100, "100"},           {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1.5e20, "1.5E20"},
        {0.00001, "0.00001"},   {1.5e-6, "1.5E-6"},     {2.675, "2.675"},
        {0.1 + 0.2, "0.3"},     {1234.5678, "1234.5678"},
    };
    for (const auto& c : cases) {
        TZaradaDod doc;
        TXMLNode* g = TZaradaDod::AddGroup(doc.XmlRoot(), "G");
        // No default is passed, so even 0 is written and the returned node can be dereferenced.
        EXPECT_EQ(doc.AddFloatItem(g, "F", c.Value)->FText, c.Text) << c.Value;
        // The tolerance scales with the value because digits past the fifteenth are lost: 1/3
        // comes back about 3.3e-16 too small, against an allowance of 3.3e-15. For 0 the match
        // must be exact.
        EXPECT_NEAR(doc.GetItemAsFloat(g, "F"), c.Value, std::fabs(c.Value) * 1e-14) << c.Text;
    }
    // Whatever the user's regional settings, the invariant form is written.
    const QLocale saved;
    // German has a decimal comma, so a writer that followed the default locale would give 1234,5.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TZaradaDod doc;
    TXMLNode* g = TZaradaDod::AddGroup(doc.XmlRoot(), "G");
    EXPECT_EQ(doc.AddFloatItem(g, "F", 1234.5)->FText, "1234.5");
    // The default locale belongs to the whole process and would otherwise stay German for later
    // tests.
    QLocale::setDefault(saved);
}

TEST_F(ItemDocument, Base64LinesOf76Characters) {
    QByteArray bytes(100, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    const TXMLNode* item = Doc.AddBinaryItem(Group, "X", bytes);
    const QStringList lines = item->FText.split("\r\n");
    // 57 bytes fill a line of 76 characters; the other 43 need 15 groups of four, the last one
    // padded, hence 60. ASSERT stops the test before lines[1] is read from a shorter list.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[1].size(), 60);
    EXPECT_FALSE(item->FText.endsWith("\r\n"));
    EXPECT_EQ(TZaradaDod::GetItemAsBinary(ReadBack(), "X"), bytes);
    EXPECT_EQ(TZaradaDod::Base64Lines(QByteArray(57, 'a')).size(), 76);  // exactly one line, no break
}

TEST_F(ItemDocument, LoadingReplacesAndStreamsStartAtZero) {
    Doc.AddIntegerItem(Group, "Hi", 2);
    EXPECT_FALSE(Doc.IsEmpty());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // The write leaves the position at the buffer's end, so SaveToStream has to go back to the
    // start itself for the byte order mark to land at offset 0.
    buffer.write("something longer than nothing at all, to be overwritten from the start");
    Doc.SaveToStream(buffer);
    EXPECT_TRUE(buffer.data().startsWith("\xEF\xBB\xBF<?xml"));
    // Position 10 lies inside the prolog, so a load that began there would not see a well-formed
    // document.
    buffer.seek(10);
    // This group must disappear: a count of 1 after the load means the old content was replaced,
    // not added to.
    Copy.AddGroup(Copy.XmlRoot(), "Request");
    Copy.LoadFromStream(buffer);  // replaces, reading from the start
    EXPECT_EQ(Copy.XmlRoot()->Nodes().Count(), 1);
    EXPECT_EQ(TZaradaDod::GetItemAsInteger(TZaradaDod::GetGroup(Copy.XmlRoot(), "G"), "Hi"), 2);
    Copy.Clear();
    EXPECT_TRUE(Copy.IsEmpty());
}
