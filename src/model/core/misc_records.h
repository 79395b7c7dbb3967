// Notes, withdrawals, replacements, tournament information, files and mail templates.
#pragma once

#include "base/date_time.h"
#include "base/money.h"
#include "model/core/record_kinds.h"
#include "model/draws/score.h"

#include <QString>

namespace orvane {

class TMailTemplate : public TRecord {
public:
    explicit TMailTemplate(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TMailTemplates : public TCollection<TMailTemplate> {
public:
    using TCollection::TCollection;
};

class TNote : public TRecord {
public:
    explicit TNote(TCollectionBase* collection) : TRecord(collection) {}
    const QString& Text() const { return FText; }
    void SetText(const QString& value) { FText = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    QString FText;
};

class TNotes : public TCollection<TNote> {
public:
    using TCollection::TCollection;
};

class TReplacement : public TRecord {
public:
    explicit TReplacement(TCollectionBase* collection) : TRecord(collection) {}
    TDraw* Draw() const { return FDraw; }
    void SetDraw(TDraw* value) { FDraw = value; }
    TEntry* OldEntry() const { return FOldEntry; }
    void SetOldEntry(TEntry* value) { FOldEntry = value; }
    TEntry* NewEntry() const { return FNewEntry; }
    void SetNewEntry(TEntry* value) { FNewEntry = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TDraw* FDraw = nullptr;
    TEntry* FOldEntry = nullptr;
    TEntry* FNewEntry = nullptr;
};

class TReplacements : public TCollection<TReplacement> {
public:
    using TCollection::TCollection;
};

class TTournamentFile : public TRecord {
public:
    explicit TTournamentFile(TCollectionBase* collection) : TRecord(collection) {}

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:

};

class TTournamentFiles : public TCollection<TTournamentFile> {
public:
    using TCollection::TCollection;
};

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

class TWithdrawal : public TRecord {
public:
    explicit TWithdrawal(TCollectionBase* collection) : TRecord(collection) {}
    TEntry* Entry() const { return FEntry; }
    void SetEntry(TEntry* value) { FEntry = value; }
    const TDateTime& Date() const { return FDate; }
    void SetDate(const TDateTime& value) { FDate = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    TEntry* FEntry = nullptr;
    TDateTime FDate = TDateTime();
};

class TWithdrawals : public TCollection<TWithdrawal> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
