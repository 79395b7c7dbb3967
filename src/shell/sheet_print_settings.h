// The page settings a draw view's sheet was printed with last, as the file service keeps them.
#pragma once

namespace orvane {

struct TSheetPrintSettings {
    int Zoom = 100;
    bool FitToPage = false;
    bool Center = false;
    int Orientation = 0;
};

} // namespace orvane
