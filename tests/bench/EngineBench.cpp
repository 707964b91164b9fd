// Times the engine's heaviest jobs against a baseline that writes the same files directly:
// mode 4 making 5000 files from a 200-line R7 template, without and with a key, mode 0
// converting a 1000-key R1 template against a 2000-item translation table and a 64 KB template
// of hundreds of password sections; then 1 MB inputs of the shapes that once took quadratic
// time. Each figure is measured three times in this one run; the medians are printed.
#include "AutoP.h"
#include "autopTranslator.h"

#include "_chIniFile.h"
#include "etltext.h"

#include "Files.h"
#include "TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const int kFiles = 5000;
const int kTemplateLines = 200;

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string r7_template()
{
    std::string text = "#!version:1.0.0.1\n## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\n\n";
    for (int i = 3; i < kTemplateLines; ++i)
        text += "account.1.setting" + std::to_string(i) + " = value" + std::to_string(i) + "\n";
    return text;
}

std::string mac(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "001122%06x", i);
    return text;
}

// The same files written directly: open, write, close.
double baseline(const std::string& folder, const std::string& content)
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFiles; ++i) {
        FILE* f = std::fopen((folder + "\\" + mac(i) + ".cfg").c_str(), "wt");
        if (!f) return -1;
        std::fwrite(content.data(), 1, content.size(), f);
        std::fclose(f);
    }
    return seconds_since(start);
}

// The dialog makes the destination's Deploy_Generation folder before a job.
std::string deploy_folder(const std::string& dest)
{
    CreateDirectoryA((dest + "\\Deploy_Generation").c_str(), nullptr);
    return dest;
}

double mode4(const std::string& templatePath, const std::string& dest, const std::string& key)
{
    AutoPSettings s;
    s.strAesKey = key;
    s.strTemplatePath = templatePath;
    s.strDestPath = deploy_folder(dest);
    s.strMacStart = mac(0);
    s.strMacEnd = mac(kFiles - 1);
    s.nRangeStart = 0;
    s.nRangeEnd = kFiles - 1;
    s.nRangeCount = kFiles;
    s.nFileCount = kFiles;
    AutoP engine;
    engine.SetSettings(s);
    const Clock::time_point start = Clock::now();
    const bool ok = engine.Convert(4, std::string(), false);
    const double elapsed = seconds_since(start);
    return ok ? elapsed : -1;
}

// Mode 0 with the table beside the program: the time of the job, -1 when it failed.
double convert_r1(const std::string& folder, const std::string& table, const std::string& r1,
                  const std::string& output)
{
    const std::string tablePath = ProgramDir() + "\\autopTranslator-R1.xml";
    WriteBytes(tablePath, table);
    WriteBytes(folder + "\\r1.cfg", r1);
    AutoP engine;
    AutoPSettings s;
    s.strTemplatePath = folder + "\\r1.cfg";
    s.strDestPath = deploy_folder(folder);
    engine.SetSettings(s);
    DeleteFileA((folder + "\\Deploy_Generation\\" + output).c_str());
    const Clock::time_point start = Clock::now();
    const bool ok = engine.Convert(0, output, false);
    const double elapsed = seconds_since(start);
    DeleteFileA(tablePath.c_str());
    return ok ? elapsed : -1;
}

// 20 objects of 100 items; the template has 10 of the objects' sections with 100 keys each.
double mode0(const std::string& folder)
{
    std::string table = "<?xml version=\"1.0\"?>\n<autopTranslator>\n<bench>\n";
    for (int o = 0; o < 20; ++o) {
        table += "<object name=\"obj" + std::to_string(o) + "\" path=\"/config/f" + std::to_string(o) +
                 ".cfg\" section=\"s" + std::to_string(o) + "\" note=\"Object " + std::to_string(o) + "\">\n";
        for (int i = 0; i < 100; ++i)
            table += "<item name=\"item" + std::to_string(i) + "\" key=\"Key" + std::to_string(i) + "\"/>\n";
        table += "</object>\n";
    }
    table += "</bench>\n</autopTranslator>\n";
    std::string r1;
    for (int o = 10; o < 20; ++o) {
        r1 += "[s" + std::to_string(o) + "]\npath=/config/f" + std::to_string(o) + ".cfg\n";
        for (int i = 0; i < 100; ++i) r1 += "Key" + std::to_string(i) + "=" + std::to_string(o * i) + "\n";
    }
    return convert_r1(folder, table, r1, "v000000000000.cfg");
}

// An R1 template of about 64 KB: hundreds of password sections, whose every key reads the
// template's "UserName" section.
double mode0_passwords(const std::string& folder)
{
    const std::string table = "<?xml version=\"1.0\"?>\n<autopTranslator><security>"
                              "<object name=\"security\" path=\"/vantoro/config/.htpasswd\" section=\"user_password\">"
                              "<item name=\"user_password\" key=\"\"/></object></security></autopTranslator>\n";
    std::string r1 = "[UserName]\nadmin=boss\nuser=clerk\nvar=guest\n";
    const char* const sections[] = {"AdminPassword", "UserPassword", "VarPassword"};
    for (int i = 0; r1.size() < 64 * 1024; ++i)
        r1 += std::string("[") + sections[i % 3] + "]\npath=/x\npassword" + std::to_string(i) + "=secret" +
              std::to_string(i) + "\n";
    return convert_r1(folder, table, r1, "p.cfg");
}

const size_t kMegabyte = 1 << 20;

double timed(const std::function<bool()>& work)
{
    const Clock::time_point start = Clock::now();
    const bool ok = work();
    const double elapsed = seconds_since(start);
    return ok ? elapsed : -1;
}

// An element with a megabyte of attributes, measured before a table is parsed.
double depth_many_attributes()
{
    std::string text = "<a";
    for (int i = 0; text.size() < kMegabyte; ++i) text += " n" + std::to_string(i) + "=\"v\"";
    text += "/>";
    return timed([&] { return XmlElementDepth(text.c_str(), kAutopMaxXmlDepth) > kAutopMaxXmlDepth; });
}

// A megabyte of masks, each replaced by a shorter text.
double replace_all_megabyte()
{
    std::string text;
    while (text.size() < kMegabyte) text += "ab%n";
    return timed([&] { return ReplaceAll(text, "%n", "7").size() == text.size() / 4 * 3; });
}

// A long mask in a megabyte pattern that matches it nowhere until the very end.
double mask_search_megabyte()
{
    const std::string mask = std::string(kMegabyte / 2, 'a') + "b";
    const std::string pattern = std::string(kMegabyte, 'a') + "b.cfg";
    const std::string text = std::string(kMegabyte / 2, 'a') + "12.cfg";
    return timed([&] {
        int n = 0;
        return MatchMask(mask.c_str(), "", pattern.c_str(), text.c_str(), n, false) && n == 12;
    });
}

// The text of an INI document of a megabyte of keys.
double ini_text_megabyte()
{
    std::string source = "[s]\n";
    for (int i = 0; source.size() < kMegabyte; ++i) source += "key" + std::to_string(i) + "=value\n";
    _chIniFile document(NULL);
    document.Parse(source.c_str());
    return timed([&] { return document.GetText().GetLength() > static_cast<int>(kMegabyte); });
}

// A walk back over a megabyte of bytes from the lead range, one character at a time.
double step_back_megabyte()
{
    const std::string text(kMegabyte, '\xB0');
    return timed([&] {
        int steps = 0;
        for (LPCSTR p = text.c_str() + text.size(); p != nullptr; p = textPrev(text.c_str(), p)) ++steps;
        return steps == static_cast<int>(kMegabyte / 2) + 1;
    });
}

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main()
{
    TempDir work;
    const std::string content = r7_template();
    const std::string templatePath = work.file("template.cfg");
    WriteBytes(templatePath, content);

    const int kRuns = 3;
    std::vector<double> base, noKey, withKey, convert, passwords;
    bool failed = false;
    for (int run = 0; run < kRuns; ++run) {
        TempDir direct(work.path()), plain(work.path()), keyed(work.path()), converted(work.path());
        base.push_back(baseline(direct.path(), content));
        noKey.push_back(mode4(templatePath, plain.path(), ""));
        withKey.push_back(mode4(templatePath, keyed.path(), "0123456789abcdef"));
        convert.push_back(mode0(converted.path()));
        passwords.push_back(mode0_passwords(converted.path()));
    }
    std::vector<std::pair<const char*, std::function<double()>>> megabyte = {
        {"depth check, one element of many attributes", depth_many_attributes},
        {"ReplaceAll over masks                     ", replace_all_megabyte},
        {"mask search of a long mask                ", mask_search_megabyte},
        {"INI document text                         ", ini_text_megabyte},
        {"stepping back over lead-range bytes       ", step_back_megabyte},
    };
    std::vector<std::vector<double>> megabyteRuns(megabyte.size());
    for (int run = 0; run < kRuns; ++run)
        for (size_t i = 0; i < megabyte.size(); ++i) megabyteRuns[i].push_back(megabyte[i].second());

    for (const auto* runs : {&base, &noKey, &withKey, &convert, &passwords})
        for (double t : *runs) failed = failed || t < 0;
    for (const auto& runs : megabyteRuns)
        for (double t : runs) failed = failed || t < 0;

    const double b = median(base);
    std::printf("medians of %d runs\n", kRuns);
    std::printf("baseline: %d files written directly          %8.3f s\n", kFiles, b);
    std::printf("mode 4:   %d files, no key                  %8.3f s  (%.2f x baseline)\n", kFiles, median(noKey), median(noKey) / b);
    std::printf("mode 4:   %d files, with key                %8.3f s  (%.2f x baseline)\n", kFiles, median(withKey), median(withKey) / b);
    std::printf("mode 0:   1000 keys against 2000 items         %8.3f s\n", median(convert));
    std::printf("mode 0:   64 KB template of password sections  %8.3f s\n", median(passwords));
    for (size_t i = 0; i < megabyte.size(); ++i)
        std::printf("1 MB:     %s  %8.3f s\n", megabyte[i].first, median(megabyteRuns[i]));
    return failed ? 1 : 0;
}
