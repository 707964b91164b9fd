// For the benchmarks of mode 4: the clock, the R7 template the files are made from, and the
// engine's mode 4 job over a range, timed.
#pragma once

#include "AutoP.h"

#include <chrono>
#include <cstdio>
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

// The range's address number i: "001122" and i in six hexadecimal digits.
inline std::string RangeMac(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "001122%06x", i);
    return text;
}

// Mode 4 of the engine alone over the nFiles addresses from RangeMac(0), into dest (whose
// Deploy_Generation folder exists); the job's seconds, or -1 when it fails.
inline double TimeRangeJob(const std::string& templatePath, const std::string& dest, const std::string& key,
                           int nFiles)
{
    AutoPSettings s;
    s.strAesKey = key;
    s.strTemplatePath = templatePath;
    s.strDestPath = dest;
    s.strMacStart = RangeMac(0);
    s.strMacEnd = RangeMac(nFiles - 1);
    s.nRangeStart = 0;
    s.nRangeEnd = nFiles - 1;
    s.nRangeCount = nFiles;
    s.nFileCount = nFiles;
    AutoP engine;
    engine.SetSettings(s);
    const Clock::time_point start = Clock::now();
    const bool ok = engine.Convert(4, std::string(), false);
    const double elapsed = SecondsSince(start);
    return ok ? elapsed : -1;
}

} // namespace bench
