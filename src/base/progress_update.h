// How a long operation tells how far it has got: value steps of max are done. Engines take one of
// these and call it as they go; the window that started the operation moves its progress bar. A
// percentage is value of 100. An empty one reports nowhere.
#pragma once

#include <functional>

namespace orvane {

using TProgressUpdate = std::function<void(int value, int max)>;

// Tells the progress when anyone listens.
inline void ReportProgress(const TProgressUpdate& progress, int value, int max) {
    if (progress)
        progress(value, max);
}

// The progress as a percentage (0 for an empty max): what the progress window shows.
inline int ProgressPercent(int value, int max) {
    return max > 0 ? static_cast<int>(static_cast<long long>(value) * 100 / max) : 0;
}

}  // namespace orvane
