#include "base/message_sink.h"

namespace orvane {

namespace {
class TNullMessageSink : public TMessageSink {
public:
    void ShowMessage(const QString&, TMessageKind) override {}
    bool Confirm(const QString&) override { return false; }
};
}  // namespace

TMessageSink& NullMessageSink() {
    static TNullMessageSink sink;
    return sink;
}

}  // namespace orvane
