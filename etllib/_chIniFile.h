// _chIniFile: an INI text read into a tree of comments, key/value pairs and sections.
//
// The document's own list is the top level; sections stand only there and hold the comments and
// key/value pairs that follow their line, in file order. A key set again in the same list keeps
// its first node and position and takes the new value. Lists own their nodes.
#pragma once

#include "My_EtlLib.h"
#include "_chList.h"

class _chIniNode
{
public:
    _chIniNode(int nType, const _chString& strName);
    virtual _chString GetText() = 0;
    virtual ~_chIniNode();

    int m_nType;         // ini_comment, ini_key_value or ini_section
    _chString m_strName; // comment text, key or section name
};

// A list of _chIniNode pointers that owns the nodes.
class _chIniNodeList : public _chList
{
public:
    _chIniNodeList() = default;
    ~_chIniNodeList();

    // The first key/value node whose key equals strKey (case-insensitively) takes the value;
    // without one, a new node is appended.
    void SetValue(const _chString& strKey, const _chString& strValue);
    // The first node of the kind whose name equals the name (case-insensitively), or NULL.
    _chIniNode* FindNode(int nType, LPCSTR lpszName);
    // The same as an iterator: end() when there is none.
    iterator FindNodeIterator(int nType, LPCSTR lpszName);
    void DeleteAll();
    // Each node's text followed by "\r\n", in order.
    _chString GetText();

    // Appends a node that the list then owns; a node that cannot be appended is deleted.
    BOOL append_node(_chIniNode* pNode);
};

class _chIniComment : public _chIniNode
{
public:
    explicit _chIniComment(const _chString& strText);
    _chString GetText() override;
};

class _chIniKeyValue : public _chIniNode
{
public:
    _chIniKeyValue(const _chString& strKey, const _chString& strValue);
    _chString GetText() override;

    _chString m_strValue;
};

class _chIniSection : public _chIniNode
{
public:
    explicit _chIniSection(const _chString& strName);
    _chString GetText() override;

    _chIniNodeList m_vNodeList;
};

class _chIniFile : public _chIniNodeList
{
public:
    // An empty document; a path (not NULL, not empty) is loaded at once.
    explicit _chIniFile(LPCSTR lpszFileName = NULL);
    _chIniFile(const _chIniFile&) = delete;
    _chIniFile& operator=(const _chIniFile&) = delete;

    // Reads and parses the file; a file that cannot be read gives an empty document. TRUE.
    BOOL Load(LPCSTR lpszFileName);
    // Replaces the document's content by the tree of the text.
    void Parse(LPCSTR lpszText);
    // A new section at the end of the top level.
    _chIniSection* AddSection(const _chString& strName);

    _chString m_strFileName; // the path last loaded
};

static_assert(sizeof(_chIniNode) == 12, "vtable, type, name");
static_assert(sizeof(_chIniKeyValue) == 16, "a node and its value");
static_assert(sizeof(_chIniSection) == 12 + sizeof(_chIniNodeList), "a node and its list");
static_assert(sizeof(_chIniNodeList) == sizeof(_chList), "a node list is a _chList");
static_assert(sizeof(_chIniFile) == sizeof(_chList) + 4, "the top-level list and the file name");
