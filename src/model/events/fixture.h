// Fixtures and fixture templates of team competitions.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TFixture : public TRecord {
public:
    explicit TFixture(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
};

class TFixtures : public TCollection<TFixture> {
public:
    using TCollection::TCollection;
};

class TFixtureItem : public TRecord {
public:
    explicit TFixtureItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TFixtureItems : public TCollection<TFixtureItem> {
public:
    using TCollection::TCollection;
};

class TFixtureTemplate : public TRecord {
public:
    explicit TFixtureTemplate(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    bool IsDefault() const { return FIsDefault; }
    void SetIsDefault(bool value) { FIsDefault = value; }
    int DrawSize() const { return FDrawSize; }
    void SetDrawSize(int value) { FDrawSize = value; }
    int Stages() const { return FStages; }
    void SetStages(int value) { FStages = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    bool FIsDefault = false;
    int FDrawSize = 0;
    int FStages = 0;
};

class TFixtureTemplates : public TCollection<TFixtureTemplate> {
public:
    using TCollection::TCollection;
};

class TFixtureTemplateItem : public TRecord {
public:
    explicit TFixtureTemplateItem(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TFixtureTemplateItems : public TCollection<TFixtureTemplateItem> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
