// The online entries' answer through its import plan: the input is the web service's answer to
// GETONLINEENTRIES (and to the client messages asked for after it), read into entrants and teams
// against a small published tournament, every row checked, planned, described and imported. An
// answer it cannot read ends in the log; an import it cannot carry out raises and takes back the
// teams it made.
#include "fake_transport.h"
#include "online/online_entries.h"
#include "publish_fixture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvane;
    TPublishFixture f;
    f.S.SetString(QStringLiteral("webcode"), QStringLiteral("W123"));
    f.S.SetMemo(QStringLiteral("DeletedInternetPlayers"), {QStringLiteral("14"), QStringLiteral("x")});
    f.Team1->OnlineEntrantID = 12;
    f.Team1->OnlineEntrantDate = TDateTime::Encode(2024, 3, 2, 10, 0);
    f.Team2->OnlineEntrantID = 13;
    TFakeTransport transport;
    transport.Result.Answer = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TWebSession session;
    session.Transport = &transport;
    session.Endpoint = FakeEndpoint();
    session.Environment.Now = TDateTime::Encode(2024, 5, 1, 8, 0);
    const TEntryPickup pickup = PickupEntries(f.T, f.S, session);
    if (!pickup.Succeeded)
        return 0;
    const TOnlineEntryAnswer& entries = pickup.Entries;
    for (const TOnlineEntryRow& row : entries.Rows) {
        if (row.Entrant < 0 || row.Entrant >= static_cast<int>(entries.Entrants.size()) || row.Team < 0 ||
            row.Team >= static_cast<int>(entries.EntrantOf(row).Teams.size()))
            std::abort();  // a row outside the answer it was read from
    }
    const std::vector<TEntryImportStep> steps =
        PlanEntryImport(f.T, entries, std::vector<bool>(entries.Rows.size(), true));
    DescribeEntryImport(steps);
    RemovedEntryLines(steps);
    const int teams = f.T.Teams().Count();
    QStringList log;
    try {
        ImportOnlineEntries(f.T, steps, true, log);
    } catch (const std::exception&) {
        if (f.T.Teams().Count() > teams)
            std::abort();  // a failed import left teams it made
    }
    return 0;
}
