// A user's text (the name of a team, player, event, draw, field, location) as the caption of a button,
// check box, radio button, tab, menu item or group box.
#pragma once

#include <QString>

namespace orvane {

// The text with each "&" doubled: Qt takes a single "&" in a caption as the mark of the keyboard
// accelerator that follows it and hides it, so "Fana & Fyllingen IL" would show as "Fana _Fyllingen IL".
QString LiteralCaption(const QString& text);

}  // namespace orvane
