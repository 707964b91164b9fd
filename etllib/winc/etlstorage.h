// etlStorage: the storage area shared by every process, kept between runs in the hidden file
// "ipc_system_storage" in the user's profile folder.
#pragma once

#include "_chFileMapping.h"
#include "_chSystemObject.h"

// One list over a cell pool of 3,072 bytes.
typedef type_ipc_object<3072, 1> type_storage_object;

class etlStorage : public _chSystemObject<_chFileMapping, type_storage_object>
{
public:
    enum { storage_id = 1001 };

    // Opens the file of that name in the profile folder; without a profile folder, or when the
    // path does not fit, storage stays closed.
    explicit etlStorage(LPCSTR lpszName = "ipc_system_storage");
};

static_assert(etlStorage::mapping_size == 3108, "the storage file's size is fixed for every process");
static_assert(offsetof(type_storage_object, m_aLists) == 3084, "pool, cells, list");
