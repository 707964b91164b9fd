// The container of an .xls workbook: a small file system of fixed-size sectors inside one file
// (header, sector allocation table and its extension list, directory, and a mini stream that
// holds the small streams in 64-byte pieces). Read only, from bytes in memory; every sector
// number, chain and size is checked, so that a damaged file gives an error and never a crash
// or an endless loop.
#pragma once

#include "WorkbookError.h"

#include <cstdint>
#include <string>
#include <vector>

class CompoundFile
{
public:
    // Reads the header, the allocation tables and the directory. The bytes must outlive the
    // object.
    WorkbookError Open(const std::string& bytes);
    // Copies the stream of that name (compared ignoring ASCII case) from the root storage.
    WorkbookError ReadStream(const char* name, std::string& data) const;

private:
    struct Entry
    {
        std::string name;  // ASCII letters kept, others as '?'
        uint8_t type;
        uint32_t left, right, child;
        uint32_t start;
        uint32_t size;
    };

    WorkbookError ReadFat();
    // The sectors of a chain through `table` from `start`, as many as `needed` (all when
    // `needed` is 0); fails on a sector outside the table, a cycle or a chain too short.
    WorkbookError Chain(const std::vector<uint32_t>& table, uint32_t start, size_t needed,
                        std::vector<uint32_t>& sectors) const;
    // The bytes of a chain of whole sectors, cut to `size`.
    WorkbookError ReadSectors(uint32_t start, size_t size, std::string& data) const;
    WorkbookError ReadEntry(const Entry& entry, std::string& data) const;
    bool SectorInFile(uint32_t sector) const;

    const std::string* m_pBytes = nullptr;
    uint32_t m_nSectorSize = 0;
    uint32_t m_nSectorsInFile = 0;  // sectors of which the file holds at least one byte
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<Entry> m_entries;
    std::string m_miniStream;
};
