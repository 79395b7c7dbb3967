// Draw formats, seeding rules, para classes and entry-form items (scoring formats: scoring_format.h).
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"
#include "model/sport/scoring_format.h"

#include <QString>

namespace orvane {

class TDrawFormat : public TRecord {
public:
    explicit TDrawFormat(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TDrawFormats : public TCollection<TDrawFormat> {
public:
    using TCollection::TCollection;
};

class TDrawFormatItem : public TRecord {
public:
    explicit TDrawFormatItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TDrawFormatItems : public TCollection<TDrawFormatItem> {
public:
    using TCollection::TCollection;
};

class TEntryFormItem : public TRecord {
public:
    explicit TEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TEntryFormItems : public TCollection<TEntryFormItem> {
public:
    using TCollection::TCollection;
};

class TParaClass : public TRecord {
public:
    explicit TParaClass(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TParaClasses : public TCollection<TParaClass> {
public:
    using TCollection::TCollection;
};

class TPlayerEntryFormItem : public TRecord {
public:
    explicit TPlayerEntryFormItem(TCollectionBase* collection) : TRecord(collection) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    TEntryFormItem* EntryFormItem() const { return FEntryFormItem; }
    void SetEntryFormItem(TEntryFormItem* value) { FEntryFormItem = value; }
    const TMoney& TotalFee() const { return FTotalFee; }
    void SetTotalFee(const TMoney& value) { FTotalFee = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TPlayer* FPlayer = nullptr;
    TEntryFormItem* FEntryFormItem = nullptr;
    TMoney FTotalFee = TMoney();
};

class TPlayerEntryFormItems : public TCollection<TPlayerEntryFormItem> {
public:
    using TCollection::TCollection;
};

class TSeedingRule : public TRecord {
public:
    explicit TSeedingRule(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TSeedingRules : public TCollection<TSeedingRule> {
public:
    using TCollection::TCollection;
};

class TSeedingRuleItem : public TRecord {
public:
    explicit TSeedingRuleItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TSeedingRuleItems : public TCollection<TSeedingRuleItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
