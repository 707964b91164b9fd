// CMessage: the prompt that asks before an existing output file is replaced. The caller sets
// the text, runs it modally and reads m_nAnswer.
#pragma once

#include "Dialog.h"

#include <string>

class CMessage : public CDialog
{
public:
    enum
    {
        AnswerYes = 0,
        AnswerNo = 1,
        AnswerYesToAll = 2,
        AnswerNoToAll = 3,
        AnswerClosed = 4,  // closed without one of the four buttons
    };

    explicit CMessage(CWnd* pParent = nullptr);
    ~CMessage() override;

    // The text to show; set it before running the prompt.
    void SetText(std::string strText);

    BOOL OnInitDialog() override;

    int m_nAnswer;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnBnClickedYes();
    void OnBnClickedNo();
    void OnBnClickedYesToAll();
    void OnBnClickedNoToAll();

    std::string m_strText;

    DECLARE_MESSAGE_MAP()
};
