// One job of the engine: where its output goes and which worker each mode runs, the hybrid
// append of modes 2 and 3, the MAC loops of mode 4 and the encrypted copy of mode 5.
#include "AutoP.h"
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

// Appends the banner and the whole old template, through text streams, to the converted file.
bool append_hybrid(const std::string& templatePath, const std::string& output, const char* label)
{
    FILE* in = std::fopen(templatePath.c_str(), "rt+");
    if (!in) return false;
    FILE* out = std::fopen(output.c_str(), "at+");
    if (!out) {
        std::fclose(in);
        return false;
    }
    std::fprintf(out, "\n;;===========================%s============================\n", label);
    char block[256];
    bool ok = true;
    while (!std::feof(in)) {
        const size_t n = std::fread(block, 1, sizeof block, in);
        if (n > 0 && std::fwrite(block, 1, n, out) != n) ok = false;
        if (n == 0 && std::ferror(in)) {
            ok = false;
            break;
        }
    }
    if (std::fclose(out) != 0) ok = false;
    std::fclose(in);
    return ok;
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
        if (result) {
            result = append_hybrid(strTemplatePath, output, nMode == 2 ? "R1" : "R2");
            // The converted file stays also when the append fails: with a key, never in plain form.
            if (!strAesKey.empty() && !EncryptFile(output)) result = false;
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
// any spelling of its path. Whatever it names, it is replaced in one move by the encrypted copy
// of the template, made beside it first: neither file is deleted or overwritten before the cipher
// text exists, so the template is never lost.
bool AutoP::EncryptCopy(const std::string& strDestName)
{
    if (strDestName.empty()) return false;
    nOverwriteAnswer = AskOverwrite(strDestName);
    if (nOverwriteAnswer == 4) {
        if (CDravoltDlg* dlg = dialog()) dlg->SetStatus("JUMP");
        return false;
    }
    if (nOverwriteAnswer == -1 || nOverwriteAnswer == -2) return false;

    const std::string backup = strDestName + "_bak";
    if (!CopyFileA(strTemplatePath.c_str(), backup.c_str(), TRUE)) return false;
    if (!EncryptFile(backup)) return false;  // removes the backup's plain form itself
    if (!ReplaceByRename(backup, strDestName)) {
        DeleteFileA(backup.c_str());
        return false;
    }
    return true;
}
