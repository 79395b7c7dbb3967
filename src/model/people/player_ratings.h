// The per-player KZR and UTR records, held by their player.
#pragma once

#include "model/core/record_kinds.h"

namespace orvane {

class TPlayerKZR : public TRecord {
public:
    explicit TPlayerKZR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    int Rating() const { return FRating; }
    void SetRating(int value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FRating = 0;
    TPlayer* FPlayer;
};

class TPlayerUTR : public TRecord {
public:
    explicit TPlayerUTR(TPlayer* player) : TRecord(nullptr), FPlayer(player) {}
    TPlayer* Player() const { return FPlayer; }
    double Rating() const { return FRating; }
    void SetRating(double value) { FRating = value; }
    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    double FRating = 0.0;
    TPlayer* FPlayer;
};

}  // namespace orvane
