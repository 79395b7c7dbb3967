// Reads a web-service answer: the first byte chooses the XML document's reader, writers and path
// queries, or the item document's groups and every item reader; the rest is the text as UTF-8.
#include "online/zarada_dod.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

// Walks the children of a group, but asks the group for each one by its ID instead of reading the
// node in hand, so that absent, empty and repeated IDs go through the lookups too.
void ReadItems(const orvane::TZaradaDod& doc, const orvane::TXMLNode* group, int depth) {
    using orvane::TZaradaDod;
    // Bounds the recursion on deeply nested groups: the caller starts at 0, so levels 0 to 64 are
    // read.
    if (depth > 64) return;
    for (int i = 0; i < group->Nodes().Count(); ++i) {
        const orvane::TXMLNode* n = group->Nodes().Items(i);
        const QString id = n->AttributeAsString(QStringLiteral("ID"));
        TZaradaDod::GetItemAsString(group, id);
        TZaradaDod::GetItemAsBinaryItemString(group, id);
        TZaradaDod::GetItemAsInteger(group, id, -1);
        TZaradaDod::GetItemAsBoolean(group, id);
        doc.GetItemAsFloat(group, id);
        // The catch is inside the loop, so a date out of range costs this child its time reading
        // but leaves the later children their turn.
        try {
            TZaradaDod::GetItemAsDateTime(group, id);
            TZaradaDod::GetItemAsTime(group, id);
        } catch (const std::out_of_range&) {
        }
        // Goes down only if the lookup by ID gives this very child; when it finds another node
        // under the same ID, or none, the child is not entered.
        if (TZaradaDod::GetGroup(group, id) == n) ReadItems(doc, n, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        orvane::TZaradaDod doc;
        doc.LoadFromString(text);
        const orvane::TXMLNode* result = doc.XmlDoc().SelectSingleNode(QStringLiteral("ZARADADOD/GROUP"));
        if (result) ReadItems(doc, result, 0);
        // The root is walked as well, so a document without the path above still reaches the item
        // readers.
        ReadItems(doc, doc.XmlRoot(), 0);
        return 0;
    }
    orvane::TSimpleXML x;
    x.LoadFromString(text);
    const QString compact = x.GetAsString();
    x.GetAsFormattedString();
    // The compact text must be readable again and writable once more; the two texts are not
    // compared.
    orvane::TSimpleXML again;
    again.LoadFromString(compact);
    again.GetAsString();
    // Path queries made of the first element's own name and attributes.
    const orvane::TXMLNode* first = x.Document()->Nodes().Count() > 0 ? x.Document()->Nodes().Items(0) : nullptr;
    // A text without any element has no name to build the queries from.
    if (first) {
        x.SelectSingleNode(first->Name() + QStringLiteral("/GROUP[@ID=\"Action\"]"));
        x.FindNode(first->Name() + QStringLiteral("\\ITEM"));
        orvane::TXMLNodeList list;
        x.FindNodeName(QStringLiteral("ITEM"), list);
        try {
            first->NodeAsDateTime(QStringLiteral("DATETIME"));
            first->NodeAsDateTime_WithoutSubNode(QStringLiteral("DATETIME"));
        } catch (const std::out_of_range&) {
        }
        first->NodeAsCurrency(QStringLiteral("ITEM"), QLocale::c());
    }
    return 0;
}
