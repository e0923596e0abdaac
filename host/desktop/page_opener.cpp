// Page opening on the desktop, with the fallback for machines without a browser opener.
#include "host/desktop/page_opener.h"

#include <unistd.h>

#include <sstream>

#include "bridge/HostDialogs.h"

bool findOnPath(const std::string& program, const std::string& path) {
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::function<void(const std::string&)> desktopPageOpener(const std::string& path,
                                                          std::function<void(const std::string&)> opener,
                                                          std::FILE* terminal) {
    if (findOnPath("xdg-open", path)) return opener;
    return [terminal](const std::string& url) {
        std::fprintf(terminal, "glitter: no browser opener (xdg-open) on this machine; the page is %s\n", url.c_str());
        std::fflush(terminal);
        OpenAddressBox(url);
    };
}
