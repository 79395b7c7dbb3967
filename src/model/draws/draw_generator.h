// Builds the skeleton of a draw: one record per node with its planning code, its two sources and its
// winner and loser targets, all as planning codes. Knows nothing of entries, scores or the database.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace orvane {

// One node of a skeleton. Codes are planning codes; 0 names no node.
class TDBMatch {
public:
    TDBMatch();
    TDBMatch(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo, int32_t loserTo);

    int32_t Planning() const { return FPlanning; }
    int32_t WinnerTo() const { return FWinnerTo; }
    int32_t LoserTo() const { return FLoserTo; }
    int32_t Source1() const { return FSource1; }
    int32_t Source2() const { return FSource2; }
    const QString& Code() const { return FCode; }

    void SetPlanning(int32_t v) { FPlanning = v; }
    void SetWinnerTo(int32_t v) { FWinnerTo = v; }
    void SetLoserTo(int32_t v) { FLoserTo = v; }
    void SetSource1(int32_t v) { FSource1 = v; }
    void SetSource2(int32_t v) { FSource2 = v; }
    void SetCode(const QString& v) { FCode = v; }

    int32_t FPlanning = 0;
    int32_t FWinnerTo = 0;
    int32_t FLoserTo = 0;
    int32_t FSource1 = 0;
    int32_t FSource2 = 0;
    QString FCode;
};

// The records of one skeleton, in emission order (the order of insertion into the tournament file).
class TDBMatches {
public:
    TDBMatch* Add();
    TDBMatch* Add(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo, int32_t loserTo);
    int Count() const { return static_cast<int>(FItems.size()); }
    TDBMatch* GetItem(int index) const;
    void SetItem(int index, const TDBMatch& value);
    TDBMatch* operator[](int index) const { return GetItem(index); }
    // First record with that code; nil for 0 or when none has it.
    TDBMatch* ItemByPlanning(int32_t planning) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDBMatch>> FItems;
};

// A template file that cannot be read.
class ETemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDrawGenerator {
public:
    TDBMatches DBMatches;

    // Main-draw makers; each starts by clearing DBMatches.
    void MakeProgressive(int aSize, int endSize, int playOffSize, int offset);
    void MakeRoundRobin(int aSize, int aNumDouble);
    void MakeCompass(int aSize);
    void MakeMatchplay(int aSize);
    void MakeContinuous(int aSize);
    void MakeAMT(int aSize);
    void MakeRankingSystem16_5(int aSize);
    void MakeElimination(int aSize);
    void MakeQualifying(int aSize, int aEndSize);
    void MakeSwissLadder(int aSize, int numRounds);
    void MakeDoubleElimination(int aSize);

    // These add to the records already there.
    void MakeCompassSection(int aSize, int offset);
    void LinkCompassSections(int section1, int section2, int size1, int size2);
    void ReadFromStrings(const QStringList& matchList);
    // Clears the records and reads the template text file.
    void ReadFromTemplate(const QString& fileName);

    // Consolation and repechage makers (codes above 100000); each starts by clearing DBMatches.
    void MakeConsolationFirstRound(int aSize);
    void MakeConsolationFirstMatch(int aSize);
    void MakeConsolationFullFeedIn(int aSize, int lastFeedInRound);
    void MakeConsolationCustom(int aSize, int aConsolationSize);
    void MakeConsolationTriplePlate(int aSize);
    void MakeConsolationPlayOff();
    void MakeConsolationRepechage(int aSize);
    void MakeConsolationFullRepechage(int aSize);

private:
    enum class TFeedOrder { Straight, ByFeedCounter, BySize };
    void AddProgressive(int aSize, int endSize, int playOffSize, int offset);
    void AddPlainElimination(int offset, int aSize);
    void AddFeedIn(int aSize, int firstNodes, int half, int roundCount, int feed, TFeedOrder orderKind);
};

}  // namespace orvane
