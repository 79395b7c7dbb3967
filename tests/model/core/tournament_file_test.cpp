/*
 * Checks how a tournament's files and mail templates are saved, deleted and cleared. Save and
 * Delete on a record call the tournament's handlers directly, without waiting for the commit of an
 * open batch, and Delete also takes the record out of its collection. Clear empties both
 * collections too, but without calling the file delete handler. File contents are handed over as a
 * unique_ptr, so the record owns them from SetStream on.
 */
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

// Files and mail templates fire their events at once, inside a save batch too, and free what they own.
TEST(TournamentFiles, SaveAndDeleteFireAtOnceEvenInsideASaveBatch) {
    TTournament t;
    std::vector<QString> saved, deleted;
    t.FOnSaveTournamentFile = [&](TTournamentFile* f) { saved.push_back(f->FileName); };
    t.FOnDeleteTournamentFile = [&](TTournamentFile* f) { deleted.push_back(f->FileName); };
    t.FOnSaveMailTemplate = [&](TMailTemplate* m) { saved.push_back(m->Name); };
    // Name and body are both read inside the handler, which shows that the template is still whole
    // when its delete event fires.
    t.FOnDeleteMailTemplate = [&](TMailTemplate* m) { deleted.push_back(m->Name + QStringLiteral(":") + m->Body); };

    TTournamentFile* file = t.TournamentFiles().Add();
    file->FileName = QStringLiteral("logo.png");
    file->SetID(4);
    file->SetStream(std::make_unique<QByteArray>(QByteArray(1000, 'x')));
    TMailTemplate* mail = t.MailTemplates().Add();
    mail->Name = QStringLiteral("Welcome");
    mail->Body = QStringLiteral("Dear player");
    mail->SetID(9);

    // The batch stays open until after the checks, so the events seen there can't have come from
    // the commit.
    t.Transaction().BeginTransaction();
    file->Save();
    mail->Save();
    file->Delete();
    mail->Delete();
    EXPECT_EQ(saved, (std::vector<QString>{QStringLiteral("logo.png"), QStringLiteral("Welcome")}));
    EXPECT_EQ(deleted, (std::vector<QString>{QStringLiteral("logo.png"), QStringLiteral("Welcome:Dear player")}));
    EXPECT_EQ(t.TournamentFiles().Count(), 0);
    EXPECT_EQ(t.MailTemplates().Count(), 0);
    t.Transaction().Commit();
}

TEST(TournamentFiles, RecordsWithAndWithoutContentsGoWithClearAndWithoutEvents) {
    TTournament t;
    // A call of this handler fails the test: Clear closes the file in memory, and a delete event
    // would tell the data layer to remove stored rows.
    t.FOnDeleteTournamentFile = [](TTournamentFile*) { ADD_FAILURE() << "Clear must not delete rows"; };
    TTournamentFile* loaded = t.TournamentFiles().Add();
    loaded->SetStream(std::make_unique<QByteArray>(QByteArray(64, '\0')));
    loaded->FileSize = 64;
    TTournamentFile* empty = t.TournamentFiles().Add();
    // A record that was given no contents answers with null, not with an empty array, so callers
    // have to test the pointer before they read a size.
    EXPECT_EQ(empty->Stream(), nullptr);
    EXPECT_EQ(loaded->Stream()->size(), 64);
    t.MailTemplates().Add();
    t.Clear();
    EXPECT_EQ(t.TournamentFiles().Count(), 0);
    EXPECT_EQ(t.MailTemplates().Count(), 0);
}

}  // namespace
}  // namespace orvane
