// What the benchmarks share: the clock, and the R7 template that mode 4 makes its files from.
#pragma once

#include <chrono>
#include <string>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The R7 header and its comment, an empty line, then keys up to nLines lines in all.
inline std::string R7Template(int nLines)
{
    std::string text = "#!version:1.0.0.1\n## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\n\n";
    for (int i = 3; i < nLines; ++i)
        text += "account.1.setting" + std::to_string(i) + " = value" + std::to_string(i) + "\n";
    return text;
}

} // namespace bench
