// The per-player records of outside ratings (the world rating KZR and the UTR), held by their player.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TPlayerKZR : public TRecord {
public:
    explicit TPlayerKZR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    // The back reference only; the record stays where it is held.
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    double KZRSinglesPoints = 0;
    int KZRSinglesConfidence = 0;
    double KZRDoublesPoints = 0;
    int KZRDoublesConfidence = 0;
    void Save();
    // Persists the deletion; the record stays with its player.
    void Delete();

private:
    TPlayer* FPlayer;
};

class TPlayerUTR : public TRecord {
public:
    explicit TPlayerUTR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    void SetPlayer(TPlayer* value) { FPlayer = value; }
    double SinglesPoints = 0, DoublesPoints = 0, SinglesPoints2 = 0, DoublesPoints2 = 0;
    int SinglesStatus = 0, DoublesStatus = 0;  // 1 marks a reliable value
    int SinglesMasked = 0, DoublesMasked = 0;
    void Save();
    // Persists the deletion; the record stays with its player.
    void Delete();

private:
    TPlayer* FPlayer;
};

}  // namespace orvane
