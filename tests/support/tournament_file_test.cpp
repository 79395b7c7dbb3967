/*
 * Keeps the order of the data module's calls: a file is opened before its writers are connected,
 * and closed before the model is cleared for reading it again.
 */
#include "tournament_file_test.h"

namespace orvane::test_support {

void CreateTournamentFile(Tdm& dm, const QString& fileName) {
    Tdm::CreateFile(fileName);
    dm.Open(fileName);
    dm.ConnectDB();
    dm.ConnectTransactions();
}

void ReopenTournamentFile(Tdm& dm, TTournament& t, const QString& fileName) {
    dm.Close();
    t.Clear();
    dm.Open(fileName);
    dm.OpenTournament();
}

void TTournamentFileTest::SetUp() {
    ASSERT_TRUE(FDir.isValid());
    FFile = FDir.filePath(QStringLiteral("t.bkw"));
    CreateTournamentFile(FDm, FFile);
}

} // namespace orvane::test_support
