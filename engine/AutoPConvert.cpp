// Conversion of an old R1 or R2 template into one R7 file: the template is read as an INI
// document, every parameter is mapped to its R7 key through the translation table and written
// in the template's order.
#include "AutoP.h"
#include "JobCache.h"
#include "OutputFile.h"
#include "R7Writer.h"
#include "autopTranslator.h"

#include "DravoltDlg.h"
#include "MessageBox.h"
#include "StringEx.h"
#include "_chIniFile.h"

#include <cstdio>

namespace {

const char kWrongTemplate[] = "Please select the right template as Mode!";
const char kNoSection[] = "File error,cannot be converted!";
const char kJump[] = "JUMP";

const char* const kTags[] = {"cfg:", "bin:", "rom:", "ini:", "psw:"};
const std::string::size_type kTagLength = 4;

const char kFirmwareSection[] = "firmware";
const char kWebPasswordPath[] = "/vantoro/config/.htpasswd";
const char kWebPasswordSection[] = "user_password";
const char kInvertedBoolean[] = "!boolean";

// The six fields of an R1 "firmware" section that together make the firmware URL.
struct FirmwareFields
{
    std::string server_type, server_ip, server_port, login_name, login_pswd, http_url;
};

std::string skip_blanks_and_tabs(const std::string& text)
{
    const std::string::size_type start = text.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The phone file an R2 section stands for: after the tag and any blanks or tabs, up to the
// first comma.
std::string tagged_path(const std::string& name)
{
    const std::string rest = skip_blanks_and_tabs(name.substr(kTagLength));
    return rest.substr(0, rest.find(','));
}

void trim(std::string& text)
{
    StringEx trimmed(text);
    trimmed.Trim();
    text = trimmed;
}

// The value as R7 wants it: a "!boolean" parameter means the opposite of the old one.
std::string translated_value(const std::string& dotted, const std::string& value)
{
    stAutopItem item;
    if (autopTranslator_Translate(dotted.c_str(), item) && item.valueType == kInvertedBoolean)
        return value == "0" ? "1" : "0";
    return value;
}

// The converter's view of one template section: its kind, its file path and, for R1, the
// firmware fields captured so far.
class SectionConverter
{
public:
    SectionConverter(AutoP& engine, int nGeneration, const std::string& name)
        : m_engine(engine), m_nGeneration(nGeneration), m_strName(name)
    {
        if (m_nGeneration == 1) m_strPath = tagged_path(skip_blanks_and_tabs(name));
    }

    // The R7 line of one key/value pair of the section; false when the pair gives none.
    bool Convert(const std::string& keyRead, const std::string& valueRead, std::string& line)
    {
        if (!keyRead.empty() && keyRead[0] == '#') return false;

        std::string section;
        std::string key = keyRead;
        std::string value = valueRead;
        if (m_nGeneration == 0) {
            if (keyRead == "path" || keyRead == "Path") {
                m_strPath = valueRead;
                return false;
            }
            section = m_strName;
            if (section == kFirmwareSection) {
                FirmwareFields& f = m_firmware;
                if (m_engine.CaptureServerField(key, value, f.server_type, f.server_ip, f.server_port,
                                                f.login_name, f.login_pswd, f.http_url))
                    return false;
                m_engine.BuildFirmwareUrl(section, key, value, f.server_type, f.server_ip, f.server_port,
                                          f.login_name, f.login_pswd, f.http_url, value);
            }
            m_engine.MapWebPassword(m_strPath, section, key, value);
        } else {
            m_engine.MapPasswdLine(m_strPath, keyRead, section, key, value);
        }
        trim(m_strPath);
        trim(section);
        trim(key);

        std::string dotted = m_engine.ReverseLookup(m_strPath, section, key);
        if (m_strPath == kWebPasswordPath && section == kWebPasswordSection)
            dotted = "security." + section;
        else if (dotted.empty())
            dotted = "# " + keyRead;
        line = dotted + " = " + translated_value(dotted, value);
        return true;
    }

private:
    AutoP& m_engine;
    int m_nGeneration;
    std::string m_strName;
    std::string m_strPath;
    FirmwareFields m_firmware;
};

// A template of the wrong kind: the user is sent back to the template, and a destination
// folder that the dialog has just made for this job goes again while it is empty.
void refuse_template(const std::string& destFolder)
{
    AfxMessageBox(kWrongTemplate);
    RemoveDirectoryA(destFolder.c_str());
    if (CDravoltDlg* dlg = CDravoltDlg::GetInstance()) dlg->FocusTemplateEdit();
}

} // namespace

bool IsTaggedSection(const std::string& name)
{
    for (const char* tag : kTags)
        if (name.compare(0, kTagLength, tag) == 0) return true;
    return false;
}

std::string AutoP::ReverseLookup(const std::string& path, const std::string& section, const std::string& key)
{
    char dotted[128] = {0};
    autopTranslator_Reverse(path.c_str(), section.c_str(), key.c_str(), dotted);
    return dotted;
}

bool AutoP::ConvertTemplate(const std::string& strDestName, int nGeneration)
{
    std::string text;
    return ConvertTemplateText(strDestName, nGeneration, text) &&
           PlaceJobOutput(strDestPath + strDestName, OutputBytes(text), nOverwriteAnswer);
}

bool AutoP::ConvertTemplateText(const std::string& strDestName, int nGeneration, std::string& text)
{
    CDravoltDlg* dlg = CDravoltDlg::GetInstance();
    const std::string output = strDestPath + strDestName;
    nOverwriteAnswer = AskOverwrite(output);
    if (nOverwriteAnswer == 4) {
        if (dlg) dlg->SetStatus(kJump);
        return false;
    }
    if (nOverwriteAnswer == -1 || nOverwriteAnswer == -2) return false;

    // The R7 text is made in memory, for the output to be written once: it keeps its old bytes
    // or takes the new ones.
    R7Writer writer;
    writer.WriteHeader();

    if (!LoadTranslator(nGeneration)) return false;

    std::string templatePath = strTemplatePath;
    if (ReadModelVersion(templatePath)) {
        refuse_template(strDestPath);
        return false;
    }
    // The password rules read sections of the template: each is read once for this conversion.
    const JobCache cache;
    _chIniFile document(NULL);
    document.Load(templatePath.c_str());
    if (templatePath != strTemplatePath) DeleteFileA(templatePath.c_str());

    if (dlg) dlg->ShowProgress(true);
    const int nNodes = document.size();
    bool bNoSection = true;
    int k = 0;
    for (_chList::iterator it = document.begin(); it != document.end(); ++it, ++k) {
        const _chIniNode* node = static_cast<const _chIniNode*>(*it);
        if (node->m_nType == ini_section) {
            _chIniSection* section = static_cast<_chIniSection*>(*it);
            const std::string name = static_cast<LPCSTR>(section->m_strName);
            const bool bTagged = IsTaggedSection(skip_blanks_and_tabs(name));
            if ((nGeneration == 0 && bTagged) || (nGeneration == 1 && !bTagged)) {
                // Lines of earlier sections were only in memory: the output stays as it was.
                refuse_template(strDestPath);
                return false;
            }
            bNoSection = false;

            SectionConverter converter(*this, nGeneration, name);
            for (_chList::iterator child = section->m_vNodeList.begin(); child != section->m_vNodeList.end(); ++child) {
                const _chIniNode* pair = static_cast<const _chIniNode*>(*child);
                if (pair->m_nType != ini_key_value) continue;
                std::string line;
                if (converter.Convert(static_cast<LPCSTR>(pair->m_strName),
                                      static_cast<LPCSTR>(static_cast<const _chIniKeyValue*>(pair)->m_strValue), line))
                    writer.WriteLine(line);
            }
        }
        if (dlg) dlg->SetProgress(k + 1, nNodes);
    }

    autopTranslator_Release();
    if (bNoSection) {
        AfxMessageBox(kNoSection);
        return false;
    }

    text = writer.Text();
    return true;
}
