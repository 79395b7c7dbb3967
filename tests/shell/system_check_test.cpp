/*
 * Feeds CheckSystem hand-made facts about a machine and tests the items it returns, so the results
 * do not depend on where the tests run. GoodFacts gives a passing set, a test changes what it is
 * about, and Item finds the result by name. RequiredItemsPass is then asked about the whole list.
 * The version comparison is also tested by itself.
 */
#include "shell/system_check.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The values go by position, so a field added or moved in TSystemFacts must be followed here.
TSystemFacts GoodFacts() {
    return {QStringLiteral("Debian GNU/Linux 12"), 24, QStringLiteral("6.4.2"), QStringLiteral("3.40.1"),
            QStringLiteral("1.2.13"), QStringLiteral("7.88.1"), QStringLiteral("OpenSSL/3.0.11")};
}

// The reference points into items, so the vector must outlive it. An unknown name fails the test
// without stopping it, and the static empty item keeps the returned reference valid.
const TSystemCheckItem& Item(const std::vector<TSystemCheckItem>& items, const char* name) {
    for (const TSystemCheckItem& item : items)
        if (item.Name == QLatin1String(name))
            return item;
    static const TSystemCheckItem none;
    ADD_FAILURE() << "no item " << name;
    return none;
}

TEST(SystemCheck, ThePassRulesOnGivenVersions) {
    // The rows sit on both sides of a limit: 4 bits fail and 8 pass, 3.26.9 fails and 3.27.0
    // passes. 3.100 passes because 100 is more than 27. The last row fails its item, yet the
    // required items still pass, as the system's name is not required.
    const struct {
        const char* Case;
        void (*Change)(TSystemFacts&);
        const char* Item;
        bool Passed;
        bool RequiredPass;
    } cases[] = {
        {"all good", [](TSystemFacts&) {}, "libcurl", true, true},
        {"16 colours", [](TSystemFacts& f) { f.ColorDepth = 4; }, "Color Mode", false, false},
        {"256 colours", [](TSystemFacts& f) { f.ColorDepth = 8; }, "Color Mode", true, true},
        {"no screen", [](TSystemFacts& f) { f.ColorDepth = 0; }, "Color Mode", false, false},
        {"old SQLite", [](TSystemFacts& f) { f.SqliteVersion = QStringLiteral("3.26.9"); }, "SQLite Database Engine", false, false},
        {"SQLite 3.27", [](TSystemFacts& f) { f.SqliteVersion = QStringLiteral("3.27.0"); }, "SQLite Database Engine", true, true},
        {"SQLite 3.100", [](TSystemFacts& f) { f.SqliteVersion = QStringLiteral("3.100"); }, "SQLite Database Engine", true, true},
        {"no TLS", [](TSystemFacts& f) { f.CurlTls.clear(); }, "libcurl", false, false},
        {"old curl", [](TSystemFacts& f) { f.CurlVersion = QStringLiteral("7.60.0"); }, "libcurl", false, false},
        {"no curl", [](TSystemFacts& f) { f.CurlVersion.clear(); }, "libcurl", false, false},
        {"Qt 5", [](TSystemFacts& f) { f.QtVersion = QStringLiteral("5.15.2"); }, "Qt", false, false},
        {"old zlib", [](TSystemFacts& f) { f.ZlibVersion = QStringLiteral("1.1.4"); }, "zlib", false, false},
        {"no system name", [](TSystemFacts& f) { f.OSName.clear(); }, "Operating System", false, true},
    };
    for (const auto& c : cases) {
        // Fresh facts for every row, so that one row's change does not reach the next.
        TSystemFacts facts = GoodFacts();
        c.Change(facts);
        const auto items = CheckSystem(facts);
        EXPECT_EQ(Item(items, c.Item).Passed, c.Passed) << c.Case;
        EXPECT_EQ(RequiredItemsPass(items), c.RequiredPass) << c.Case;
    }
}

TEST(SystemCheck, TheTreeTextsOfTheItems) {
    TSystemFacts facts = GoodFacts();
    facts.CurlTls.clear();
    const auto items = CheckSystem(facts);
    EXPECT_EQ(Item(items, "Color Mode").Installed, QStringLiteral("Current Color Mode: 24 bits"));
    EXPECT_EQ(Item(items, "Color Mode").Requirement.value(0),
              QStringLiteral("This software requires at least 256 colors (8 bit) to run,"));
    EXPECT_EQ(Item(items, "SQLite Database Engine").Installed, QStringLiteral("Installed version: 3.40.1"));
    EXPECT_EQ(Item(items, "libcurl").Installed, QStringLiteral("Installed version: 7.88.1 (no TLS)"));
    EXPECT_EQ(Item(items, "Operating System").Installed, QStringLiteral("Installed version: Debian GNU/Linux 12"));
    EXPECT_FALSE(Item(items, "Operating System").Required);
}

TEST(SystemCheck, VersionsCompareNumberByNumber) {
    // As text "3.9" would come after "3.27"; as numbers 9 is less than 27.
    EXPECT_LT(CompareVersions(QStringLiteral("3.9"), QStringLiteral("3.27")), 0);
    EXPECT_EQ(CompareVersions(QStringLiteral("3.27"), QStringLiteral("3.27.0")), 0);
    // 88 against 61 decides before the suffix matters.
    EXPECT_GT(CompareVersions(QStringLiteral("7.88.1-DEV"), QStringLiteral("7.61")), 0);
    EXPECT_LT(CompareVersions(QStringLiteral("unknown"), QStringLiteral("1")), 0);
}

}  // namespace
