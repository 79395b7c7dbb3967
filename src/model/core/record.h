// The record pattern of the model: TRecord (one stored record), TCollection<T> (owns the records of one
// kind and knows its tournament), TTypedList<T> (refers to records, never frees them) and the two list
// kinds of a save batch (TBatchList<T> of records, TIdList of deleted IDs).
#pragma once

#include "base/checked_int.h"
#include "base/list_sort.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane {

class TTournament;
class TRecord;

// Raised by SetItem: records are not assignable onto one another.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every collection offers to its records: the tournament and the ID index.
class TCollectionBase {
public:
    explicit TCollectionBase(TTournament* tournament) : FTournament(tournament) {}
    virtual ~TCollectionBase() = default;
    TCollectionBase(const TCollectionBase&) = delete;
    TCollectionBase& operator=(const TCollectionBase&) = delete;

    // The owner: how a record's Save and Delete find the tournament whose events they fire.
    TTournament* GetOwner() const { return FTournament; }
    TTournament* Tournament() const { return FTournament; }

    // Takes the record out of the collection and frees it.
    virtual void RemoveRecord(TRecord* record) = 0;
    virtual int IndexOfRecord(const TRecord* record) = 0;

protected:
    friend class TRecord;
    virtual void IdChanged(TRecord* record, int oldId, int newId) = 0;
    TTournament* FTournament;
};

// A stored record: its ID and its place in the owning collection.
class TRecord {
public:
    explicit TRecord(TCollectionBase* collection) : FCollection(collection) {}
    virtual ~TRecord() = default;
    TRecord(const TRecord&) = delete;
    TRecord& operator=(const TRecord&) = delete;

    int ID() const { return FID; }
    void SetID(int id) {
        if (id == FID)
            return;
        const int old = FID;
        FID = id;
        if (FCollection)
            FCollection->IdChanged(this, old, id);
    }

    TCollectionBase* Collection() const { return FCollection; }
    TTournament* Tournament() const { return FCollection ? FCollection->GetOwner() : nullptr; }
    // Position in the owning collection (-1 without one).
    int Index() const { return FCollection ? FCollection->IndexOfRecord(this) : -1; }
    // Orders two records of one collection as the collection does, without closing its holes.
    std::size_t CollectionOrder() const { return FSlot; }

protected:
    // For constructors that give a kind's initial ID (matches start at -1) before the record is indexed.
    void InitID(int id) { FID = id; }

private:
    template <class T> friend class TCollection;
    TCollectionBase* FCollection;
    int FID = 0;
    std::size_t FSlot = 0;  // slot in the collection's storage; the order of slots is the collection order
};

// Owns the records of one kind in collection order. Removal leaves a hole that the next access by index
// closes, so that a long run of deletes costs linear time. ItemByID goes through a hash index of the
// positive IDs and still returns the first record in collection order.
template <class T> class TCollection : public TCollectionBase {
public:
    using TCollectionBase::TCollectionBase;
    ~TCollection() override { Clear(); }

    // Creates a new record at the end.
    T* Add() { return Adopt(std::make_unique<T>(this)); }

    // Takes over a record created by a derived collection with arguments of its own.
    T* Adopt(std::unique_ptr<T> record) {
        T* raw = record.get();
        raw->FCollection = this;
        raw->FSlot = FSlots.size();
        FSlots.push_back(std::move(record));
        Index(raw, raw->ID());
        return raw;
    }

    int Count() const { return static_cast<int>(FSlots.size() - FHoles); }
    T* GetItem(int index) {
        Compact();
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        return FSlots[static_cast<std::size_t>(index)].get();
    }
    T* Items(int index) { return GetItem(index); }
    T* operator[](int index) { return GetItem(index); }
    [[noreturn]] void SetItem(int, T*) { throw EConvertError("Cannot assign a record to another record"); }

    // No record for 0; otherwise the first record in collection order with that ID.
    T* ItemByID(int id) {
        if (id == 0)
            return nullptr;
        if (id < 0) {  // new records are not indexed: the rare negative look-up walks the collection
            for (auto& slot : FSlots)
                if (slot && slot->ID() == id)
                    return slot.get();
            return nullptr;
        }
        auto it = FByID.find(id);
        if (it == FByID.end() || it->second.empty())
            return nullptr;
        T* best = it->second.front();
        for (T* r : it->second)
            if (r->FSlot < best->FSlot)
                best = r;
        return best;
    }

    // Every record with that positive ID, in no particular order (see ItemByID for the first one).
    const std::vector<T*>& AllByID(int id) const {
        static const std::vector<T*> none;
        auto it = FByID.find(id);
        return it == FByID.end() ? none : it->second;
    }

    // Frees every record without calling its Delete.
    void Clear() {
        auto released = std::move(FSlots);
        FSlots.clear();
        FByID.clear();
        FHoles = 0;
        released.clear();
    }

    void RemoveRecord(TRecord* record) override { Remove(static_cast<T*>(record)); }
    void Remove(T* record) {
        if (!record || record->FCollection != this || record->FSlot >= FSlots.size() ||
            FSlots[record->FSlot].get() != record)
            return;
        Unindex(record, record->ID());
        std::unique_ptr<T> owned = std::move(FSlots[record->FSlot]);
        if (record->FSlot + 1 == FSlots.size())
            FSlots.pop_back();
        else
            ++FHoles;
        owned.reset();
    }
    int IndexOfRecord(const TRecord* record) override {
        Compact();
        const auto* r = static_cast<const T*>(record);
        if (r->FSlot < FSlots.size() && FSlots[r->FSlot].get() == r)
            return static_cast<int>(r->FSlot);
        return -1;
    }
    int IndexOf(const T* record) { return IndexOfRecord(record); }

    // Exchanges two records' places (the collection sorts of some kinds do this).
    void Exchange(int a, int b) {
        Compact();
        std::swap(FSlots.at(static_cast<std::size_t>(a)), FSlots.at(static_cast<std::size_t>(b)));
        FSlots[static_cast<std::size_t>(a)]->FSlot = static_cast<std::size_t>(a);
        FSlots[static_cast<std::size_t>(b)]->FSlot = static_cast<std::size_t>(b);
    }

    // Iteration in collection order; do not add or remove while iterating.
    class iterator {
    public:
        iterator(std::vector<std::unique_ptr<T>>* v, std::size_t i) : FV(v), FI(i) {}
        T* operator*() const { return (*FV)[FI].get(); }
        iterator& operator++() {
            ++FI;
            return *this;
        }
        bool operator!=(const iterator& o) const { return FI != o.FI; }

    private:
        std::vector<std::unique_ptr<T>>* FV;
        std::size_t FI;
    };
    iterator begin() {
        Compact();
        return iterator(&FSlots, 0);
    }
    iterator end() {
        Compact();
        return iterator(&FSlots, FSlots.size());
    }

protected:
    void IdChanged(TRecord* record, int oldId, int newId) override {
        auto* r = static_cast<T*>(record);
        Unindex(r, oldId);
        Index(r, newId);
    }

private:
    void Index(T* r, int id) {
        if (id > 0)
            FByID[id].push_back(r);
    }
    void Unindex(T* r, int id) {
        if (id <= 0)
            return;
        auto it = FByID.find(id);
        if (it == FByID.end())
            return;
        auto& v = it->second;
        v.erase(std::remove(v.begin(), v.end(), r), v.end());
        if (v.empty())
            FByID.erase(it);
    }
    void Compact() {
        if (FHoles == 0)
            return;
        std::size_t out = 0;
        for (std::size_t in = 0; in < FSlots.size(); ++in) {
            if (!FSlots[in])
                continue;
            if (out != in)
                FSlots[out] = std::move(FSlots[in]);
            FSlots[out]->FSlot = out;
            ++out;
        }
        FSlots.resize(out);
        FHoles = 0;
    }

    std::vector<std::unique_ptr<T>> FSlots;
    std::size_t FHoles = 0;
    std::unordered_map<int, std::vector<T*>> FByID;
};

// The writer of a two-way reference: the record leaves the old referee's membership list, the reference
// is stored and the record joins the new referee's list. Nothing happens when the value is unchanged, so
// a record is never listed twice.
template <class R, class O, class L> void SetMembership(O*& field, O* value, R* self, L& (O::*list)()) {
    if (value == field)
        return;
    if (field)
        (field->*list)().Remove(self);
    field = value;
    if (value)
        (value->*list)().Add(self);
}

// A list of references to records: never owns or frees them; the same record may sit in many lists.
// Access outside the list raises ERangeError.
template <class T> class TTypedList {
public:
    using value_type = T*;
    TTypedList() = default;
    virtual ~TTypedList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T* Get(int index) const {
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        return FItems[static_cast<std::size_t>(index)];
    }
    void Set(int index, T* item) {
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        FItems[static_cast<std::size_t>(index)] = item;
        ++FGeneration;
    }
    T* operator[](int index) const { return Get(index); }
    T* First() const { return Get(0); }
    T* Last() const { return Get(Count() - 1); }

    int Add(T* item) {
        FItems.push_back(item);
        ++FGeneration;
        return Count() - 1;
    }
    void Insert(int index, T* item) {
        if (index < 0 || index > Count())
            throw ERangeError("List index out of bounds");
        FItems.insert(FItems.begin() + index, item);
        ++FGeneration;
    }
    void Delete(int index) {
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        FItems.erase(FItems.begin() + index);
        ++FGeneration;
    }
    int IndexOf(const T* item) const {
        auto it = std::find(FItems.begin(), FItems.end(), item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }
    // Removes the first occurrence; returns its former index or -1.
    int Remove(const T* item) {
        const int i = IndexOf(item);
        if (i >= 0)
            Delete(i);
        return i;
    }
    void Exchange(int a, int b) {
        Get(a);
        Get(b);
        std::swap(FItems[static_cast<std::size_t>(a)], FItems[static_cast<std::size_t>(b)]);
        ++FGeneration;
    }
    void Clear() {
        FItems.clear();
        ++FGeneration;
    }

    template <class Compare> void ExchangeSortBy(Compare compare) {
        ExchangeSort(FItems, compare);
        ++FGeneration;
    }
    template <class Compare> void QuickSortBy(Compare compare) {
        PivotFollowingQuickSort(FItems, compare);
        ++FGeneration;
    }
    // The exchange sort with each item's key computed once per sort.
    template <class KeyOf, class CompareKeys> void KeyedExchangeSortBy(KeyOf key, CompareKeys compareKeys) {
        KeyedExchangeSort(FItems, key, compareKeys);
        ++FGeneration;
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // Hands out the items to change: counts as a change of the list.
    std::vector<T*>& Items() {
        ++FGeneration;
        return FItems;
    }
    const std::vector<T*>& Items() const { return FItems; }
    // Grows with every change made through the members above, so that what a list keeps about its
    // items (a sort order) knows whether it still holds.
    std::uint64_t Generation() const { return FGeneration; }

protected:
    std::vector<T*> FItems;
    std::uint64_t FGeneration = 0;
};

// A save list of a batch: records in the order they were saved (a record may appear more than once for
// the kinds that queue every save). Membership tests and removal of a record cost constant time; the
// entries left behind by a removal are dropped on the next access by index.
template <class T> class TBatchList {
public:
    int Count() const { return static_cast<int>(FEntries.size() - FDead); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(const T* item) const { return Occurrences(item) != 0; }
    int Occurrences(const T* item) const {
        auto it = FCounts.find(item);
        return it == FCounts.end() ? 0 : it->second;
    }
    void Add(T* item) {
        FEntries.push_back({item, FNextSeq++});
        ++FCounts[item];
    }
    // Removes every occurrence of the record.
    void Remove(const T* item) {
        auto it = FCounts.find(item);
        if (it == FCounts.end())
            return;
        FDead += static_cast<std::size_t>(it->second);
        FCounts.erase(it);
        FRemovedBefore[item] = FNextSeq;
        if (FDead * 2 > FEntries.size())
            Compact();
    }
    T* Get(int index) {
        Compact();
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        return FEntries[static_cast<std::size_t>(index)].Item;
    }
    T* operator[](int index) { return Get(index); }
    // The records in order.
    std::vector<T*> Items() {
        Compact();
        std::vector<T*> out;
        out.reserve(FEntries.size());
        for (auto& e : FEntries)
            out.push_back(e.Item);
        return out;
    }
    // Costs the entries held, not the largest batch the list ever held: clearing a hash table sweeps
    // all its buckets, so tables grown far beyond what they hold are replaced instead.
    void Clear() {
        if (FEntries.empty() && FCounts.empty() && FRemovedBefore.empty())
            return;
        FEntries.clear();
        ClearSized(FCounts);
        ClearSized(FRemovedBefore);
        FDead = 0;
    }

private:
    template <class Map> static void ClearSized(Map& map) {
        if (map.bucket_count() > 4 * map.size() + 64)
            Map().swap(map);
        else
            map.clear();
    }
    struct TEntry {
        T* Item;
        unsigned long long Seq;
    };
    void Compact() {
        if (FDead == 0)
            return;
        std::vector<TEntry> kept;
        kept.reserve(FEntries.size() - FDead);
        for (auto& e : FEntries) {
            auto it = FRemovedBefore.find(e.Item);
            if (it == FRemovedBefore.end() || e.Seq >= it->second)
                kept.push_back(e);
        }
        FEntries.swap(kept);
        FRemovedBefore.clear();
        FDead = 0;
    }

    std::vector<TEntry> FEntries;
    std::unordered_map<const T*, int> FCounts;
    std::unordered_map<const T*, unsigned long long> FRemovedBefore;  // entries older than this are gone
    std::size_t FDead = 0;
    unsigned long long FNextSeq = 0;
};

// IDs of records deleted while a batch was open; each ID at most once.
class TIdList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    bool Contains(int id) const { return FSet.count(id) != 0; }
    // Adds the ID unless it is already in the list.
    void AddOnce(int id) {
        if (FSet.insert(id).second)
            FItems.push_back(id);
    }
    int Get(int index) const {
        if (index < 0 || index >= Count())
            throw ERangeError("List index out of bounds");
        return FItems[static_cast<std::size_t>(index)];
    }
    int operator[](int index) const { return Get(index); }
    const std::vector<int>& Items() const { return FItems; }
    void Clear() {
        if (FItems.empty())
            return;
        FItems.clear();
        if (FSet.bucket_count() > 4 * FSet.size() + 64)
            std::unordered_set<int>().swap(FSet);
        else
            FSet.clear();
    }

private:
    std::vector<int> FItems;
    std::unordered_set<int> FSet;
};

}  // namespace orvane
