// Fixtures and fixture templates of team competitions: a template numbers the rounds, legs, grounds
// and matches of a round robin of teams; a fixture adds the play times of its rounds.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

class TFixtureTemplateItemsList : public TTypedList<TFixtureTemplateItem> {};
class TFixtureItemsList : public TTypedList<TFixtureItem> {};

class TFixture : public TRecord {
public:
    explicit TFixture(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    TFixtureTemplate* FixtureTemplate() const { return FFixtureTemplate; }
    void SetFixtureTemplate(TFixtureTemplate* value) { FFixtureTemplate = value; }
    TFixtureItemsList& FixtureItems() { return FFixtureItems; }
    // 1: each date moves to the home team's match day; 0: the dates are taken as they are.
    int DateSetting = 0;
    // 1: the home team's match time (only with DateSetting 1); 0: the times are taken as they are.
    int TimeSetting = 0;

    // Writes the template's rows and the rounds' play times into the draw's matches (the caller saves
    // the matches); nothing without a template.
    void Execute(TDraw* draw);
    void Save();
    // Deletes the rows, clears the fixture from every draw that uses it (saving the draw), persists the
    // deletion and frees the record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    TFixtureTemplate* FFixtureTemplate = nullptr;
    TFixtureItemsList FFixtureItems;
};

extern template class TCollection<TFixture>;
class TFixtures : public TCollection<TFixture> {
public:
    using TCollection::TCollection;
    // None for a blank name; else the first fixture of that name, case ignored.
    TFixture* FindName(const QString& name);
    void Sort() {}
};

class TFixtureItem : public TRecord {
public:
    explicit TFixtureItem(TCollectionBase* collection) : TRecord(collection) {}
    int Round = 0;
    TDateTime PlayTime;
    TFixture* Fixture() const { return FFixture; }
    // Moves the row to the end of the new fixture's rows.
    void SetFixture(TFixture* value);

    void Save();
    // Takes the row out of its fixture, persists the deletion and frees it: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    TFixture* FFixture = nullptr;
};

extern template class TCollection<TFixtureItem>;
class TFixtureItems : public TCollection<TFixtureItem> {
public:
    using TCollection::TCollection;
    void Sort() {}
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
    TFixtureTemplateItemsList& FixtureTemplateItems() { return FFixtureTemplateItems; }
    const TFixtureTemplateItemsList& FixtureTemplateItems() const { return FFixtureTemplateItems; }
    QString ValidationLog;
    int ValidationErrors = 0;

    // Writes round, leg, match number and ground of every row into the draw's matches.
    void Execute(TDraw* draw);
    // Checks rounds, legs and pairings; fills ValidationLog and ValidationErrors; true without errors.
    bool Validate();
    void Save();
    // Deletes the rows, clears the template from every draw that uses it (saving the draw), persists
    // the deletion and frees the record: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FName;
    bool FIsDefault = false;
    int FDrawSize = 0;
    int FStages = 0;
    TFixtureTemplateItemsList FFixtureTemplateItems;
};

extern template class TCollection<TFixtureTemplate>;
class TFixtureTemplates : public TCollection<TFixtureTemplate> {
public:
    using TCollection::TCollection;
    // None for a blank name; else the first template of that name, case ignored.
    TFixtureTemplate* FindName(const QString& name);
    void Sort() {}
};

class TFixtureTemplateItem : public TRecord {
public:
    explicit TFixtureTemplateItem(TCollectionBase* collection) : TRecord(collection) {}
    int Round = 0;
    // Team numbers 1 .. the template's draw size; team 1 is at home.
    int Team1 = 0, Team2 = 0;
    // Ground number given to the match; 0: the draw's, the home team's or its club's location.
    int Location = 0;
    int Stage = 0;
    int RowNr = 0;
    int matchNr = 0;
    TFixtureTemplate* FixtureTemplate() const { return FFixtureTemplate; }
    // Moves the row to the end of the new template's rows.
    void SetFixtureTemplate(TFixtureTemplate* value);

    void Save();
    // Takes the row out of its template, persists the deletion and frees it: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    TFixtureTemplate* FFixtureTemplate = nullptr;
};

extern template class TCollection<TFixtureTemplateItem>;
class TFixtureTemplateItems : public TCollection<TFixtureTemplateItem> {
public:
    using TCollection::TCollection;
    void Sort() {}
};

}  // namespace orvane
