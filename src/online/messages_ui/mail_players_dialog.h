// TfrmMailPlayers ("Mail Teams"): composes one e-mail or SMS text and stores it as one unsent
// message per team of its list, optionally about a match.
#pragma once

#include "model/people/tournament_message.h"

#include <QDialog>

#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace orvane {

class TMessageSink;
class TTournament;

class TfrmMailPlayers : public QDialog {
    Q_OBJECT
public:
    TfrmMailPlayers(TTournament& tournament, TMessageSink& sink, const QString& tournamentName,
                    QWidget* parent = nullptr);

    std::vector<TPlayer*> PlayerList;
    TMatch* Match = nullptr;
    bool ShowSummary = true;
    // The template the messages are filled into; the system archive's when not set.
    QStringList Template;
    bool TemplateGiven = false;

    TMessageType MessageType() const { return FMessageType; }
    void SetMessageType(TMessageType type);
    void MemoBodyChange();
    // "Send": the messages are made and the dialog closes; a text that is too long keeps it open.
    void Button1Click();
    // How many messages the last Send made, -1 when it made none.
    int Created() const { return FCreated; }

    QLineEdit* SubjectEdit() const { return FSubject; }
    QPlainTextEdit* BodyMemo() const { return FBody; }
    QPushButton* SendButton() const { return FSend; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTournament& FTournament;
    TMessageSink& FSink;
    QString FTournamentName;
    TMessageType FMessageType = mtEmail;
    QTabWidget* FPages = nullptr;
    QLineEdit* FSubject = nullptr;
    QPlainTextEdit* FBody = nullptr;
    QPushButton* FSend = nullptr;
    int FCreated = -1;
};

}  // namespace orvane
