// Open-URL: always traced, then handed to whatever the host installed (a browser on desktop).
#include "engine/platform.h"

#include "engine/trace.h"

namespace gw {

namespace {

std::function<void(const std::string&)>& handlerSlot() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void openURL(const std::string& url) {
    traceCall("openURL", "[" + jsonQuote(url) + "]");
    if (auto& handler = handlerSlot()) handler(url);
}

void setOpenURLHandler(std::function<void(const std::string&)> handler) { handlerSlot() = std::move(handler); }

}  // namespace gw
