/*
 * Builds security attributes whose DACL gives dwAccessMask to the world SID alone. Each step that
 * fails reports its error and returns early, leaving m_pEveryoneSid or m_pAcl NULL so that Get
 * answers NULL; the destructor frees whatever was allocated.
 */
#include "_chSecurityAttributes.h"

#include "etltrace.h"

#include <aclapi.h>

_chSecurityAttributes::_chSecurityAttributes(DWORD dwAccessMask)
    : m_pEveryoneSid(NULL), m_pAcl(NULL)
{
    ZeroMemory(&m_vAttributes, sizeof m_vAttributes);
    ZeroMemory(&m_vDescriptor, sizeof m_vDescriptor);

    SID_IDENTIFIER_AUTHORITY vWorldAuthority = {SECURITY_WORLD_SID_AUTHORITY};
    // One subauthority, SECURITY_WORLD_RID, makes the Everyone SID; the seven trailing zeros are
    // unused subauthorities.
    if (!AllocateAndInitializeSid(&vWorldAuthority, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &m_pEveryoneSid)) {
        etlTraceOut("AllocateAndInitializeSid failed (%lu)", GetLastError());
        m_pEveryoneSid = NULL;
        return;
    }

    EXPLICIT_ACCESSA vAccess;
    ZeroMemory(&vAccess, sizeof vAccess);
    vAccess.grfAccessPermissions = dwAccessMask;
    vAccess.grfAccessMode = SET_ACCESS;
    vAccess.grfInheritance = NO_INHERITANCE;
    vAccess.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    vAccess.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    vAccess.Trustee.ptstrName = static_cast<LPSTR>(m_pEveryoneSid);
    // With no old ACL the new one holds only this entry; the system allocates it and LocalFree
    // releases it.
    DWORD dwError = SetEntriesInAclA(1, &vAccess, NULL, &m_pAcl);
    if (dwError != ERROR_SUCCESS) {
        etlTraceOut("SetEntriesInAcl failed (%lu)", dwError);
        m_pAcl = NULL;
        return;
    }

    if (!InitializeSecurityDescriptor(&m_vDescriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&m_vDescriptor, TRUE, m_pAcl, FALSE)) {
        etlTraceOut("Security descriptor failed (%lu)", GetLastError());
        // Freed at once and cleared, so Get answers NULL; the destructor then frees only the SID.
        LocalFree(m_pAcl);
        m_pAcl = NULL;
        return;
    }
    m_vAttributes.nLength = sizeof m_vAttributes;
    m_vAttributes.lpSecurityDescriptor = &m_vDescriptor;
    m_vAttributes.bInheritHandle = FALSE;
}

_chSecurityAttributes::~_chSecurityAttributes()
{
    if (m_pAcl != NULL) LocalFree(m_pAcl);
    if (m_pEveryoneSid != NULL) FreeSid(m_pEveryoneSid);
}
