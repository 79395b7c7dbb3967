// The tournament file service: what the main window asks of the layer that keeps the open
// tournament file and the model in step. The main window does the checks, questions and views
// around these steps; the service does the file work. Failures of the file work throw.
#pragma once

#include <QString>

#include <stdexcept>

namespace orvane {

class TTournament;

class ETournamentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TTournamentFileService {
public:
    virtual ~TTournamentFileService() = default;
    // Connects to the file, brings an older file up to date and loads it into the tournament,
    // settings included. On failure the file is closed and the tournament left empty.
    virtual void Open(const QString& FileName, TTournament& Tournament) = 0;
    // Ends the connection to the open file, if any; the caller clears the model.
    virtual void Close() = 0;
    // Compacts a closed file in place; a failure leaves the file as it was.
    virtual void Compact(const QString& FileName) = 0;
    // The file open now, empty when none.
    virtual QString OpenFileName() const = 0;
};

}  // namespace orvane
