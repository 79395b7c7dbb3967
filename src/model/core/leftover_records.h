// New records a cancelled dialog was to take away again but whose delete the file refused. An Add saves
// its new record at once (the dialog works with its ID), so a Cancel on a disk that refuses every write
// cannot undo it: the record stays in the tournament and in the file, as the lists show, and is deleted
// at the next chance (Retry, after the next command), unless the user has made it their own meanwhile.
#pragma once

#include "model/core/record.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace orvane {

// Raised by TLeftoverRecords::Remove when the file refused the delete; what() is the text for the user.
class ELeftoverRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message of a new record that stays: what (for example "The new team without a name") and the
// refusal of its delete.
QString LeftoverRecordMessage(const QString& what, const QString& cause);

class TLeftoverRecords {
public:
    // Deletes the new record. When the file refuses, the record stays and is kept for Retry, and
    // ELeftoverRecord is raised naming it (what, as in LeftoverRecordMessage). unchanged: whether the
    // record is still as the cancelled dialog left it (a record the user changed since, or gave what
    // its kind cannot be deleted with, is theirs and stays). putBack: puts the record back where its
    // refused delete had already taken it out (the model's lists), so that the lists show it.
    template <class T>
    void Remove(T* record, const QString& what, std::function<bool(T&)> unchanged, std::function<void(T&)> putBack = {}) {
        try {
            record->Delete();
        } catch (const std::exception& e) {
            if (putBack)
                putBack(*record);
            if (!Kept(record))
                Keep(record, std::move(unchanged), std::move(putBack));
            throw ELeftoverRecord(LeftoverRecordMessage(what, QString::fromUtf8(e.what())).toStdString());
        }
    }
    // Deletes what is kept and still unchanged; a delete still refused stays for the next time, a
    // record changed since is no longer kept. Whether any record left the tournament.
    bool Retry();
    // The record is deleted another way (or about to be): no longer kept.
    void Forget(const TRecord* record);
    void Clear() { FKept.clear(); }
    bool IsEmpty() const { return FKept.empty(); }
    bool Kept(const TRecord* record) const;

private:
    struct TKept {
        const TRecord* Record;
        // Whether the record is still there (in its collection under its ID) and unchanged.
        std::function<bool()> Unchanged;
        std::function<void()> Delete;
        // After a refused delete.
        std::function<void()> PutBack;
    };
    template <class T> void Keep(T* record, std::function<bool(T&)> unchanged, std::function<void(T&)> putBack) {
        auto* collection = static_cast<TCollection<T>*>(record->Collection());
        const int id = record->ID();
        // The pointer is compared before the record is read: a record deleted another way is not read.
        auto there = [collection, record, id] {
            if (id <= 0 || !collection)
                return false;
            const std::vector<T*>& same = collection->AllByID(id);
            return std::find(same.begin(), same.end(), record) != same.end();
        };
        FKept.push_back({record, [there, record, unchanged] { return there() && (!unchanged || unchanged(*record)); },
                         [record] { record->Delete(); },
                         [record, putBack] {
                             if (putBack)
                                 putBack(*record);
                         }});
    }
    std::vector<TKept> FKept;
};

}  // namespace orvane
