// The comparison of a test's output with a golden file kept beside the tests. With BKW_REWRITE_GOLDEN
// set in the environment (to anything, BKW_REWRITE_GOLDEN=1 ctest -R views) each compared file is
// written anew from the output instead, its folder made where it is missing; review the change with
// git diff before committing it. Without it a missing or different file fails the test, naming the
// first line that differs.
#pragma once

#include <QString>

namespace orvane::test_support {

// Whether golden files are being rewritten in this run.
bool RewritingGoldenFiles();

// Compares Actual with the whole text of the file at Path (UTF-8), or writes it there when rewriting.
void ExpectGoldenFile(const QString& path, const QString& actual);

} // namespace orvane::test_support
