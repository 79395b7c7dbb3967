// The fixture dialogs: the manager "Fixtures" (templates, fixtures, and the round-robin draws they are
// linked to and applied to), the template editor "Fixture Template" with its check, the fixture
// editor "Fixture" and the round editor "Fixture Round".
#pragma once

#include "editors/setup/fixture_properties.h"
#include "editors/ui/people/properties_frame.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTreeWidget;

namespace orvane::editors {

// Call SetFixtureTemplate before running the dialog. Changing a spin box lays the grid out again
// from the rows already typed.
class TfrmFixtureTemplateProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmFixtureTemplateProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetFixtureTemplate(TFixtureTemplate* fixtureTemplate);
    bool Store() override;
    // The grid's rows as typed.
    std::vector<TTemplateRow> Rows() const;
    // Runs the check on the grid and reports it.
    void Validate();

    QLineEdit* edtName;
    QSpinBox* udDrawSize;
    QSpinBox* udStages;
    QTableWidget* sgFixtures;

private:
    void LayoutRows();
    void ShowRows(const std::vector<TTemplateRow>& rows);
    TTournament& FTournament;
    TFixtureTemplate* FTemplate = nullptr;
    // True while SetFixtureTemplate loads the numbers; LayoutRows then does nothing.
    bool FFilling = false;
};

// Edits the play time of one round. It takes no tournament, since the round is saved through its
// own Save.
class TfrmFixtureItemProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmFixtureItemProperties(TMessageSink& messages, QWidget* parent = nullptr);
    void SetFixtureItem(TFixtureItem* item);
    bool Store() override;
    QLineEdit* edtDate;
    QLineEdit* edtTime;

private:
    TFixtureItem* FItem = nullptr;
};

class TfrmFixtureProperties : public TPropertiesFrame {
    Q_OBJECT
public:
    TfrmFixtureProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    void SetFixture(TFixture* fixture);
    bool Store() override;
    // Returns true when the round was accepted, upon which the list is refilled. The constructor
    // supplies a modal dialog.
    std::function<bool(TFixtureItem&)> EditRound;

    QLineEdit* edtName;
    QComboBox* cbTemplate;
    QTreeWidget* lvFixtureItems;

    void AddRound();
    void DeleteSelectedRound();
    void EditSelectedRound();

private:
    void ShowRounds(TFixtureItem* select = nullptr);
    TTournament& FTournament;
    // Must be set through SetFixture before the round handlers run; Store alone checks it for
    // null.
    TFixture* FFixture = nullptr;
};

// A plain QDialog without a Store of its own: its actions change the tournament as they happen.
class TfrmFixtures : public QDialog {
    Q_OBJECT
public:
    TfrmFixtures(TTournament& tournament, TMessageSink& messages, QWidget* parent = nullptr);
    // False makes AddTemplate delete the template it just added; for an existing template it
    // merely skips the refill.
    std::function<bool(TFixtureTemplate&)> EditTemplate;
    std::function<bool(TFixture&)> EditFixture;

    QTabWidget* Pages;
    QTreeWidget* lvFixtureTemplates;
    QTreeWidget* lvFixtures;
    QTreeWidget* lvDraw;
    // Lists the same fixtures as lvFixtures, but its current row is the one LinkSelected uses.
    QTreeWidget* lvDrawFixtures;

    void AddTemplate();
    void DeleteSelectedTemplate();
    void AddFixture();
    void DeleteSelectedFixture();
    void LinkSelected();
    void ClearSelected();
    void ExecuteSelected();

private:
    void ShowFixtureTemplates(TFixtureTemplate* select = nullptr);
    void ShowFixtures(TFixture* select = nullptr);
    void ShowDraws();
    void ShowDrawFixtures();
    // Held by reference, so both must outlive the dialog.
    TTournament& FTournament;
    TMessageSink& FMessages;
};

}  // namespace orvane::editors
