// Files kept with the tournament: a document or picture with its name, date, kind and size, and its
// contents held in memory once loaded.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace orvane {

class TTournamentFile : public TRecord {
public:
    explicit TTournamentFile(TCollectionBase* collection) : TRecord(collection) {}

    QString FileName;
    TDateTime FileDate;
    int FileType = 0;  // chosen by the code that stores the file
    int FileSize = 0;  // in bytes
    int Tag = 0;       // free for the code that uses the record

    // The contents; none until they are loaded. The record owns them and frees them with itself.
    QByteArray* Stream() const { return FStream.get(); }
    void SetStream(std::unique_ptr<QByteArray> value) { FStream = std::move(value); }

    void Save();
    // Unlinks the record, persists the deletion and frees it with its contents: the caller's pointer is
    // invalid afterwards.
    void Delete();

private:
    std::unique_ptr<QByteArray> FStream;
};

extern template class TCollection<TTournamentFile>;
class TTournamentFiles : public TCollection<TTournamentFile> {
public:
    using TCollection::TCollection;
};

}  // namespace orvane
