/*
 * Lets windows ask for help without knowing the window that shows it. One program-wide slot holds
 * the viewer function, and RequestHelp hands it a context number; until SetHelpViewer has filled
 * the slot, requests are dropped. DialogHelpContext supplies such numbers from a fixed table of
 * object names. Separately, a flag kept on the widget itself as a dynamic property marks what must
 * stay visible, so any widget can be marked without a class of its own.
 */
#include "controls/help_request.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

namespace orvane {

namespace {

// Shared by the setter and the reader, because a mistyped property name raises no error and simply
// reads as unset.
const char* const kKeepInSightProperty = "orvaneHelpKeepsInSight";

// The function-local static is built on first use, so the slot is ready even if a static
// initialiser elsewhere sets the viewer.
std::function<void(int)>& Viewer() {
    static std::function<void(int)> viewer;
    return viewer;
}

}  // namespace

// Replaces the earlier viewer; an empty function switches help off again. The slot lives until the
// program ends, so whatever the viewer captures by reference must outlive its use here.
void SetHelpViewer(std::function<void(int context)> aViewer) { Viewer() = std::move(aViewer); }

void RequestHelp(int context) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (Viewer())
        Viewer()(context);
}

// The name must match a key exactly, prefix and case included: "frmLinks" gives 4700, but
// "TfrmLinks" gives 0.
int DialogHelpContext(const QString& objectName) {
    // The dialogs' own contexts; a wizard's pages give theirs through their Help button.
    static const QHash<QString, int> contexts = {
        {QStringLiteral("frmDrawWizard"), 3310},          {QStringLiteral("frmAutoLoot"), 4100},
        {QStringLiteral("frmCalculation"), 3420},         {QStringLiteral("frmDrawProperties"), 3210},
        {QStringLiteral("frmLinks"), 4700},               {QStringLiteral("frmPlanMultiRound"), 4440},
        {QStringLiteral("frmGenerateTournamentSchedule"), 4440}, {QStringLiteral("frmMatchNumbers"), 4800},
        {QStringLiteral("frmMessageWizard"), 14300},      {QStringLiteral("TfrmInternetEntries"), 14205},
        {QStringLiteral("TfrmImportEntries"), 12200},     {QStringLiteral("TfrmImportPlayers"), 12200},
        {QStringLiteral("TfrmImportOfficials"), 12200},   {QStringLiteral("TfrmPlayerMatches"), 8100},
        {QStringLiteral("TfrmOfficialProperties"), 9200}, {QStringLiteral("TfrmPlayerProperties"), 9400},
        {QStringLiteral("TfrmTeamProperties"), 3110},     {QStringLiteral("TfrmTeamPlayerProperties"), 2890},
        {QStringLiteral("TfrmEventProperties"), 6020},    {QStringLiteral("TfrmStageProperties"), 6006},
        {QStringLiteral("TfrmLocationProperties"), 6006}, {QStringLiteral("TfrmCourtProperties"), 6010},
        {QStringLiteral("TfrmCourtTypeProperties"), 6006}, {QStringLiteral("TfrmPaymentProperties"), 6006},
        {QStringLiteral("TfrmScoreFormatProperties"), 11020}, {QStringLiteral("TfrmMaakTijden"), 8300},
        {QStringLiteral("TfrmSelectCourt"), 9600},        {QStringLiteral("TfrmSelectDraw"), 9600},
        {QStringLiteral("TfrmSelectMatches"), 2400},      {QStringLiteral("TfrmSelectPlayers"), 2400},
        {QStringLiteral("TfrmSelectTeams"), 2890},        {QStringLiteral("TfrmSelectEntry"), 4200},
        {QStringLiteral("TfrmSelectCourts"), 9600},       {QStringLiteral("TfrmCopyDays"), 9600},
        {QStringLiteral("TfrmTournamentProperties"), 11000}, {QStringLiteral("TfrmTournamentPropertiesV2"), 11000},
        {QStringLiteral("TfrmMatchProperties"), 5100},    {QStringLiteral("TfrmEntryProperties"), 3110},
        {QStringLiteral("TfrmFixtureTemplateProperties"), 6006}, {QStringLiteral("TfrmFixtureProperties"), 6006},
        {QStringLiteral("TfrmFixtureItemProperties"), 6006},
        {QStringLiteral("TfrmCourtSchedule"), 6070},      {QStringLiteral("TfrmPrintFinalPositions"), 16060},
        {QStringLiteral("TfrmPrintScoreSheets"), 16160},  {QStringLiteral("TfrmPrintTeams"), 6040},
        {QStringLiteral("TfrmPrintPlayers"), 6040},
    };
    return contexts.value(objectName);
}

void KeepInSightOfHelp(QWidget* widget) { widget->setProperty(kKeepInSightProperty, true); }

// A widget that was never marked yields an invalid QVariant, which toBool turns into false.
bool KeptInSightOfHelp(const QWidget* widget) { return widget->property(kKeepInSightProperty).toBool(); }

}  // namespace orvane
