// Countries that players, teams, clubs, officials and locations refer to, and the built-in table
// the program fills them from each time a tournament file is opened. The stored files rely on the
// ids of that table.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace orvane {

class TCountry {
public:
    int ID() const { return FID; }
    void SetID(int Value) { FID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Code() const { return FCode; }
    void SetCode(const QString& Value) { FCode = Value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    const QString& ISOCode() const { return FISOCode; }
    void SetISOCode(const QString& Value) { FISOCode = Value; }
    // The code that publications to the web service carry.
    const QString& OrvaneCode() const { return FOrvaneCode; }
    void SetOrvaneCode(const QString& Value) { FOrvaneCode = Value; }

    // Countries are never written back.
    void Save() {}
    void Delete() {}

private:
    int FID = -1;
    QString FName;
    QString FCode;
    int FImageIndex = -1;
    QString FISOCode;
    QString FOrvaneCode;
};

// A collection of countries; owns its records.
class TCountries {
public:
    TCountry* Add();
    int Count() const { return int(FItems.size()); }
    TCountry* Items(int Index) const;  // ERangeError outside 0..Count-1
    void Clear() { FItems.clear(); }

    TCountry* ItemByID(int ID) const;  // none for 0
    // Letter case of A-Z ignored; a text of blanks finds nothing; the text is not trimmed.
    TCountry* FindCode(const QString& Text) const;
    TCountry* FindOrvaneCode(const QString& Text) const;
    TCountry* FindISOCode(const QString& Text) const;
    TCountry* FindName(const QString& Text) const;

private:
    std::vector<std::unique_ptr<TCountry>> FItems;
};

// Appends a country with ImageIndex = ID.
TCountry* AddCountry(TCountries& Countries, int ID, const QString& Name, const QString& ServiceCode,
                     const QString& Code, const QString& ISOCode);

// Clears Countries and appends the built-in table (ids 1 to 256); some rows depend on the sport
// (codes of TSport) and the organisation code.
void FillCountries(TCountries& Countries, int Sport, int Organization);

}  // namespace orvane
