// The program's pictures by number: the numbers the windows and the sports use map to names of
// the freedesktop icon-naming standard, drawn from the desktop's icon theme.
#pragma once

#include <QIcon>
#include <QString>

namespace orvane {

// The theme name of a picture number; empty for an unknown number.
QString PictureIconName(int picture);
// The theme's icon of the number; a null icon for -1 or an unknown number.
QIcon PictureIcon(int picture);
// The program's own icon, which its windows carry (the task bar's and the window list's picture): the
// drawing the package installs in the icon theme, built into the program so that a copy run from any
// folder carries it too.
QIcon ProgramIcon();
// Chooses a theme that has the icons when the desktop names none (offscreen tests, bare desktops).
void InitIconTheme();

}  // namespace orvane
