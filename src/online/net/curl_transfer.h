// One libcurl transfer run to its end on the caller's thread without holding it: the transfer goes
// on in steps of at most a few hundredths of a second, and between them the progress is told the
// bytes so far, so that a window keeps answering and a Cancel stops the transfer at once.
#pragma once

#include "online/transfer_progress.h"

#include <curl/curl.h>

namespace orvane {

// Runs the prepared easy handle (its own progress options are set here). CURLE_ABORTED_BY_CALLBACK
// when the progress returned false; otherwise the transfer's own result.
CURLcode PerformTransfer(CURL* easy, const TTransferProgress& progress);

}  // namespace orvane
