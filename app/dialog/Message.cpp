/*
 * Shows the replace-file prompt: OnInitDialog puts the text from SetText into its text control,
 * and the message map routes the four answer buttons to handlers that store their answer in
 * m_nAnswer, which starts as AnswerClosed.
 */
#include "Message.h"

#include "resource.h"

#include <utility>

BEGIN_MESSAGE_MAP(CMessage, CDialog)
    ON_BN_CLICKED(IDC_ANSWER_YES, &CMessage::OnBnClickedYes)
    ON_BN_CLICKED(IDC_ANSWER_NO, &CMessage::OnBnClickedNo)
    ON_BN_CLICKED(IDC_ANSWER_YES_TO_ALL, &CMessage::OnBnClickedYesToAll)
    ON_BN_CLICKED(IDC_ANSWER_NO_TO_ALL, &CMessage::OnBnClickedNoToAll)
END_MESSAGE_MAP()

CMessage::CMessage(CWnd* pParent) : CDialog(IDD_MESSAGE, pParent), m_nAnswer(AnswerClosed)
{
}

CMessage::~CMessage() = default;

void CMessage::SetText(std::string strText)
{
    m_strText = std::move(strText);
}

void CMessage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CMessage::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The text is set only here, so SetText after the prompt is shown changes nothing on screen.
    SetDlgItemText(IDC_MESSAGE_TEXT, m_strText.c_str());
    return TRUE;
}

// Each button records its answer and ends the prompt the way Escape does; Escape and the
// system close leave AnswerClosed.
void CMessage::OnBnClickedYes()
{
    m_nAnswer = AnswerYes;
    // The modal result is then the same for every answer; only m_nAnswer tells them apart.
    OnCancel();
}

void CMessage::OnBnClickedNo()
{
    m_nAnswer = AnswerNo;
    OnCancel();
}

void CMessage::OnBnClickedYesToAll()
{
    m_nAnswer = AnswerYesToAll;
    OnCancel();
}

void CMessage::OnBnClickedNoToAll()
{
    m_nAnswer = AnswerNoToAll;
    OnCancel();
}
