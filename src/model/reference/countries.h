// Countries that players, teams, clubs, officials and locations refer to, and the built-in table
// the program fills them from each time a tournament file is opened. The stored files rely on the
// ids of that table.
#pragma once

#include "model/core/record.h"

#include <QString>

namespace orvane {

// A country record; a player's county is a record of the same class.
class TCountry : public TRecord {
public:
    explicit TCountry(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value) { FImageIndex = value; }
    const QString& ISOCode() const { return FISOCode; }
    void SetISOCode(const QString& value) { FISOCode = value; }
    // The code that publications to the web service carry.
    const QString& OrvaneCode() const { return FOrvaneCode; }
    void SetOrvaneCode(const QString& value) { FOrvaneCode = value; }

    // Countries are read-only catalogue records: they are never written back.
    void Save() {}
    void Delete() {}

private:
    QString FName;
    QString FCode;
    int FImageIndex = -1;
    QString FISOCode;
    QString FOrvaneCode;
};

// The tournament's countries (and counties); owns its records.
extern template class TCollection<TCountry>;
class TCountries : public TCollection<TCountry> {
public:
    explicit TCountries(TTournament* tournament = nullptr) : TCollection(tournament) {}

    // Letter case of A-Z ignored; a text of blanks finds nothing; the text is not trimmed.
    TCountry* FindCode(const QString& text);
    TCountry* FindOrvaneCode(const QString& text);
    TCountry* FindISOCode(const QString& text);
    TCountry* FindName(const QString& text);

private:
    template <typename TKey> TCountry* FindBy(const QString& text, TKey key);
};

// Appends a country with ImageIndex = id.
TCountry* AddCountry(TCountries& countries, int id, const QString& name, const QString& serviceCode,
                     const QString& code, const QString& isoCode);

// Clears countries and appends the built-in table (ids 1 to 256); some rows depend on the sport
// (codes of TSport) and the organisation code.
void FillCountries(TCountries& countries, int sport, int organization);

}  // namespace orvane
