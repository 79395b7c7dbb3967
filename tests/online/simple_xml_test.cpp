// The XML document: escaping, the tolerant reader, both writers byte for byte, and the path queries.
#include "online/simple_xml.h"

#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace orvane;

namespace {

const QString kProlog = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");

QString Compact(const QString& text) {
    TSimpleXML x;
    x.LoadFromString(text);
    return x.GetAsString().mid(kProlog.size());
}

}  // namespace

TEST(SimpleXml, EscapeAndUnescapeTable) {
    const struct {
        QString Text, Stored, Back;
    } cases[] = {
        {"a<b & 'c'", "a&lt;b &amp; &apos;c&apos;", "a<b & 'c'"},
        {"\"x\" > y", "&quot;x&quot; &gt; y", "\"x\" > y"},
        {"&lt;", "&amp;lt;", "&lt;"},  // an entity typed as text comes back as typed
        {QString(QChar(1)), "&#x0001;", "&#x0001;"},
        {QString(QChar(0x1F)) + "z", "&#x001F;z", "&#x001F;z"},
        {"tab\tlf\ncr\r", "tab\tlf\ncr\r", "tab\tlf\ncr\r"},
        {QString::fromUtf8("\xF0\x9F\x8E\xBE ok"), QString::fromUtf8("\xF0\x9F\x8E\xBE ok"),
         QString::fromUtf8("\xF0\x9F\x8E\xBE ok")},  // outside the Basic Multilingual Plane
        {QString(QChar(0xDC00)), "&#xDC00;", "&#xDC00;"},  // a lone low surrogate
        {QString(QChar(0xD800)) + "a", "&#xD800;a", "&#xD800;a"},  // a high surrogate without its pair
        {QString(QChar(0xFFFE)), "&#xFFFE;", "&#xFFFE;"},
        {QString::fromUtf8("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xC3\xA9t\xC3\xA9")},
    };
    for (const auto& c : cases) {
        TXMLNode n;
        n.SetText(c.Text);
        EXPECT_EQ(n.FText, c.Stored) << c.Text.toStdString();
        EXPECT_EQ(n.Text(), c.Back) << c.Text.toStdString();
    }
    // Only the five entities are decoded, case-sensitively; character references stay.
    EXPECT_EQ(UnescapeText("&LT; &#65; &amp;amp; &quot"), "&LT; &#65; &amp; &quot");
}

TEST(SimpleXml, ReaderAndCompactWriterTable) {
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {
        {"<A>x &amp; y</A>", "<A>x &amp; y</A>"},
        {"<P>Hello <B>x</B> world</P>", "<P><B>x</B></P>"},  // mixed content is dropped
        {"<A></A>", "<A />"},
        {"<A>  </A>", "<A />"},  // a leaf's raw text is trimmed
        {"<A/>", "<A />"},
        {"<A  ID = 'x'  B='y'/>", "<A ID=\"x\" B=\"y\" />"},
        {"<td nowrap class='x'>t</td>", "<td nowrap class=\"x\">t</td>"},  // the word becomes part of the name
        {"<td nowrap>t</td>", "<td>t</td>"},  // a valueless attribute without "=" after it is lost
        {"<ITEM><![CDATA[a<b]]></ITEM>", "<ITEM>a<b</ITEM>"},
        {"<A><B>1</B><C/></A><D>2</D>", "<A><B>1</B><C /></A><D>2</D>"},
        {"<A><B>1</X>2</A>", "<A><B>1</B></A>"},  // the end tag's name is not compared; text after a child is lost
        {"<A><B>unclosed", ""},  // a document cut short is refused whole
        {"</A><B/>", ""},  // a stray end tag at the top ends the document
        {"<!-- note --><A/>", "<A />"},
        {"text only", ""},
        {"<A>1</A", ""},  // cut inside its end tag: the element is still open
        {"<A>1</A><B", "<A>1</A>"},  // a "<" without a following ">" stops the reader
        {"<A B=\"p?t=1\"/>", "<A B=\"&quot;\" p?t=\"1&quot;\" />"},  // an "=" inside a value splits it
    };
    for (const auto& c : cases) EXPECT_EQ(Compact(c.In), c.Out) << c.In;
}

// A text that ends while elements are open is a document cut short: refused, and the document keeps
// what it held before (also its prolog), however deep the cut.
TEST(SimpleXml, ADocumentCutShortIsRefusedAndChangesNothing) {
    const char* cut[] = {
        "<?xml version=\"1.1\"?><ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W1</ITEM>",
        "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W1</ITEM></GROUP>",
        "<ZARADADOD><GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"Str",
        "<A>text",
    };
    for (const char* text : cut) {
        TSimpleXML x;
        ASSERT_TRUE(x.LoadFromString("<KEPT a=\"1\">k</KEPT>"));
        EXPECT_FALSE(x.LoadFromString(text)) << text;
        EXPECT_EQ(x.Document()->Nodes().Count(), 1) << text;
        EXPECT_EQ(x.GetAsString(), kProlog + "<KEPT a=\"1\">k</KEPT>") << text;
    }
    // Whole documents read as before, and append.
    TSimpleXML x;
    EXPECT_TRUE(x.LoadFromString("<A/>"));
    EXPECT_TRUE(x.LoadFromString("</A><B/>"));
    EXPECT_TRUE(x.LoadFromString("text only"));
    EXPECT_EQ(x.Document()->Nodes().Count(), 1);
    QString deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    EXPECT_FALSE(x.LoadFromString(deep));
    EXPECT_EQ(x.Document()->Nodes().Count(), 1);
}

TEST(SimpleXml, ReadTextIsStoredEscapedAndReadUnescaped) {
    TSimpleXML x;
    x.LoadFromString("<A>x &amp; y</A><B><![CDATA[a<b]]></B><C a='1' b=\"two words\"/>");
    EXPECT_EQ(x.FindNode("A")->FText, "x &amp; y");
    EXPECT_EQ(x.FindNode("A")->Text(), "x & y");
    EXPECT_EQ(x.FindNode("B")->FText, "a<b");
    const TXMLNode* c = x.FindNode("C");
    EXPECT_EQ(c->AttributeAsString("A"), "1");
    EXPECT_EQ(c->AttributeAsInteger("a"), 1);
    EXPECT_EQ(c->AttributeAsString("b"), "two words");
    EXPECT_EQ(c->AttributeAsInteger("b"), 0);
    EXPECT_FALSE(c->AttributeAsBoolean("b"));
    EXPECT_EQ(c->GetLevel(), 2);
    EXPECT_EQ(x.Document()->GetLevel(), 1);
    // A ">" inside a CDATA section ends the tag there: the tree is broken from there on.
    TSimpleXML broken;
    broken.LoadFromString("<ITEM><![CDATA[a>b]]></ITEM><NEXT/>");
    EXPECT_NE(broken.FindNode("ITEM")->Text(), "a>b");
}

TEST(SimpleXml, AttributeValuesAreWrittenSafely) {
    TSimpleXML x;
    TXMLNode* a = x.Document()->Nodes().Add("A");
    a->Attributes().AddAttribute("V", "a\"b<c>d&e");
    a->Attributes().AddAttribute("Kept", "x&amp;y &#65; &lt;");
    a->Attributes().AddAttribute("N", 12);
    a->Attributes().AddAttribute("F", false);
    const QString out = x.GetAsString().mid(kProlog.size());
    EXPECT_EQ(out, "<A V=\"a&quot;b&lt;c&gt;d&amp;e\" Kept=\"x&amp;y &#65; &lt;\" N=\"12\" F=\"false\" />");
    // A value can no longer end its tag: the written document reads back as one element.
    TSimpleXML back;
    back.LoadFromString(out);
    ASSERT_EQ(back.Document()->Nodes().Count(), 1);
    EXPECT_EQ(back.Document()->Nodes().Items(0)->Attributes().Count(), 4);
    // A conforming parser reads the value that was set.
    QXmlStreamReader conforming(x.GetAsString());
    while (!conforming.isStartElement() && !conforming.atEnd()) conforming.readNext();
    EXPECT_EQ(conforming.attributes().value("V").toString(), "a\"b<c>d&e");
    EXPECT_EQ(conforming.attributes().value("Kept").toString(), "x&y A <");
    // A read value, entities and all, is written as it was read.
    EXPECT_EQ(Compact("<A B=\"x&amp;y\"/>"), "<A B=\"x&amp;y\" />");
}

TEST(SimpleXml, PrologIsReadAndWrittenBack) {
    TSimpleXML x;
    x.LoadFromString("<?xml version='1.1' encoding=\"ISO-8859-1\"?><A/>");
    EXPECT_EQ(x.FVersion, "1.1");
    EXPECT_EQ(x.FEncoding, "ISO-8859-1");
    EXPECT_EQ(x.GetAsString(), "<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?>\r\n<A />");
    x.Clear();
    EXPECT_EQ(x.FVersion, "1.1");
    EXPECT_EQ(x.Document()->Nodes().Count(), 0);
}

TEST(SimpleXml, LoadingAppendsAndToStringBuilderEndsWithNul) {
    TSimpleXML x;
    x.LoadFromString("<A/>");
    EXPECT_EQ(x.GetAsString(), kProlog + "<A />");
    x.LoadFromString("<B>1</B>");
    EXPECT_EQ(x.GetAsString(), kProlog + "<A /><B>1</B>");
    QString builder = "x";
    x.ToStringBuilder(builder);
    EXPECT_EQ(builder, "x" + kProlog + "<A /><B>1</B>" + QChar(0));
}

TEST(SimpleXml, IndentedWriter) {
    TSimpleXML x;
    x.LoadFromString("<R a=\"1\"><A></A><B>t</B><C><D>  </D></C></R><S/>");
    x.Document()->Nodes().Items(0)->Nodes().Items(0)->FText = "  ";  // blank text: empty for this writer
    EXPECT_EQ(x.GetAsFormattedString(), kProlog +
                                            "<R a=\"1\">\r\n"
                                            " <A/>\r\n"
                                            " <B>t</B>\r\n"
                                            " <C>\r\n"
                                            "  <D/>\r\n"
                                            " </C>\r\n"
                                            "</R>\r\n"
                                            "<S/>\r\n");
    // The compact writer writes the blank text as it is.
    EXPECT_EQ(x.GetAsString(), kProlog + "<R a=\"1\"><A>  </A><B>t</B><C><D /></C></R><S />");
}

TEST(SimpleXml, PathQueries) {
    TSimpleXML x;
    x.LoadFromString(
        "<ZARADADOD><GROUP ID=\"Header\"/><GROUP ID=\"Action\"><ITEM ID=\"ID\">A</ITEM></GROUP></ZARADADOD>"
        "<A><B ID=\"x\"/><B ID=\"x\"><C>found</C></B><B ID=\"a/b\"><C/></B></A>");
    const TXMLNode* action = x.SelectSingleNode("ZARADADOD/GROUP[@ID=\"Action\"]");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->AttributeAsString("ID"), "Action");
    EXPECT_EQ(x.SelectSingleNode("zaradadod/group[@id=action]"), action);  // names, keys and values ignore case
    EXPECT_EQ(x.SelectSingleNode("ZARADADOD/GROUP")->AttributeAsString("ID"), "Header");
    // No backtracking: the first B with ID x has no C.
    EXPECT_EQ(x.SelectSingleNode("A/B[@ID=x]/C"), nullptr);
    // An empty value selects the first element of the name whatever its ID.
    EXPECT_EQ(x.SelectSingleNode("A/B[@ID=]"), x.Document()->Nodes().Items(1)->Nodes().Items(0));
    EXPECT_EQ(x.SelectSingleNode("A/B[@ID=\"\"]"), x.Document()->Nodes().Items(1)->Nodes().Items(0));
    // A value with "/" is cut there and does not match.
    EXPECT_EQ(x.SelectSingleNode("A/B[@ID=\"a/b\"]"), nullptr);
    EXPECT_EQ(x.FindNode("A\\B"), x.Document()->Nodes().Items(1)->Nodes().Items(0));
    EXPECT_EQ(x.FindNode("A\\B\\C"), nullptr);
    EXPECT_EQ(x.Document()->FindNode("A", "ID", "x"), nullptr);  // A itself has no ID
    EXPECT_EQ(x.Document()->Nodes().Items(1)->FindNode("B", "ID", "x"), x.SelectSingleNode("A/B"));
    TXMLNodeList list;
    x.FindNodeName("c", list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0)->Text(), "found");
    EXPECT_EQ(x.FindAttributeAsString("A\\B", "id"), "x");
    EXPECT_EQ(x.FindAttribute("A\\Q", "id"), nullptr);
}

TEST(SimpleXml, TypedReaders) {
    TSimpleXML x;
    x.LoadFromString(
        "<R><I>42</I><Bad>4x</Bad><F>12.5</F><T>TRUE</T><One>1</One>"
        "<G ID=\"k\"><V Y=\"2024\" MM=\"3\" D=\"5\" H=\"14\" M=\"30\" S=\"1\" MS=\"2\"/></G>"
        "<W Y=\"0\" MM=\"0\" D=\"0\" H=\"8\"/><Z><V H=\"9\"/></Z><Big><V Y=\"70000\"/></Big><Inv><V Y=\"2024\" MM=\"2\" D=\"30\"/></Inv>"
        "<K ID=\"a\">7</K><K ID=\"b\">8</K></R>");
    const TXMLNode* r = x.FindNode("R");
    const QLocale c = QLocale::c();
    EXPECT_EQ(r->NodeAsInteger("I"), 42);
    EXPECT_EQ(r->NodeAsInteger("Bad"), 0);
    EXPECT_EQ(r->NodeAsInteger("K", "ID", "b"), 8);
    EXPECT_EQ(r->NodeAsInteger("K", "ID", "q", -1), -1);
    EXPECT_EQ(r->NodeAsInteger("Bad", "ID", "", 5), 5);
    EXPECT_DOUBLE_EQ(r->NodeAsFloat("F", c), 12.5);
    EXPECT_DOUBLE_EQ(r->NodeAsFloat("F", QLocale(QLocale::German)), 0.0);  // "." is no decimal point there
    EXPECT_EQ(r->NodeAsCurrency("F", c).Raw(), 125000);
    EXPECT_TRUE(r->NodeAsBoolean("T"));
    EXPECT_FALSE(r->NodeAsBoolean("One"));
    EXPECT_TRUE(r->NodeAsBoolean("Missing", "ID", "x", true));
    EXPECT_EQ(r->NodeAsString("Missing"), "");
    EXPECT_EQ(r->NodeAsDateTime("G").ToQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 1, 2)));
    EXPECT_EQ(r->NodeAsDateTime("V", "ID", "k"), TDateTime());  // no V below R
    EXPECT_EQ(r->NodeAsDateTime("G", "ID", "k").ToQDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 1, 2)));
    EXPECT_EQ(r->NodeAsDateTime("Z"), TDateTime());  // plain form: no date is no value
    EXPECT_EQ(r->NodeAsDateTime("Inv"), TDateTime());
    EXPECT_EQ(r->NodeAsDateTime_WithoutSubNode("W").ToQDateTime(), QDateTime(QDate(2000, 1, 1), QTime(8, 0)));
    EXPECT_THROW(r->NodeAsDateTime("Big"), std::out_of_range);
    EXPECT_EQ(r->NodeAsDateTime("Z", "ID", "").ToQDateTime().time(), QTime(9, 0));  // keyed form: a pure time
    EXPECT_EQ(r->NodeAsDateTime("Z", "ID", "").DatePart(), 0);
    // The empty value takes the first Z whatever its ID; the time is put on today's date.
    EXPECT_EQ(r->NodeAsTime("Z", "ID", "").ToQDateTime(), QDateTime(QDate::currentDate(), QTime(9, 0)));
}

TEST(SimpleXml, FilesAndStreams) {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    TSimpleXML x;
    x.LoadFromString("<A>\n<B>1</B></A>");
    x.SaveToFile(path, false);
    EXPECT_EQ(test_support::FileBytes(path), QByteArray("\xEF\xBB\xBF") + kProlog.toUtf8() + "<A><B>1</B></A>\r\n");
    x.SaveToFile(path, QStringConverter::Utf16LE, true);
    TSimpleXML back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.GetAsString(), x.GetAsString());

    // Without a byte-order mark the file is Windows-1252; its line breaks become CR LF.
    ASSERT_TRUE(test_support::WriteFileBytes(path, "<A>caf\xE9\n\x80</A>"));
    TSimpleXML ansi;
    ansi.LoadFromFile(path);
    EXPECT_EQ(ansi.FindNode("A")->Text(), QString::fromUtf8("caf\xC3\xA9\r\n\xE2\x82\xAC"));
    EXPECT_THROW(ansi.LoadFromFile(dir.filePath("missing.xml")), std::runtime_error);

    // Read with a given encoding; a failed save leaves the old file as it was.
    TSimpleXML latin;
    latin.LoadFromFile(path, QStringConverter::Latin1);
    EXPECT_EQ(latin.FindNode("A")->Text(), QString::fromUtf8("caf\xC3\xA9\r\n\xC2\x80"));
    const QByteArray old = test_support::FileBytes(path);
    ASSERT_FALSE(old.isEmpty());
    EXPECT_THROW(x.SaveToFile(dir.filePath("no/such/folder/doc.xml"), false), std::runtime_error);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (!QFileInfo(dir.path()).isWritable()) {  // root may write anyway
        EXPECT_THROW(x.SaveToFile(path, false), std::runtime_error);
        EXPECT_EQ(test_support::FileBytes(path), old);
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    buffer.write("junk");
    x.SaveToStream(buffer);
    EXPECT_EQ(buffer.data(), QByteArray("junk\xEF\xBB\xBF") + kProlog.toUtf8() + "<A><B>1</B></A>\r\n");
    buffer.seek(4);
    TSimpleXML streamed;
    streamed.LoadFromStream(buffer);
    EXPECT_EQ(streamed.GetAsString(), x.GetAsString());
}

TEST(SimpleXml, DeepNestingIsReadWrittenAndFreedWithoutRecursion) {
    const int depth = 200000;
    QString text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += "x" + QString("</a>").repeated(depth);
    auto x = std::make_unique<TSimpleXML>();
    ASSERT_TRUE(x->LoadFromString(text));
    const QString out = x->GetAsString();
    EXPECT_TRUE(out.endsWith("<a>x</a>" + QString("</a>").repeated(depth - 1)));
    TXMLNodeList list;
    x->FindNodeName("a", list);
    EXPECT_EQ(list.Count(), depth);
    EXPECT_EQ(list.Items(depth - 1)->GetLevel(), depth + 1);
    x.reset();
}
