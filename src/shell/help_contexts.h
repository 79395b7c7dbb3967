// The help pages of the program: one short page of ours for each help context the windows use,
// kept in the system archive as "help\<context>.htm".
#pragma once

#include <QString>

#include <vector>

namespace orvane {

// The contexts that have a page of their own.
const std::vector<int>& HelpContexts();
// The archive member of a context's page; a context without a page shows the contents page.
QString HelpPageMember(int context);

// The contents page, shown for Help > Contents and where no window says otherwise.
constexpr int kHelpContentsContext = 1;

}  // namespace orvane
