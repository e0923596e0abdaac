// Numbers as the runner writes them in its JSON outputs (dumps, host log) and compares them in scripts.
#pragma once
#include <string>

// A JSON number with at most four decimals and no trailing zeros ("-0" written "0"), or null when not
// finite.
std::string jsonNumber(double v);
