// Runs an external encoder (lame) with an argument vector; no shell is involved.
#pragma once
#include <string>
#include <vector>

namespace assetgen {

// Returns the exit status (0 = success); -1 when the program could not be started.
// The child's output goes to /dev/null so parallel jobs do not interleave on the console.
int runProgram(const std::vector<std::string>& argv);

}  // namespace assetgen
