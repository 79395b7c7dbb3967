// The draw maintenance dialogs over the rules of editors/draws: TfrmLinks ("Links") with
// TfrmLinkProperties ("Link Properties"), TfrmStandings ("Adjust Standings"), TfrmDrawClear ("Clear
// Draws") and TfrmDrawLocation ("Draw Location").
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/draws/draw_clearing.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace orvane {
class TDraw;
class TDrawFileService;
class TLink;
class TMatch;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

class TfrmLinkProperties : public QDialog {
public:
    // messages: where a name the file refuses is told (the dialog then stays open).
    TfrmLinkProperties(QWidget* parent, TMessageSink& messages);
    void SetLink(TLink* link);
    void ApplyChanges();
    QLineEdit* edtName = nullptr;
    QPushButton *btnOK = nullptr, *btnApply = nullptr, *btnCancel = nullptr;

private:
    TMessageSink& FMessages;
    TLink* FLink = nullptr;
};

class TfrmLinks : public QDialog {
public:
    TfrmLinks(TTournament& tournament, QWidget* parent,
              TMessageSink& messages);
    void ShowDraw(TDraw* draw);
    TDraw* SelectedDraw() const;
    TLink* SelectedLink() const;
    void SelectLink(TLink* link);
    void Forward();
    void AddLink();
    void DeleteLink();
    void EditLink(TLink* link);
    // Shows a match in the draw view (the main window's); the dialog closes after it.
    std::function<void(TMatch*)> ShowMatchInDraw;
    // Shows the link properties dialog; tests replace it.
    std::function<int(TfrmLinkProperties&)> ExecLinkProperties = [](TfrmLinkProperties& d) { return d.exec(); };

    QTreeWidget *lvDraw = nullptr, *lvLink = nullptr;
    QToolButton *btnAdd = nullptr, *btnDelete = nullptr, *btnSource = nullptr, *btnTarget = nullptr, *btnForward = nullptr,
                *btnClose = nullptr;

private:
    void ShowLinks();
    TTournament& FTournament;
    TMessageSink& FMessages;
};

class TfrmStandings : public QDialog {
public:
    TfrmStandings(TTournament& tournament, QWidget* parent,
                  TMessageSink& messages);
    void ShowDraw(TDraw* draw);
    TDraw* SelectedDraw() const;
    void MoveUp() { Move(-1); }
    void MoveDown() { Move(+1); }
    void Calculate();
    void Manual();

    QTreeWidget *lvDraw = nullptr, *lvStandings = nullptr;
    QToolButton *btnCalculate = nullptr, *btnManual = nullptr, *btnUp = nullptr, *btnDown = nullptr, *btnClose = nullptr;

private:
    void Move(int delta);
    void ShowStandings(TMatch* select = nullptr);
    void UpdateState();
    TMessageSink& FMessages;
};

class TfrmDrawClear : public QDialog {
public:
    TfrmDrawClear(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                  TMessageSink& messages);
    // OK: clears the checked draws' ticked parts in one batch.
    void OKClick();
    QTreeWidget* lvDraws = nullptr;
    QCheckBox *chkEntries = nullptr, *chkTimes = nullptr, *chkResults = nullptr, *chkOfficials = nullptr, *chkLinks = nullptr;
    QPushButton *btnAll = nullptr, *btnNone = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

private:
    TTournament& FTournament;
    TDrawFileService& FFile;
    TMessageSink& FMessages;
    std::vector<TDraw*> FDraws;
};

class TfrmDrawLocation : public QDialog {
public:
    TfrmDrawLocation(TTournament& tournament, QWidget* parent,
                     TMessageSink& messages);
    void Assign();
    void ClearClick();
    void OKClick();
    int Saved() const { return FSaved; }
    QTreeWidget *lvDraws = nullptr, *lvLocations = nullptr, *lvCourts = nullptr;
    QPushButton *btnAssign = nullptr, *btnClear = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

private:
    void ShowCourts();
    void ShowRow(int row);
    TTournament& FTournament;
    TMessageSink& FMessages;
    TDrawLocations FLocations;
    QString FCourtTerm;
    int FSaved = 0;
};

}  // namespace orvane::editors
