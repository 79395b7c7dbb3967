// TfrmTournamentProperties: "Tournament Properties", everything that belongs to the tournament as a
// whole on pages chosen from a menu: Info, Address, Events, Days, Times, Field Types,
// Locations/Fields, Round Robins, Draws and (volleyball) Score. The reduced variant (Ctrl+Alt+Shift+5)
// is a mode of the same dialog without the sponsor banner, the Copy button, the sets-difference
// points and the Score page.
#pragma once

#include "editors/setup/tournament_properties.h"
#include "editors/ui/people/properties_frame.h"
#include "editors/ui/setup/time_grid_table.h"

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace orvane {
class TCourtType;
class TEvent;
class TLocation;
class TScoringFormat;
}  // namespace orvane

namespace orvane::editors {

class TfrmTournamentProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    enum TPage { pgInfo, pgAddress, pgEvents, pgDays, pgTimes, pgFieldTypes, pgLocations, pgRoundRobins, pgDraws, pgScore };

    TfrmTournamentProperties(TTournament& tournament, TSetupStore& store, TMessageSink& messages, bool reduced = false,
                             QWidget* parent = nullptr);
    // Selects the menu entry of the page; nothing when there is none.
    void ShowPage(int page);
    bool Store() override;
    bool Reduced() const { return FReduced; }

    // The dialogs this one opens: true on OK. Tests replace them.
    std::function<bool(TEvent&)> EditEvent;
    std::function<bool(TLocation&, const std::vector<QStringList>&)> EditLocation;
    std::function<bool(TCourtType&)> EditCourtType;
    std::function<bool(TScoringFormat&)> EditScoringFormat;
    std::function<bool(int&, int&)> AskTimes;                     // start minute, interval
    std::function<bool(int&, std::vector<bool>&)> AskCopyDays;    // source row, target rows

    QListWidget* lvMenu;
    QLabel* lblCaption;
    // Info
    QLineEdit *edtName, *edtDirector, *edtDirectorPhone, *edtDirectorEmail, *edtReferee, *edtLogo, *edtBanner = nullptr;
    // Address
    QLineEdit *edtVenue, *edtAddress1, *edtAddress2, *edtAddress3, *edtPostalCode, *edtCity, *edtState, *edtWebsite,
        *edtPhone, *edtFax, *edtEmail, *edtTwitter;
    QComboBox *cbCountry, *cbTimeZone;
    // Events, Days, Times
    QTreeWidget* lvEvents;
    QCalendarWidget* Calendar;
    QListWidget* lvDays;
    QSpinBox* udTimesPerDay;
    TTimeGridTable* sgTimes;
    QPushButton* btnCopyTimes = nullptr;
    // Field Types and Locations/Fields
    QListWidget* lvFieldTypes;
    QComboBox* cbCourtAvailability;
    QTreeWidget* lvLocations;
    // Round Robins
    QComboBox* cbPointsType;
    QGroupBox *gbPerMatch, *gbPerSet, *gbSetsDifference = nullptr, *gbStandings;
    QSpinBox *udMatchWon, *udMatchDraw, *udMatchLost, *udSetWon, *udSetDraw, *udSetLost;
    QTreeWidget* lvSetsDifference = nullptr;
    QListWidget* lvRules;
    // Draws and Score
    QCheckBox *cbShowMatchNrs, *cbShowRounds, *cbBalanceHomeAway, *cbShowLocation, *cbShowCourt;
    QCheckBox* cbAutoComplete = nullptr;
    QListWidget* lvScoringFormats = nullptr;

    // The pages' commands.
    void AddEvent();
    void EditSelectedEvent();
    void MoveSelectedEvent(int step);
    void DeleteSelectedEvent();
    void AddDay();
    void DeleteSelectedDay();
    void FillTimes(bool allDays);
    void CopyTimes();
    void AddFieldType();
    void EditSelectedFieldType();
    void DeleteSelectedFieldType();
    void AddLocation();
    void EditSelectedLocation();
    void DeleteSelectedLocation();
    void EditSetsDifference(int row);
    // The picture file of the edit chosen through the message sink ("..."); refused with a message when
    // its memo would not keep it.
    void ChoosePicture(QLineEdit& edit);
    void MoveSelectedRule(int step);
    void AddScoringFormat();
    void EditSelectedScoringFormat();
    void DeleteSelectedScoringFormat();
    void SetDefaultScoringFormat();

    const TDayTimeGrid& TimeGridModel() const { return FGrid; }

private:
    QWidget* NewPage(const QString& caption);
    void BuildInfo();
    void BuildAddress();
    void BuildEvents();
    void BuildDays();
    void BuildTimes();
    void BuildFieldTypes();
    void BuildLocations();
    void BuildRoundRobins();
    void BuildDraws();
    void BuildScore();
    void LoadSettings();
    TTournamentPropertiesValues ReadValues() const;
    void ShowEvents(TEvent* select = nullptr);
    void ShowDays();
    void ShowTimeGrid();
    void ReadTimeGrid();
    void ShowFieldTypes(TCourtType* select = nullptr);
    void ShowLocations(TLocation* select = nullptr);
    void ShowScoringFormats(TScoringFormat* select = nullptr);
    void ShowPointsGroups();
    // The days and the field availability reach the model before a location is added or edited.
    void StoreDaysAndAvailability();
    int CourtAvailabilityCode() const;
    std::vector<QStringList> TimeTexts() const;

    TTournament& FTournament;
    TSetupStore& FStore;
    bool FReduced;
    TDayTimeGrid FGrid;
    std::vector<int> FMenuPages;  // page number of each menu row
};

}  // namespace orvane::editors
