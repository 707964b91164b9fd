/*
 * Opens the storage file in the profile folder; without a path it stays closed.
 */
#include "etlstorage.h"

#include "etlprofile.h"

etlStorage::etlStorage(LPCSTR lpszName)
{
    char szPath[MAX_PATH];
    if (etlJoinProfilePath(lpszName, szPath)) Open(szPath, storage_id);
}
