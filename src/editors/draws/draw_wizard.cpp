/*
 * Holds the state and rules of the wizard that creates an event's draws, with no window code of
 * its own. The choices live in two places: Values keeps what the pages show, and FSettings keeps
 * what MakeDraws reads. ChooseStructure loads a structure's defaults into both, EnterPage fills in
 * proposals, CheckPage tests a page, and NextPage and BackPage pick the path for the chosen
 * structure. PrepareDrawList then copies Values into FSettings and returns the planned draws, so
 * it must run before Finish, which creates them and stores the choices for next time.
 */
#include "editors/draws/draw_wizard.h"

#include "editors/draws/make_draws.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/reference/small_utilities.h"

#include <QStringList>

#include <algorithm>

namespace orvane::editors {

namespace {

// Default settings of one draw structure. A null GName means the structure has no group name of
// its own, and ChooseStructure then falls back to "Qualification".
struct TStructureRow {
    int Code;
    const char* Caption;
    const char* Description;
    // G: group or qualifying type, size, end size, count and base name; M: main type, size, end size.
    int GType, GSize, GEndSize, GCount;
    const char* GName;
    int MType, MSize, MEndSize;
};

// The order of these rows has no effect on the list the user sees, which DrawStructures sets. Each
// code that DrawStructures can list needs a row here, because it uses the row it finds without a
// null test. Example: dsRoundRobinWithPlayoffs starts with 2 groups of 4 and a main draw of 8 that
// ends at 4.
const TStructureRow kStructures[] = {
    {dsElimination, "Elimination", "An elimination draw is a knock-out system. You can have a consolation draw with it.", dtNone, 0, 0, 0, nullptr, dtElimination, 32, 0},
    {dsRoundRobin, "Round Robin", "In a round robin each team plays against every other team.", dtNone, 0, 0, 0, nullptr, dtRoundRobin, 4, 0},
    {dsGroupsWithElimination, "Group stage with elimination play-off",
     "In the group stage several round robin's are played. The winners will proceed to the elimination playoff stage.", dtRoundRobin, 3, 0, 8, "Group", dtElimination, 8, 0},
    {dsGroupsWithRoundRobin, "Group stage with round robin play-off",
     "In the group stage several round robin's are played. The winners will proceed to the round robin playoff stage.", dtRoundRobin, 3, 0, 3, "Group", dtRoundRobin, 3, 0},
    {dsQualifyingWithElimination, "Elimination qualifying stage with elimination main draw",
     "In the qualifying stage an eliminations is played. The qualifiers will proceed to the main draw. Others might directly enter the main draw.",
     dtQualifyingDraw, 32, 4, 1, "Qualification", dtElimination, 32, 0},
    {dsRoundRobinHomeAndAway, "Round Robin - Home and Away", "In a full round robin each team plays against every other team twice. Home and away", dtNone, 0, 0, 0, nullptr, dtRoundRobinHomeAndAway, 4, 0},
    {dsMonrad, "Monrad", "A monrad is an elimination with built-in consolation. Losers of the first round move to the bottom half.", dtNone, 0, 0, 0, nullptr, dtMonrad, 8, 0},
    {dsCompass, "Compass", "A compass draw guarantees each team at least 3 matches.", dtNone, 0, 0, 0, nullptr, dtCompass, 16, 0},
    {dsQualifying, "Qualifying", "A qualifying draw is a knock-out system which stops after a few rounds.", dtNone, 0, 0, 0, nullptr, dtQualifyingDraw, 16, 0},
    {dsRoundRobinWithPlayoffs, "Round Robin with Play-offs", "2 groups of 4 are played with playoff for places 1-8.", dtRoundRobin, 4, 0, 2, "Group", dtQualifyingDraw, 8, 4},
    {dsRoundRobin3Times, "Round Robin - 3 Times", "In a round robin - 3 every team plays against every other team 3 times.", dtNone, 0, 0, 0, nullptr, dtRoundRobin3Times, 4, 0},
    {dsRoundRobin4Times, "Round Robin - 4 Times", "In a round robin - 4 every team plays against every other team 4 times.", dtNone, 0, 0, 0, nullptr, dtRoundRobin4Times, 4, 0},
    {dsRoundRobin5Times, "Round Robin - 5 Times", "In a round robin - 5 every team plays against every other team 5 times.", dtNone, 0, 0, 0, nullptr, dtRoundRobin5Times, 4, 0},
    {dsRoundRobin6Times, "Round Robin - 6 Times", "In a round robin - 6 every team plays against every other team 6 times.", dtNone, 0, 0, 0, nullptr, dtRoundRobin6Times, 4, 0},
    {dsHalvorneMoneyTournament, "Halvorne Money Tournament", "64 elimination draw with feed-ins of 8 and 4.", dtNone, 0, 0, 0, nullptr, dtAMT, 32, 0},
    {dsGroupsWithCompass, "Group stage with compass play-off",
     "In the group stage several round robin's are played. The winners will proceed to the compass playoff stage.", dtRoundRobin, 3, 0, 8, "Group", dtCompass, 8, 0},
    {dsDoubleElimination, "Double Elimination", "Players need to lose twice before they are out of the tournament.", dtNone, 0, 0, 0, nullptr, dtDoubleElimination, 16, 0},
};

// Returns nullptr for a code without a row; ChooseStructure relies on that to ignore unknown
// codes.
const TStructureRow* StructureRow(int code) {
    for (const TStructureRow& r : kStructures)
        if (r.Code == code)
            return &r;
    return nullptr;
}

// The structures with a group stage before the main draw. dsQualifyingWithElimination also has a
// first stage but is left out, since it uses its own page, name and stage choice and is tested
// separately wherever it matters.
bool IsGroupCode(int code) {
    return code == dsGroupsWithElimination || code == dsGroupsWithRoundRobin ||
           code == dsRoundRobinWithPlayoffs || code == dsGroupsWithCompass;
}

std::vector<TChoiceValue> Numbers(std::initializer_list<int> values) {
    std::vector<TChoiceValue> items;
    for (int v : values)
        items.push_back({QString::number(v), v});
    return items;
}

// Both ends are included; a start above the end gives an empty list.
std::vector<TChoiceValue> Range(int from, int to) {
    std::vector<TChoiceValue> items;
    for (int v = from; v <= to; ++v)
        items.push_back({QString::number(v), v});
    return items;
}

// Doubles from the first value up to and including the last, so Powers(8, 128) gives 8, 16, 32, 64
// and 128. The start must be above zero, because doubling zero would never end the loop.
std::vector<TChoiceValue> Powers(int from, int to) {
    std::vector<TChoiceValue> items;
    for (int v = from; v <= to; v *= 2)
        items.push_back({QString::number(v), v});
    return items;
}

}  // namespace

// The order built here is the order on offer, and its first entry, dsElimination, is the one the
// constructor selects. The organization and the sport only add or drop entries after the first
// three.
std::vector<TDrawStructure> DrawStructures(int organization, int sport) {
    std::vector<int> order = {dsElimination, dsRoundRobin, dsGroupsWithElimination};
    if (organization == orgROQ)
        order.insert(order.end(), {dsQualifyingWithElimination, dsGroupsWithCompass});
    else
        order.insert(order.end(), {dsGroupsWithRoundRobin, dsQualifyingWithElimination,
                                   dsRoundRobinHomeAndAway, dsMonrad});
    order.insert(order.end(), {dsCompass, dsQualifying});
    if (organization != orgROQ)
        order.push_back(dsRoundRobinWithPlayoffs);
    order.insert(order.end(),
                 {dsRoundRobin3Times, dsRoundRobin4Times, dsRoundRobin5Times, dsRoundRobin6Times});
    if (organization == orgHalvorne)
        order.push_back(dsHalvorneMoneyTournament);
    if (sport == spBadminton || sport == spDarts || sport == spPickleball)
        order.push_back(dsDoubleElimination);
    std::vector<TDrawStructure> list;
    for (int code : order) {
        // The row is used without a null test, which holds as long as each code added above has
        // its entry in kStructures.
        const TStructureRow* r = StructureRow(code);
        list.push_back({code, QString::fromLatin1(r->Caption), QString::fromLatin1(r->Description)});
    }
    return list;
}

// The structure list is built once from the tournament's settings at this moment, whereas
// Organization() reads the setting anew on each call. Taking the front is valid because the list
// starts with three fixed entries.
TDrawWizard::TDrawWizard(TTournament& tournament)
    : FTournament(tournament), FSettings(&tournament),
      FStructures(DrawStructures(tournament.Settings.Organization, tournament.Settings.Sport)) {
    ChooseStructure(FStructures.front().Code);
}

int TDrawWizard::Organization() const { return FTournament.Settings.Organization; }

// The event may be null: the stage list then offers only a new stage and Finish does nothing.
// PrepareDrawList, however, needs an event, as it dereferences it for the main draw names.
void TDrawWizard::SetEvent(TEvent* event) { FEvent = event; }

// The leading nullptr stands for a stage still to be created, which StageChoiceText shows as "<New
// Stage>". Stages that cannot have draws are left out.
std::vector<TStage*> TDrawWizard::StageChoices() const {
    std::vector<TStage*> stages{nullptr};
    if (FEvent)
        for (TStage* s : FEvent->Stages())
            if (s->CanHaveDraws())
                stages.push_back(s);
    return stages;
}

QString TDrawWizard::StageChoiceText(const TStage* stage) {
    if (!stage)
        return QStringLiteral("<New Stage>");
    return QStringLiteral("%1 - %2 entries").arg(stage->Name()).arg(stage->StageEntryList().Count());
}

// Replaces the defaults of both stages with those of the given structure. An unknown code returns
// before anything is touched, so the earlier choice stays whole.
void TDrawWizard::ChooseStructure(int code) {
    const TStructureRow* r = StructureRow(code);
    if (!r)
        return;
    TEventSettings& s = FSettings;
    // An unset choice differs from one that holds nullptr: unset means nothing was chosen yet, so
    // entering the page proposes a stage again, while nullptr is the choice of a new stage.
    Values.MainStage.reset();
    Values.QualifyingStage.reset();
    s.SelectedDrawStructure = code;
    s.PreQualificationType = dtNone;
    s.NumPreQualifications = 0;
    s.QualificationEndSize = 0;
    s.MainDrawEndSize = 0;
    s.PlayOffSize = 0;
    s.Consolation = 0;
    s.ConsolationPlayOffSize = 0;
    s.QualificationType = r->GType;
    s.QualificationSize = r->GSize;
    s.QualificationEndSize = r->GEndSize;
    s.NumQualifications = r->GCount;
    Values.GroupName = QString::fromLatin1(r->GName ? r->GName : "Qualification");
    s.MainDrawType = r->MType;
    s.MainDrawSize = r->MSize;
    s.MainDrawEndSize = r->MEndSize;
    Values.PlayoffSize = 0;
    Values.AddDrawsForNrs = false;
    Values.MainSizeIndex = -1;
    const std::vector<TChoiceValue> sizes = MainDrawSizes();
    // Looks for the row of the default size. Rows of a qualifying draw can share a size and differ
    // in end size, so a default end size above zero must match the row's text too: 8 with end size
    // 4 finds "8 > 4". With end size 0 the first row of that size is taken.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].Value == s.MainDrawSize &&
            (s.MainDrawType != dtQualifyingDraw || s.MainDrawEndSize <= 0 ||
             QualifierEndSize(sizes[i].Text) == s.MainDrawEndSize)) {
            Values.MainSizeIndex = static_cast<int>(i);
            break;
        }
    // Goes through the setter even though the index is already stored, because the setter also
    // derives the end size and the group size and clears the options the new size does not allow.
    SetMainSizeIndex(Values.MainSizeIndex);
}

// Values.MainSizeIndex is a position in this list, so it has a meaning only for the current
// structure and organization. The item's value is the main draw size; for qualifying draws the
// text also carries the end size.
std::vector<TChoiceValue> TDrawWizard::MainDrawSizes() const {
    const int org = Organization();
    switch (FSettings.SelectedDrawStructure) {
    case dsElimination: case dsGroupsWithElimination: case dsQualifyingWithElimination:
    case dsGroupsWithCompass:
        return Powers(2, 512);
    case dsRoundRobin: case dsRoundRobinHomeAndAway: case dsRoundRobin3Times: case dsRoundRobin4Times:
    case dsRoundRobin5Times: case dsRoundRobin6Times:
        return Range(2, 32);
    case dsGroupsWithRoundRobin: return org == orgROQ ? Numbers({3, 4}) : Range(2, 32);
    case dsMonrad: return Powers(8, 128);
    case dsCompass: return org == orgROQ ? Numbers({8, 16, 32}) : Numbers({8, 16, 32, 64});
    case dsQualifying: return QualifierSizes(org);
    // The text is read back by QualifierEndSize, and half the value becomes the group size in
    // SetMainSizeIndex, so text and value must agree.
    case dsRoundRobinWithPlayoffs: return {{QStringLiteral("6 > 3"), 6}, {QStringLiteral("8 > 4"), 8}, {QStringLiteral("10 > 5"), 10}, {QStringLiteral("12 > 6"), 12}};
    case dsHalvorneMoneyTournament: return Numbers({32, 64});
    case dsDoubleElimination: return Powers(4, 64);
    default: return {};
    }
}

// For dsRoundRobinWithPlayoffs the group size is not a free choice: SetMainSizeIndex derives it
// from the main draw size.
std::vector<int> TDrawWizard::GroupSizes() const {
    const int code = FSettings.SelectedDrawStructure;
    if (code == dsRoundRobinWithPlayoffs)
        return {4};
    if (Organization() == orgROQ && code == dsGroupsWithRoundRobin)
        return {3, 4};
    std::vector<int> sizes;
    for (int v = 3; v <= 32; ++v)
        sizes.push_back(v);
    return sizes;
}

// The lowest and highest number of groups. The fixed 2 of dsRoundRobinWithPlayoffs matches the
// count that SetMainSizeIndex writes.
std::pair<int, int> TDrawWizard::GroupCountRange() const {
    const int code = FSettings.SelectedDrawStructure;
    if (code == dsRoundRobinWithPlayoffs)
        return {2, 2};
    if (Organization() == orgROQ && code == dsGroupsWithRoundRobin)
        return {3, 4};
    return {0, 128};
}

// The first item is no play-off, and it is the only one unless the main draw is an elimination of
// at least 4. A main draw of 16 adds 4, 8 and 16, or just 4 for orgROQ; larger draws stop at 64.
std::vector<TChoiceValue> TDrawWizard::PlayoffChoices() const {
    std::vector<TChoiceValue> items{NoneChoice()};
    if (FSettings.MainDrawType != dtElimination || FSettings.MainDrawSize < 4)
        return items;
    items.push_back({PlayoffPositionsText(4), 4});
    if (Organization() != orgROQ)
        for (int size : {8, 16, 32, 64})
            if (FSettings.MainDrawSize >= size)
                items.push_back({PlayoffPositionsText(size), size});
    return items;
}

// Besides disabling the list, this decides whether the play-off size counts: SetMainSizeIndex
// clears it and PrepareDrawList writes 0 when the result is false.
bool TDrawWizard::PlayoffEnabled() const {
    const int code = FSettings.SelectedDrawStructure;
    return (code == dsElimination || code == dsGroupsWithElimination ||
            code == dsQualifyingWithElimination) &&
           FSettings.MainDrawType == dtElimination && FSettings.MainDrawSize >= 4;
}

// The extra draws are on offer only when the play-off round robin has exactly one place for each
// group, as the draw for each further group position then has the same size.
bool TDrawWizard::AddDrawsForNrsVisible() const {
    return FSettings.SelectedDrawStructure == dsGroupsWithRoundRobin &&
           FSettings.MainDrawSize == FSettings.NumQualifications;
}

// Only stores the count. The main draw size follows when the main draw page is entered and
// ProposeMainDraw works it out from the number of groups.
void TDrawWizard::SetGroupCount(int count) { FSettings.NumQualifications = count; }

void TDrawWizard::SetGroupSize(int size) { FSettings.QualificationSize = size; }

// Size and end size come from the same row text, such as "16 > 4", so they are set together and
// stay a valid pair.
void TDrawWizard::SetQualifyingRow(const QString& text) {
    FSettings.QualificationSize = QualifierSize(text);
    FSettings.QualificationEndSize = QualifierEndSize(text);
}

// Selects a main draw size and brings everything that depends on it into line. An index outside
// the list becomes -1 and returns early, leaving the last size in the settings; CheckPage then
// keeps the user on the main draw page.
void TDrawWizard::SetMainSizeIndex(int index) {
    const std::vector<TChoiceValue> sizes = MainDrawSizes();
    Values.MainSizeIndex = index >= 0 && index < static_cast<int>(sizes.size()) ? index : -1;
    if (Values.MainSizeIndex < 0)
        return;
    const TChoiceValue& item = sizes[static_cast<std::size_t>(Values.MainSizeIndex)];
    // The size must be stored before the tests further down, since PlayoffChoices, PlayoffEnabled,
    // AddDrawsForNrsVisible and ConsolationPageShown all read it from the settings.
    FSettings.MainDrawSize = item.Value;
    if (FSettings.MainDrawType == dtQualifyingDraw)
        FSettings.MainDrawEndSize = QualifierEndSize(item.Text);
    // The two groups together fill the chosen size: "10 > 5" gives two groups of 5.
    if (FSettings.SelectedDrawStructure == dsRoundRobinWithPlayoffs) {
        FSettings.QualificationSize = item.Value / 2;
        FSettings.NumQualifications = 2;
    }
    // A play-off that the new size no longer offers is dropped: with 16 chosen, going from a draw
    // of 16 to one of 8 sets it back to 0.
    if (IndexOfValue(PlayoffChoices(), Values.PlayoffSize) < 0 || !PlayoffEnabled())
        Values.PlayoffSize = 0;
    if (!AddDrawsForNrsVisible())
        Values.AddDrawsForNrs = false;
    // An elimination of 4 or smaller has no consolation page, so a kind chosen for a larger draw
    // must not linger.
    if (!ConsolationPageShown())
        Values.Consolation = fkNone;
}

// Number of groups times group size, so 8 groups of 3 give 24.
QString TDrawWizard::GroupCapacityText() const {
    return QStringLiteral("A maximum of %1 entries can be used in the group stage.")
        .arg(FSettings.NumQualifications * FSettings.QualificationSize);
}

// The sample always shows four names, tagged A to D or 1 to 4, whatever the number of groups.
QString TDrawWizard::GroupNameSample() const {
    // The group name as the draws will get it, cut to fit with the widest of the groups' tags.
    const QString base = QualificationBaseName(Values.GroupName, std::max(FSettings.NumQualifications, 2), Values.Numbers);
    QStringList names;
    for (int i = 1; i <= 4; ++i)
        names << base + QLatin1Char(' ') + (Values.Numbers ? QString::number(i) : QString(QChar(u'A' + i - 1)));
    return QStringLiteral("Sample: ") + names.join(QStringLiteral(", "));
}

// Works out what the links page allows and also corrects Values to match, which is why it is not
// const. EnterPage calls it for that correction alone and drops the result.
TLinkPageState TDrawWizard::LinkPage() {
    TLinkPageState state;
    const int code = FSettings.SelectedDrawStructure;
    state.ExtraPlayoffVisible =
        (code == dsGroupsWithElimination || code == dsGroupsWithCompass) && FSettings.QualificationSize >= 3;
    // Must come before the tests below, which read ExtraPlayoff to decide on the best-number
    // links.
    if (!state.ExtraPlayoffVisible)
        Values.ExtraPlayoff = false;
    // With one link per group, an extra play-off takes the numbers 2, 3 and 4, so neither the best
    // number 2 nor the best number 3 can be linked as well. With two links, number 2 already goes
    // through from each group, so its option is off regardless and only number 3 depends on the
    // extra play-off.
    if (Values.LinksPerGroup != 2) {
        state.ExtraPlayoffCaption = QStringLiteral("Create extra playoff for Nrs 2,3,4");
        if (Values.ExtraPlayoff)
            state.BestNr2Enabled = state.BestNr3Enabled = false;
    } else {
        state.ExtraPlayoffCaption = QStringLiteral("Create extra playoff for Nrs 3 and 4");
        state.BestNr2Enabled = false;
        if (Values.ExtraPlayoff)
            state.BestNr3Enabled = false;
    }
    // A disabled option is also cleared, because PrepareDrawList copies these values without
    // testing them again.
    if (!state.BestNr2Enabled)
        Values.BestNr2 = false;
    if (!state.BestNr3Enabled)
        Values.BestNr3 = false;
    return state;
}

// NextPage, BackPage and PrepareDrawList all ask this method, so the page order and the stored
// settings agree on whether a consolation applies.
bool TDrawWizard::ConsolationPageShown() const {
    const int code = FSettings.SelectedDrawStructure;
    return (code == dsElimination && FSettings.MainDrawSize > 4) ||
           (Organization() == orgHalvorne && code == dsQualifying);
}

// Works out what the consolation page allows and resets choices that are not possible, like
// LinkPage does for the links.
TConsolationPageState TDrawWizard::ConsolationPage() {
    TConsolationPageState state;
    const bool org31Qualifying =
        Organization() == orgHalvorne && FSettings.SelectedDrawStructure == dsQualifying;
    // The position in KindEnabled is used as the kind itself, which relies on fkNone being 0 and
    // on the kinds running to fkTriplePlate without gaps.
    for (int kind = fkNone; kind <= fkTriplePlate; ++kind) {
        bool enabled = !org31Qualifying || kind == fkNone || kind == fkFullFeedIn || kind == fkCustom;
        if (kind == fkTriplePlate && Organization() == orgROQ)
            enabled = false;
        state.KindEnabled.push_back(enabled);
    }
    // The range tests come first because the value is then used as an index. A kind that is not
    // enabled, for instance one loaded from the file's settings, falls back to none.
    if (Values.Consolation < fkNone || Values.Consolation > fkTriplePlate ||
        !state.KindEnabled[static_cast<std::size_t>(Values.Consolation)])
        Values.Consolation = fkNone;
    // No consolation and the triple plate have no play-off of their own, so a size chosen earlier
    // is cleared with them.
    state.PlayoffEnabled = Values.Consolation != fkNone && Values.Consolation != fkTriplePlate;
    if (!state.PlayoffEnabled)
        Values.ConsolationPlayoff = 0;
    state.LastFeedInEnabled = Values.Consolation == fkFullFeedIn;
    return state;
}

QString TDrawWizard::PageTitle(int page) const {
    const int code = FSettings.SelectedDrawStructure;
    switch (page) {
    case wpStructure: return QStringLiteral("Draw Arrangement");
    case wpGroups: return QStringLiteral("Group Stage");
    case wpQualifying: return QStringLiteral("Qualifying Stage");
    case wpLinks: return QStringLiteral("Links");
    case wpMainDraw:
        if (IsGroupCode(code))
            return QStringLiteral("Play-off Stage");
        if (code == dsQualifyingWithElimination)
            return QStringLiteral("Main Stage");
        // A structure without a first stage shows its own caption as the title, taken from the
        // list on offer.
        for (const TDrawStructure& s : FStructures)
            if (s.Code == code)
                return s.Caption;
        return {};
    case wpConsolation: return QStringLiteral("Consolation");
    case wpLayout: return QStringLiteral("Layout");
    case wpFinish: return QStringLiteral("Finish");
    case wpBusy: return QStringLiteral("Creating...");
    default: return {};
    }
}

QString TDrawWizard::PageSubtitle(int page) const {
    const int code = FSettings.SelectedDrawStructure;
    switch (page) {
    case wpStructure: return QStringLiteral("Please select the appropriate type for this event");
    case wpGroups: return QStringLiteral("Provide settings for the group stage");
    case wpQualifying: return QStringLiteral("Provide settings for the qualifying stage");
    case wpLinks: return QStringLiteral("Please select the number of links to the main draw");
    case wpMainDraw:
        if (IsGroupCode(code))
            return QStringLiteral("Provide settings for the play-off stage");
        if (code == dsQualifyingWithElimination)
            return QStringLiteral("Provide settings for the main stage");
        return QStringLiteral("Provide settings for your draw");
    case wpConsolation: return QStringLiteral("Select the type of consolation you wish to play with your main draw");
    case wpLayout: return QStringLiteral("Select the footer and the extra columns to be displayed on each draw");
    case wpFinish: return QStringLiteral("Please verify all your settings before proceeding");
    case wpBusy: return QStringLiteral("Please wait while your draws are created");
    default: return {};
    }
}

// Returns the first stage of the type, or nullptr when there is no event or no such stage. Callers
// store that nullptr as the choice of a new stage.
TStage* TDrawWizard::StageOfType(int stageType) const {
    if (!FEvent)
        return nullptr;
    for (TStage* s : FEvent->Stages())
        if (s->StageType() == stageType)
            return s;
    return nullptr;
}

// Returns -1 when the stage does not exist, so that callers can tell it from a stage without
// entries, which gives 0.
int TDrawWizard::StageEntries(int stageType) const {
    const TStage* s = StageOfType(stageType);
    return s ? s->StageEntryList().Count() : -1;
}

// Runs each time the main draw page is entered. The size is proposed anew every time, so it
// follows changes on the earlier pages, while the stage is proposed only as long as none has been
// chosen.
void TDrawWizard::ProposeMainDraw() {
    const int code = FSettings.SelectedDrawStructure;
    const std::vector<TChoiceValue> sizes = MainDrawSizes();
    int proposed = FSettings.MainDrawSize;
    const int groups = FSettings.NumQualifications;
    switch (code) {
    case dsElimination: {
        const int entries = StageEntries(stMainDraw);
        // Without a main draw stage the proposal is 8. The limits are the smallest and largest
        // size that MainDrawSizes lists for this structure.
        proposed = std::clamp(entries < 0 ? 8 : NextPowerOfTwo(entries), 2, 512);
        break;
    }
    case dsGroupsWithElimination: case dsGroupsWithCompass:
        // The main draw needs a place for each linked entry: 8 groups with two links each count as
        // 16, with one link as 8.
        proposed = NextPowerOfTwo(Values.LinksPerGroup == 2 ? 2 * groups : groups);
        break;
    case dsGroupsWithRoundRobin: proposed = groups; break;
    case dsQualifying: {
        // Counts the qualifying stage's entries, and those of the main draw stage only if there is
        // no qualifying stage; an existing but empty qualifying stage is still used.
        int entries = StageEntries(stQualifying);
        if (entries < 0)
            entries = StageEntries(stMainDraw);
        proposed = std::max(2, entries < 0 ? 8 : NextPowerOfTwo(entries));
        break;
    }
    case dsHalvorneMoneyTournament: proposed = 64; break;
    default: break;
    }
    // Structures not named here keep the size they have. dsQualifyingWithElimination has no case
    // above, so its current size is simply selected again.
    const bool proposes = code == dsElimination || code == dsGroupsWithElimination ||
                          code == dsGroupsWithCompass || code == dsGroupsWithRoundRobin ||
                          code == dsQualifyingWithElimination || code == dsQualifying ||
                          code == dsHalvorneMoneyTournament;
    // A proposal that is not in the list is ignored and the current selection stays.
    if (const int index = IndexOfValue(sizes, proposed); proposes && index >= 0)
        SetMainSizeIndex(index);
    // A chosen new stage also counts as chosen here, even though it holds nullptr, so going back
    // and forth does not replace it.
    if (Values.MainStage || !FEvent)
        return;
    // The stage of the first draw of the structure's main type, else a free stage of the usual type.
    const bool org17 = Organization() == orgROQ;
    TStage* stage = nullptr;
    // This organization takes its main draw stage even when that stage already has draws; the test
    // for a free stage below applies only if nothing was found.
    if (org17)
        stage = StageOfType(stMainDraw);
    else if (code != dsQualifyingWithElimination && code != dsRoundRobinWithPlayoffs &&
             code != dsGroupsWithCompass)
        for (TDraw* d : FEvent->Draws())
            if (d->DrawType() == FSettings.MainDrawType && d->Stage()) {
                stage = d->Stage();
                break;
            }
    if (!stage) {
        // Only a stage without draws is taken here. If there is none, the choice becomes nullptr,
        // so a new stage is proposed.
        TStage* free = StageOfType(IsGroupCode(code) ? (org17 ? stMainDraw : stPlayoff) : stMainDraw);
        if (free && free->DrawList().IsEmpty())
            stage = free;
    }
    Values.MainStage = stage;
}

// To be called before a page is shown: it fills in proposals and corrects choices that earlier
// pages made impossible. Stages already chosen are kept, so returning to a page does not undo
// them.
void TDrawWizard::EnterPage(int page) {
    switch (page) {
    case wpGroups:
        if (!Values.GroupStage)
            Values.GroupStage = StageOfType(Organization() == orgROQ ? stQualifying : stMainDraw);
        break;
    case wpQualifying:
        if (!Values.QualifyingStage)
            Values.QualifyingStage = StageOfType(stQualifying);
        break;
    case wpLinks: LinkPage(); break;
    case wpMainDraw: ProposeMainDraw(); break;
    case wpConsolation: ConsolationPage(); break;
    default: break;
    }
}

// Returns the text of the first check that fails, or an empty string when the page may be left. It
// changes nothing.
QString TDrawWizard::CheckPage(int page) const {
    const int code = FSettings.SelectedDrawStructure;
    // Two new stages do not count as the same one, since both hold nullptr; only a shared existing
    // stage is refused.
    const auto sameExisting = [](const TStageChoice& a, const TStageChoice& b) { return a && b && *a && *a == *b; };
    switch (page) {
    case wpQualifying:
        if (Values.QualifyingName.trimmed().isEmpty())
            return QStringLiteral("Please enter a name for this draw");
        return {};
    case wpMainDraw:
        if (Values.MainSizeIndex < 0)
            return QStringLiteral("Please select the size of the main draw");
        if (Values.MainName.trimmed().isEmpty())
            return QStringLiteral("Please enter a name for this draw");
        // Fails only when no choice was made at all; a new stage passes.
        if (!Values.MainStage)
            return QStringLiteral("Please select a stage for the main draw");
        if (IsGroupCode(code) && sameExisting(Values.GroupStage, Values.MainStage))
            return QStringLiteral("Your group stage and play-off stage cannot be the same.");
        if (code == dsQualifyingWithElimination && sameExisting(Values.QualifyingStage, Values.MainStage))
            return QStringLiteral("Your qualifying stage and main draw stage cannot be the same.");
        return {};
    case wpConsolation: {
        const int playoff = Values.PlayoffSize;
        if (!IsPlayoffSizeValid(Values.Consolation, playoff, FSettings.MainDrawSize))
            return QStringLiteral("The combination of playoffsize and consolation you have selected is not possible.");
        return {};
    }
    case wpLayout:
        // Tests whether a footer was chosen, not its value, so a chosen footer 0 passes.
        if (!Values.Footer)
            return QStringLiteral("Please select a footer");
        return {};
    default: return {};
    }
}

// Leaving the first page also sets the position and the draw names to their defaults, so names
// typed earlier are overwritten when the user goes back to the start and on again.
int TDrawWizard::NextPage(int page) {
    const int code = FSettings.SelectedDrawStructure;
    switch (page) {
    case wpStructure:
        Values.Position = 1;
        Values.MainName = code == dsQualifying ? QStringLiteral("Qualification")
                                               : (FEvent ? FEvent->FullName() : QString());
        if (IsGroupCode(code))
            return wpGroups;
        if (code == dsQualifyingWithElimination) {
            Values.QualifyingName = QStringLiteral("Qualification");
            return wpQualifying;
        }
        return wpMainDraw;
    case wpGroups:
        // dsRoundRobinWithPlayoffs is a group structure too, but goes straight to the main draw
        // without the links page.
        return code == dsGroupsWithElimination || code == dsGroupsWithRoundRobin ||
                       code == dsGroupsWithCompass
                   ? wpLinks
                   : wpMainDraw;
    case wpQualifying: return wpMainDraw;
    case wpLinks: return wpMainDraw;
    case wpMainDraw: return ConsolationPageShown() ? wpConsolation : wpLayout;
    case wpConsolation: return wpLayout;
    case wpLayout: return wpFinish;
    // The last pages lead nowhere further, so the same page is returned.
    default: return page;
    }
}

// Walks the path of NextPage in reverse and must be changed along with it. Unlike NextPage it
// leaves the values alone.
int TDrawWizard::BackPage(int page) {
    const int code = FSettings.SelectedDrawStructure;
    switch (page) {
    case wpGroups: return wpStructure;
    case wpQualifying: return wpStructure;
    case wpLinks: return wpGroups;
    case wpMainDraw:
        if (code == dsGroupsWithElimination || code == dsGroupsWithCompass)
            return wpLinks;
        if (code == dsGroupsWithRoundRobin || code == dsRoundRobinWithPlayoffs)
            return wpGroups;
        if (code == dsQualifyingWithElimination)
            return wpQualifying;
        return wpStructure;
    case wpConsolation: return wpMainDraw;
    case wpLayout: return ConsolationPageShown() ? wpConsolation : wpMainDraw;
    case wpFinish: return wpLayout;
    default: return page;
    }
}

// Completes FSettings from Values and returns one row for each draw to be made, first the groups
// or qualifying draws, then the main draws. MakeDraws works from the same settings, so the rows
// describe what Finish is asked to create.
std::vector<TPlannedDraw> TDrawWizard::PrepareDrawList() {
    TEventSettings& s = FSettings;
    const int code = s.SelectedDrawStructure;
    const auto stageOf = [](const TStageChoice& c) { return c ? *c : nullptr; };
    // A new stage ends up as nullptr in the settings, as does the first stage of a structure that
    // has none.
    s.QualificationStage = IsGroupCode(code)                      ? stageOf(Values.GroupStage)
                           : code == dsQualifyingWithElimination ? stageOf(Values.QualifyingStage)
                                                                 : nullptr;
    s.MainDrawStage = stageOf(Values.MainStage);
    s.MainDrawName = Values.MainName.trimmed();
    s.Footer = Values.Footer.value_or(0);
    s.Columns = Values.Columns;
    s.QualificationName =
        code == dsQualifyingWithElimination ? Values.QualifyingName.trimmed() : Values.GroupName;
    s.Numbers = Values.Numbers;
    // With a count of zero the loop below adds no rows for a first stage.
    if (!IsGroupCode(code) && code != dsQualifyingWithElimination)
        s.NumQualifications = 0;

    const auto stageText = [](TStage* stage) { return stage ? stage->Name() : QStringLiteral("<New Stage>"); };
    const auto top = [](int size) { return size > 0 ? QStringLiteral("Top %1").arg(size) : QString(); };
    std::vector<TPlannedDraw> rows;
    for (int k = 1; k <= s.NumQualifications; ++k)
        rows.push_back({QualificationDrawName(s, k), DrawTypeText(s.QualificationType),
                        SizeText(s.QualificationSize, s.QualificationEndSize), stageText(s.QualificationStage), {}, {}, {}});

    s.PlayOffSize = PlayoffEnabled() ? Values.PlayoffSize : 0;
    s.Consolation = fkNone;
    s.ConsolationPlayOffSize = 0;
    s.LastFeedInRound = 0;
    // The consolation fields were cleared just above and are filled only when the page applies, so
    // a kind left over from the stored choices does not reach a structure without consolation.
    if (ConsolationPageShown()) {
        s.Consolation = Values.Consolation;
        s.ConsolationPlayOffSize = Values.ConsolationPlayoff;
        if (s.Consolation == fkFullFeedIn) {
            // The last feed-in cannot lie above the main draw's size: 64 chosen for a draw of 32
            // becomes 32. At 4 or below, the consolation play-off is dropped.
            s.LastFeedInRound = std::min(Values.LastFeedIn, s.MainDrawSize);
            if (s.LastFeedInRound <= 4)
                s.ConsolationPlayOffSize = 0;
        }
    }
    s.NumLinks = Values.LinksPerGroup == 2 ? 2 : 1;
    s.SetupLinks = Values.SetupLinks;
    s.ExtraPlayoffs = Values.ExtraPlayoff;
    s.LinkBestNr2 = Values.BestNr2;
    s.LinkBestNr3 = Values.BestNr3;
    s.NumMainDraws = 1;
    // With two links per group, one extra draw takes the numbers 3 and 4, which makes 2 main
    // draws. With one link there is a draw for each number: groups of 3 give 3 draws, groups of 4
    // or more give 4, as the second test raises the first result.
    if ((code == dsGroupsWithElimination || code == dsGroupsWithCompass) && Values.ExtraPlayoff) {
        s.NumMainDraws = 2;
        if (s.NumLinks == 1) {
            if (s.QualificationSize > 2)
                s.NumMainDraws = 3;
            if (s.QualificationSize > 3)
                s.NumMainDraws = 4;
        }
    }
    // One main draw for each position in the group, so groups of 3 give three round robins.
    if (code == dsGroupsWithRoundRobin && Values.AddDrawsForNrs)
        s.NumMainDraws = s.QualificationSize;
    s.MainDrawPosition = Values.Position;
    for (int j = 1; j <= s.NumMainDraws; ++j)
        rows.push_back({MainDrawNameOf(s, *FEvent, j, Organization()), DrawTypeText(s.MainDrawType),
                        s.MainDrawType == dtQualifyingDraw ? SizeText(s.MainDrawSize, s.MainDrawEndSize)
                                                           : QString::number(s.MainDrawSize),
                        stageText(s.MainDrawStage), top(s.PlayOffSize), FeedInKindText(s.Consolation),
                        top(s.ConsolationPlayOffSize)});
    return rows;
}

// Creates the draws from the settings that PrepareDrawList completed. The stage order is checked
// after the draws are made, and the choices are stored last, so an exception from MakeDraws leaves
// the stored choices as they were.
void TDrawWizard::Finish(TDrawFileService& file) {
    if (!FEvent)
        return;
    // Removes the progress handler when the method ends, also when an exception leaves it, so that
    // the file does not keep a handler whose target may be gone.
    struct TUnhook {
        TDrawFileService& F;
        ~TUnhook() { F.SetProgressHandler({}); }
    } unhook{file};
    MakeDraws(FEvent, &FSettings, file);
    FEvent->Stages().CheckDisplayOrder();
    SaveChoices(file);
}

// Reads the choices that SaveChoices stored. The consolation kind is stored one higher than its
// value, and the clamp keeps a number outside the known kinds from getting through; whether the
// kind suits the structure is left to ConsolationPage.
void TDrawWizard::LoadChoices(TDrawFileService& file) {
    Values.Consolation =
        std::clamp<int>(file.Settings().GetInt(QStringLiteral("DrawConsolation"), 1) - 1, fkNone, fkTriplePlate);
    Values.LinksPerGroup = file.Settings().GetInt(QStringLiteral("Link12"), 1) == 2 ? 2 : 1;
    Values.ExtraPlayoff = file.Settings().GetBool(QStringLiteral("ExtraPlayoff"), false);
    Values.SetupLinks = file.Settings().GetBool(QStringLiteral("SetupLinks"), true);
    // 2 stands for numbered groups and any other value for letters.
    Values.Numbers = file.Settings().GetInt(QStringLiteral("GroupNames"), 1) == 2;
    Values.Columns = file.Settings().GetInt(QStringLiteral("DefaultDrawColumns"), 0);
}

// The numbers written must match what LoadChoices expects, including the offset of one for the
// consolation.
void TDrawWizard::SaveChoices(TDrawFileService& file) const {
    // Other structures leave the stored kind alone; SetMainSizeIndex sets it to none where there
    // is no consolation page, and storing that would lose the kind last used for an elimination.
    if (FSettings.SelectedDrawStructure == dsElimination)
        file.Settings().SetInt(QStringLiteral("DrawConsolation"), Values.Consolation + 1);
    file.Settings().SetInt(QStringLiteral("Link12"), Values.LinksPerGroup == 2 ? 2 : 1);
    file.Settings().SetBool(QStringLiteral("ExtraPlayoff"), Values.ExtraPlayoff);
    file.Settings().SetBool(QStringLiteral("SetupLinks"), Values.SetupLinks);
    file.Settings().SetInt(QStringLiteral("GroupNames"), Values.Numbers ? 2 : 1);
    file.Settings().SetInt(QStringLiteral("DefaultDrawColumns"), Values.Columns);
}

}  // namespace orvane::editors
