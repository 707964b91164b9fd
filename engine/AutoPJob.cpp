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

// Appends the banner and the whole old template, both as a text-mode stream would write them, to
// the converted file, and encrypts the whole under the key when there is one. The template is
// opened for update, as the append always did, so a read-only template fails the job.
bool append_hybrid(const std::string& templatePath, const std::string& output, const char* label,
                   const std::string& key)
{
    std::string templateBytes;
    FILE* in = std::fopen(templatePath.c_str(), "rb+");
    if (!in) return false;
    std::fclose(in);
    std::string hybrid;
    if (!ReadFileBytes(templatePath, templateBytes) || !ReadFileBytes(output, hybrid)) return false;
    hybrid += FileBytesFromText(std::string("\n;;===========================") + label +
                                "============================\n" + TextFromFileBytes(templateBytes));
    return ReplaceFileBytes(output, key.empty() ? hybrid : EncryptBytes(hybrid, key));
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
        // The hybrid file is encrypted as a whole, after the old template has been appended.
        const std::string key = strAesKey;
        strAesKey.clear();
        result = ConvertTemplate(strDestName, nMode - 2);
        strAesKey = key;
        const std::string output = strDestPath + strDestName;
        if (result && !append_hybrid(strTemplatePath, output, nMode == 2 ? "R1" : "R2", strAesKey)) {
            // The converted file stays also when the append fails: with a key, never in plain form.
            if (!strAesKey.empty()) EncryptFile(output);
            result = false;
        }
        break;
    }
    case 4:
        result = GenerateForDevices(bFileImportMode);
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

    bool result = false;
    if (nRangeCount > 0 && nRangeEnd >= nRangeStart) {
        const std::string prefix = StringEx(strMacStart).Left(6);
        for (int i = 0; i <= nRangeEnd - nRangeStart; ++i) {
            result = GenerateMacCfg(prefix + six_hex_digits(nRangeStart + i));
            if (!result) break;  // the listing below is still tried
            if (CDravoltDlg* dlg = dialog()) dlg->SetProgress(i, nFileCount);
        }
    }
    if (nListCount > 0) {
        int j = 0;
        for (const std::string& mac : lstMac) {
            result = GenerateMacCfg(mac);
            if (!result) return false;
            if (CDravoltDlg* dlg = dialog()) dlg->SetProgress(nRangeCount + j, nFileCount);
            ++j;
        }
    }
    return result;
}

// The destination may name the template itself (picked from the Deploy_Generation folder), under
// any spelling of its path. Whatever it names, the template's cipher text is made in memory and
// replaces the destination in one move through its work file "<name>_bak": the template is never
// lost, no plain copy is ever written, and a work file left over from an earlier run is simply
// overwritten.
bool AutoP::EncryptCopy(const std::string& strDestName)
{
    if (strDestName.empty()) return false;
    nOverwriteAnswer = AskOverwrite(strDestName);
    if (nOverwriteAnswer == 4) {
        if (CDravoltDlg* dlg = dialog()) dlg->SetStatus("JUMP");
        return false;
    }
    if (nOverwriteAnswer == -1 || nOverwriteAnswer == -2) return false;

    std::string plain;
    if (!ReadFileBytes(strTemplatePath, plain)) return false;
    return ReplaceFileBytes(strDestName, EncryptBytes(plain, strAesKey));
}
