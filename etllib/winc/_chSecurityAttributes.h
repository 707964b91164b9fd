// _chSecurityAttributes: security attributes that grant one access mask to everyone.
//
// The descriptor's DACL holds a single entry for the world SID (S-1-1-0), so that a named object
// created with these attributes can be opened by every process of every user. When the
// descriptor cannot be built, Get answers NULL and the object gets the default security.
#pragma once

#include <windows.h>

class _chSecurityAttributes
{
public:
    explicit _chSecurityAttributes(DWORD dwAccessMask);
    // Frees the SID and the ACL.
    ~_chSecurityAttributes();
    _chSecurityAttributes(const _chSecurityAttributes&) = delete;
    _chSecurityAttributes& operator=(const _chSecurityAttributes&) = delete;

    LPSECURITY_ATTRIBUTES Get() { return m_pEveryoneSid != NULL && m_pAcl != NULL ? &m_vAttributes : NULL; }

    SECURITY_ATTRIBUTES m_vAttributes;
    SECURITY_DESCRIPTOR m_vDescriptor;
    PSID m_pEveryoneSid;
    PACL m_pAcl;
};
