// The UTF-8 mark copy, the R7 test of a template and the loading of a generation's
// translation table.
#include "AutoP.h"
#include "FileIdentity.h"
#include "ProgramFolder.h"
#include "WorkFileNames.h"
#include "autopTranslator.h"

#include "etlfile.h"
#include "etltrace.h"

#include <cstdio>
#include <cstring>

namespace {

const char kUtf8Bom[] = "\xEF\xBB\xBF";
const char kTranslatorKey[] = "qorvath7391ldmen";

bool starts_with_bom(const char* text)
{
    return std::strncmp(text, kUtf8Bom, 3) == 0;
}

} // namespace

bool StripUtf8Bom(const char* from, const char* to)
{
    if (!from || !to) return false;
    const _chString text = ReadWholeFile(from);
    const char* start = text;
    if (starts_with_bom(start)) start += 3;
    // A copy that couldn't be written whole would be parsed as a shorter template: it goes, and
    // the parse of the missing copy then finds no section.
    if (!WriteWholeFile(to, start, static_cast<UINT>(std::strlen(start)))) {
        DeleteFileA(to);
        return false;
    }
    return true;
}

bool AutoP::ReadModelVersion(std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        etlTraceOut("AutoP: Failed to open file [%s]!", path.c_str());
        return false;
    }
    char line[31] = {0};
    if (!std::fgets(line, sizeof line, file)) {
        etlTraceOut("AutoP: Can't get model version flag !!");
        std::fclose(file);
        return false;
    }
    const bool bom = starts_with_bom(line);
    char field[31] = {0};
    const bool r7 = std::sscanf(line + (bom ? 3 : 0), "#!version:%30s", field) == 1;
    std::fclose(file);
    if (r7) return true;
    if (bom) {
        const std::string copy = NameOtherThan(GetTempDir() + workfile::kStripBom, path);
        StripUtf8Bom(path.c_str(), copy.c_str());
        path = copy;
    }
    return false;
}

bool AutoP::LoadTranslator(int nGeneration)
{
    if (nGeneration != 0 && nGeneration != 1) return autopTranslator_Load("");
    const std::string program = ProgramFolder();
    const char* label = nGeneration == 0 ? "R1" : "R2";
    const char* encrypted = nGeneration == 0 ? "\\r1.res" : "\\r2.res";

    std::string table = program + "\\autopTranslator-" + label + ".xml";
    std::string decrypted;
    if (GetFileAttributesA(table.c_str()) == INVALID_FILE_ATTRIBUTES) {
        // A missing or damaged encrypted table shows up as a failed load. The copy never takes
        // the name of the template, which may lie in the work folder under any name.
        decrypted = NameOtherThan(GetTempDir() + encrypted + ".tmp", strTemplatePath);
        DecryptFile(program + encrypted, decrypted, kTranslatorKey);
        table = decrypted;
    }
    const bool loaded = autopTranslator_Load(table.c_str());
    if (!decrypted.empty()) DeleteFileA(decrypted.c_str());
    return loaded;
}
