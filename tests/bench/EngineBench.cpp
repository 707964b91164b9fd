// Times the engine's heaviest jobs against a baseline that writes the same files directly:
// mode 4 making 5000 files from a 200-line R7 template, without and with a key, and mode 0
// converting a 1000-key R1 template against a 2000-item translation table.
#include "AutoP.h"
#include "autopTranslator.h"

#include "Files.h"
#include "TempDir.h"

#include <chrono>
#include <cstdio>
#include <string>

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
    const std::string tablePath = ProgramDir() + "\\autopTranslator-R1.xml";
    WriteBytes(tablePath, table);
    WriteBytes(folder + "\\r1.cfg", r1);

    AutoP engine;
    AutoPSettings s;
    s.strTemplatePath = folder + "\\r1.cfg";
    s.strDestPath = deploy_folder(folder);
    engine.SetSettings(s);
    const Clock::time_point start = Clock::now();
    const bool ok = engine.Convert(0, "v000000000000.cfg", false);
    const double elapsed = seconds_since(start);
    DeleteFileA(tablePath.c_str());
    return ok ? elapsed : -1;
}

} // namespace

int main()
{
    TempDir work;
    const std::string content = r7_template();
    const std::string templatePath = work.file("template.cfg");
    WriteBytes(templatePath, content);

    TempDir direct(work.path()), plain(work.path()), keyed(work.path()), converted(work.path());
    const double base = baseline(direct.path(), content);
    const double noKey = mode4(templatePath, plain.path(), "");
    const double withKey = mode4(templatePath, keyed.path(), "0123456789abcdef");
    const double convert = mode0(converted.path());

    std::printf("baseline: %d files written directly          %8.3f s\n", kFiles, base);
    std::printf("mode 4:   %d files, no key                  %8.3f s  (%.2f x baseline)\n", kFiles, noKey, noKey / base);
    std::printf("mode 4:   %d files, with key                %8.3f s  (%.2f x baseline)\n", kFiles, withKey, withKey / base);
    std::printf("mode 0:   1000 keys against 2000 items         %8.3f s\n", convert);
    return (base < 0 || noKey < 0 || withKey < 0 || convert < 0) ? 1 : 0;
}
