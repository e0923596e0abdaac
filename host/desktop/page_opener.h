// How the desktop opens the store and web pages the title screen links to: through the system's
// browser opener when there is one; otherwise the address goes to the terminal and is written out in
// the game, so that a grown-up who started the game from a menu can still type it.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

// Whether program is an executable file in one of the folders of path (a PATH-style list).
bool findOnPath(const std::string& program, const std::string& path);

// The open-URL handler of the desktop. opener is used when xdg-open is on path (SDL's own opener
// calls it and cannot tell when it is missing); otherwise the address is printed on terminal and
// shown in the address box (OpenAddressBox).
std::function<void(const std::string&)> desktopPageOpener(const std::string& path,
                                                          std::function<void(const std::string&)> opener,
                                                          std::FILE* terminal);
