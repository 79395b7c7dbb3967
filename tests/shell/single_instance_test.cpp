/*
 * Checks the lock that keeps a second copy of the program from running. InstanceName derives a
 * name from the program file, and a TSingleInstanceGuard uses name and folder to find its lock,
 * which TryAcquire takes and the guard's end releases.
 */
#include "shell/single_instance.h"

#include "test_support/file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace orvane;

namespace {

TEST(SingleInstance, TheNameIsTheProgramFileCutAtItsFirstDot) {
    EXPECT_EQ(InstanceName(QStringLiteral("/opt/Prog.Test.exe")), QStringLiteral("Prog"));
    EXPECT_EQ(InstanceName(QStringLiteral("/usr/bin/ORVANE")), QStringLiteral("Orvane"));
    // The expected text works out to "orvane": a small first letter stays small, whereas "ORVANE"
    // above keeps its capital and has the rest lowered.
    EXPECT_EQ(InstanceName(QStringLiteral("orvane")), QStringLiteral("Orvane").left(1).toLower() + QStringLiteral("rvane"));
}

TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
    QTemporaryDir dir;
    TSingleInstanceGuard first(QStringLiteral("Orvane"), dir.path());
    ASSERT_TRUE(first.TryAcquire());
    TSingleInstanceGuard second(QStringLiteral("Orvane"), dir.path());
    EXPECT_FALSE(second.TryAcquire());
    // A copy of the program under another name is not stopped.
    TSingleInstanceGuard renamed(QStringLiteral("Orvane2"), dir.path());
    EXPECT_TRUE(renamed.TryAcquire());
}

TEST(SingleInstance, TheLockIsFreeAgainWhenTheFirstCopyEnds) {
    QTemporaryDir dir;
    {
        // The inner block ends the first guard before the next one tries.
        TSingleInstanceGuard first(QStringLiteral("Orvane"), dir.path());
        ASSERT_TRUE(first.TryAcquire());
    }
    TSingleInstanceGuard next(QStringLiteral("Orvane"), dir.path());
    EXPECT_TRUE(next.TryAcquire());
}

TEST(SingleInstance, AStaleLockOfAProcessThatIsGoneDoesNotBlock) {
    QTemporaryDir dir;
    // The guard comes first because it tells where its lock file lies; the stale file must be
    // there before TryAcquire.
    TSingleInstanceGuard guard(QStringLiteral("Orvane"), dir.path());
    // What a crashed copy leaves: a lock naming a process that no longer runs.
    ASSERT_TRUE(test_support::WriteFileBytes(guard.LockFileName(), "999999999\norvane\n\n"));
    EXPECT_TRUE(guard.TryAcquire());
}

}  // namespace
