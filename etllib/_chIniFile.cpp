/*
 * Holds an INI document as lists of nodes. The file's own list takes the lines before the first
 * section, and each section node owns a list of its comments and key-value pairs. Parse splits the
 * text into lines, sorts each with ParseLine and files it into the current list, which each
 * section line switches. GetText writes the nodes back as text. Each list owns its nodes, which
 * are created with new and deleted when an append fails, by DeleteAll and by the list's
 * destructor.
 */
#include "_chIniFile.h"

#include "etlfile.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A key in the form under which textCompareNoCase finds it equal to others: single-byte
// letters in upper case, double-byte characters as they are.
std::string folded_key(LPCSTR lpszKey)
{
    std::string strFolded;
    for (LPCSTR p = lpszKey; *p != '\0'; p = textNext(p)) {
        if (textIsDoubleByte(p)) {
            // A double-byte character is kept as it is, so its trail byte is never folded; "Name"
            // and "NAME" both become "NAME".
            strFolded.append(p, 2);
        } else {
            strFolded += static_cast<char>(textToUpper(static_cast<BYTE>(*p)));
        }
    }
    return strFolded;
}

// The parser's SetValue: the same result as _chIniNodeList::SetValue, with the list's keys
// looked up in an index instead of a walk over the list, so that a section of many keys is
// parsed in linear time.
class type_key_index
{
public:
    explicit type_key_index(_chIniNodeList* pList) : m_pList(pList) {}

    void set_list(_chIniNodeList* pList)
    {
        m_pList = pList;
        // Keys are looked up per list, so each new section starts with an empty index.
        m_mapKeys.clear();
    }
    _chIniNodeList* get_list() const { return m_pList; }

    void set_value(const _chString& strKey, const _chString& strValue)
    {
        // operator[] inserts a null entry for a new key, which the code then fills. If the append
        // fails, append_node has already deleted the node, so the entry is removed to leave no
        // pointer to it.
        _chIniKeyValue*& pNode = m_mapKeys[folded_key(strKey)];
        if (pNode != NULL) {
            pNode->m_strValue = strValue;
            return;
        }
        pNode = new _chIniKeyValue(strKey, strValue);
        if (!m_pList->append_node(pNode)) m_mapKeys.erase(folded_key(strKey));
    }

private:
    _chIniNodeList* m_pList;
    std::unordered_map<std::string, _chIniKeyValue*> m_mapKeys;
};

} // namespace

_chIniNode::_chIniNode(int nType, const _chString& strName)
    : m_nType(nType), m_strName(strName)
{
}

_chIniNode::~_chIniNode()
{
}

_chIniComment::_chIniComment(const _chString& strText)
    : _chIniNode(ini_comment, strText)
{
}

_chString _chIniComment::GetText()
{
    _chString strText(";");
    strText += m_strName;
    return strText;
}

_chIniKeyValue::_chIniKeyValue(const _chString& strKey, const _chString& strValue)
    : _chIniNode(ini_key_value, strKey), m_strValue(strValue)
{
}

_chString _chIniKeyValue::GetText()
{
    _chString strText(m_strName);
    strText += " = ";
    strText += m_strValue;
    return strText;
}

_chIniSection::_chIniSection(const _chString& strName)
    : _chIniNode(ini_section, strName)
{
}

_chString _chIniSection::GetText()
{
    _chString strText("[ ");
    strText += m_strName;
    strText += " ]\r\n";
    // The section's own list ends each node with CRLF and the outer list adds one more after the
    // section, so a blank line follows every section.
    strText += m_vNodeList.GetText();
    return strText;
}

_chIniNodeList::~_chIniNodeList()
{
    DeleteAll();
}

void _chIniNodeList::SetValue(const _chString& strKey, const _chString& strValue)
{
    for (iterator it = begin(); it != end(); ++it) {
        _chIniNode* pNode = static_cast<_chIniNode*>(*it);
        // The value goes to the first key-value node whose name matches without regard to case; a
        // comment or section with that name is passed over.
        if (pNode->m_nType == ini_key_value && pNode->m_strName.CompareNoCase(strKey) == 0) {
            static_cast<_chIniKeyValue*>(pNode)->m_strValue = strValue;
            return;
        }
    }
    append_node(new _chIniKeyValue(strKey, strValue));
}

BOOL _chIniNodeList::append_node(_chIniNode* pNode)
{
    if (push_back(pNode)) return TRUE;
    delete pNode;
    return FALSE;
}

_chIniNodeList::iterator _chIniNodeList::FindNodeIterator(int nType, LPCSTR lpszName)
{
    if (!ETLASSERT(lpszName != NULL)) return end();
    for (iterator it = begin(); it != end(); ++it) {
        _chIniNode* pNode = static_cast<_chIniNode*>(*it);
        if (pNode->m_nType == nType && pNode->m_strName.CompareNoCase(lpszName) == 0) return it;
    }
    return end();
}

_chIniNode* _chIniNodeList::FindNode(int nType, LPCSTR lpszName)
{
    iterator it = FindNodeIterator(nType, lpszName);
    return it == end() ? NULL : static_cast<_chIniNode*>(*it);
}

void _chIniNodeList::DeleteAll()
{
    for (iterator it = begin(); it != end(); ++it) delete static_cast<_chIniNode*>(*it);
    clear();
}

_chString _chIniNodeList::GetText()
{
    // The nodes' texts first, so that the whole is given its room once: growing the text node by
    // node would copy it again for every node.
    std::vector<_chString> vTexts;
    vTexts.reserve(static_cast<size_t>(size()));
    long long nTotal = 0;
    for (iterator it = begin(); it != end(); ++it) {
        vTexts.push_back(static_cast<_chIniNode*>(*it)->GetText());
        // The 2 extra bytes per node are for the CRLF appended below.
        nTotal += vTexts.back().GetLength() + 2;
    }
    _chString strText;
    if (nTotal > 0 && nTotal < 0x7FFFFF00) strText.GetBuffer(static_cast<int>(nTotal));
    for (_chString& strNode : vTexts) {
        strText += strNode;
        strText += "\r\n";
    }
    return strText;
}

_chIniFile::_chIniFile(LPCSTR lpszFileName)
{
    if (!textEMPTY(lpszFileName)) Load(lpszFileName);
}

BOOL _chIniFile::Load(LPCSTR lpszFileName)
{
    m_strFileName = lpszFileName;
    // Load answers TRUE whatever ReadWholeFile gives, and Parse deletes every node first, so a
    // second Load replaces the document.
    _chString strText = ReadWholeFile(lpszFileName);
    Parse(strText);
    return TRUE;
}

void _chIniFile::Parse(LPCSTR lpszText)
{
    DeleteAll();
    if (!ETLASSERT(lpszText != NULL)) return;

    type_key_index vKeys(this);
    // Lines of a section that could not be added go into this list, and its destructor deletes
    // them when Parse returns.
    _chIniNodeList vDropped;
    _chString strLine, strKey, strValue;
    LPCSTR p = lpszText;
    // Lines are split at LF. Blank lines are skipped together with the leading blanks, so -1 comes
    // only once nothing but blanks is left.
    while (GetNextToken(p, strLine, "\n") != -1) {
        switch (ParseLine(strLine, strKey, strValue)) {
        case ini_comment:
            vKeys.get_list()->append_node(new _chIniComment(strKey));
            break;
        case ini_key_value:
            vKeys.set_value(strKey, strValue);
            break;
        case ini_section: {
            // Without memory for the section, its lines are dropped rather than misfiled.
            _chIniSection* pSection = AddSection(strKey);
            vKeys.set_list(pSection != NULL ? &pSection->m_vNodeList : &vDropped);
            break;
        }
        default:
            break;
        }
    }
}

_chIniSection* _chIniFile::AddSection(const _chString& strName)
{
    // A repeated section name gets a second section node, and the keys that follow go into it, not
    // into the first.
    _chIniSection* pSection = new _chIniSection(strName);
    return append_node(pSection) ? pSection : NULL;
}
