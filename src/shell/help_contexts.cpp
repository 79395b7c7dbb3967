#include "shell/help_contexts.h"

#include <algorithm>

namespace orvane {

const std::vector<int>& HelpContexts() {
    // Contents, the main window's pages, the File menu's wizards, the Options tabs, and the dialogs,
    // wizards and wizard pages.
    static const std::vector<int> contexts = {
        1,    1000, 2400, 2890, 3000, 3110, 3210, 3310, 3320, 3325, 3330,  3340,  3350,  3360,  3420,  3430,  3440,
        4000, 4100, 4120, 4130, 4140, 4150, 4200, 4440, 4700, 4800, 5000,  5100,  6006,  6010,  6020,  6040,  6070,  8000,  8100,
        8300, 9000, 9100, 9200, 9400, 9600, 10200, 10300, 11000, 11015, 11020, 12200, 13100, 13400, 14205, 14300,
        16060, 16160};
    return contexts;
}

QString HelpPageMember(int context) {
    const auto& known = HelpContexts();
    if (std::find(known.begin(), known.end(), context) == known.end())
        context = 1;
    return QStringLiteral("help\\%1.htm").arg(context);
}

}  // namespace orvane
