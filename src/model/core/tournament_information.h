// Tournament information records: the identifiers and names a tournament has with the federations.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

namespace orvane {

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
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FTournamentID;
    QString FTournamentName;
    int FTournamentInformationType = 0;
    int FQAVKeyType = 0;
};

class TTournamentInformations : public TCollection<TTournamentInformation> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
