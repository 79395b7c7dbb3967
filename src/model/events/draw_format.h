// Draw formats and their items: how an event's main draw and qualifying are composed, depending on
// the number of entries.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TDrawFormat : public TRecord {
public:
    explicit TDrawFormat(TCollectionBase* collection) : TRecord(collection) {}

    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }

    // Events and leagues that refer to this record; kept by their writers.
    TEventList& Events() { return FEvents; }
    TLeagueList& Leagues() { return FLeagues; }
    // Items of the main draw (stage type 1) and of the qualifying; kept by the items' writers.
    TDrawFormatItemList& MainDrawFormatItems() { return FMainDrawFormatItems; }
    TDrawFormatItemList& QualDrawFormatItems() { return FQualDrawFormatItems; }

    // The smallest item of the stage type's list (1 main draw, 2 qualifying) that holds the entries;
    // nothing below two entries, for another stage type or when no item is large enough. Sorts the
    // list by maximum entries.
    TDrawFormatItem* FindItem(int numEntries, int stageType);
    // Gives a format without main-draw items the tournament's default ones.
    void InitDefaultItems();

    bool CanDelete() const { return true; }
    void Save();
    // Leaves its events and leagues without a format, deletes its items, persists the deletion and
    // frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEventList FEvents;
    TLeagueList FLeagues;
    TDrawFormatItemList FMainDrawFormatItems;
    TDrawFormatItemList FQualDrawFormatItems;
    QString FName;
    bool FIsDefault = false;
};

extern template class TCollection<TDrawFormat>;
class TDrawFormats : public TCollection<TDrawFormat> {
public:
    using TCollection::TCollection;
    // The format marked default, else the first; a tournament without formats gets a saved "Default"
    // with the default items.
    TDrawFormat* DefaultFormat();
};

class TDrawFormatItem : public TRecord {
public:
    explicit TDrawFormatItem(TCollectionBase* collection) : TRecord(collection) {}

    TDrawFormat* DrawFormat() const { return FDrawFormat; }
    // Moves the item from the former format's lists to the list of its stage type in the new one.
    void SetDrawFormat(TDrawFormat* value);
    // 1 main draw, other values qualifying; 0 is taken as 1. The item changes list in its format.
    int StageType() const { return FStageType; }
    void SetStageType(int value);
    int GroupMethod() const { return FGroupMethod; }
    // 0 is taken as 1 for judo, else as 2.
    void SetGroupMethod(int value);
    int NumToPlayoff() const { return FNumToPlayoff; }
    void SetNumToPlayoff(int value) { FNumToPlayoff = value == 0 ? 1 : value; }
    int NumQualifiers() const { return FNumQualifiers; }
    void SetNumQualifiers(int value) { FNumQualifiers = value == 0 ? 4 : value; }

    int MaxEntries = 10;
    int DrawComposition = 0;
    int Consolation = 0;
    int DrawType = 1;
    int MaxGroupSize = 5;
    int PlayoffSize = 0;

    // The draw composition's text, with the consolation kind in brackets when there is one.
    void FullName(QString& result) const;
    QString FullName() const;
    bool IsRoundRobin() const;

    void Save();
    // Leaves its format, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    void LinkToFormat();
    void UnlinkFromFormat();

    TDrawFormat* FDrawFormat = nullptr;
    int FStageType = 1;
    int FGroupMethod = 2;
    int FNumToPlayoff = 1;
    int FNumQualifiers = 4;
};

extern template class TCollection<TDrawFormatItem>;
class TDrawFormatItems : public TCollection<TDrawFormatItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
