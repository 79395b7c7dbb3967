/*
 * Parses XML text into a tree of elements and attributes, looks values up in it and writes the
 * tree back as text. Bytes from a file or stream are decoded, brought to CR LF line breaks and
 * handed to one parser, which hangs the elements below a top node that is itself never written.
 * Lookups find a child by path, and typed readers then convert its text or date attributes, giving
 * a default where the node is absent. Parsing, walking, writing and freeing the tree all use
 * explicit stacks or lists instead of recursion, so deep nesting does not use up the call stack.
 * The tree owns its nodes and attributes, and the pointers handed out are valid only until the
 * item is removed or the tree cleared.
 */
#include "online/simple_xml.h"

#include "base/ansi_codec.h"
#include "platform/durable_file.h"

#include <QFile>
#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace orvane {

namespace {

// Covers the space and all control characters below it, a wider set than IsTagWhitespace accepts.
bool IsBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// Removes leading and trailing characters up to U+0020.
QString TrimText(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && IsBlankOrControl(s[b])) ++b;
    while (e > b && IsBlankOrControl(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Only tab, LF, VT, FF, CR and space separate the parts of a tag; other control characters count
// as part of a name or value.
bool IsTagWhitespace(QChar c) {
    const char16_t u = c.unicode();
    return u == 9 || u == 10 || u == 11 || u == 12 || u == 13 || u == 32;
}

// Takes off one double-quoted pair and then one single-quoted pair, so a value wrapped in both
// loses both. The length test keeps a lone quote character from being taken as its own closing
// partner.
QString Unquoted(QString v) {
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) v = v.mid(1, v.size() - 2);
    if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\'')) v = v.mid(1, v.size() - 2);
    return v;
}

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// An attribute value is kept as read, so entities in it are already in their written form. On
// output only what would end the value or the tag is escaped: a double quote, "<", ">" and an "&"
// that does not start an entity or character reference.
bool StartsReference(const QString& s, qsizetype at) {
    qsizetype i = at + 1;
    // A numeric reference needs at least one digit and the closing semicolon: "&#65;" and "&#x41;"
    // pass, "&#;" and "&#x;" do not.
    if (i < s.size() && s[i] == '#') {
        ++i;
        const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
        if (hex) ++i;
        const qsizetype digits = i;
        while (i < s.size() && (hex ? isxdigit(s[i].unicode()) && s[i].unicode() < 128 : s[i].isDigit())) ++i;
        return i > digits && i < s.size() && s[i] == ';';
    }
    // A named entity is judged by its form alone: ASCII letters or digits up to a semicolon. "&b;"
    // therefore counts as a reference whether or not the name is known, while "a & b" does not.
    const qsizetype name = i;
    while (i < s.size() && s[i].unicode() < 128 && (s[i].isLetterOrNumber())) ++i;
    return i > name && i < s.size() && s[i] == ';';
}

// Leaves existing references alone, so "a&amp;b" stays as it is while "a&b" becomes "a&amp;b".
// Applying it to its own output changes nothing, which lets a value be loaded and saved repeatedly
// without growing.
QString AttributeValueForOutput(const QString& v) {
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == '"') out += QLatin1String("&quot;");
        else if (c == '<') out += QLatin1String("&lt;");
        else if (c == '>') out += QLatin1String("&gt;");
        else if (c == '&' && !StartsReference(v, i)) out += QLatin1String("&amp;");
        else out += c;
    }
    return out;
}

// Leaves the tag open after the last attribute, because only the caller knows whether the element
// ends there or has content. Attributes keep the order in which they were added.
void WriteStartTag(const TXMLNode* n, QString& out) {
    out += '<';
    out += n->FName;
    const TXMLAttributes& a = n->Attributes();
    for (int i = 0; i < a.Count(); ++i) {
        out += ' ';
        out += a.Items(i)->GetAsString();
    }
}

// Walks the children of root depth first without recursion: enter for an element before its
// children, leave after them.
template <class Enter, class Leave>
void WalkChildren(const TXMLNode* root, Enter enter, Leave leave) {
    struct Frame {
        const TXMLNode* Node;
        int Next;
    };
    // The root's frame only supplies its children; neither enter nor leave is called for the root
    // itself.
    std::vector<Frame> stack{{root, 0}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.Next < f.Node->Nodes().Count()) {
            // Next is advanced before the push below, since push_back may move the frames and
            // leave f dangling.
            const TXMLNode* child = f.Node->Nodes().Items(f.Next++);
            // An element for which enter returns false is not descended into and gets no leave
            // call, so enter must finish it completely.
            if (enter(child)) stack.push_back({child, 0});
        } else {
            const TXMLNode* done = f.Node;
            stack.pop_back();
            if (!stack.empty()) leave(done);
        }
    }
}

QString Prolog(const TSimpleXML& x) {
    return QStringLiteral("<?xml version=\"") + x.FVersion + QStringLiteral("\" encoding=\"") + x.FEncoding +
           QStringLiteral("\"?>\r\n");
}

// Every line break as CR LF.
QString WithCrLf(const QString& s) {
    QString out;
    out.reserve(s.size() + s.size() / 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '\r') {
            out += QLatin1String("\r\n");
            // Skips the LF of a CR LF pair, which would otherwise be turned into a second line
            // break.
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

// Uses the given encoding, or else the one that the leading bytes reveal, such as a byte order
// mark. Bytes that reveal none are read as ANSI text; the encoding named in the XML prolog is not
// consulted.
QString DecodeFileText(const QByteArray& bytes, std::optional<QStringConverter::Encoding> encoding) {
    if (!encoding) {
        encoding = QStringConverter::encodingForData(bytes);
        if (!encoding) return AnsiToString(bytes);
    }
    // With ConvertInitialBom the decoder passes an initial byte order mark on as U+FEFF, which is
    // then removed so that it does not become part of the text.
    QStringDecoder decoder(*encoding, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// Reads one date or time attribute as a number from 0 to 65535. A missing attribute and one that
// is no whole number both give 0; a number outside the range throws instead of being taken as an
// invalid date.
int FieldOf(const TXMLNode* node, const char* name) {
    const TXMLAttribute* a = node->FindAttribute(QString::fromLatin1(name));
    if (!a) return 0;
    const int v = a->GetValueAsInteger();
    if (v < 0 || v > 65535) throw std::out_of_range("date or time field out of range");
    return v;
}

}  // namespace

// --- Escaping

QString EscapeText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A valid surrogate pair is one character beyond U+FFFF and is copied whole. An unpaired
        // half falls through to the range test and is written as a reference.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
            continue;
        }
        const bool allowed = u == 9 || u == 10 || u == 13 || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD);
        if (!allowed) {
            // Characters that XML does not allow are written as a reference of at least four
            // upper-case hex digits, so U+000B becomes "&#x000B;".
            out += QLatin1String("&#x") + QString::number(unsigned(u), 16).rightJustified(4, '0').toUpper() + ';';
            continue;
        }
        switch (u) {
        case '"': out += QLatin1String("&quot;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        default: out += QChar(u);
        }
    }
    return out;
}

// Decodes the five named entities that EscapeText writes; numeric references stay as they are
// written.
QString UnescapeText(const QString& text) {
    if (!text.contains('&')) return text;
    static const struct {
        QLatin1String Entity;
        QChar Char;
    } entities[] = {{QLatin1String("&lt;"), '<'},    {QLatin1String("&gt;"), '>'},  {QLatin1String("&apos;"), '\''},
                    {QLatin1String("&quot;"), '"'}, {QLatin1String("&amp;"), '&'}};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool decoded = false;
        if (text[i] == '&') {
            for (const auto& e : entities) {
                // Each position is decoded once and the result is not looked at again, so
                // "&amp;lt;" gives "&lt;" and not a bare less-than sign.
                if (QStringView(text).mid(i).startsWith(e.Entity)) {
                    out += e.Char;
                    i += e.Entity.size();
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) out += text[i++];
    }
    return out;
}

// --- Attributes

QString TXMLAttribute::GetAsString() const { return FName + QStringLiteral("=\"") + AttributeValueForOutput(FValue) + '"'; }
// Only "true", in upper or lower case, counts as set; "1" and "-1" read as false.
bool TXMLAttribute::GetValueAsBoolean() const { return SameText(FValue, QStringLiteral("true")); }
// Gives 0 for text that is no whole number, so a caller cannot tell that from a real 0.
int TXMLAttribute::GetValueAsInteger() const {
    bool ok = false;
    const int v = FValue.toInt(&ok);
    return ok ? v : 0;
}

// The list owns the attribute. Growing the list moves only the owning pointers, so attributes
// returned earlier stay where they are.
TXMLAttribute* TXMLAttributes::Add() {
    FItems.push_back(std::make_unique<TXMLAttribute>());
    return FItems.back().get();
}
// Does not look for an attribute of the same name. A duplicate is appended and written out, while
// FindAttribute keeps returning the first one.
TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, const QString& text) {
    TXMLAttribute* a = Add();
    a->FName = name;
    a->FValue = text;
    return a;
}
TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, int value) {
    return AddAttribute(name, QString::number(value));
}
TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, bool value) {
    return AddAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// --- Nodes

TXMLNode* TXMLNodes::Add() {
    // FNode, the node this list belongs to, becomes the parent of the new one; GetLevel and the
    // parser's way back up depend on that link.
    FItems.push_back(std::make_unique<TXMLNode>(FNode));
    return FItems.back().get();
}
TXMLNode* TXMLNodes::Add(const QString& name) {
    TXMLNode* n = Add();
    n->FName = name;
    return n;
}
TXMLNode* TXMLNodes::Add(const QString& name, const QString& text) {
    TXMLNode* n = Add(name);
    n->SetText(text);
    return n;
}
// Shifts the index of each existing child up by one; pointers to those children remain valid.
TXMLNode* TXMLNodes::AddFirst() {
    FItems.insert(FItems.begin(), std::make_unique<TXMLNode>(FNode));
    return FItems.front().get();
}
TXMLNode* TXMLNodes::AddFirst(const QString& name) {
    TXMLNode* n = AddFirst();
    n->FName = name;
    return n;
}

void TXMLNodes::Clear() {
    // Moves every descendant into one flat list first, so that freeing never recurses deeply.
    std::vector<std::unique_ptr<TXMLNode>> pending;
    // The swap empties this list at once and leaves pending as the owner of the former children.
    pending.swap(FItems);
    while (!pending.empty()) {
        std::unique_ptr<TXMLNode> n = std::move(pending.back());
        pending.pop_back();
        // The children move to pending before n is destroyed, so its destructor finds an empty
        // list and the nested Clear has nothing to do.
        for (auto& child : n->Nodes().FItems) pending.push_back(std::move(child));
        n->Nodes().FItems.clear();
    }
}

// Drops the children from index to the end and does nothing for an index outside the list. The
// parser uses it to take back what an incomplete text added.
void TXMLNodes::RemoveFrom(int index) {
    if (index < 0 || index >= Count()) return;
    // Each freed child frees its own subtree without recursion.
    FItems.erase(FItems.begin() + index, FItems.end());
}

// Clears the children explicitly, since destroying the nested lists by default would recurse once
// for each level of the tree.
TXMLNode::~TXMLNode() { FNodes.Clear(); }

// Counts the node itself, so a node without a parent is level 1 and its children are level 2.
int TXMLNode::GetLevel() const {
    int level = 1;
    for (const TXMLNode* p = FParent; p; p = p->FParent) ++level;
    return level;
}

// Names are compared without regard to case, and the first match wins. The name has to match as a
// whole, which keeps the date attributes "M" and "MM" apart.
TXMLAttribute* TXMLNode::FindAttribute(const QString& name) const {
    for (int i = 0; i < FAttributes.Count(); ++i)
        if (SameText(FAttributes.Items(i)->FName, name)) return FAttributes.Items(i);
    return nullptr;
}
QString TXMLNode::AttributeAsString(const QString& name) const {
    const TXMLAttribute* a = FindAttribute(name);
    return a ? a->FValue : QString();
}
int TXMLNode::AttributeAsInteger(const QString& name) const {
    const TXMLAttribute* a = FindAttribute(name);
    return a ? a->GetValueAsInteger() : 0;
}
bool TXMLNode::AttributeAsBoolean(const QString& name) const {
    const TXMLAttribute* a = FindAttribute(name);
    return a && a->GetValueAsBoolean();
}

// Follows a path separated by slashes, where a segment may carry a condition on one attribute, as
// in Row[@ID="7"]. The first matching child is taken at each level without going back: if it lacks
// the next segment, the result is null even when a later sibling has it.
TXMLNode* TXMLNode::SelectSingleNode(const QString& path) const {
    const TXMLNode* node = this;
    QString rest = path;
    for (;;) {
        const qsizetype slash = rest.indexOf('/');
        const QString head = slash < 0 ? rest : rest.left(slash);
        rest = slash < 0 ? QString() : rest.mid(slash + 1);
        QString name = head, key, value;
        const qsizetype open = head.indexOf('['), close = head.indexOf(']');
        // For Row[@ID="7"] the name becomes Row, the predicate @ID="7", the key ID and, once the
        // quotes are off, the value 7.
        if (open >= 0 && close >= 0) {
            name = head.left(open);
            const QString predicate = close > open ? head.mid(open + 1, close - open - 1) : QString();
            const qsizetype at = predicate.indexOf('@'), eq = predicate.indexOf('=');
            if (at >= 0 && eq >= 0) {
                key = eq > at ? predicate.mid(at + 1, eq - at - 1) : QString();
                value = predicate.mid(eq + 1);
                if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
            }
        }
        TXMLNode* found = nullptr;
        for (int i = 0; i < node->FNodes.Count() && !found; ++i) {
            TXMLNode* c = node->FNodes.Items(i);
            if (!SameText(c->FName, name)) continue;
            // An empty value means no condition: the first child of that name is taken whatever
            // its attributes are. This also holds for a predicate that was given with an empty
            // value.
            if (value.isEmpty()) {
                found = c;
            } else {
                const TXMLAttribute* a = c->FindAttribute(key);
                // The attribute value, like the names, is compared without regard to case.
                if (a && SameText(a->FValue, value)) found = c;
            }
        }
        // A null result ends the search at the first segment without a match; an empty rest means
        // that the last segment has been found.
        if (!found || rest.isEmpty()) return found;
        node = found;
    }
}

// The segments are separated by backslashes here, not by the slashes that SelectSingleNode and the
// keyed lookups expect. As there, the first match at each level is final.
TXMLNode* TXMLNode::FindNode(const QString& path) const {
    const TXMLNode* node = this;
    TXMLNode* found = nullptr;
    for (const QString& segment : path.split('\\')) {
        found = nullptr;
        for (int i = 0; i < node->FNodes.Count(); ++i)
            if (SameText(node->FNodes.Items(i)->FName, segment)) {
                found = node->FNodes.Items(i);
                break;
            }
        if (!found) return nullptr;
        node = found;
    }
    return found;
}

TXMLNode* TXMLNode::FindNode(const QString& path, const QString& key, const QString& value) const {
    return Keyed(path, key, value);
}

// Attaches the condition to the last segment only, and the path uses slashes. Passing an empty
// value selects the first node of that path regardless of the key.
TXMLNode* TXMLNode::Keyed(const QString& path, const QString& key, const QString& value) const {
    return SelectSingleNode(path + QStringLiteral("[@") + key + QStringLiteral("=\"") + value + QStringLiteral("\"]"));
}

// Collects matches from all levels below this node in document order; the node itself is not
// tested. Returning true after a match keeps the walk going, so matches nested inside other
// matches are found too.
void TXMLNode::FindNodeName(const QString& name, TXMLNodeList& list) const {
    WalkChildren(
        this,
        [&](const TXMLNode* n) {
            if (SameText(n->FName, name)) list.Add(const_cast<TXMLNode*>(n));
            return true;
        },
        [](const TXMLNode*) {});
}

namespace {

// The default stands in both for a missing node and for text that is no whole number.
int TextAsInteger(const TXMLNode* n, int defaultValue) {
    if (!n) return defaultValue;
    bool ok = false;
    const int v = n->Text().toInt(&ok);
    return ok ? v : defaultValue;
}
// The default applies only when the node is missing; a node that is present with any text but
// "true" reads as false, even if the default is true.
bool TextAsBoolean(const TXMLNode* n, bool defaultValue) {
    return n ? SameText(n->Text(), QStringLiteral("true")) : defaultValue;
}
// Text that is no number, is not finite or exceeds 9.2e14 in size gives TMoney(), the same as a
// missing node. Unlike ParseFloat, this leaves the handling of group separators to the number
// options of the given format.
TMoney TextAsCurrency(const TXMLNode* n, const QLocale& format) {
    if (!n) return TMoney();
    bool ok = false;
    const double v = format.toDouble(n->Text(), &ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 9.2e14) return TMoney();
    return TMoney::FromDouble(v);
}
// Accepts null, so the date readers can pass a failed lookup straight through.
const TXMLNode* FirstChild(const TXMLNode* n) { return n && n->Nodes().Count() > 0 ? n->Nodes().Items(0) : nullptr; }

}  // namespace

QString TXMLNode::NodeAsString(const QString& path) const {
    const TXMLNode* n = FindNode(path);
    return n ? n->Text() : QString();
}
QString TXMLNode::NodeAsString(const QString& path, const QString& key, const QString& value) const {
    const TXMLNode* n = Keyed(path, key, value);
    return n ? n->Text() : QString();
}
int TXMLNode::NodeAsInteger(const QString& path) const { return TextAsInteger(FindNode(path), 0); }
int TXMLNode::NodeAsInteger(const QString& path, const QString& key, const QString& value, int defaultValue) const {
    return TextAsInteger(Keyed(path, key, value), defaultValue);
}
double TXMLNode::NodeAsFloat(const QString& path, const QLocale& format) const {
    const TXMLNode* n = FindNode(path);
    return n ? ParseFloat(n->Text(), format) : 0.0;
}
double TXMLNode::NodeAsFloat(const QString& path, const QString& key, const QString& value, const QLocale& format) const {
    const TXMLNode* n = Keyed(path, key, value);
    return n ? ParseFloat(n->Text(), format) : 0.0;
}
TMoney TXMLNode::NodeAsCurrency(const QString& path, const QLocale& format) const {
    return TextAsCurrency(FindNode(path), format);
}
TMoney TXMLNode::NodeAsCurrency(const QString& path, const QString& key, const QString& value, const QLocale& format) const {
    return TextAsCurrency(Keyed(path, key, value), format);
}
bool TXMLNode::NodeAsBoolean(const QString& path) const { return TextAsBoolean(FindNode(path), false); }
bool TXMLNode::NodeAsBoolean(const QString& path, const QString& key, const QString& value, bool defaultValue) const {
    return TextAsBoolean(Keyed(path, key, value), defaultValue);
}
// The date is held in the attributes of the node's first child, not of the node itself. Attributes
// with a time but no date give TDateTime() here.
TDateTime TXMLNode::NodeAsDateTime(const QString& path) const {
    const TXMLNode* c = FirstChild(FindNode(path));
    return c ? XMLAttributesToDateTime(c, TXMLDateForm::DateOrZero) : TDateTime();
}
// Unlike the lookup without a key, a value with a time but no date is returned as that bare time.
TDateTime TXMLNode::NodeAsDateTime(const QString& path, const QString& key, const QString& value) const {
    const TXMLNode* c = FirstChild(Keyed(path, key, value));
    return c ? XMLAttributesToDateTime(c, TXMLDateForm::DateOrTime) : TDateTime();
}
// Reads the attributes of the node itself and places a time without a date on 1 January 2000.
TDateTime TXMLNode::NodeAsDateTime_WithoutSubNode(const QString& path) const {
    const TXMLNode* n = FindNode(path);
    return n ? XMLAttributesToDateTime(n, TXMLDateForm::DateOr2000) : TDateTime();
}
// Uses only the time attributes and puts them on the current day, so the result depends on when it
// is called.
TDateTime TXMLNode::NodeAsTime(const QString& path, const QString& key, const QString& value) const {
    const TXMLNode* c = FirstChild(Keyed(path, key, value));
    return c ? XMLAttributesToTimeToday(c) : TDateTime();
}

// --- Dates and numbers

TDateTime XMLAttributesToDateTime(const TXMLNode* node, TXMLDateForm form) {
    // "MM" is the month, while "M" in the next line is the minute.
    int y = FieldOf(node, "Y"), mo = FieldOf(node, "MM"), d = FieldOf(node, "D");
    const int h = FieldOf(node, "H"), mi = FieldOf(node, "M"), s = FieldOf(node, "S"), ms = FieldOf(node, "MS");
    // The time is checked first: an hour such as 25 makes the whole value TDateTime(), even when
    // the date is valid.
    if (!QTime::isValid(h, mi, s, ms)) return TDateTime();
    const TDateTime time = TDateTime::FromQTime(QTime(h, mi, s, ms));
    // Only a date whose three parts are all 0 counts as absent. With DateOrZero it keeps year 0
    // and so fails the range check below, which yields TDateTime().
    if (y == 0 && mo == 0 && d == 0) {
        if (form == TXMLDateForm::DateOrTime) return time;
        if (form == TXMLDateForm::DateOr2000) y = 2000, mo = 1, d = 1;
    }
    if (y < 1 || y > 9999 || !QDate::isValid(y, mo, d)) return TDateTime();
    return TDateTime::Encode(y, mo, d, h, mi, s, ms);
}

TDateTime XMLAttributesToTimeToday(const TXMLNode* node) {
    const int h = FieldOf(node, "H"), mi = FieldOf(node, "M"), s = FieldOf(node, "S"), ms = FieldOf(node, "MS");
    if (!QTime::isValid(h, mi, s, ms)) return TDateTime();
    // The current day is taken from the computer's local date.
    const QDate today = QDate::currentDate();
    return TDateTime::Encode(today.year(), today.month(), today.day(), h, mi, s, ms);
}

// Writes up to 15 significant digits without trailing zeros and without group separators, using
// the format's decimal point. Zero, including negative zero, gives "0".
QString FormatGeneralFloat(double value, const QLocale& format) {
    if (value == 0.0 || !std::isfinite(value)) return value == 0.0 ? QStringLiteral("0") : QString::number(value);
    // 15 significant digits in scientific form, then placed as fixed or exponent form.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    QString s = QString::fromLatin1(buffer);
    const qsizetype e = s.indexOf('e');
    // For 1234.5 the scientific text has exponent 3 and the digits reduce to "12345"; the number
    // of digits before the decimal point is therefore exponent + 1, here 4.
    const int exponent = s.mid(e + 1).toInt();
    QString digits = s.left(e);
    const bool negative = digits.startsWith('-');
    if (negative) digits.remove(0, 1);
    digits.remove('.');
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);
    const QString point = format.decimalPoint();
    QString out;
    // Exponent form begins at 1E15 and below 0.00001: 0.00001 is still written in fixed form,
    // 0.000001 as 1E-6.
    if (exponent >= 15 || exponent < -5) {
        out = digits.left(1);
        if (digits.size() > 1) out += point + digits.mid(1);
        out += 'E' + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.00012 has exponent -4 and digits "12", so three zeros go between the decimal point and
        // the digits.
        out = '0' + point + QString(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // A whole number gets back the zeros that were stripped: 1200 has digits "12" and exponent
        // 3, so two are appended.
        out = digits + QString(exponent + 1 - digits.size(), '0');
    } else {
        out = digits.left(exponent + 1) + point + digits.mid(exponent + 1);
    }
    return negative ? '-' + out : out;
}

// Ignores surrounding blanks and gives 0 for text that is no number, so a caller cannot tell that
// from a real 0.
double ParseFloat(const QString& text, const QLocale& format) {
    bool ok = false;
    QLocale l = format;
    // Group separators are refused on a copy of the format, so "1,234" in an English format gives
    // 0 and not 1234.
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    const double v = l.toDouble(TrimText(text), &ok);
    return ok ? v : 0.0;
}

// --- Document

TSimpleXML::TSimpleXML() : FDocument(std::make_unique<TXMLNode>()) { FDocument->FName = QStringLiteral("Document"); }
TSimpleXML::~TSimpleXML() = default;

// Removes the elements only; the version and encoding of the prolog stay as they were last set or
// read.
void TSimpleXML::Clear() { FDocument->Nodes().Clear(); }

void TSimpleXML::ReadProlog(const QString& content) {
    // Takes the text from the next equals sign up to white space. A word that is missing leaves
    // its target unchanged.
    const auto valueOf = [&](const QString& word, QString& target) {
        const qsizetype at = content.indexOf(word);
        if (at < 0) return;
        const qsizetype eq = content.indexOf('=', at + word.size());
        if (eq < 0) return;
        qsizetype end = eq + 1;
        while (end < content.size() && !IsTagWhitespace(content[end])) ++end;
        // A value that runs to the end of the content stops one character short, which drops the
        // closing question mark: from encoding="UTF-8"? the quoted part remains.
        if (end >= content.size()) end = content.size() - 1;
        target = Unquoted(content.mid(eq + 1, end - eq - 1));
    };
    valueOf(QStringLiteral("version"), FVersion);
    valueOf(QStringLiteral("encoding"), FEncoding);
}

namespace {

// The name runs to the first white space. Each value is then bounded by looking for the equals
// sign of the following attribute and searching back from it, since the end of a value is not
// marked in r.
void ParseNameAndAttributes(TXMLNode* node, const QString& content) {
    qsizetype ws = 0;
    while (ws < content.size() && !IsTagWhitespace(content[ws])) ++ws;
    node->FName = content.left(ws);
    if (ws >= content.size()) return;
    const QString r = content.mid(ws);
    qsizetype b = 0;
    for (;;) {
        const qsizetype c = r.indexOf('=', b + 1);
        if (c < 0) return;
        const QString name = TrimText(r.mid(b + 1, c - b - 1));
        const qsizetype d = r.indexOf('=', c + 1);
        qsizetype e;
        // For x="1" y="2" the search back from the second equals sign meets the quote after 1 and
        // ends the value there. Without a double quote the last white space ends it, which serves
        // single-quoted and bare values.
        if (d >= 0) {
            e = -1;
            for (qsizetype i = d - 1; i > c && e < 0; --i)
                if (r[i] == '"') e = i;
            for (qsizetype i = d - 1; i > c && e < 0; --i)
                if (IsTagWhitespace(r[i])) e = i;
            if (e < 0) e = d;
        } else {
            e = r.size() - 1;
        }
        node->Attributes().AddAttribute(name, Unquoted(TrimText(r.mid(c + 1, e - c))));
        // The next name starts after the end of this value. After the last attribute b stands on
        // the final character, so the next search finds no equals sign and the loop returns.
        b = e;
    }
}

}  // namespace

// Adds the elements of the text to those already in the document; call Clear first to replace
// them. Returns false when the text stops inside an open element, and then the elements added by
// this call are removed again and the prolog values restored.
bool TSimpleXML::LoadFromString(const QString& text) {
    // One element is read at a time; the start of each open element's content is kept so that a
    // leaf's raw text can be taken when its end tag comes.
    TXMLNode* node = FDocument.get();
    // Holds one entry for the document and one for each open element, so it must be pushed and
    // popped together with each change of node.
    std::vector<qsizetype> contentStart{0};
    qsizetype pos = 0;
    // What the text ending with open elements takes back.
    const int kept = FDocument->Nodes().Count();
    const QString version = FVersion, encoding = FEncoding;
    // Running out of tags is a normal end only at the top level, so text without any tag loads as
    // true and adds nothing.
    const auto ended = [&] {
        if (node == FDocument.get()) return true;
        FDocument->Nodes().RemoveFrom(kept);
        FVersion = version;
        FEncoding = encoding;
        return false;
    };
    for (;;) {
        const qsizetype lt = text.indexOf('<', pos);
        if (lt < 0) return ended();
        const qsizetype gt = text.indexOf('>', lt);
        if (gt < 0) return ended();
        const QString content = text.mid(lt + 1, gt - lt - 1);
        pos = gt + 1;
        const QChar first = content.isEmpty() ? QChar() : content[0];
        if (first == '!') {
            if (node->Nodes().Count() == 0) {
                const qsizetype cdata = content.indexOf(QLatin1String("![CDATA["));
                // The marker is 8 characters long: in ![CDATA[abc]] the closing brackets stand at
                // 11, so the 3 characters from position 8 are taken.
                const qsizetype close = cdata < 0 ? -1 : content.indexOf(QLatin1String("]]"), cdata + 8);
                node->FText = close >= 0 ? content.mid(cdata + 8, close - cdata - 8) : content;
            }
        } else if (first == '/') {
            // Only a leaf takes its raw text, trimmed but with its entities still encoded. Text
            // already set from a CDATA section is kept unless it is blank.
            if (node->Nodes().Count() == 0 && TrimText(node->FText).isEmpty())
                node->FText = TrimText(text.mid(contentStart.back(), lt - contentStart.back()));
            if (!node->Parent()) return true;  // a stray end tag at the top ends the document
            // The name in the end tag is not compared; it closes whichever element is open
            // innermost.
            node = node->Parent();
            contentStart.pop_back();
        } else if (first == '?') {
            ReadProlog(content);
        } else if (content.endsWith('/')) {
            // A self-closing tag has no content, so node and contentStart stay with the enclosing
            // element.
            ParseNameAndAttributes(node->Nodes().Add(), content.left(content.size() - 1));
        } else {
            TXMLNode* child = node->Nodes().Add();
            ParseNameAndAttributes(child, content);
            node = child;
            contentStart.push_back(pos);
        }
    }
}

// Throws when the file cannot be opened, while a text that ends inside an open element is reported
// by returning false. Callers have to handle both.
bool TSimpleXML::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("Cannot open " + fileName + ": " + f.errorString()).toStdString());
    return LoadFromString(WithCrLf(DecodeFileText(f.readAll(), std::nullopt)));
}

bool TSimpleXML::LoadFromFile(const QString& fileName, QStringConverter::Encoding encoding) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("Cannot open " + fileName + ": " + f.errorString()).toStdString());
    return LoadFromString(WithCrLf(DecodeFileText(f.readAll(), encoding)));
}

bool TSimpleXML::LoadFromStream(QIODevice& stream) { return LoadFromString(WithCrLf(DecodeFileText(stream.readAll(), std::nullopt))); }

// Writes the compact form, with no white space between elements. Own text is written for leaves
// only; an element with children writes just the children.
QString TSimpleXML::GetAsString() const {
    QString out = Prolog(*this);
    WalkChildren(
        FDocument.get(),
        [&](const TXMLNode* n) {
            WriteStartTag(n, out);
            if (n->IsEmpty()) {
                out += QLatin1String(" />");
                return false;
            }
            out += '>';
            if (n->Nodes().Count() == 0) {
                // The text goes out as it is stored, with no escaping at this point, so text
                // assigned directly to FText must already be in its written form.
                out += n->FText;
                out += QLatin1String("</") + n->FName + '>';
                return false;
            }
            return true;
        },
        [&](const TXMLNode* n) { out += QLatin1String("</") + n->FName + '>'; });
    return out;
}

// Puts each element on its own line, indented by one space per level. A leaf's text stays on the
// line of its tags, so the layout adds no white space to it.
QString TSimpleXML::GetAsFormattedString() const {
    QString out = Prolog(*this);
    int depth = 0;  // the level below the top of the element being entered
    WalkChildren(
        FDocument.get(),
        [&](const TXMLNode* n) {
            out += QString(depth, ' ');
            WriteStartTag(n, out);
            if (n->Nodes().Count() == 0) {
                if (TrimText(n->FText).isEmpty()) out += QLatin1String("/>\r\n");
                else out += '>' + n->FText + QLatin1String("</") + n->FName + QLatin1String(">\r\n");
                return false;
            }
            out += QLatin1String(">\r\n");
            ++depth;
            return true;
        },
        [&](const TXMLNode* n) {
            // Undoes the increment made on entering. Leave runs only for elements whose enter
            // returned true, so the two stay balanced and the end tag lines up with its start tag.
            --depth;
            out += QString(depth, ' ') + QLatin1String("</") + n->FName + QLatin1String(">\r\n");
        });
    return out;
}

void TSimpleXML::ToStringBuilder(QString& builder) const {
    builder += GetAsString();
    // The terminating zero character becomes part of the builder's length, so text appended later
    // comes after it.
    builder += QChar(0);
}

// The result begins with a byte order mark where the encoding has one, which lets LoadFromFile
// recognise it without being told the encoding. The prolog still names FEncoding, which this
// argument does not change.
QByteArray TSimpleXML::Encoded(QStringConverter::Encoding encoding, bool formatted) const {
    QString text = WithCrLf(formatted ? GetAsFormattedString() : GetAsString());
    if (!text.endsWith(QLatin1String("\r\n"))) text += QLatin1String("\r\n");
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

// The whole document is encoded before the file is written. A short write makes the callback
// return false, and a failure is thrown with the reported error text.
void TSimpleXML::SaveToFile(const QString& fileName, QStringConverter::Encoding encoding, bool formatted) const {
    const QByteArray bytes = Encoded(encoding, formatted);
    QString error;
    if (!WriteFileDurably(fileName, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); }, &error))
        throw std::runtime_error(error.toStdString());
}

// Uses UTF-8 with a byte order mark and the compact form, whatever FEncoding says, and throws when
// the stream takes fewer bytes than given.
void TSimpleXML::SaveToStream(QIODevice& stream) const {
    const QByteArray bytes = Encoded(QStringConverter::Utf8, false);
    if (stream.write(bytes) != bytes.size()) throw std::runtime_error("Cannot write the XML document: " + stream.errorString().toStdString());
}

TXMLAttribute* TSimpleXML::FindAttribute(const QString& path, const QString& attributeName) const {
    const TXMLNode* n = FindNode(path);
    return n ? n->FindAttribute(attributeName) : nullptr;
}

// An empty result can mean a missing node, a missing attribute or an empty value; FindAttribute
// tells the last case from the others.
QString TSimpleXML::FindAttributeAsString(const QString& path, const QString& attributeName) const {
    const TXMLAttribute* a = FindAttribute(path, attributeName);
    return a ? a->FValue : QString();
}

}  // namespace orvane
