// Tournament information: the sanction data of the tournament (identity, dates, officials, circuit,
// category, prize money and taxes), one general record and records per gender or special purpose.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <array>

namespace orvane {

enum TPrizeMoneyCurrency { pmUSD, pmEUR };

class TTournamentInformation : public TRecord {
public:
    explicit TTournamentInformation(TCollectionBase* collection) : TRecord(collection) {}
    const QString& TournamentID() const { return FTournamentID; }
    void SetTournamentID(const QString& value) { FTournamentID = value; }
    const QString& TournamentName() const { return FTournamentName; }
    void SetTournamentName(const QString& value) { FTournamentName = value; }
    int TournamentInformationType() const { return FTournamentInformationType; }
    void SetTournamentInformationType(int value) { FTournamentInformationType = value; }
    int QAVKeyType() const { return FQAVKeyType; }
    void SetQAVKeyType(int value) { FQAVKeyType = value; }
    const TDateTime& MainDrawStart() const { return FMainDrawStart; }
    void SetMainDrawStart(const TDateTime& value) { FMainDrawStart = value; }
    int PrizeMoney() const { return FPrizeMoney; }
    // Both refill the prize tables from the built-in ones.
    void SetPrizeMoney(int value);
    TPrizeMoneyCurrency PrizeMoneyCurrency() const { return FPrizeMoneyCurrency; }
    void SetPrizeMoneyCurrency(TPrizeMoneyCurrency value);
    TEventList& Events() { return FEvents; }

    QString Referee, RefereeTitle, Director, Circuit, CircuitID, currency, ApplicationCode;
    TDateTime AcceptProRankingDate, SeedProRankingDate, QualDrawStart, DownloadDate, StartDate, EndDate;
    bool Hospitality = false;
    int Gender = 0;
    std::array<double, 12> MainPrizes{};
    std::array<double, 3> QualPrizes{};
    double ExchangeRate = 0, ResidentTax = 0, NonResidentTax = 0;
    int Category = 0;
    int Organization = 0;
    QString WebCode, WebID, Unicode, LinkCode;

    // The prize money, followed by "+H" with hospitality.
    QString PrizeMoneyAsString() const;
    // The prize of a main round 1-7, a doubles round 101-105 or a qualifying round 1001-1003; else 0.
    double RoundMoney(int round) const;
    void SetPrizeMoneyTable();
    void Save();
    // Leaves its events without tournament information, persists the deletion and frees the record.
    void Delete();

private:
    QString FTournamentID;
    QString FTournamentName;
    int FTournamentInformationType = 0;
    int FQAVKeyType = 0;
    TDateTime FMainDrawStart;
    int FPrizeMoney = 0;
    TPrizeMoneyCurrency FPrizeMoneyCurrency = pmUSD;
    TEventList FEvents;
};

extern template class TCollection<TTournamentInformation>;
class TTournamentInformations : public TCollection<TTournamentInformation> {
public:
    using TCollection::TCollection;
    // Makes sure the general, men's and women's records exist and points the tournament at them.
    void Init();
    TTournamentInformation* ItemByType(int type);
    TTournamentInformation* ItemByTournamentID(const QString& id);
    TTournamentInformation* ItemByTypeTournamentID(int type, const QString& id);
    // The organisation of the last record of type 5; -1 without one.
    int TournamentOrganization();
};

}  // namespace orvane
