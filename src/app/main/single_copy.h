// The start-up's refusal of a second copy of the program: the message box carries the program's
// display name, as the main window and the About box do, not the program file's.
#pragma once

namespace orvane {

class TSingleInstanceGuard;
class TUserDialogs;

// True when this copy may run (it now holds the lock); otherwise tells "This application is
// already active." and gives false.
bool AcquireSingleCopy(TSingleInstanceGuard& guard, TUserDialogs& dialogs);

}  // namespace orvane
