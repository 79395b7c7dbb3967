// The program's pictures by number (the main window's image lists) for the dialogs that show them
// beside their rows and captions; none when no provider is given.
#pragma once

#include <QIcon>

#include <functional>

namespace orvane::editors {

struct TEditorPictures {
    std::function<QIcon(int Picture)> Picture;
    QIcon Of(int Number) const { return Picture ? Picture(Number) : QIcon(); }
};

}  // namespace orvane::editors
