// The Messages page: the tournament's messages to teams with their state, and below the list the
// selected message as its recipient will see it, with its subject and recipient.
#pragma once

#include "controls/elided_label.h"
#include "lists/message_list_model.h"

#include <QTextBrowser>
#include <QWidget>

#include <vector>

namespace orvane {

class TFlagImages;
class TOrvaneListview;
class TTournamentMessage;

// The preview's viewer: mail pictures come from the system archive; nothing is loaded from anywhere
// else.
class TMessagePreviewBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class TMessagesPage : public QWidget {
    Q_OBJECT
public:
    explicit TMessagesPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent = nullptr);

    TOrvaneListview* List() const { return FList; }
    TMessageListModel& Model() { return FModel; }
    TMessagePreviewBrowser* Preview() const { return FPreview; }
    TElidedLabel* SubjectLabel() const { return FSubject; }
    TElidedLabel* RecipientLabel() const { return FRecipient; }

    // Rebuilds the rows; the selected messages stay selected and the preview follows the selection.
    void Load();
    void Clear();
    TTournamentMessage* SelectedRecord() const;
    std::vector<TTournamentMessage*> SelectedRecords() const;
    void SelectRecord(const TTournamentMessage* record);
    // Fills the preview pane; none clears it.
    void ShowTournamentMessage(const TTournamentMessage* message);

private:
    TOrvaneListview* FList;
    TMessageListModel FModel;
    TMessagePreviewBrowser* FPreview;
    TElidedLabel* FSubject;
    TElidedLabel* FRecipient;
};

}  // namespace orvane
