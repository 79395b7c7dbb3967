/*
 * Checks the rules behind the editing of events, stages and scoring formats. Each kind follows the
 * same path: a From function copies the object into a plain values struct, a Validate function
 * returns an error or nothing, and an Apply function writes the values back. The refusal functions
 * return a text when an edit or deletion is not allowed, and an empty optional when it is. Several
 * tests call Reopen and look the object up by its ID, to prove that the change reached the file
 * and not just memory.
 */
#include "setup_fixture.h"

#include "editors/setup/event_properties.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

class EventFile : public SetupFile {};

// Leaves the other values at their defaults, which is enough for the checks on the name.
TScoringFormatValues Named(const QString& name) {
    TScoringFormatValues v;
    v.Name = name;
    return v;
}

TEST_F(EventFile, AnEventIsStoredWithItsFeeAndAnUnreadableFeeChangesNothing) {
    TEvent* event = AddEvent(FT, false);
    EXPECT_EQ(event->Name(), QStringLiteral("Name"));
    ASSERT_TRUE(event->Stages().ItemByStageType(1)) << "its standard stages";
    TEventPropertiesValues v = EventPropertiesFrom(*event);
    v.Name = QStringLiteral("Men's Singles");
    v.Fee = QStringLiteral("abc");
    const auto error = ValidateEventProperties(v);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text, QStringLiteral("Invalid amount"));
    EXPECT_EQ(error->Field, TEventField::Fee);
    // Validation sees only the copied values, so the event keeps its old name until
    // ApplyEventProperties runs.
    EXPECT_EQ(event->Name(), QStringLiteral("Name"));
    // A name of just spaces counts as empty, even with a valid fee.
    EXPECT_EQ(ValidateEventProperties({QStringLiteral(" "), QStringLiteral("1")})->Text, QStringLiteral("Please enter an event name"));
    v.Fee = QStringLiteral("12.50");
    ApplyEventProperties(v, *event);
    const int id = event->ID();
    Reopen();
    TEvent* stored = FT.Events().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(EventPropertiesFrom(*stored).Name, QStringLiteral("Men's Singles"));
    EXPECT_EQ(EventPropertiesFrom(*stored).Fee, QStringLiteral("12.50"));
    EXPECT_FALSE(AddEvent(FT, true)->Stages().ItemByStageType(1)) << "the reduced dialog adds a bare event";
}

TEST_F(EventFile, StandardStagesAndTheOnlyMainDrawAreKept) {
    TEvent* event = AddEvent(FT, false);
    TStage* main = event->Stages().ItemByStageType(1);
    TStage* reserve = event->Stages().ItemByStageType(9998);
    ASSERT_TRUE(main && reserve);
    const QString standard = QStringLiteral("This is a standard stage and it cannot be deleted.");
    EXPECT_EQ(StageDeletionRefusal(*event, *main), standard);
    EXPECT_EQ(StageDeletionRefusal(*event, *reserve), standard);
    EXPECT_EQ(StageEditRefusal(*main), QStringLiteral("This is a standard stage and it cannot be edited."));
    // Being standard is not fixed for a stage of type 1: it holds while the event has just one, so
    // adding a second makes the first deletable.
    TStage* second = AddStage(FT, *event);
    ApplyStageProperties({QStringLiteral("Second"), 1, nullptr}, *second);
    EXPECT_FALSE(StageDeletionRefusal(*event, *main)) << "one of two main draws";
    TStage* qualifying = AddStage(FT, *event);
    // A newly added stage is not a standard one and may be edited.
    EXPECT_FALSE(StageEditRefusal(*qualifying));
    EXPECT_EQ(StageDeletionQuestion(*second), QStringLiteral("Are you sure you want to delete stage Second?"));
}

TEST_F(EventFile, AStageNeedsANameAndAListedType) {
    TEvent* event = AddEvent(FT, false);
    TStage* stage = AddStage(FT, *event);
    stage->SetStageType(7);  // "Second Draw", not offered
    TStagePropertiesValues v = StagePropertiesFrom(*stage);
    // A type that the list does not offer is read as 0, no choice. The user then has to pick one,
    // and validation refuses the values even though the name is filled in.
    EXPECT_EQ(v.StageType, 0);
    v.Name = QStringLiteral("Plate");
    EXPECT_EQ(ValidateStageProperties(v)->Text, QStringLiteral("Please select a stage type."));
    EXPECT_EQ(ValidateStageProperties({QString(), 2, nullptr})->Field, TStageField::Name);
    TScoringFormat* format = FT.ScoringFormats().Add();
    format->SetName(QStringLiteral("Two sets"));
    format->Save();
    v.StageType = 5;
    v.ScoringFormat = format;
    ApplyStageProperties(v, *stage);
    EXPECT_EQ(stage->ScoringFormatCons(), format) << "the consolation follows the main format";
    const int id = stage->ID();
    Reopen();
    TStage* stored = FT.Stages().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Name(), QStringLiteral("Plate"));
    EXPECT_EQ(stored->StageType(), 5);
    ASSERT_NE(stored->ScoringFormat(), nullptr);
    // The format is compared by name here, since the pointer from before reopening no longer
    // identifies it.
    EXPECT_EQ(stored->ScoringFormat()->Name(), QStringLiteral("Two sets"));
}

TEST_F(EventFile, ASetTypeTheListDoesNotOfferIsKept) {
    TScoringFormat* format = FT.ScoringFormats().Add();
    format->SetName(QStringLiteral("Short sets"));
    format->SetSetType(104);
    format->SetLastSetType(1102);
    format->Save();
    const auto captions = [](const std::vector<TSetTypeChoice>& choices) {
        QStringList c;
        for (const TSetTypeChoice& choice : choices)
            c << choice.Caption;
        return c;
    };
    // The unlisted type 104 gets an extra choice of its own, so that opening and saving the dialog
    // does not replace it. The type 999 is already covered by the three fixed choices and adds
    // none.
    EXPECT_EQ(captions(SetTypeChoices(104)), (QStringList{"Default", "Accept Anything", "Custom", "Other (104)"}));
    EXPECT_EQ(captions(SetTypeChoices(999)), (QStringList{"Default", "Accept Anything", "Custom"}));
    TScoringFormatValues v = ScoringFormatFrom(*format);
    EXPECT_EQ(v.SetType, 104);
    v.NumSets = 5;
    // Only the number of sets was changed, so both set types must come through untouched. Sport 0
    // matters here: it is one of the sports that keep a last set type of their own.
    ApplyScoringFormat(v, *format, 0);
    const int id = format->ID();
    Reopen();
    TScoringFormat* stored = FT.ScoringFormats().ItemByID(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->SetType(), 104);
    EXPECT_EQ(stored->LastSetType(), 1102);
    EXPECT_EQ(stored->NumSets(), 5);
}

TEST_F(EventFile, TheLastSetFollowsTheSetTypeOutsideTennisAndVolleyball) {
    struct Case {
        int Sport;
        // An empty value means that the last set follows the set type, which is 999 in all these
        // cases. Sports 0 and 4 store a given value such as 1000, while sports 2 and 3 ignore it
        // and store 999.
        std::optional<int> LastSet;
        int Stored;
    } cases[] = {{0, 1000, 1000}, {4, 1000, 1000}, {0, std::nullopt, 999}, {2, 1000, 999}, {3, 0, 999}};
    for (const Case& c : cases) {
        TScoringFormat* format = FT.ScoringFormats().Add();
        ApplyScoringFormat({QStringLiteral("F"), 3, 999, c.LastSet, 21}, *format, c.Sport);
        EXPECT_EQ(format->LastSetType(), c.Stored) << c.Sport;
        EXPECT_EQ(format->Score(), 21);
        // Deleting the format keeps the cases from piling up formats with the same name in the
        // file.
        format->Delete();
    }
}

TEST_F(EventFile, ScoringFormatNamesAreUniqueWithoutRegardToCase) {
    TScoringFormat* first = FT.ScoringFormats().Add();
    first->SetName(QStringLiteral("Best of Three"));
    first->SetIsDefault(true);
    first->Save();
    TScoringFormat* second = FT.ScoringFormats().Add();
    // Spaces around the name and differences in case are ignored in the comparison. The format
    // being edited is passed along so that it does not clash with itself, as the next check shows.
    EXPECT_EQ(ValidateScoringFormat(Named(QStringLiteral(" best of three ")), FT, *second),
              QStringLiteral("You already have a scoringformat with this name."));
    EXPECT_FALSE(ValidateScoringFormat(Named(QStringLiteral("Best of Three")), FT, *first)) << "its own name";
    EXPECT_EQ(ValidateScoringFormat(Named(QStringLiteral("")), FT, *second), QStringLiteral("Please enter a name for this scoring format."));
    EXPECT_EQ(ScoringFormatDeletionRefusal(FT, *first), QStringLiteral("The default scoringformat can not be deleted."));
    second->SetName(QStringLiteral("Other"));
    EXPECT_FALSE(ScoringFormatDeletionRefusal(FT, *second));
    TEvent* event = AddEvent(FT, false);
    // Use by a single stage is enough to block the deletion that was allowed just before.
    event->Stages().ItemByStageType(1)->SetScoringFormat(second);
    EXPECT_EQ(ScoringFormatDeletionRefusal(FT, *second), QStringLiteral("This scoringformat is still in use."));
    EXPECT_EQ(ScoringFormatListText(*first), QStringLiteral("Best of Three (Default)"));
    second->Delete();
    // The first format is still the default, yet the text is now about the last remaining one, so
    // that check comes before the one for the default.
    EXPECT_EQ(ScoringFormatDeletionRefusal(FT, *first),
              QStringLiteral("This scoringformat can not be deleted, you need at least 1 scoringformat."));
}

}  // namespace
}  // namespace orvane::test_support
