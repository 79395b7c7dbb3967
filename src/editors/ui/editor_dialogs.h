// The dialogs of this library as the main window's dialog factory opens them: each shows its dialog
// modally for the records given and says whether the user confirmed. The dialogs store what they
// edit themselves; the caller refreshes its lists and views afterwards.
#pragma once

#include "controls/widget_message_sink.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace orvane::editors {

// The match dialog, unless the match is decided by a bye (which is then carried on through the draw
// instead). autoCompleteScore is the tournament's "AutoCompleteScore" setting (default true).
bool ExecMatchProperties(TTournament& tournament, TMatch& match, bool autoCompleteScore, QWidget* parent,
                         TMessageSink& messages);
// The entry dialog for an entry, or for an entry through one of its stage entries.
bool ExecEntryProperties(TEntry& entry, QWidget* parent, TMessageSink& messages);
bool ExecStageEntryProperties(TStageEntry& stageEntry, QWidget* parent,
                              TMessageSink& messages);

// "Select Team" with every team and the event of its first entry (caption may rename the window).
bool ExecSelectTeam(TTournament& tournament, const QString& caption, TPlayer*& team, QWidget* parent,
                    TMessageSink& messages);
bool ExecSelectOfficial(TTournament& tournament, TOfficial*& official, QWidget* parent,
                        TMessageSink& messages);

// "Select Entry" for an empty draw position (match none: nothing chosen from all entries is taken
// into the position's stage); true on OK with one of entry and link set.
bool ExecSelectEntry(TMatch* match, const TStageEntryList& stageEntries, const TStageEntryList& allEntries,
                     const TLinkList* links, TEntry*& entry, TLink*& link, QWidget* parent,
                     TMessageSink& messages);

// A row of the finders "Select Draw" (one column) and "Select Entrylist" (event and stage).
struct TFinderRow {
    QString Caption, Detail;
};
// chosen comes in as the row selected first and goes out as the row chosen.
bool ExecFindPlayerInDraw(const std::vector<TFinderRow>& rows, int& chosen, QWidget* parent,
                          TMessageSink& messages);
bool ExecFindPlayerInEntryLists(const std::vector<TFinderRow>& rows, int& chosen, QWidget* parent,
                                TMessageSink& messages);

}  // namespace orvane::editors
