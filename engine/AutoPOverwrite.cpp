// The question asked before an existing output is replaced, and its answer for the engine.
#include "AutoP.h"
#include "DravoltDlg.h"
#include "Message.h"
#include "OutputFile.h"

int AutoP::AskOverwrite(const std::string& path)
{
    // A path that shows no attributes, because nothing is there or it can't be looked at, gets 0
    // without a question, and PlaceOutput then writes it as a new file.
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return 0;

    const std::string::size_type slash = path.rfind('\\');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

    CMessage prompt(nullptr);
    prompt.SetText(name + " has already been created.\n Do you want to overwrite?");
    prompt.DoModal();
    if (CDravoltDlg* dlg = CDravoltDlg::GetInstance()) dlg->RepaintNow();

    // 1 and 2 make PlaceOutput replace the file and 0 makes it write a new one; -1, -2 and 4 stop
    // EncryptCopy, and an unrecognised answer counts as 0.
    switch (prompt.m_nAnswer) {
    case CMessage::AnswerYes: return 1;
    case CMessage::AnswerNo: return -1;
    case CMessage::AnswerYesToAll: return 2;
    case CMessage::AnswerNoToAll: return -2;
    case CMessage::AnswerClosed: return 4;
    default: return 0;
    }
}

bool AutoP::PlaceJobOutput(const std::string& path, const std::string& bytes, int answer)
{
    return PlaceOutput(path, bytes, answer, strTemplatePath, bWorkFilesInDest);
}
