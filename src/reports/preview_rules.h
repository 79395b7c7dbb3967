// What the preview window decides apart from its widgets: the page a typed answer goes to, the page
// information text and which progress values the status bar shows.
#pragma once

#include <QString>

#include <optional>

namespace orvane::reports {

// The page of a "Goto Page" answer: the number typed, or 1 when none was (the line is no whole
// number) or it lies outside 1 to the page count.
int GotoPageNumber(std::optional<int> answer, int pageCount);

// "Page 3 of 12".
QString PageInfoText(int page, int pageCount);

// Progress of page generation: a value is shown only when it is at least 5 above the last shown one;
// 0 and 100 empty the field.
class TPreviewProgress {
public:
    // The field's new text, or a null string when the field stays as it is.
    QString Report(int percent);

private:
    int FLastShown = 0;
};

}  // namespace orvane::reports
