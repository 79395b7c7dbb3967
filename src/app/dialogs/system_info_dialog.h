// TFormSystemInfo ("System Info"): the system requirements check as a tree, one branch a
// requirement with its pass or fail mark, the version found and the requirement's text. The Help
// menu's "System Info..." shows it; at start-up it is shown only when a required item fails.
#pragma once

#include "shell/system_check.h"

#include <QDialog>

class QTreeWidget;

namespace orvane {

// The facts of this computer: the system's name, the screen's depth and the libraries' versions.
TSystemFacts GatherSystemFacts();

class TFormSystemInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormSystemInfo(QWidget* parent = nullptr);
    // Fills the tree from the facts; true when every required item passes.
    bool AnalyzeSystem(const TSystemFacts& facts);
    bool AnalyzeSystem() { return AnalyzeSystem(GatherSystemFacts()); }

    QTreeWidget* tvInfo;
};

}  // namespace orvane
