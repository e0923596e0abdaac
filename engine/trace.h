// Calls that leave the game (host services, open-URL, ad plugin): recorded by the headless runner.
#pragma once
#include <functional>
#include <string>

namespace gw {

// argsJson is a JSON array text, e.g. "[0]" or "[\"home\"]".
using TraceSink = std::function<void(const std::string& call, const std::string& argsJson)>;
void setTraceSink(TraceSink sink);
void traceCall(const std::string& call, const std::string& argsJson = "[]");
std::string jsonQuote(const std::string& s);

}  // namespace gw
