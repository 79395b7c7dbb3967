#include "tournament_file_test.h"

namespace orvane::test_support {

void CreateTournamentFile(Tdm& Dm, const QString& FileName) {
    Tdm::CreateFile(FileName);
    Dm.Open(FileName);
    Dm.ConnectDB();
    Dm.ConnectTransactions();
}

void ReopenTournamentFile(Tdm& Dm, TTournament& T, const QString& FileName) {
    Dm.Close();
    T.Clear();
    Dm.Open(FileName);
    Dm.OpenTournament();
}

void TTournamentFileTest::SetUp() {
    ASSERT_TRUE(FDir.isValid());
    FFile = FDir.filePath(QStringLiteral("t.bkw"));
    CreateTournamentFile(FDm, FFile);
}

} // namespace orvane::test_support
