// Where the help window goes: beside the window it helps with, never over that window's buttons or
// the field in use. Plain geometry on the frames and the screens' areas, so that it is checked for
// any screen.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace orvane {

// The narrowest and lowest help frame that still reads a page; less room beside a window than this
// and the help goes elsewhere.
constexpr QSize kReadableHelpFrame(320, 240);

struct THelpPlacement {
    QRect Owner;                // the frame of the window the help is for
    std::vector<QRect> Keep;    // what must stay in sight and clickable: its buttons, the field in use
    QSize Wished;               // the help frame's own size
    std::vector<QRect> Screens; // the screens' available areas
};

// The help frame, whole on a screen with its title bar: beside the owner on the owner's screen
// (to its right, else to its left, narrowed down to a readable width), else below or above it
// (lowered down to a readable height), else whole on another screen, and only where no screen has
// room, on the owner's screen over the part of the owner farthest from what must stay in sight.
QRect HelpFrameFor(const THelpPlacement& placement);

// The screen area the owner is on: the one it covers most, else the nearest.
QRect OwnerScreen(const QRect& owner, const std::vector<QRect>& screens);

}  // namespace orvane
