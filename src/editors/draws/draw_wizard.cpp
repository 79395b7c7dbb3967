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

struct TStructureRow {
    int Code;
    const char* Caption;
    const char* Description;
    // G: group or qualifying type, size, end size, count and base name; M: main type, size, end size.
    int GType, GSize, GEndSize, GCount;
    const char* GName;
    int MType, MSize, MEndSize;
};

const TStructureRow kStructures[] = {
    {0, "Elimination", "An elimination draw is a knock-out system. You can have a consolation draw with it.", 0, 0, 0, 0, nullptr, 1, 32, 0},
    {1, "Round Robin", "In a round robin each team plays against every other team.", 0, 0, 0, 0, nullptr, 2, 4, 0},
    {2, "Group stage with elimination play-off",
     "In the group stage several round robin's are played. The winners will proceed to the elimination playoff stage.", 2, 3, 0, 8, "Group", 1, 8, 0},
    {3, "Group stage with round robin play-off",
     "In the group stage several round robin's are played. The winners will proceed to the round robin playoff stage.", 2, 3, 0, 3, "Group", 2, 3, 0},
    {4, "Elimination qualifying stage with elimination main draw",
     "In the qualifying stage an eliminations is played. The qualifiers will proceed to the main draw. Others might directly enter the main draw.",
     6, 32, 4, 1, "Qualification", 1, 32, 0},
    {5, "Round Robin - Home and Away", "In a full round robin each team plays against every other team twice. Home and away", 0, 0, 0, 0, nullptr, 4, 4, 0},
    {6, "Monrad", "A monrad is an elimination with built-in consolation. Losers of the first round move to the bottom half.", 0, 0, 0, 0, nullptr, 3, 8, 0},
    {7, "Compass", "A compass draw guarantees each team at least 3 matches.", 0, 0, 0, 0, nullptr, 5, 16, 0},
    {8, "Qualifying", "A qualifying draw is a knock-out system which stops after a few rounds.", 0, 0, 0, 0, nullptr, 6, 16, 0},
    {9, "Round Robin with Play-offs", "2 groups of 4 are played with playoff for places 1-8.", 2, 4, 0, 2, "Group", 6, 8, 4},
    {13, "Round Robin - 3 Times", "In a round robin - 3 every team plays against every other team 3 times.", 0, 0, 0, 0, nullptr, 8, 4, 0},
    {14, "Round Robin - 4 Times", "In a round robin - 4 every team plays against every other team 4 times.", 0, 0, 0, 0, nullptr, 9, 4, 0},
    {16, "Round Robin - 5 Times", "In a round robin - 5 every team plays against every other team 5 times.", 0, 0, 0, 0, nullptr, 12, 4, 0},
    {17, "Round Robin - 6 Times", "In a round robin - 6 every team plays against every other team 6 times.", 0, 0, 0, 0, nullptr, 13, 4, 0},
    {15, "Halvorne Money Tournament", "64 elimination draw with feed-ins of 8 and 4.", 0, 0, 0, 0, nullptr, 11, 32, 0},
    {20, "Group stage with compass play-off",
     "In the group stage several round robin's are played. The winners will proceed to the compass playoff stage.", 2, 3, 0, 8, "Group", 5, 8, 0},
    {21, "Double Elimination", "Players need to lose twice before they are out of the tournament.", 0, 0, 0, 0, nullptr, 18, 16, 0},
};

const TStructureRow* StructureRow(int code) {
    for (const TStructureRow& r : kStructures)
        if (r.Code == code)
            return &r;
    return nullptr;
}

bool IsGroupCode(int code) { return code == 2 || code == 3 || code == 9 || code == 20; }

std::vector<TChoiceValue> Numbers(std::initializer_list<int> values) {
    std::vector<TChoiceValue> items;
    for (int v : values)
        items.push_back({QString::number(v), v});
    return items;
}

std::vector<TChoiceValue> Range(int from, int to) {
    std::vector<TChoiceValue> items;
    for (int v = from; v <= to; ++v)
        items.push_back({QString::number(v), v});
    return items;
}

std::vector<TChoiceValue> Powers(int from, int to) {
    std::vector<TChoiceValue> items;
    for (int v = from; v <= to; v *= 2)
        items.push_back({QString::number(v), v});
    return items;
}

}  // namespace

std::vector<TDrawStructure> DrawStructures(int Organization, int Sport) {
    std::vector<int> order = {0, 1, 2};
    if (Organization == 17)
        order.insert(order.end(), {4, 20});
    else
        order.insert(order.end(), {3, 4, 5, 6});
    order.insert(order.end(), {7, 8});
    if (Organization != 17)
        order.push_back(9);
    order.insert(order.end(), {13, 14, 16, 17});
    if (Organization == 31)
        order.push_back(15);
    if (Sport == 2 || Sport == 11 || Sport == 16)
        order.push_back(21);
    std::vector<TDrawStructure> list;
    for (int code : order) {
        const TStructureRow* r = StructureRow(code);
        list.push_back({code, QString::fromLatin1(r->Caption), QString::fromLatin1(r->Description)});
    }
    return list;
}

TDrawWizard::TDrawWizard(TTournament& Tournament)
    : FTournament(Tournament), FSettings(&Tournament),
      FStructures(DrawStructures(Tournament.Settings.Organization, Tournament.Settings.Sport)) {
    ChooseStructure(FStructures.front().Code);
}

int TDrawWizard::Organization() const { return FTournament.Settings.Organization; }

void TDrawWizard::SetEvent(TEvent* Event) { FEvent = Event; }

std::vector<TStage*> TDrawWizard::StageChoices() const {
    std::vector<TStage*> stages{nullptr};
    if (FEvent)
        for (TStage* s : FEvent->Stages())
            if (s->CanHaveDraws())
                stages.push_back(s);
    return stages;
}

QString TDrawWizard::StageChoiceText(const TStage* Stage) {
    if (!Stage)
        return QStringLiteral("<New Stage>");
    return QStringLiteral("%1 - %2 entries").arg(Stage->Name()).arg(Stage->StageEntryList().Count());
}

void TDrawWizard::ChooseStructure(int Code) {
    const TStructureRow* r = StructureRow(Code);
    if (!r)
        return;
    TEventSettings& s = FSettings;
    Values.MainStage.reset();
    Values.QualifyingStage.reset();
    s.SelectedDrawStructure = Code;
    s.PreQualificationType = 0;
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
    for (std::size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].Value == s.MainDrawSize && (s.MainDrawType != 6 || s.MainDrawEndSize <= 0 ||
                                                  QualifierEndSize(sizes[i].Text) == s.MainDrawEndSize)) {
            Values.MainSizeIndex = static_cast<int>(i);
            break;
        }
    SetMainSizeIndex(Values.MainSizeIndex);
}

std::vector<TChoiceValue> TDrawWizard::MainDrawSizes() const {
    const int org = Organization();
    switch (FSettings.SelectedDrawStructure) {
    case 0: case 2: case 4: case 20: return Powers(2, 512);
    case 1: case 5: case 13: case 14: case 16: case 17: return Range(2, 32);
    case 3: return org == 17 ? Numbers({3, 4}) : Range(2, 32);
    case 6: return Powers(8, 128);
    case 7: return org == 17 ? Numbers({8, 16, 32}) : Numbers({8, 16, 32, 64});
    case 8: return QualifierSizes(org);
    case 9: return {{QStringLiteral("6 > 3"), 6}, {QStringLiteral("8 > 4"), 8}, {QStringLiteral("10 > 5"), 10}, {QStringLiteral("12 > 6"), 12}};
    case 15: return Numbers({32, 64});
    case 21: return Powers(4, 64);
    default: return {};
    }
}

std::vector<int> TDrawWizard::GroupSizes() const {
    const int code = FSettings.SelectedDrawStructure;
    if (code == 9)
        return {4};
    if (Organization() == 17 && code == 3)
        return {3, 4};
    std::vector<int> sizes;
    for (int v = 3; v <= 32; ++v)
        sizes.push_back(v);
    return sizes;
}

std::pair<int, int> TDrawWizard::GroupCountRange() const {
    const int code = FSettings.SelectedDrawStructure;
    if (code == 9)
        return {2, 2};
    if (Organization() == 17 && code == 3)
        return {3, 4};
    return {0, 128};
}

std::vector<TChoiceValue> TDrawWizard::PlayoffChoices() const {
    std::vector<TChoiceValue> items{NoneChoice()};
    if (FSettings.MainDrawType != 1 || FSettings.MainDrawSize < 4)
        return items;
    items.push_back({PlayoffPositionsText(4), 4});
    if (Organization() != 17)
        for (int size : {8, 16, 32, 64})
            if (FSettings.MainDrawSize >= size)
                items.push_back({PlayoffPositionsText(size), size});
    return items;
}

bool TDrawWizard::PlayoffEnabled() const {
    const int code = FSettings.SelectedDrawStructure;
    return (code == 0 || code == 2 || code == 4) && FSettings.MainDrawType == 1 && FSettings.MainDrawSize >= 4;
}

bool TDrawWizard::AddDrawsForNrsVisible() const {
    return FSettings.SelectedDrawStructure == 3 && FSettings.MainDrawSize == FSettings.NumQualifications;
}

void TDrawWizard::SetGroupCount(int Count) { FSettings.NumQualifications = Count; }

void TDrawWizard::SetGroupSize(int Size) { FSettings.QualificationSize = Size; }

void TDrawWizard::SetQualifyingRow(const QString& Text) {
    FSettings.QualificationSize = QualifierSize(Text);
    FSettings.QualificationEndSize = QualifierEndSize(Text);
}

void TDrawWizard::SetMainSizeIndex(int Index) {
    const std::vector<TChoiceValue> sizes = MainDrawSizes();
    Values.MainSizeIndex = Index >= 0 && Index < static_cast<int>(sizes.size()) ? Index : -1;
    if (Values.MainSizeIndex < 0)
        return;
    const TChoiceValue& item = sizes[static_cast<std::size_t>(Values.MainSizeIndex)];
    FSettings.MainDrawSize = item.Value;
    if (FSettings.MainDrawType == 6)
        FSettings.MainDrawEndSize = QualifierEndSize(item.Text);
    if (FSettings.SelectedDrawStructure == 9) {
        FSettings.QualificationSize = item.Value / 2;
        FSettings.NumQualifications = 2;
    }
    if (IndexOfValue(PlayoffChoices(), Values.PlayoffSize) < 0 || !PlayoffEnabled())
        Values.PlayoffSize = 0;
    if (!AddDrawsForNrsVisible())
        Values.AddDrawsForNrs = false;
    if (!ConsolationPageShown())
        Values.Consolation = 0;
}

QString TDrawWizard::GroupCapacityText() const {
    return QStringLiteral("A maximum of %1 entries can be used in the group stage.")
        .arg(FSettings.NumQualifications * FSettings.QualificationSize);
}

QString TDrawWizard::GroupNameSample() const {
    // The group name as the draws will get it, cut to fit with the widest of the groups' tags.
    const QString base = QualificationBaseName(Values.GroupName, std::max(FSettings.NumQualifications, 2), Values.Numbers);
    QStringList names;
    for (int i = 1; i <= 4; ++i)
        names << base + QLatin1Char(' ') + (Values.Numbers ? QString::number(i) : QString(QChar(u'A' + i - 1)));
    return QStringLiteral("Sample: ") + names.join(QStringLiteral(", "));
}

TLinkPageState TDrawWizard::LinkPage() {
    TLinkPageState state;
    const int code = FSettings.SelectedDrawStructure;
    state.ExtraPlayoffVisible = (code == 2 || code == 20) && FSettings.QualificationSize >= 3;
    if (!state.ExtraPlayoffVisible)
        Values.ExtraPlayoff = false;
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
    if (!state.BestNr2Enabled)
        Values.BestNr2 = false;
    if (!state.BestNr3Enabled)
        Values.BestNr3 = false;
    return state;
}

bool TDrawWizard::ConsolationPageShown() const {
    const int code = FSettings.SelectedDrawStructure;
    return (code == 0 && FSettings.MainDrawSize > 4) || (Organization() == 31 && code == 8);
}

TConsolationPageState TDrawWizard::ConsolationPage() {
    TConsolationPageState state;
    const bool org31Qualifying = Organization() == 31 && FSettings.SelectedDrawStructure == 8;
    for (int kind = 0; kind <= 5; ++kind) {
        bool enabled = !org31Qualifying || kind == 0 || kind == 3 || kind == 4;
        if (kind == 5 && Organization() == 17)
            enabled = false;
        state.KindEnabled.push_back(enabled);
    }
    if (Values.Consolation < 0 || Values.Consolation > 5 || !state.KindEnabled[static_cast<std::size_t>(Values.Consolation)])
        Values.Consolation = 0;
    state.PlayoffEnabled = Values.Consolation != 0 && Values.Consolation != 5;
    if (!state.PlayoffEnabled)
        Values.ConsolationPlayoff = 0;
    state.LastFeedInEnabled = Values.Consolation == 3;
    return state;
}

QString TDrawWizard::PageTitle(int Page) const {
    const int code = FSettings.SelectedDrawStructure;
    switch (Page) {
    case wpStructure: return QStringLiteral("Draw Arrangement");
    case wpGroups: return QStringLiteral("Group Stage");
    case wpQualifying: return QStringLiteral("Qualifying Stage");
    case wpLinks: return QStringLiteral("Links");
    case wpMainDraw:
        if (IsGroupCode(code))
            return QStringLiteral("Play-off Stage");
        if (code == 4)
            return QStringLiteral("Main Stage");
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

QString TDrawWizard::PageSubtitle(int Page) const {
    const int code = FSettings.SelectedDrawStructure;
    switch (Page) {
    case wpStructure: return QStringLiteral("Please select the appropriate type for this event");
    case wpGroups: return QStringLiteral("Provide settings for the group stage");
    case wpQualifying: return QStringLiteral("Provide settings for the qualifying stage");
    case wpLinks: return QStringLiteral("Please select the number of links to the main draw");
    case wpMainDraw:
        if (IsGroupCode(code))
            return QStringLiteral("Provide settings for the play-off stage");
        if (code == 4)
            return QStringLiteral("Provide settings for the main stage");
        return QStringLiteral("Provide settings for your draw");
    case wpConsolation: return QStringLiteral("Select the type of consolation you wish to play with your main draw");
    case wpLayout: return QStringLiteral("Select the footer and the extra columns to be displayed on each draw");
    case wpFinish: return QStringLiteral("Please verify all your settings before proceeding");
    case wpBusy: return QStringLiteral("Please wait while your draws are created");
    default: return {};
    }
}

TStage* TDrawWizard::StageOfType(int StageType) const {
    if (!FEvent)
        return nullptr;
    for (TStage* s : FEvent->Stages())
        if (s->StageType() == StageType)
            return s;
    return nullptr;
}

int TDrawWizard::StageEntries(int StageType) const {
    const TStage* s = StageOfType(StageType);
    return s ? s->StageEntryList().Count() : -1;
}

void TDrawWizard::ProposeMainDraw() {
    const int code = FSettings.SelectedDrawStructure;
    const std::vector<TChoiceValue> sizes = MainDrawSizes();
    int proposed = FSettings.MainDrawSize;
    const int groups = FSettings.NumQualifications;
    switch (code) {
    case 0: {
        const int entries = StageEntries(1);
        proposed = std::clamp(entries < 0 ? 8 : NextPowerOfTwo(entries), 2, 512);
        break;
    }
    case 2: case 20: proposed = NextPowerOfTwo(Values.LinksPerGroup == 2 ? 2 * groups : groups); break;
    case 3: proposed = groups; break;
    case 8: {
        int entries = StageEntries(2);
        if (entries < 0)
            entries = StageEntries(1);
        proposed = std::max(2, entries < 0 ? 8 : NextPowerOfTwo(entries));
        break;
    }
    case 15: proposed = 64; break;
    default: break;
    }
    const bool proposes = code == 0 || code == 2 || code == 20 || code == 3 || code == 4 || code == 8 || code == 15;
    if (const int index = IndexOfValue(sizes, proposed); proposes && index >= 0)
        SetMainSizeIndex(index);
    if (Values.MainStage || !FEvent)
        return;
    // The stage of the first draw of the structure's main type, else a free stage of the usual type.
    const bool org17 = Organization() == 17;
    TStage* stage = nullptr;
    if (org17)
        stage = StageOfType(1);
    else if (code != 4 && code != 9 && code != 20)
        for (TDraw* d : FEvent->Draws())
            if (d->DrawType() == FSettings.MainDrawType && d->Stage()) {
                stage = d->Stage();
                break;
            }
    if (!stage) {
        TStage* free = StageOfType(IsGroupCode(code) ? (org17 ? 1 : 8) : 1);
        if (free && free->DrawList().IsEmpty())
            stage = free;
    }
    Values.MainStage = stage;
}

void TDrawWizard::EnterPage(int Page) {
    switch (Page) {
    case wpGroups:
        if (!Values.GroupStage)
            Values.GroupStage = StageOfType(Organization() == 17 ? 2 : 1);
        break;
    case wpQualifying:
        if (!Values.QualifyingStage)
            Values.QualifyingStage = StageOfType(2);
        break;
    case wpLinks: LinkPage(); break;
    case wpMainDraw: ProposeMainDraw(); break;
    case wpConsolation: ConsolationPage(); break;
    default: break;
    }
}

QString TDrawWizard::CheckPage(int Page) const {
    const int code = FSettings.SelectedDrawStructure;
    const auto sameExisting = [](const TStageChoice& a, const TStageChoice& b) { return a && b && *a && *a == *b; };
    switch (Page) {
    case wpQualifying:
        if (Values.QualifyingName.trimmed().isEmpty())
            return QStringLiteral("Please enter a name for this draw");
        return {};
    case wpMainDraw:
        if (Values.MainSizeIndex < 0)
            return QStringLiteral("Please select the size of the main draw");
        if (Values.MainName.trimmed().isEmpty())
            return QStringLiteral("Please enter a name for this draw");
        if (!Values.MainStage)
            return QStringLiteral("Please select a stage for the main draw");
        if (IsGroupCode(code) && sameExisting(Values.GroupStage, Values.MainStage))
            return QStringLiteral("Your group stage and play-off stage cannot be the same.");
        if (code == 4 && sameExisting(Values.QualifyingStage, Values.MainStage))
            return QStringLiteral("Your qualifying stage and main draw stage cannot be the same.");
        return {};
    case wpConsolation: {
        const int playoff = Values.PlayoffSize;
        if (!IsPlayoffSizeValid(Values.Consolation, playoff, FSettings.MainDrawSize))
            return QStringLiteral("The combination of playoffsize and consolation you have selected is not possible.");
        return {};
    }
    case wpLayout:
        if (!Values.Footer)
            return QStringLiteral("Please select a footer");
        return {};
    default: return {};
    }
}

int TDrawWizard::NextPage(int Page) {
    const int code = FSettings.SelectedDrawStructure;
    switch (Page) {
    case wpStructure:
        Values.Position = 1;
        Values.MainName = code == 8 ? QStringLiteral("Qualification") : (FEvent ? FEvent->FullName() : QString());
        if (code == 2 || code == 3 || code == 9 || code == 20)
            return wpGroups;
        if (code == 4) {
            Values.QualifyingName = QStringLiteral("Qualification");
            return wpQualifying;
        }
        return wpMainDraw;
    case wpGroups: return code == 2 || code == 3 || code == 20 ? wpLinks : wpMainDraw;
    case wpQualifying: return wpMainDraw;
    case wpLinks: return wpMainDraw;
    case wpMainDraw: return ConsolationPageShown() ? wpConsolation : wpLayout;
    case wpConsolation: return wpLayout;
    case wpLayout: return wpFinish;
    default: return Page;
    }
}

int TDrawWizard::BackPage(int Page) {
    const int code = FSettings.SelectedDrawStructure;
    switch (Page) {
    case wpGroups: return wpStructure;
    case wpQualifying: return wpStructure;
    case wpLinks: return wpGroups;
    case wpMainDraw:
        if (code == 2 || code == 20)
            return wpLinks;
        if (code == 3 || code == 9)
            return wpGroups;
        if (code == 4)
            return wpQualifying;
        return wpStructure;
    case wpConsolation: return wpMainDraw;
    case wpLayout: return ConsolationPageShown() ? wpConsolation : wpMainDraw;
    case wpFinish: return wpLayout;
    default: return Page;
    }
}

std::vector<TPlannedDraw> TDrawWizard::PrepareDrawList() {
    TEventSettings& s = FSettings;
    const int code = s.SelectedDrawStructure;
    const auto stageOf = [](const TStageChoice& c) { return c ? *c : nullptr; };
    s.QualificationStage = IsGroupCode(code) ? stageOf(Values.GroupStage) : code == 4 ? stageOf(Values.QualifyingStage) : nullptr;
    s.MainDrawStage = stageOf(Values.MainStage);
    s.MainDrawName = Values.MainName.trimmed();
    s.Footer = Values.Footer.value_or(0);
    s.Columns = Values.Columns;
    s.QualificationName = code == 4 ? Values.QualifyingName.trimmed() : Values.GroupName;
    s.Numbers = Values.Numbers;
    if (!IsGroupCode(code) && code != 4)
        s.NumQualifications = 0;

    const auto stageText = [](TStage* stage) { return stage ? stage->Name() : QStringLiteral("<New Stage>"); };
    const auto top = [](int size) { return size > 0 ? QStringLiteral("Top %1").arg(size) : QString(); };
    std::vector<TPlannedDraw> rows;
    for (int k = 1; k <= s.NumQualifications; ++k)
        rows.push_back({QualificationDrawName(s, k), DrawTypeText(s.QualificationType),
                        SizeText(s.QualificationSize, s.QualificationEndSize), stageText(s.QualificationStage), {}, {}, {}});

    s.PlayOffSize = PlayoffEnabled() ? Values.PlayoffSize : 0;
    s.Consolation = 0;
    s.ConsolationPlayOffSize = 0;
    s.LastFeedInRound = 0;
    if (ConsolationPageShown()) {
        s.Consolation = Values.Consolation;
        s.ConsolationPlayOffSize = Values.ConsolationPlayoff;
        if (s.Consolation == 3) {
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
    if ((code == 2 || code == 20) && Values.ExtraPlayoff) {
        s.NumMainDraws = 2;
        if (s.NumLinks == 1) {
            if (s.QualificationSize > 2)
                s.NumMainDraws = 3;
            if (s.QualificationSize > 3)
                s.NumMainDraws = 4;
        }
    }
    if (code == 3 && Values.AddDrawsForNrs)
        s.NumMainDraws = s.QualificationSize;
    s.MainDrawPosition = Values.Position;
    for (int j = 1; j <= s.NumMainDraws; ++j)
        rows.push_back({MainDrawNameOf(s, *FEvent, j, Organization()), DrawTypeText(s.MainDrawType),
                        s.MainDrawType == 6 ? SizeText(s.MainDrawSize, s.MainDrawEndSize) : QString::number(s.MainDrawSize),
                        stageText(s.MainDrawStage), top(s.PlayOffSize), FeedInKindText(s.Consolation),
                        top(s.ConsolationPlayOffSize)});
    return rows;
}

void TDrawWizard::Finish(TDrawFileService& File) {
    if (!FEvent)
        return;
    struct TUnhook {
        TDrawFileService& F;
        ~TUnhook() { F.SetProgressHandler({}); }
    } unhook{File};
    MakeDraws(FEvent, &FSettings, File);
    FEvent->Stages().CheckDisplayOrder();
    SaveChoices(File);
}

void TDrawWizard::LoadChoices(TDrawFileService& File) {
    Values.Consolation = std::clamp(File.SettingInt(QStringLiteral("DrawConsolation"), 1) - 1, 0, 5);
    Values.LinksPerGroup = File.SettingInt(QStringLiteral("Link12"), 1) == 2 ? 2 : 1;
    Values.ExtraPlayoff = File.SettingBool(QStringLiteral("ExtraPlayoff"), false);
    Values.SetupLinks = File.SettingBool(QStringLiteral("SetupLinks"), true);
    Values.Numbers = File.SettingInt(QStringLiteral("GroupNames"), 1) == 2;
    Values.Columns = File.SettingInt(QStringLiteral("DefaultDrawColumns"), 0);
}

void TDrawWizard::SaveChoices(TDrawFileService& File) const {
    if (FSettings.SelectedDrawStructure == 0)
        File.SetSettingInt(QStringLiteral("DrawConsolation"), Values.Consolation + 1);
    File.SetSettingInt(QStringLiteral("Link12"), Values.LinksPerGroup == 2 ? 2 : 1);
    File.SetSettingBool(QStringLiteral("ExtraPlayoff"), Values.ExtraPlayoff);
    File.SetSettingBool(QStringLiteral("SetupLinks"), Values.SetupLinks);
    File.SetSettingInt(QStringLiteral("GroupNames"), Values.Numbers ? 2 : 1);
    File.SetSettingInt(QStringLiteral("DefaultDrawColumns"), Values.Columns);
}

}  // namespace orvane::editors
