// The program's pictures by number (the main window's image lists) for the dialogs that show them
// beside their rows and captions; none when no provider is given.
#pragma once

#include <QIcon>

#include <functional>

namespace orvane::editors {

struct TEditorPictures {
    std::function<QIcon(int picture)> Picture;
    QIcon Of(int number) const { return Picture ? Picture(number) : QIcon(); }
};

}  // namespace orvane::editors
