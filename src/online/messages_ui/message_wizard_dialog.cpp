/*
 * Shows the wizard's steps as stacked pages and passes the user's choices to TMessageWizard, which
 * picks the next page and does the sending. Control runs both ways: Next copies the controls into
 * the wizard and calls its Next, and the wizard answers through OnShowPage, OnProgress and OnBusy,
 * which turn the page, move the bars and set the cursor. The wizard is held by reference and its
 * callbacks capture this dialog, so it must outlive the dialog and must not run them afterwards.
 */
#include "online/messages_ui/message_wizard_dialog.h"

#include "controls/help_request.h"

#include "archive/program_folder.h"
#include "archive/system_files.h"
#include "controls/busy_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <memory>

namespace orvane {

namespace {

QLabel* Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// Hands the bar back through the reference so that OnProgress can reach it later; the page owns it
// through its layout.
QWidget* SendingPage(QProgressBar*& bar) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Sending...")));
    bar = new QProgressBar;
    layout->addWidget(bar);
    layout->addStretch();
    return page;
}

}  // namespace

TfrmMessageWizard::TfrmMessageWizard(TMessageWizard& wizard, const QString& purchaseAddress,
                                     std::function<void(const QString&)> openLink, QWidget* parent)
    : QDialog(parent), FWizard(wizard), FPurchaseAddress(purchaseAddress), FOpenLink(std::move(openLink)) {
    setObjectName(QStringLiteral("frmMessageWizard"));
    setWindowTitle(QStringLiteral("Send Messages"));
    resize(560, 420);

    // The header: title and subtitle beside the wizard's picture.
    auto* header = new QWidget;
    // A plain child widget does not paint its own background by default; without this the white
    // set below would not show.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    header->setPalette(palette);
    auto* headerLayout = new QHBoxLayout(header);
    auto* texts = new QVBoxLayout;
    FTitle = new QLabel;
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    FSubtitle = new QLabel;
    texts->addWidget(FTitle);
    texts->addWidget(FSubtitle);
    headerLayout->addLayout(texts, 1);
    auto* picture = new QLabel;
    // The picture is optional: a failed load and bytes that are no readable image both leave an
    // empty label, and the wizard works on.
    try {
        QByteArray bytes;
        LoadSystemBitmap(bytes, QStringLiteral("wizard\\messagewizard.bmp"));
        QPixmap pixmap;
        if (pixmap.loadFromData(bytes)) picture->setPixmap(pixmap);
    } catch (const std::exception&) {
        // no system archive: no picture
    }
    headerLayout->addWidget(picture);

    // The stack numbers pages in the order they are added, and ShowWizardPage uses the wizard's
    // page number as that index. The five addWidget calls must therefore keep the order of the
    // enum, from pgEmail as 0 to pgDone as 4.
    FPages = new QStackedWidget;
    // 0: e-mail settings
    auto* email = new QWidget;
    auto* emailLayout = new QVBoxLayout(email);
    // Read once while the page is built, as is the SMS text below, so the wizard's counts must be
    // in place before the dialog is made.
    emailLayout->addWidget(new QLabel(FWizard.EmailCountText()));
    const char* choices[] = {"No confirmation", "Email confirmation", "Website confirmation"};
    for (int i = 0; i < 3; ++i) {
        FChoices[i] = new QRadioButton(QString::fromLatin1(choices[i]));
        emailLayout->addWidget(FChoices[i]);
        if (i == 1) emailLayout->addWidget(Note(QStringLiteral("A read receipt is requested via email")));
        if (i == 2)
            // The program by the name its title bar shows.
            emailLayout->addWidget(Note(QStringLiteral(
                "The emails are uploaded to the tournament website. The recipients read them there, the read "
                "confirmation is stored and can be downloaded in %1, and the match status is set to warned when a "
                "confirmation is received.").arg(GetApplicationTitle())));
        // A change of choice toggles two buttons, one off and one on; reacting only to the one
        // going on runs the handler once per change.
        connect(FChoices[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioButton1Click();
        });
    }
    FEmailWarned = new QCheckBox(QStringLiteral("Set player status to warned"));
    emailLayout->addWidget(FEmailWarned);
    // Checking the first choice fires toggled and so runs RadioButton1Click, which uses all three
    // buttons and FEmailWarned. It must stay below their creation. It also sets the wizard to
    // mcNone, matching what is shown.
    FChoices[0]->setChecked(true);
    auto* maxRow = new QHBoxLayout;
    maxRow->addWidget(new QLabel(QStringLiteral("Maximum number of emails to send:")));
    FMax = new QSpinBox;
    // The range comes before the value: a spin box starts with 0 to 99 and would cut the wizard's
    // default of 999 down to 99.
    FMax->setRange(1, 99999);
    FMax->setValue(FWizard.MaxEmails);
    maxRow->addWidget(FMax);
    maxRow->addStretch();
    emailLayout->addLayout(maxRow);
    emailLayout->addWidget(Note(QStringLiteral("Some providers do not allow large numbers of emails to be sent at once.")));
    emailLayout->addStretch();
    FPages->addWidget(email);
    // 1: sending e-mails
    FPages->addWidget(SendingPage(FEmailProgress));
    // 2: SMS settings
    auto* sms = new QWidget;
    auto* smsLayout = new QVBoxLayout(sms);
    smsLayout->addWidget(new QLabel(FWizard.SMSCountText()));
    smsLayout->addWidget(Note(QStringLiteral("In order to send SMS messages you must first purchase SMS credits on our "
                                             "website. Please visit our website for more information:")));
    FLink = new QLabel;
    FLink->setObjectName(QStringLiteral("lblWebsite"));
    if (!FPurchaseAddress.isEmpty()) {
        // Only the host is shown, while a click opens the full address. Both parts are escaped
        // because the label reads them as rich text, where a quote or ampersand would otherwise
        // count as markup.
        FLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(FPurchaseAddress.toHtmlEscaped(), QUrl(FPurchaseAddress).host().toHtmlEscaped()));
        FLink->setTextFormat(Qt::RichText);
        connect(FLink, &QLabel::linkActivated, this, [this](const QString&) {
            if (FOpenLink) FOpenLink(FPurchaseAddress);
        });
    }
    smsLayout->addWidget(FLink);
    FSMSWarned = new QCheckBox(QStringLiteral("Set player status to warned"));
    smsLayout->addWidget(FSMSWarned);
    smsLayout->addStretch();
    FPages->addWidget(sms);
    // 3: sending texts
    FPages->addWidget(SendingPage(FSMSProgress));
    // 4: what was sent
    auto* done = new QWidget;
    auto* doneLayout = new QFormLayout(done);
    const char* captions[] = {"E-mail messages sent :", "SMS messages sent :", "SMS credits left :"};
    for (int i = 0; i < 3; ++i) {
        FValues[i] = new QLabel;
        doneLayout->addRow(QString::fromLatin1(captions[i]), FValues[i]);
    }
    FPages->addWidget(done);

    auto* buttons = new QHBoxLayout;
    FCancel = new QPushButton(QStringLiteral("Cancel"));
    FBack = new QPushButton(QStringLiteral("< Back"));
    FNext = new QPushButton(QStringLiteral("Next >"));
    FHelp = new QPushButton(QStringLiteral("Help"));
    buttons->addWidget(FHelp);
    connect(FHelp, &QPushButton::clicked, this, [] { RequestHelp(DialogHelpContext(QStringLiteral("frmMessageWizard"))); });
    buttons->addStretch();
    buttons->addWidget(FCancel);
    buttons->addWidget(FBack);
    buttons->addWidget(FNext);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(header);
    layout->addWidget(FPages, 1);
    layout->addLayout(buttons);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    FNext->setDefault(true);

    // The wizard can go on working right after this call, before control returns to the event
    // loop, so pending events are handled here to paint the new page. User input is held back;
    // otherwise a click could enter Next again while it is still running.
    FWizard.OnShowPage = [this](int page) {
        ShowWizardPage(page);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    FWizard.OnProgress = [this](int position, int maximum) {
        QProgressBar* bar = FWizard.Page() == TMessageWizard::pgSendingSMS ? FSMSProgress : FEmailProgress;
        // A maximum of 0 would turn the bar into an endless busy display, and a value above the
        // maximum would be ignored. So 0 of 0 shows as 0 of 1, and 5 of 3 as 3 of 3.
        bar->setMaximum(std::max(1, maximum));
        bar->setValue(std::min(position, bar->maximum()));
    };
    // The cursor must last from one OnBusy call to the next, so it is kept outside the callback.
    // std::function needs a copyable callable, which a captured unique_ptr would not be; the
    // shared_ptr around it makes it one. Switching off twice does nothing.
    auto busy = std::make_shared<std::unique_ptr<TBusyCursor>>();
    FWizard.OnBusy = [busy](bool on) {
        if (on)
            *busy = std::make_unique<TBusyCursor>();
        else
            busy->reset();
    };
    ShowWizardPage(TMessageWizard::pgEmail);
}

// The choice goes to the wizard first, since EmailWarnedEnabled answers from it. With the warned
// box ticked, choosing "Email confirmation" disables and clears it; going back to "No
// confirmation" enables it again, still unticked.
void TfrmMessageWizard::RadioButton1Click() {
    TMessageConfirmation c = mcNone;
    if (FChoices[1]->isChecked()) c = mcEmail;
    if (FChoices[2]->isChecked()) c = mcWebsite;
    FWizard.SetConfirmation(c);
    FEmailWarned->setEnabled(FWizard.EmailWarnedEnabled());
    if (!FWizard.EmailWarnedEnabled()) FEmailWarned->setChecked(false);
}

// The title and subtitle follow the page given, but the buttons follow the wizard's own Page(), so
// the wizard must already be on that page. The results are read only on the last page, because the
// counts change while sending.
void TfrmMessageWizard::ShowWizardPage(int page) {
    FPages->setCurrentIndex(page);
    FTitle->setText(FWizard.Title(page));
    FSubtitle->setText(FWizard.Subtitle(page));
    if (page == TMessageWizard::pgDone) {
        FValues[0]->setText(QString::number(FWizard.EmailSent));
        FValues[1]->setText(QString::number(FWizard.SMSSent));
        FValues[2]->setText(FWizard.CreditsLeftText());
    }
    UpdateWizardButtons();
}

void TfrmMessageWizard::UpdateWizardButtons() {
    FNext->setText(FWizard.NextCaption());
    FBack->setEnabled(FWizard.BackEnabled());
    FCancel->setEnabled(FWizard.CancelEnabled());
}

// The settings are copied before Next, which may start sending with them at once. The confirmation
// is not among them, as RadioButton1Click passes it on with each change. When Next answers true
// the dialog stays open on the page OnShowPage has set.
void TfrmMessageWizard::btnNextClick() {
    FWizard.EmailWarned = FEmailWarned->isChecked();
    FWizard.SMSWarned = FSMSWarned->isChecked();
    FWizard.MaxEmails = FMax->value();
    if (!FWizard.Next()) accept();
}

}  // namespace orvane
