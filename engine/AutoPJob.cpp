// One job of the engine: where its output goes and which worker each mode runs, the hybrid
// append of modes 2 and 3, the MAC loops of mode 4 and the encrypted copy of mode 5.
#include "AutoP.h"
#include "JobCache.h"
#include "OutputFile.h"

#include "DravoltDlg.h"
#include "StringEx.h"

#include <cstdio>

namespace {

const char kDeployTail[] = "\\Deploy_Generation\\";
const char kDeployTailBare[] = "\\Deploy_Generation";

bool ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Every output of a job goes into the destination's "Deploy_Generation" folder.
void rewrite_destination(std::string& dest)
{
    if (dest.size() >= 19 && (ends_with(dest, kDeployTail) || ends_with(dest, kDeployTailBare))) {
        if (!ends_with(dest, "\\")) dest += "\\";
    } else if (ends_with(dest, "\\")) {
        dest += "Deploy_Generation\\";
    } else {
        dest += kDeployTail;
    }
}

// Appends the banner and the whole old template, as a text-mode stream would write them, to the
// converted text. The template is opened for update, as the append always did, so a read-only
// template fails the job.
bool append_hybrid(const std::string& templatePath, const char* label, std::string& text)
{
    FILE* in = std::fopen(templatePath.c_str(), "rb+");
    if (!in) return false;
    std::fclose(in);
    std::string templateBytes;
    if (!ReadFileBytes(templatePath, templateBytes)) return false;
    text += std::string("\n;;===========================") + label + "============================\n";
    text += TextFromFileBytes(templateBytes);
    return true;
}

std::string six_hex_digits(int value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(value));
    std::string text(digits);
    if (text.size() < 6) text.insert(0, 6 - text.size(), '0');
    return text;
}

CDravoltDlg* dialog()
{
    return CDravoltDlg::GetInstance();
}

} // namespace

bool AutoP::Convert(int nMode, std::string strDestName, bool bFileImportMode)
{
    // What a job reads once (the template's text, the template's sections) is kept for this job only.
    const JobCache cache;
    rewrite_destination(strDestPath);
    bool result = false;
    switch (nMode) {
    case 0:
    case 1:
        result = ConvertTemplate(strDestName, nMode);
        break;
    case 2:
    case 3: {
        // The whole hybrid (converted text, banner, old template) is made in memory, encrypted as a
        // whole when there is a key, and written once: where the append fails, or the hybrid
        // doesn't fit, the output keeps its old bytes rather than holding the converted text alone.
        std::string text;
        result = ConvertTemplateText(strDestName, nMode - 2, text) &&
                 append_hybrid(strTemplatePath, nMode == 2 ? "R1" : "R2", text) &&
                 PlaceJobOutput(strDestPath + strDestName, OutputBytes(text), nOverwriteAnswer);
        break;
    }
    case 4:
        // One look at the destination for work files left over from an earlier run serves every
        // output of the job: a folder without any needs no look for each new output's.
        bWorkFilesInDest = FolderHasWorkFiles(strDestPath);
        result = GenerateForDevices(bFileImportMode);
        bWorkFilesInDest = true;
        break;
    case 5:
        result = EncryptCopy(strDestName);
        break;
    default:
        break;
    }
    nOverwriteAnswer = 0;
    return result;
}

bool AutoP::GenerateForDevices(bool bFileImportMode)
{
    if (nFileCount < 1) return false;
    if (CDravoltDlg* dlg = dialog()) dlg->ShowProgress(true);
    if (bFileImportMode) return GenerateFromImport();

    bool handled = false;
    bool rangeFailed = false;
    if (nRangeCount > 0 && nRangeEnd >= nRangeStart) {
        const std::string prefix = StringEx(strMacStart).Left(6);
        for (int i = 0; i <= nRangeEnd - nRangeStart; ++i) {
            if (!GenerateMacCfg(prefix + six_hex_digits(nRangeStart + i))) {
                rangeFailed = true;
                break;
            }
            handled = true;
            if (CDravoltDlg* dlg = dialog()) dlg->SetProgress(i, nFileCount);
        }
    }
    // After a failed range file the listed devices still get theirs, as the user asked for them
    // and each file stands on its own; but the job has failed, whatever the listing does: its
    // files never make up for a device that got none.
    if (nListCount > 0) {
        int j = 0;
        for (const std::string& mac : lstMac) {
            if (!GenerateMacCfg(mac)) return false;
            handled = true;
            if (CDravoltDlg* dlg = dialog()) dlg->SetProgress(nRangeCount + j, nFileCount);
            ++j;
        }
    }
    return handled && !rangeFailed;
}

// The destination may name the template itself (picked from the Deploy_Generation folder), under
// any spelling of its path. Whatever it names, the template's cipher text is made in memory and
// put in place like every output: an existing destination is replaced in one move through its
// work file "<name>_bak", so the template is never lost, no plain copy is ever written, and a
// work file left over from an earlier run goes (unless it is the template).
bool AutoP::EncryptCopy(const std::string& strDestName)
{
    if (strDestName.empty()) return false;
    nOverwriteAnswer = AskOverwrite(strDestName);
    if (nOverwriteAnswer == 4) {
        if (CDravoltDlg* dlg = dialog()) dlg->SetStatus("JUMP");
        return false;
    }
    if (nOverwriteAnswer == -1 || nOverwriteAnswer == -2) return false;
    return EncryptFile(strTemplatePath, strDestName, nOverwriteAnswer);
}
