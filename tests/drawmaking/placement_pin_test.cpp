// The placements of fixed seeds, pinned: a faster placement search must make exactly the draws the
// program made before, line by line, with the same error counts, the same number of attempts and the
// same run log. Each case is one kind of stage the search treats in its own way.
#include "draw_maker_fixture.h"

#include <cstdint>
#include <functional>

namespace orvane {
namespace {

// The 32-bit FNV-1a hash over the UTF-8 bytes. The xor comes before the multiplication, and the
// product wraps modulo 2^32; changing either would alter all pinned values.
std::uint32_t Fnv(const QString& text) {
    std::uint32_t h = 0x811c9dc5u;
    for (char c : text.toUtf8()) {
        // The cast keeps bytes from 0x80 up from being sign-extended, which would flip the upper
        // 24 bits where char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 0x01000193u;
    }
    return h;
}

// A small generator of its own for the clubs and seeds of the cases.
struct TCaseRandom {
    // The whole state: the same start value gives the same sequence on every platform, which the
    // pinned results need.
    std::uint32_t a;
    // Returns 0 to n - 1; n must be positive, as it is the divisor. The low 8 bits are shifted out
    // because they repeat after short periods. Starting from 3 with n = 5, the state becomes
    // 1018897798, shifted 3980069, and the result is 4.
    int Below(int n) {
        a = a * 1664525u + 1013904223u;
        return static_cast<int>((a >> 8) % static_cast<std::uint32_t>(n));
    }
};

// The using declarations make protected fixture members public, because the Build functions are
// lambdas outside the class and could not reach them otherwise.
class PinnedPlacements : public DrawMakerTest {
public:
    // The cases below build their stages through these.
    using DrawMakerTest::AddDraw;
    using DrawMakerTest::AddElimination;
    using DrawMakerTest::AddEntries;
    using DrawMakerTest::AddRoundRobin;
    using DrawMakerTest::Maker;
    using DrawMakerTest::T;

    // count entries of `clubs` clubs drawn by lot, the first `seeds` of them seeded 1, 2, ...
    std::vector<TEntry*> AddClubEntries(int count, int clubs, int seeds, std::uint32_t lot) {
        // One number is drawn per entry, in entry order, so an extra call to Below would change
        // the clubs of all later entries.
        TCaseRandom r{lot};
        std::vector<TEntry*> added;
        for (int i = 1; i <= count; ++i)
            added.push_back(AddEntry(QStringLiteral("e%1").arg(i), QStringLiteral("C%1").arg(r.Below(clubs)),
                                     i <= seeds ? i : 0));
        return added;
    }

    // Every line of the best placement, the errors, the attempts and the run log's fingerprint.
    QString Result() const {
        QString text;
        for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items) {
            // The draw's name is part of the text, so that equal planning numbers in two draws of
            // a stage stay distinct.
            text += r->FMatch ? r->FMatch->Draw()->Name() + QLatin1Char(':') + QString::number(r->FMatch->Planning())
                              : QStringLiteral("none");
            text += QLatin1Char('=');
            const TEntryPlaceHolder* p = r->FEntryPlaceHolder;
            // Tells three states apart: no participant on the line, an entry, and a participant
            // without an entry.
            text += !p ? QStringLiteral("-") : p->FEntry ? p->FEntry->Player1()->Name() : QStringLiteral("link");
            text += QLatin1Char(',');
        }
        // Both hashes are padded to eight hex digits, so a leading zero stays, as in 00b4386a.
        return QStringLiteral("lines %1 errors %2 attempts %3 log %4")
            .arg(Fnv(text), 8, 16, QLatin1Char('0'))
            .arg(Maker.BestNumErrors)
            .arg(Maker.AttemptsRun)
            .arg(Fnv(Maker.Log.join(QLatin1Char('\n'))), 8, 16, QLatin1Char('0'));
    }
};

struct TPinnedCase {
    const char* Name;
    std::function<void(PinnedPlacements&)> Build;
    const char* Want;
    // Every attempt of the budget, not only those up to the first clean one.
    bool WholeBudget = false;
};

// The parameter is an index into Cases(), not the case itself.
class PinnedCase : public PinnedPlacements, public ::testing::WithParamInterface<int> {};

const std::vector<TPinnedCase>& Cases() {
    // A static inside the function is built on first use, so the table is ready when the
    // instantiation below asks for its size during start-up.
    static const std::vector<TPinnedCase> cases = {
        {"optimal separation, 64 lines, 48 entries of 10 clubs, 16 seeds",
         [](PinnedPlacements& f) {
             f.AddElimination(64);
             f.AddClubEntries(48, 10, 16, 11);
         },
         "lines 83e8158f errors 0 attempts 5000 log 9a02f2e6", true},
        {"optimal separation with unavoidable errors (one club holds half the draw)",
         [](PinnedPlacements& f) {
             f.AddElimination(16);
             f.AddClubEntries(6, 6, 2, 5);
             // Every attempt has errors here, so the search uses all 5000 attempts even though
             // this case does not ask for the whole budget.
             f.AddEntries(8, QStringLiteral("Big"), QStringLiteral("b"));
         },
         "lines 471e8849 errors 6 attempts 5000 log bea96752"},
        {"first round only, 32 lines, 27 entries of 5 clubs, 8 seeds",
         [](PinnedPlacements& f) {
             f.Maker.SeparationOptimization = 1;
             f.AddElimination(32);
             f.AddClubEntries(27, 5, 8, 3);
         },
         "lines 4309ec94 errors 0 attempts 5000 log d207a102", true},
        {"tennis byes to the top seeds, 20 entries in 32 lines, 8 seeds",
         [](PinnedPlacements& f) {
             f.T.Settings.Sport = 0;
             f.AddElimination(32);
             f.AddClubEntries(20, 7, 8, 17);
         },
         "lines 651ceb50 errors 0 attempts 5000 log 4bf38075", true},
        {"badminton, 40 entries in 64 lines, 16 seeds",
         [](PinnedPlacements& f) {
             f.T.Settings.Sport = 2;
             f.AddElimination(64);
             f.AddClubEntries(40, 9, 16, 23);
         },
         "lines 2ac3d73d errors 0 attempts 18 log e0a344e7"},
        {"top two of each club in different halves, ranked",
         [](PinnedPlacements& f) {
             // Must be set before Execute, like the sport and separation settings of the other
             // cases; Build runs in time for that.
             f.Maker.SeparateTopX = 2;
             f.AddElimination(32);
             const auto added = f.AddClubEntries(30, 4, 4, 29);
             for (std::size_t i = 0; i < added.size(); ++i)
                 added[i]->Player1()->Ranking1 = int(i) + 1;
         },
         "lines 00b4386a errors 0 attempts 5000 log ae20b74e", true},
        {"a second key (state) under the club",
         [](PinnedPlacements& f) {
             f.Maker.SeparationType2 = 3;
             f.AddElimination(32);
             const auto added = f.AddClubEntries(28, 6, 8, 31);
             // A second generator with its own start value, so drawing the states leaves the clubs
             // as they were.
             TCaseRandom r{37};
             for (TEntry* e : added)
                 e->Player1()->SetState(QStringLiteral("S%1").arg(r.Below(4)));
         },
         "lines 6c62c95e errors 1 attempts 5000 log 2e2a919b"},
        {"two draws of 32 in one stage",
         [](PinnedPlacements& f) {
             f.AddElimination(32, QStringLiteral("A"));
             f.AddElimination(32, QStringLiteral("B"));
             f.AddClubEntries(56, 12, 8, 41);
         },
         "lines 6a7b61fa errors 0 attempts 5000 log 44f36a9d", true},
        {"more entries than lines",
         [](PinnedPlacements& f) {
             f.AddElimination(16);
             // 19 entries for 16 lines, so three are left over and every line is taken.
             f.AddClubEntries(19, 6, 4, 43);
         },
         "lines b922e81c errors 0 attempts 1 log ce284b5a"},
        {"qualifying draw of 32 to 4",
         [](PinnedPlacements& f) {
             TDrawGenerator g;
             g.MakeQualifying(32, 4);
             f.AddDraw(6, 32, g.DBMatches, QStringLiteral("Q"))->SetDrawEndSize(4);
             f.AddClubEntries(29, 6, 4, 47);
         },
         "lines 22cfddcf errors 0 attempts 3 log fc98d151"},
        {"round-robin groups, 4 of 4",
         [](PinnedPlacements& f) {
             for (int g = 1; g <= 4; ++g)
                 f.AddRoundRobin(4, QStringLiteral("G%1").arg(g));
             // 16 entries fill the four groups of four exactly, without an empty place.
             f.AddClubEntries(16, 3, 4, 53);
         },
         "lines 59b284f6 errors 0 attempts 1 log 3eaf6328"},
    };
    return cases;
}

// Build has to come first, as Execute works on the stage it sets up. A change in how often or in
// what order the search draws random numbers can alter the result, even if the new placement is
// just as good.
TEST_P(PinnedCase, MakesTheDrawItMadeBefore) {
    const TPinnedCase& c = Cases()[std::size_t(GetParam())];
    c.Build(*this);
    Maker.RandomSeed = 1001;
    // Cases with WholeBudget go on after a clean attempt, so their log and attempt count cover all
    // 5000 tries; the others may end early, as the badminton case does after 18.
    Maker.StopAtFirstClean = !c.WholeBudget;
    Maker.Execute();
    EXPECT_EQ(Result().toStdString(), std::string(c.Want)) << c.Name;
}

// The upper bound of Range is exclusive, so the indexes run from 0 to the last case and a new
// table row is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, PinnedCase, ::testing::Range(0, int(Cases().size())));

}  // namespace
}  // namespace orvane
