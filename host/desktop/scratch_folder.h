// A fresh private folder for one run (headless preferences when --prefs is not given), removed with it.
#pragma once
#include <string>

class ScratchFolder {
public:
    // Makes a new folder "<prefix>-XXXXXX" in $TMPDIR (else /tmp); path() is empty if that failed.
    explicit ScratchFolder(const std::string& prefix);
    // Removes the folder and everything in it.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
