// The fixture of the tests on a real tournament file: a new file in a temporary folder, made and
// opened by the data module with the model's events wired, so that every save of the model goes
// through the program's writers; Reopen reads it back into the cleared model. Build fills it.
#pragma once

#include "database/data_module.h"
#include "model/core/tournament.h"
#include "tournament_builder.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

namespace orvane::test_support {

// Makes a new tournament file and opens it in the data module with the model's events and the save
// batch wired to its writers; the model is not read (the file is empty).
void CreateTournamentFile(Tdm& dm, const QString& fileName);
// Closes the file and reads it again into the cleared model.
void ReopenTournamentFile(Tdm& dm, TTournament& t, const QString& fileName);

class TTournamentFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void Reopen() { ReopenTournamentFile(FDm, FT, FFile); }

    QTemporaryDir FDir;
    QString FFile;
    TTournament FT;
    Tdm FDm{FT};
    TTournamentBuilder Build{FT, FDm};
};

} // namespace orvane::test_support
