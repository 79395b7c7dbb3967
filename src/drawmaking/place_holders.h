// The light records the draw maker works on: one TEntryPlaceHolder a participant (an entry or a
// qualifier link) and one TMatchPlaceHolder a first-round line, with their lists and sort orders, and
// the sections of a qualifying draw.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

#include <memory>
#include <vector>

namespace orvane {

class TDrawMaker;

constexpr int UnseededNumber = 99999;
constexpr unsigned NoTopXRanking = 999999;

class TEntryPlaceHolder {
public:
    TEntry* FEntry = nullptr;
    TLink* FLink = nullptr;
    int FRandom = 0;
    int FSeed1 = 0;
    int FSeed2 = 0;
    unsigned FTopXRanking = NoTopXRanking;
    int FLevel = 0;
    int FHasBye = 0;
    int FRanking = 999999;
    int FRankingPro = 0, FRankingJunior = 0, FRankingGroup = 0;
    unsigned FGender = 0;
    QString FSeparation, FSeparation2;
    QString FDisplaySeparation, FDisplaySeparation2;
    double FTopXPoints = 0;
    double FPoints = 0;
    double FRating = 0;

    // The keys as small numbers, given by the draw maker once a run: equal numbers are equal keys.
    // Group ignores case, ExactGroup does not, Group2 is the second key ignoring case.
    int Group = 0;
    int ExactGroup = 0;
    int Group2 = 0;
    bool Placed = false;  // on a line in the running attempt

    bool HasSeed() const { return FSeed1 >= 1 && FSeed1 <= 99998; }
    bool HasTopXRanking() const { return FTopXRanking >= 1 && FTopXRanking <= 999; }
    // The log text: seed, entry or link name, key and random key, each followed by two blanks.
    QString Caption(const TStage* stage) const;
};

class TMatchPlaceHolder {
public:
    TEntryPlaceHolder* FEntryPlaceHolder = nullptr;
    TMatch* FMatch = nullptr;
    int FRandom = 0;
    int FSeedGroup = 0;
    int FHasBye = 0;

    // Where the record stands in the attempt's lists, kept by the draw maker.
    int DrawIndex = 0;      // in the draw order
    int RandomIndex = 0;    // in the random fill order
    int FillIndex = 0;      // in the lottery's fill order while the seeds are placed
    int DrawPlace = 0;      // the place of its draw in the draw order
    int Line = 0;           // planning code mod 1000
    int Planning = 0;       // the node's planning code (0 without a node)
    int Mark = 0;           // candidate stamp of the placement search
    // How the lists' text names the record's node ("draw-planning  "), made once a search by the
    // draw maker: the logged attempts name every candidate of every participant.
    QString LogName;
    static QString NodeLogName(const TMatch& node);
};

// Owning collections: the records stay where they are while the lists refer to them.
template <class T> class TPlaceHolderCollection {
public:
    T* Add() {
        FItems.push_back(std::make_unique<T>());
        return FItems.back().get();
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int index) const { return FItems[static_cast<std::size_t>(index)].get(); }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TEntryPlaceHolders : public TPlaceHolderCollection<TEntryPlaceHolder> {
public:
    // A new random key 0..998 for every participant; top-X rank and ranking to 0.
    void Randomize();
};

class TMatchPlaceHolders : public TPlaceHolderCollection<TMatchPlaceHolder> {};

// Non-owning lists.
class TEntryPlaceHolderList {
public:
    std::vector<TEntryPlaceHolder*> Items;
    bool Doubles = false;

    int Count() const { return static_cast<int>(Items.size()); }
    TEntryPlaceHolder* operator[](int index) const { return Items[static_cast<std::size_t>(index)]; }
    void Clear() { Items.clear(); }
    void Add(TEntryPlaceHolder* item) { Items.push_back(item); }

    void SortSeedLevelRandom();
    void SortSeedByeRandom();
    void SortSeedLevelGroup();
    void SortSeedByeGroup();
    void SortGroupRanking();
    void SortGroupPoints();
    void SortGroupRating();
    void SortGroupAcceptOrder();

    // Ranking values of every participant, then the rank of each inside its key group (at most topX,
    // else none). secondStage: rankings come from the participants' last group standings.
    void SelectTopXPerGroup(int topX, unsigned separateTopXType, bool secondStage);
    void ClearTopXForNonSeeds();
};

class TMatchPlaceHolderList {
public:
    std::vector<TMatchPlaceHolder*> Items;
    TDrawMaker* MyDrawMaker = nullptr;

    int Count() const { return static_cast<int>(Items.size()); }
    TMatchPlaceHolder* operator[](int index) const { return Items[static_cast<std::size_t>(index)]; }
    void Clear() { Items.clear(); }
    void Add(TMatchPlaceHolder* item) { Items.push_back(item); }
    bool IsEmpty() const { return Items.empty(); }

    TMatchPlaceHolder* FindEntryPlaceHolder(const TEntryPlaceHolder* participant) const;
    TMatchPlaceHolder* FindMatch(const TMatch* match) const;
    int IndexOfMatch(const TMatch* match) const;
    TMatchPlaceHolder* FindLineNr(int lineNr) const;
    // Draw name, "-", planning code and two blanks for every line with a node.
    QString AsString() const;

    void SortSeedingRandom();
    void SortDrawName();
    // By the place of the node's draw among the stage's draws, then the planning code.
    void SortDrawPlaces();
};

// The lines of one qualifier's section of a qualifying draw.
class TQualSection {
public:
    int FNumSeparationEntries = 0;
    unsigned FSectionNr = 0;
    TMatchPlaceHolderList FMatchPlaceHolderList;
    // Every line holds a participant or is a bye.
    bool IsFull() const;
};

using TQualSections = std::vector<TQualSection>;

// The place of draw k (1-based) of a stage of drawCount draws in the draw order.
int DrawPlaceInStage(int drawCount, int k);

}  // namespace orvane
