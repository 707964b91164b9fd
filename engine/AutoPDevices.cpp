// Per-device files: one copy of the R7 template per MAC address, or one file per imported
// worksheet row with the row's values put into the template. Each file is made in memory (and,
// with a key, encrypted there) and written once under the overwrite answer.
#include "AutoP.h"
#include "ImportRows.h"
#include "OutputFile.h"
#include "TemplateText.h"

#include "DravoltDlg.h"
#include "MessageBox.h"
#include "StringEx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char kVersionHeader[] = "#!version:";
const char kUtf8Bom[] = "\xEF\xBB\xBF";
const char kStatusJump[] = "JUMP";
const char kTemplateError[] = "Please select the right template cfg file";

bool begins_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// An imported row as the template copy uses it: the full key of each column, lower-cased, and
// the row's cells in the same order. A template line whose key is a column's full key takes the
// cell of the first such column as its value.
struct RowValues
{
    std::vector<std::string> keys;
    const std::string* cells;
};

// Makes the file's text from the R7 template: one "\n"-ended line per template line, a UTF-8
// mark at the start of a line dropped. The first line must be the version header; for the MAC
// copies, empty lines before it are skipped. False when the template can't be read, or doesn't
// begin with the header: an empty configuration file must not pass for a generated one.
bool make_text(const std::string& templatePath, const RowValues* row, std::string& out)
{
    const std::string* text = ReadTemplateText(templatePath);
    if (!text) return false;
    out.clear();
    out.reserve(text->size() + text->size() / 16);
    bool headerSeen = false;
    std::string line;
    for (size_t start = 0; start < text->size();) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        line.assign(*text, start, end - start);
        start = end + 1;

        if (begins_with(line, kUtf8Bom)) line.erase(0, 3);
        if (!headerSeen) {
            if (line.empty() && !row) continue;
            if (!begins_with(line, kVersionHeader)) return false;
            headerSeen = true;
        }
        if (row) {
            const std::string key = LineKey(line);
            if (!key.empty()) {
                for (size_t i = 0; i < row->keys.size(); ++i) {
                    if (row->keys[i] == key && ReplaceValue(line, row->keys[i], row->cells[i])) break;
                }
            }
        }
        out += line;
        out += '\n';
    }
    return headerSeen;
}

// The template error is shown once per job: the status "JUMP" says it has been.
void report_template_error()
{
    CDravoltDlg* pDlg = CDravoltDlg::GetInstance();
    if (pDlg && pDlg->GetStatus() == kStatusJump) return;
    AfxMessageBox(kTemplateError);
    if (pDlg) {
        pDlg->FocusTemplateEdit();
        pDlg->SetStatus(kStatusJump);
    }
}

void report_closed_prompt()
{
    if (CDravoltDlg* pDlg = CDravoltDlg::GetInstance()) pDlg->SetStatus(kStatusJump);
}

bool file_exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The answer that counts for this output. A stored "Yes to all" or "No to all" is kept for the
// rest of the job and decides only about outputs that exist; a new output is written (0).
// Otherwise the user is asked and the answer stored.
int overwrite_answer(AutoP& engine, const std::string& output)
{
    const int stored = engine.nOverwriteAnswer;
    if (stored == 2 || stored == -2) return file_exists(output) ? stored : 0;
    engine.nOverwriteAnswer = engine.AskOverwrite(output);
    return engine.nOverwriteAnswer;
}

// Whether the system takes the path of an output and of its work file whole: a longer one would
// be cut, and the file written somewhere else under a cut name. The limit counts characters as
// the system sees them, so a double-byte character counts once.
bool path_fits(const std::string& output)
{
    const std::string longest = OutputWorkFile(output);
    const int characters = MultiByteToWideChar(CP_ACP, 0, longest.data(), static_cast<int>(longest.size()), nullptr, 0);
    return characters > 0 && characters < MAX_PATH;
}

} // namespace

bool AutoP::GenerateMacCfg(const std::string& strMac)
{
    if (strMac.empty()) return false;
    std::string text;
    if (!make_text(strTemplatePath, nullptr, text)) {
        report_template_error();
        return false;
    }
    const std::string output = strDestPath + strMac + ".cfg";
    if (nOverwriteAnswer == 4) {
        // The prompt was closed for an earlier file: the job stops here.
        report_closed_prompt();
        return false;
    }
    // Most outputs are new: creating without replacing tells that at the cost of a single look-up
    // in a destination that may hold thousands of files. Only an existing output is asked about.
    const std::string bytes = OutputBytes(text);
    if (PlaceJobOutput(output, bytes, 0)) {
        if (nOverwriteAnswer != 2 && nOverwriteAnswer != -2) nOverwriteAnswer = 0;
        return true;
    }
    if (!LastErrorIsFileExists()) return false;
    return PlaceJobOutput(output, bytes, overwrite_answer(*this, output));
}

bool AutoP::GenerateFromImport()
{
    // Rows without a usable first cell are dropped before counting: that cell names the file,
    // which must lie in the destination folder under its whole name.
    std::vector<const std::string*> rows;
    for (const std::string& row : lstImportRows) {
        const std::string name = row.substr(0, row.find(','));
        if (IsPlainFileName(name) && path_fits(strDestPath + name + ".cfg")) rows.push_back(&row);
    }
    const int nRows = static_cast<int>(rows.size());

    std::string headers[kImportColumns];
    std::string cells[kImportColumns];
    int nColumns = 0;
    int accountColumn = -1;
    for (int k = 0; k < nRows; ++k) {
        std::list<std::string> split;
        SplitCsv(*rows[k], split);
        if (k == 0) {
            ListToArray(split, headers, nColumns);
            for (int i = 0; i < nColumns && accountColumn < 0; ++i) {
                StringEx header = headers[i];
                header.Trim();
                header.MakeLower();
                if (header == "account") accountColumn = i;
            }
            continue;
        }
        int nCells = 0;
        ListToArray(split, cells, nCells);
        const std::string name = cells[0];
        // A short row has no cells for the last columns: those columns are left alone.
        std::string account = accountColumn > 0 && accountColumn < nCells ? cells[accountColumn] : "1";
        if (account.empty()) account = "1";
        const std::string::size_type dot = account.find('.');
        if (dot != std::string::npos && dot > 0) account.erase(dot);

        if (!GenerateImportCfg(name, "account", account, headers, cells, std::min(nColumns, nCells)))
            return false;
        if (CDravoltDlg* pDlg = CDravoltDlg::GetInstance()) pDlg->SetProgress(k, nRows);
    }
    return true;
}

bool AutoP::GenerateImportCfg(const std::string& name, const std::string& prefix, const std::string& account,
                              std::string headers[50], std::string cells[50], int nColumns)
{
    const std::string output = strDestPath + name + ".cfg";
    if (nOverwriteAnswer == 4) {
        report_closed_prompt();
        return false;
    }
    const int answer = overwrite_answer(*this, output);
    if (answer == -1 || answer == -2) return true;

    RowValues row;
    row.cells = cells;
    const int nUsed = std::max(0, std::min(nColumns, kImportColumns));
    for (int i = 0; i < nUsed; ++i) {
        StringEx header = headers[i];
        header.Trim();
        header.MakeLower();
        headers[i] = header;
        StringEx key = prefix + "." + account + "." + header;
        key.MakeLower();
        row.keys.push_back(key);
    }

    std::string text;
    if (!make_text(strTemplatePath, &row, text)) {
        report_template_error();
        return false;
    }
    // A closed prompt: this output stays, and the next file stops the job.
    if (answer == 4) return true;
    return PlaceJobOutput(output, OutputBytes(text), answer);
}
