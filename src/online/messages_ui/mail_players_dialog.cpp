/*
 * Composes one subject and body and has them stored as messages for the teams in PlayerList. The
 * caller fills the public fields and sets the message type first; Send gathers these with the
 * edited texts into a TTeamMailing for CreateTeamMessages, whose answer lands in FCreated. Text
 * messages use the same page, with the subject locked and the title bar following the body.
 */
#include "online/messages_ui/mail_players_dialog.h"

#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/window_writes.h"
#include "online/orvane_mail.h"
#include "online/team_mailing.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace orvane {

TfrmMailPlayers::TfrmMailPlayers(TTournament& tournament, TMessageSink& sink, const QString& tournamentName,
                                 QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSink(sink), FTournamentName(tournamentName) {
    setObjectName(QStringLiteral("frmMailPlayers"));
    setWindowTitle(QStringLiteral("Mail Teams"));
    resize(520, 420);
    FPages = new QTabWidget;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    FSubject = new QLineEdit(tournamentName);
    FSubject->setObjectName(QStringLiteral("edtSubject"));
    FBody = new QPlainTextEdit;
    FBody->setObjectName(QStringLiteral("MemoBody"));
    form->addRow(QStringLiteral("Subject:"), FSubject);
    form->addRow(QStringLiteral("Body:"), FBody);
    FPages->addTab(page, QStringLiteral("Email"));
    auto* buttons = new QDialogButtonBox;
    FSend = buttons->addButton(QStringLiteral("Send"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    // Enter in the subject must not send half a message: no button is the dialog's default.
    for (QPushButton* b : {FSend, close}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    layout->addWidget(buttons);
    connect(FSend, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBody, &QPlainTextEdit::textChanged, this, [this] { MemoBodyChange(); });
}

void TfrmMailPlayers::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FBody->setFocus();
}

// Calls MemoBodyChange at once, so the caption for text messages is there before the first key is
// typed.
void TfrmMailPlayers::SetMessageType(TMessageType type) {
    FMessageType = type;
    if (type == mtSMS) {
        FSubject->setEnabled(false);
        MemoBodyChange();
    }
}

// The size counts UTF-16 units, the same measure Button1Click holds against kMaxSMSLength: an
// emoji outside the basic plane counts as 2. For e-mail the title stays as the constructor set it.
void TfrmMailPlayers::MemoBodyChange() {
    if (FMessageType == mtSMS) setWindowTitle(SMSCaption(int(FBody->toPlainText().size())));
}

void TfrmMailPlayers::Button1Click() {
    TTeamMailing mailing;
    mailing.MessageType = FMessageType;
    mailing.Match = Match;
    mailing.ShowSummary = ShowSummary;
    mailing.Subject = FSubject->text();
    mailing.Body = FBody->toPlainText();
    mailing.TournamentName = FTournamentName;
    // A text of exactly kMaxSMSLength passes. A longer one returns without accept, so the typed
    // text stays there to be shortened.
    if (FMessageType == mtSMS && mailing.Body.size() > kMaxSMSLength) {
        FCreated = CreateTeamMessages(FTournament, PlayerList, mailing, FSink);  // tells the limit
        return;
    }
    // The template is the program's own (a reading of its archive, told as such); the messages made
    // from it are the tournament's, stored through the window's guard.
    try {
        // TemplateGiven decides, not the list's content: an empty list that was given is used as
        // it is.
        mailing.Template = TemplateGiven ? Template : LoadMailTemplate();
    } catch (const std::exception& e) {
        FSink.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
        // Without a template no message can be filled, so the dialog closes; FCreated keeps its
        // earlier value, -1 on a first Send.
        accept();
        return;
    }
    StoreFromWindow(*this, FSink, [&] {
        // The cursor lives inside the stored action, so it ends with it, also when
        // CreateTeamMessages throws.
        TBusyCursor busy;
        FCreated = CreateTeamMessages(FTournament, PlayerList, mailing, FSink);
    });
    accept();
}

}  // namespace orvane
