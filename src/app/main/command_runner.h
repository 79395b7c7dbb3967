// TCommandRunner: the one door every command of the main window runs through. It runs an action's
// handler only while the action's rule allows it (the rule the menus follow, asked again when the
// command runs, since a shortcut or a list's key can reach a command the menus have not caught up
// with), and whatever the model, the file or a dialog throws on the way is shown through the message
// sink as an error that names the command. A failed command leaves its window as it was, so that the
// user can mend the cause and run it again.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QObject;

namespace orvane {

class TMessageSink;

class TCommandRunner {
public:
    // Allowed: whether the action of that name may run now. Action: the main window's action of a
    // name, null for none.
    TCommandRunner(TMessageSink& Messages, std::function<bool(const QString& Name)> Allowed,
                   std::function<QAction*(const QString& Name)> Action)
        : FMessages(Messages), FAllowed(std::move(Allowed)), FAction(std::move(Action)) {}

    QAction* Action(const QString& Name) const { return FAction(Name); }
    // The main window's sink, where the failures go and the commands' dialogs ask.
    TMessageSink& Messages() const { return FMessages; }
    // Connects the action of that name (if it exists) to Handler through Run.
    void Connect(const QString& Name, std::function<void()> Handler) const;
    void Connect(const char* Name, std::function<void()> Handler) const {
        Connect(QString::fromLatin1(Name), std::move(Handler));
    }
    // Runs Handler as the action of that name: nothing when its rule refuses it now; true when it ran
    // through.
    bool Run(const QString& Name, const std::function<void()>& Handler) const;
    // Runs a handler that is no action of the table (an item of a court menu, a list's double click),
    // What naming it in a failure's message.
    bool RunCaught(const QString& What, const std::function<void()>& Handler) const;
    // A handler for a signal of Context that runs through RunCaught.
    std::function<void()> Caught(const QString& What, std::function<void()> Handler) const;

    // The command's name in messages: its caption without the accelerator and the trailing dots.
    static QString CommandCaption(const QString& Name);

private:
    TMessageSink& FMessages;
    std::function<bool(const QString& Name)> FAllowed;
    std::function<QAction*(const QString& Name)> FAction;
};

} // namespace orvane
