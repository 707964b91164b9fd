// The main dialog's checks as the user types: the AES key, the two ends of a MAC range and the
// MAC listing, and from them the range, the listed addresses the range doesn't cover and the
// number of files a mode 4 job will make.
#include "DravoltDlg.h"

#include "InputText.h"
#include "MessageBox.h"
#include "resource.h"

#include <algorithm>

namespace {

const char kKeyMessage[] =
    "Key characters must be :0~ 9, A ~ Z, a ~ z or\ncharacters: # $ % * + , - . : = ? @ [ ] ^ _ { }~";
const char kRangeMessage[] = "The character must be in 0~9  ,a~f or A~F";
const char kListingMessage[] = "Please enter 0 to 9 or a to f !";

const int kMacLength = 12;
const int kPrefixLength = 6;

} // namespace

void CDravoltDlg::OnEnChangeAesKey()
{
    ExchangeMembers(true);
    if (std::all_of(m_strAesKey.begin(), m_strAesKey.end(), IsKeyChar))
        return;
    AfxMessageBox(kKeyMessage);
    if (CWnd* pKey = GetDlgItem(IDC_AES_KEY))
        pKey->SetFocus();
    m_strAesKey.erase(std::remove_if(m_strAesKey.begin(), m_strAesKey.end(),
                                     [](char ch) { return !IsKeyChar(ch); }),
                      m_strAesKey.end());
    ExchangeMembers(false);
}

void CDravoltDlg::OnEnChangeMacStart()
{
    OnRangeEndChanged(m_strMacStart);
}

void CDravoltDlg::OnEnChangeMacEnd()
{
    OnRangeEndChanged(m_strMacEnd);
}

void CDravoltDlg::OnRangeEndChanged(std::string& strEnd)
{
    ExchangeMembers(true);
    if (!std::all_of(strEnd.begin(), strEnd.end(), IsHexDigit)) {
        MessageBox(kRangeMessage, "Error", MB_ICONEXCLAMATION);
        strEnd = FilterHexChars(strEnd);
    }
    ComputeMacRange();
    CleanMacList();
    m_nFileCount = m_nListCount + m_nRangeCount;
    UpdateCountLabel();
    ExchangeMembers(false);
}

void CDravoltDlg::ComputeMacRange()
{
    if (m_strMacStart.size() != kMacLength || m_strMacEnd.size() != kMacLength ||
        m_strMacStart.compare(0, kPrefixLength, m_strMacEnd, 0, kPrefixLength) != 0) {
        m_nRangeCount = 0;
        return;
    }
    m_nRangeStart = HexToInt(m_strMacStart.substr(kPrefixLength));
    m_nRangeEnd = HexToInt(m_strMacEnd.substr(kPrefixLength));
    if (m_nRangeStart > m_nRangeEnd)
        std::swap(m_nRangeStart, m_nRangeEnd);
    m_nRangeCount = m_nRangeEnd - m_nRangeStart + 1;
}

bool CDravoltDlg::IsInsideRange(const std::string& strMac) const
{
    return m_nRangeCount > 0 && strMac.compare(0, kPrefixLength, m_strMacStart, 0, kPrefixLength) == 0 &&
           HexToInt(strMac.substr(kPrefixLength)) >= m_nRangeStart &&
           HexToInt(strMac.substr(kPrefixLength)) <= m_nRangeEnd;
}

void CDravoltDlg::CleanMacList()
{
    // An address is dropped by the same test as the listing's: same first six characters as
    // the range and its number inside it. Comparing the texts with the ends as typed kept an
    // address inside a range typed end first (or in other letter case), and the job then made
    // its file twice.
    m_lstMac.clear();
    for (const std::string& strMac : m_lstListing) {
        if (!IsInsideRange(strMac))
            m_lstMac.push_back(strMac);
    }
    m_nListCount = static_cast<int>(m_lstMac.size());
}

void CDravoltDlg::OnEnChangeListing()
{
    ExchangeMembers(true);
    m_lstListing.clear();
    const int nLines = m_edListing.GetLineCount();
    for (int nLine = 0; nLine < nLines; ++nLine) {
        char szLine[kMacLength + 1] = "";
        const int nLength = m_edListing.GetLine(nLine, szLine, kMacLength);
        if (nLength < kMacLength)
            continue;
        const std::string strMac(szLine, kMacLength);
        if (!IsHexMac(strMac)) {
            AfxMessageBox(kListingMessage);
            m_edListing.SetFocus();
            return;
        }
        if (m_lstListing.Contains(strMac.c_str()) || IsInsideRange(strMac))
            continue;
        m_lstListing.push_back(strMac);
    }
    CleanMacList();
    m_nFileCount = m_nRangeCount + m_nListCount;
    UpdateCountLabel();
    ExchangeMembers(false);
}
