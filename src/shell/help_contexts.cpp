#include "shell/help_contexts.h"

#include <algorithm>

namespace orvane {

const std::vector<int>& HelpContexts() {
    // Contents, the main window's pages, the File menu's wizards and the Options tabs.
    static const std::vector<int> contexts = {1, 1000, 3000, 4000, 5000, 8000, 9000, 10200, 10300, 11015, 13100, 13400};
    return contexts;
}

QString HelpPageMember(int Context) {
    const auto& known = HelpContexts();
    if (std::find(known.begin(), known.end(), Context) == known.end())
        Context = 1;
    return QStringLiteral("help\\%1.htm").arg(Context);
}

}  // namespace orvane
