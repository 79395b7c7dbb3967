// The venue dialogs: "Location Properties" (name, address, its fields and their order, and the number
// of fields it offers per day and time slot), "Field Properties" (name, type and availability per
// quarter-hour), "Field Type Properties", the field picker "Select Court", the day picker "Select
// Days" and the times dialog "Times".
#pragma once

#include "editors/setup/venue_properties.h"
#include "editors/ui/people/properties_frame.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace orvane {
class TTournamentDay;
}

namespace orvane::editors {

class TAvailabilityGrid;
class TSetupStore;

class TfrmCourtProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmCourtProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetCourt(TCourt* court);
    TCourt* Court() const { return FCourt; }
    bool Store() override;
    // The courts previous and next walk, in list order; none without a list.
    std::vector<TCourt*> LV;
    // The court picker of "Copy from"; true with a court chosen.
    std::function<bool(TCourt*&)> SelectCourt;

    QLineEdit* edtName;
    QComboBox* cbType;
    QLabel* lblLocation;
    TAvailabilityGrid* Grid;
    bool CourtAvailabilityChanged = false;

    void CopyFrom();

protected:
    void Navigate(int step) override;

private:
    TTournament& FTournament;
    TCourt* FCourt = nullptr;
};

class TfrmLocationProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmLocationProperties(TTournament& tournament, TSetupStore& store, TMessageSink& messages,
                           QWidget* parent = nullptr);
    void SetLocation(TLocation* location);
    TLocation* Location() const { return FLocation; }
    bool Store() override;
    // The calling dialog's times of each day (row r = day r), shown above the court numbers; none
    // unless set before the location.
    std::vector<QStringList> TimeGrid;
    // The court dialog: true on OK. With the list of courts previous and next walk.
    std::function<bool(TCourt&, const std::vector<TCourt*>&)> EditCourt;
    // The day picker: true with a source row and the target rows chosen.
    std::function<bool(int&, std::vector<bool>&)> AskCopyDays;

    QLineEdit* edtName;
    QLineEdit* edtAddress;
    QLineEdit* edtPostalCode;
    QLineEdit* edtCity;
    QLineEdit* edtState;
    QLineEdit* edtPhone;
    QComboBox* cbCountry;
    QTreeWidget* lvCourt;
    QTableWidget* sgCourts;
    QLabel* lblCourts;

    void AddCourt();
    void EditSelectedCourt();
    void DeleteSelectedCourt();
    void MoveSelectedCourt(int step);
    void FillThisDay();
    void FillAllDays();
    void CopyDays();

private:
    void ShowCourts(TCourt* select = nullptr);
    void ShowCapacities();
    void ShowHeaderTimes(int row);
    void ReadCapacities();
    TCourt* SelectedCourt() const;

    TTournament& FTournament;
    TSetupStore& FStore;
    TLocation* FLocation = nullptr;
    TCapacityGrid FCapacities;
};

class TfrmCourtTypeProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmCourtTypeProperties(TMessageSink& messages, QWidget* parent = nullptr);
    void SetCourtType(TCourtType* type);
    bool Store() override;
    QLineEdit* edtName;

private:
    TCourtType* FCourtType = nullptr;
};

// "Select Court": every court of the tournament with its location.
class TfrmSelectCourt : public QDialog {
    Q_OBJECT
public:
    TfrmSelectCourt(TTournament& tournament, QWidget* parent = nullptr);
    TCourt* Court() const { return FCourt; }
    QTreeWidget* lvCourts;

private:
    void Choose();
    TCourt* FCourt = nullptr;
};

// "Select Days": a source day on the left, the checked target days on the right.
class TfrmCopyDays : public QDialog {
    Q_OBJECT
public:
    TfrmCopyDays(const std::vector<TDateTime>& days, QWidget* parent = nullptr);
    void SetDay(int row);
    int Source() const;
    std::vector<bool> Targets() const;
    QListWidget* lvFrom;
    QListWidget* lvTo;

private:
    void Choose();
};

// "Times": a start time and an interval in minutes.
class TfrmMaakTijden : public QDialog {
    Q_OBJECT
public:
    TfrmMaakTijden(TMessageSink& messages, QWidget* parent = nullptr);
    int StartMinute() const;
    int Interval() const;
    QComboBox* cbStart;
    QSpinBox* edtInterval;

private:
    TMessageSink& FMessages;
};

}  // namespace orvane::editors
