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
    // allowed: whether the action of that name may run now. action: the main window's action of a
    // name, null for none.
    TCommandRunner(TMessageSink& messages, std::function<bool(const QString& name)> allowed,
                   std::function<QAction*(const QString& name)> action)
        : FMessages(messages), FAllowed(std::move(allowed)), FAction(std::move(action)) {}

    QAction* Action(const QString& name) const { return FAction(name); }
    // The main window's sink, where the failures go and the commands' dialogs ask.
    TMessageSink& Messages() const { return FMessages; }
    // Connects the action of that name (if it exists) to handler through Run.
    void Connect(const QString& name, std::function<void()> handler) const;
    void Connect(const char* name, std::function<void()> handler) const {
        Connect(QString::fromLatin1(name), std::move(handler));
    }
    // Runs handler as the action of that name: nothing when its rule refuses it now; true when it ran
    // through.
    bool Run(const QString& name, const std::function<void()>& handler) const;
    // Runs a handler that is no action of the table (an item of a court menu, a list's double click),
    // what naming it in a failure's message.
    bool RunCaught(const QString& what, const std::function<void()>& handler) const;
    // A handler for a signal of Context that runs through RunCaught.
    std::function<void()> Caught(const QString& what, std::function<void()> handler) const;

    // The command's name in messages: its caption without the accelerator and the trailing dots.
    static QString CommandCaption(const QString& name);

    // Run before and after each command that no other command runs (none by default): what waits for
    // the next chance to be written (the new records whose cancelled Add the file refused to undo).
    void SetAroundEachCommand(std::function<void()> around) { FAround = std::move(around); }

private:
    TMessageSink& FMessages;
    std::function<void()> FAround;
    // How many commands are running now, one inside another.
    mutable int FDepth = 0;
    std::function<bool(const QString& name)> FAllowed;
    std::function<QAction*(const QString& name)> FAction;
};

} // namespace orvane
