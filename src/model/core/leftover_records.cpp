#include "model/core/leftover_records.h"

namespace orvane {

QString LeftoverRecordMessage(const QString& what, const QString& cause) {
    return QStringLiteral("%1 could not be taken away again: it stays in the tournament and in the tournament file, and "
                          "the lists show it. It is taken away with the next change once the file can be written "
                          "again.\r\n\r\n%2")
        .arg(what, cause);
}

bool TLeftoverRecords::Retry() {
    bool removed = false;
    // A delete may change what is kept (a record's delete deleting another kept one): one at a time,
    // each taken out of the list before its delete runs.
    std::vector<TKept> still;
    while (!FKept.empty()) {
        TKept kept = std::move(FKept.front());
        FKept.erase(FKept.begin());
        if (!kept.Unchanged())
            continue;
        try {
            kept.Delete();
            removed = true;
        } catch (const std::exception&) {
            // Still refused: kept for the next chance, without a word (the user was told).
            kept.PutBack();
            still.push_back(std::move(kept));
        }
    }
    FKept = std::move(still);
    return removed;
}

void TLeftoverRecords::Forget(const TRecord* record) {
    FKept.erase(std::remove_if(FKept.begin(), FKept.end(), [record](const TKept& k) { return k.Record == record; }),
                FKept.end());
}

bool TLeftoverRecords::Kept(const TRecord* record) const {
    return std::any_of(FKept.begin(), FKept.end(), [record](const TKept& k) { return k.Record == record; });
}

}  // namespace orvane
