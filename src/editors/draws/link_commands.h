// The links dialog's rules apart from its window: the draws listed, forwarding the entry that holds a
// link's ranking, and adding and deleting links made by hand. Each refusal is the information to show;
// an empty text means the command was carried out.
#pragma once

#include <QString>

#include <vector>

namespace orvane {
class TDraw;
class TLink;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// Every draw with at least one outgoing link, events and draws in list order.
std::vector<TDraw*> DrawsWithLinks(TTournament& tournament);

// Forwards the ranked entry into the link's first target; the refusal when nothing was forwarded.
QString ForwardLink(TLink& link);

// The link made by "Add Link": source the draw, ranking 0, named "New Link".
TLink* AddHandMadeLink(TTournament& tournament, TDraw& draw);
// "Are you sure you want to add a link to %s?"
QString AddLinkQuestion(const TDraw& draw);

// Delete: the refusal for an automatic link (empty when it may be deleted) and the question to ask.
QString DeleteLinkRefusal(const TLink& link);
QString DeleteLinkQuestion(const TLink& link);

}  // namespace orvane::editors
