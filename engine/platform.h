// Operations the engine asks of the operating system: opening a web page.
#pragma once
#include <functional>
#include <string>

namespace gw {

// Opens a page in the system browser or store; the backend installs the handler. Always traced.
void openURL(const std::string& url);
void setOpenURLHandler(std::function<void(const std::string&)> handler);

}  // namespace gw
