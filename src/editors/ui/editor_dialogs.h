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
// instead). AutoCompleteScore is the tournament's "AutoCompleteScore" setting (default true).
bool ExecMatchProperties(TTournament& Tournament, TMatch& Match, bool AutoCompleteScore, QWidget* Parent,
                         TMessageSink& Messages);
// The entry dialog for an entry, or for an entry through one of its stage entries.
bool ExecEntryProperties(TEntry& Entry, QWidget* Parent, TMessageSink& Messages);
bool ExecStageEntryProperties(TStageEntry& StageEntry, QWidget* Parent,
                              TMessageSink& Messages);

// "Select Team" with every team and the event of its first entry (Caption may rename the window).
bool ExecSelectTeam(TTournament& Tournament, const QString& Caption, TPlayer*& Team, QWidget* Parent,
                    TMessageSink& Messages);
bool ExecSelectOfficial(TTournament& Tournament, TOfficial*& Official, QWidget* Parent,
                        TMessageSink& Messages);

// "Select Entry" for an empty draw position (Match none: nothing chosen from all entries is taken
// into the position's stage); true on OK with one of Entry and Link set.
bool ExecSelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                     const TLinkList* Links, TEntry*& Entry, TLink*& Link, QWidget* Parent,
                     TMessageSink& Messages);

// A row of the finders "Select Draw" (one column) and "Select Entrylist" (event and stage).
struct TFinderRow {
    QString Caption, Detail;
};
// Chosen comes in as the row selected first and goes out as the row chosen.
bool ExecFindPlayerInDraw(const std::vector<TFinderRow>& Rows, int& Chosen, QWidget* Parent,
                          TMessageSink& Messages);
bool ExecFindPlayerInEntryLists(const std::vector<TFinderRow>& Rows, int& Chosen, QWidget* Parent,
                                TMessageSink& Messages);

}  // namespace orvane::editors
