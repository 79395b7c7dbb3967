// The small choosers: one team, player, official, draw (or several draws), a draw holding a team, a
// stage entry of a team, and the entry or link for an empty draw position. Each shows one record a
// row with the record as the row's data, finds rows as the user types in the search box above the
// list, and leaves its choice in its public result fields after OK.
#pragma once

#include "controls/item_records.h"
#include "controls/widget_message_sink.h"
#include "editors/ui/editor_pictures.h"
#include "model/core/record_kinds.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace orvane::editors {

// The frame they share: an optional search box, one list (or a page of lists), OK and Cancel. OK and
// a double-click on a row call Choose, which closes the dialog when it returns true.
class TSelectDialogBase : public QDialog {
public:
    TSelectDialogBase(const QString& caption, QWidget* parent, TMessageSink& messages,
                      TEditorPictures pictures);

    QLineEdit* edtSearch = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;

    // Makes a read-only list of these columns, sorted by its first, with row selection.
    static QTreeWidget* MakeList(const QStringList& columns, bool sorted = true);
    // Adds a row carrying a record.
    static QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& texts, const void* record,
                                   int picture, const TEditorPictures& pictures);
    template <class T> static T* SelectedRecord(QTreeWidget* list) { return ItemRecord<T>(SelectedRow(list)); }
    static QTreeWidgetItem* SelectedRow(QTreeWidget* list);

protected:
    TMessageSink& FMessages;
    TEditorPictures FPictures;
    // The list the search box works on, and the layout place for the dialog's own controls.
    virtual QTreeWidget* SearchedList() const = 0;
    virtual bool Choose() = 0;
    void Connect(QTreeWidget* list);
    QVBoxLayout* Body = nullptr;

private:
    void Search(const QString& text);
    void OKClick();
};

// "Select Team": every team, with the event of its first entry.
class TfrmSelectTeam : public TSelectDialogBase {
public:
    explicit TfrmSelectTeam(TTournament& tournament, QWidget* parent,
                            TMessageSink& messages, TEditorPictures pictures = {});
    QTreeWidget* lvTeams = nullptr;
    TPlayer* Player = nullptr;

protected:
    // TfrmSelectPlayer lists the teams by name only.
    TfrmSelectTeam(TTournament& tournament, bool withEvent, QWidget* parent, TMessageSink& messages,
                   TEditorPictures pictures);
    QTreeWidget* SearchedList() const override { return lvTeams; }
    bool Choose() override;
};

// "Select Team" as the team finders open it: every team by name.
class TfrmSelectPlayer : public TfrmSelectTeam {
public:
    explicit TfrmSelectPlayer(TTournament& tournament, QWidget* parent,
                              TMessageSink& messages, TEditorPictures pictures = {})
        : TfrmSelectTeam(tournament, false, parent, messages, std::move(pictures)) {}
};

// "Select Official": every official by last name.
class TfrmSelectOfficial : public TSelectDialogBase {
public:
    explicit TfrmSelectOfficial(TTournament& tournament, QWidget* parent,
                                TMessageSink& messages, TEditorPictures pictures = {});
    QTreeWidget* lvOfficials = nullptr;
    TOfficial* Official = nullptr;

protected:
    QTreeWidget* SearchedList() const override { return lvOfficials; }
    bool Choose() override;
};

// "Select Draw": every draw, or every round robin; with MultiSelect the rows get check boxes and the
// buttons "All" and "None". The rows are added when the dialog is shown.
class TfrmSelectDraw : public TSelectDialogBase {
public:
    explicit TfrmSelectDraw(TTournament& tournament, QWidget* parent,
                            TMessageSink& messages, TEditorPictures pictures = {});
    bool MultiSelect = false;
    bool RoundRobinOnly = false;
    QTreeWidget* lvDraws = nullptr;
    QPushButton *btnAll = nullptr, *btnNone = nullptr;
    TDraw* Draw = nullptr;
    std::vector<TDraw*> DrawList;

protected:
    void showEvent(QShowEvent* event) override;
    QTreeWidget* SearchedList() const override { return lvDraws; }
    bool Choose() override;

private:
    void Fill();
    TTournament& FTournament;
    bool FFilled = false;
};

// "Select Draw" of "Find Team In Draw": the caller adds a row for each draw holding the team, with the
// team's match in it.
class TfrmFindPlayerInDraw : public TSelectDialogBase {
public:
    explicit TfrmFindPlayerInDraw(QWidget* parent, TMessageSink& messages,
                                  TEditorPictures pictures = {});
    // A row: the caption and the match; the first row added is selected.
    void AddDraw(const QString& caption, TMatch* match);
    QTreeWidget* lvDraws = nullptr;
    TMatch* Match = nullptr;
    int ChosenRow = -1;  // the chosen row in the order the rows were added

protected:
    QTreeWidget* SearchedList() const override { return lvDraws; }
    bool Choose() override;
};

// "Select Entrylist" of "Find In Roster": the caller adds a row for each stage entry of the team.
class TfrmFindPlayerInEntryLists : public TSelectDialogBase {
public:
    explicit TfrmFindPlayerInEntryLists(QWidget* parent,
                                        TMessageSink& messages,
                                        TEditorPictures pictures = {});
    // A row with the event's and the stage's names; the first row added is selected and focused.
    void AddStageEntry(const QString& event, const QString& stage, TStageEntry* stageEntry);
    QTreeWidget* lvEntryLists = nullptr;
    TStageEntry* StageEntry = nullptr;
    TEntry* Entry = nullptr;
    int ChosenRow = -1;  // the selected row in the order the rows were added

protected:
    QTreeWidget* SearchedList() const override { return lvEntryLists; }
    bool Choose() override;
};

// "Select Entry": the entry or link for an empty position of a draw, from the stage's entries, from
// all entries (taken into the draw's stage when chosen) or from the links.
class TfrmSelectEntry : public TSelectDialogBase {
public:
    explicit TfrmSelectEntry(QWidget* parent, TMessageSink& messages,
                             TEditorPictures pictures = {});
    void SetMatch(TMatch* match) { FMatch = match; }
    void SetStageEntries(const TStageEntryList& stageEntries);
    void SetAllEntries(const TStageEntryList& stageEntries);
    void SetLinks(const TLinkList& links);
    QTabWidget* PageControl = nullptr;
    QTreeWidget *lvEntries = nullptr, *lvAllEntries = nullptr, *lvLinks = nullptr;
    TEntry* Entry = nullptr;
    TLink* Link = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    QTreeWidget* SearchedList() const override;
    bool Choose() override;

private:
    TMatch* FMatch = nullptr;
};

}  // namespace orvane::editors
