// Output files of a run: where a screenshot goes, and writing a whole file (a dump, a recording, the
// benchmark's JSON) so that a failure is seen.
#pragma once
#include <string>

// Writes text to path, replacing it. False, with the reason in error, when any byte did not reach the
// file: a full disk or /dev/full fails only when the buffered bytes go out, so the close is checked too.
bool writeOutputFile(const std::string& path, const std::string& text, std::string& error);

// Where a screenshot named path is written: an absolute path as it is, a relative one under folder,
// whose missing folders (the output folder's included) are made now.
std::string screenshotPath(const std::string& folder, const std::string& path);
