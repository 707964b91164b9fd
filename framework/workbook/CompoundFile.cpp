/*
 * Reads a compound file held in memory. Open checks the header, builds the sector allocation table
 * through ReadFat, parses the directory entries, copies the mini stream out of the root entry's
 * chain and loads the mini table. ReadStream then finds a stream among the root's children and
 * hands it to ReadEntry, which takes large streams from file sectors through ReadSectors and small
 * ones from the mini stream. Chain follows either table. Every later read depends on what Open
 * leaves behind, including the pointer to the caller's bytes.
 */
#include "CompoundFile.h"

#include <algorithm>
#include <cstring>

namespace {

const char kSignature[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
const size_t kHeaderSize = 512;
const uint32_t kEndOfChain = 0xFFFFFFFE;
const uint32_t kFreeSector = 0xFFFFFFFF;
const uint32_t kNoEntry = 0xFFFFFFFF;
const uint32_t kMiniSectorSize = 64;
const uint32_t kMiniStreamCutoff = 4096;
const size_t kEntrySize = 128;
const int kHeaderFatEntries = 109;

enum EntryType : uint8_t { kStorage = 1, kStream = 2, kRoot = 5 };

uint16_t U16(const std::string& b, size_t at)
{
    // Little-endian, low byte first; the caller must keep at + 1 inside b.
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

uint32_t U32(const std::string& b, size_t at)
{
    return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

} // namespace

bool CompoundFile::SectorInFile(uint32_t sector) const
{
    return sector < m_nSectorsInFile;
}

WorkbookError CompoundFile::Open(const std::string& bytes)
{
    // Only the pointer is kept, and every later read goes back to these bytes. The tables are
    // cleared so that a second Open starts fresh.
    m_pBytes = &bytes;
    m_fat.clear();
    m_miniFat.clear();
    m_entries.clear();
    m_miniStream.clear();

    // A file shorter than the signature is compared only as far as it goes. A cut-off workbook
    // with a matching start therefore reports Truncated below, while foreign or empty bytes report
    // NotWorkbook.
    const size_t nSignature = std::min(bytes.size(), sizeof kSignature);
    if (nSignature == 0 || std::memcmp(bytes.data(), kSignature, nSignature) != 0)
        return WorkbookError::NotWorkbook;
    if (bytes.size() < kHeaderSize)
        return WorkbookError::Truncated;
    if (U16(bytes, 28) != 0xFFFE)
        return WorkbookError::Damaged;
    const uint16_t nSectorShift = U16(bytes, 30);
    // Only 512- and 4096-byte sectors are accepted, together with the fixed mini-stream cutoff of
    // 4096 bytes.
    if ((nSectorShift != 9 && nSectorShift != 12) || U16(bytes, 32) != 6 || U32(bytes, 56) != kMiniStreamCutoff)
        return WorkbookError::Damaged;
    // Example: 512-byte sectors and a 1600-byte file give (1088 + 511) / 512 = 3 sectors; sector 2
    // starts at 1536 and holds only 64 bytes.
    m_nSectorSize = 1u << nSectorShift;
    // The header fills sector -1; sector n starts at (n + 1) * size. A last sector may be short.
    m_nSectorsInFile = bytes.size() <= m_nSectorSize
        ? 0 : static_cast<uint32_t>((bytes.size() - m_nSectorSize + m_nSectorSize - 1) / m_nSectorSize);

    if (WorkbookError error = ReadFat(); error != WorkbookError::None)
        return error;

    std::string directory;
    std::vector<uint32_t> sectors;
    // The directory chain is followed to its end marker, and its length in sectors fixes how many
    // bytes ReadSectors then takes.
    if (WorkbookError error = Chain(m_fat, U32(bytes, 48), 0, sectors); error != WorkbookError::None)
        return error;
    if (WorkbookError error = ReadSectors(U32(bytes, 48), sectors.size() * m_nSectorSize, directory);
        error != WorkbookError::None)
        return error;
    // Each 128-byte slot is one entry; a tail shorter than a slot is dropped.
    for (size_t at = 0; at + kEntrySize <= directory.size(); at += kEntrySize) {
        Entry entry;
        // The 16-bit field at offset 64 is the name's length in bytes of UTF-16, capped at the
        // 64-byte name field. Reading also stops at the first zero character.
        const size_t nNameBytes = std::min<size_t>(U16(directory, at + 64), 64);
        for (size_t i = 0; i + 1 < nNameBytes; i += 2) {
            const uint16_t ch = U16(directory, at + i);
            if (ch == 0) break;
            entry.name += ch < 0x80 ? static_cast<char>(ch) : '?';
        }
        entry.type = static_cast<uint8_t>(directory[at + 66]);
        entry.left = U32(directory, at + 68);
        entry.right = U32(directory, at + 72);
        entry.child = U32(directory, at + 76);
        entry.start = U32(directory, at + 116);
        entry.size = U32(directory, at + 120);
        // Sizes of 4 GB and more exist only with 4096-byte sectors; no worksheet is that big.
        if (m_nSectorSize == 4096 && U32(directory, at + 124) != 0)
            entry.size = UINT32_MAX;
        m_entries.push_back(entry);
    }
    // Entry 0 must be the root, because ReadStream starts from its child and the mini stream comes
    // from its chain.
    if (m_entries.empty() || m_entries[0].type != kRoot)
        return WorkbookError::Damaged;

    // The mini stream lives in the root entry's chain; its table is a chain of its own.
    const Entry& root = m_entries[0];
    if (root.size > 0) {
        // A root size larger than the whole file can't be backed by sectors, so it fails here
        // before a chain is walked for that many sectors.
        if (root.size > bytes.size())
            return WorkbookError::Truncated;
        if (WorkbookError error = ReadSectors(root.start, root.size, m_miniStream); error != WorkbookError::None)
            return error;
    }
    const uint32_t nFirstMiniFat = U32(bytes, 60);
    // With either marker there is no mini table, and m_miniFat stays empty, so any chain through
    // it finds no sector.
    if (nFirstMiniFat != kEndOfChain && nFirstMiniFat != kFreeSector) {
        if (WorkbookError error = Chain(m_fat, nFirstMiniFat, 0, sectors); error != WorkbookError::None)
            return error;
        std::string table;
        if (WorkbookError error = ReadSectors(nFirstMiniFat, sectors.size() * m_nSectorSize, table);
            error != WorkbookError::None)
            return error;
        for (size_t at = 0; at + 4 <= table.size(); at += 4)
            m_miniFat.push_back(U32(table, at));
    }
    return WorkbookError::None;
}

WorkbookError CompoundFile::ReadFat()
{
    const std::string& bytes = *m_pBytes;
    const uint32_t nFatSectors = U32(bytes, 44);
    // Every table sector lies in the file: more than the file holds means it was cut short.
    if (nFatSectors > m_nSectorsInFile)
        return WorkbookError::Truncated;

    std::vector<uint32_t> fatSectors;
    // The header itself lists up to 109 table sectors; the rest come from the extension list
    // below.
    for (int i = 0; i < kHeaderFatEntries && fatSectors.size() < nFatSectors; ++i)
        fatSectors.push_back(U32(bytes, 76 + 4 * i));

    // The extension list: sectors of (size / 4 - 1) table sector numbers and a link to the next.
    uint32_t nDifat = U32(bytes, 68);
    // Marks the extension sectors already visited, so a list that links back on itself ends as
    // Damaged instead of looping.
    std::vector<bool> seen(m_nSectorsInFile);
    while (fatSectors.size() < nFatSectors) {
        if (nDifat == kEndOfChain || nDifat == kFreeSector)
            return WorkbookError::Damaged;
        if (!SectorInFile(nDifat))
            return WorkbookError::Truncated;
        if (seen[nDifat])
            return WorkbookError::Damaged;
        seen[nDifat] = true;
        const size_t at = (static_cast<size_t>(nDifat) + 1) * m_nSectorSize;
        if (at + m_nSectorSize > bytes.size())
            return WorkbookError::Truncated;
        // With 512-byte sectors this gives 127 table sector numbers, followed by the link to the
        // next extension sector at byte 508.
        const uint32_t nPerSector = m_nSectorSize / 4 - 1;
        for (uint32_t i = 0; i < nPerSector && fatSectors.size() < nFatSectors; ++i)
            fatSectors.push_back(U32(bytes, at + 4 * i));
        nDifat = U32(bytes, at + 4 * nPerSector);
    }

    // Each table sector holds size / 4 entries, for example 128 with 512-byte sectors.
    m_fat.reserve(fatSectors.size() * (m_nSectorSize / 4));
    for (uint32_t sector : fatSectors) {
        if (!SectorInFile(sector))
            return sector >= kEndOfChain - 3 ? WorkbookError::Damaged : WorkbookError::Truncated;
        const size_t at = (static_cast<size_t>(sector) + 1) * m_nSectorSize;
        if (at + m_nSectorSize > bytes.size())
            return WorkbookError::Truncated;
        for (size_t i = 0; i < m_nSectorSize; i += 4)
            m_fat.push_back(U32(bytes, at + i));
    }
    return WorkbookError::None;
}

WorkbookError CompoundFile::Chain(const std::vector<uint32_t>& table, uint32_t start, size_t needed,
                                  std::vector<uint32_t>& sectors) const
{
    sectors.clear();
    std::vector<bool> seen(table.size());
    // With needed 0 the walk runs to the end marker. Otherwise it stops after `needed` sectors
    // without looking for a marker, and a marker reached earlier means the chain is too short.
    for (uint32_t sector = start; needed == 0 || sectors.size() < needed; sector = table[sector]) {
        if (sector == kEndOfChain)
            return needed == 0 ? WorkbookError::None : WorkbookError::Damaged;
        if (sector >= table.size())
            return sector >= kEndOfChain - 3 ? WorkbookError::Damaged : WorkbookError::Truncated;
        // The seen marks bound the walk to table.size() steps, so a cycle ends as Damaged.
        if (seen[sector])
            return WorkbookError::Damaged;
        seen[sector] = true;
        sectors.push_back(sector);
    }
    return WorkbookError::None;
}

WorkbookError CompoundFile::ReadSectors(uint32_t start, size_t size, std::string& data) const
{
    data.clear();
    if (size == 0)
        return WorkbookError::None;
    std::vector<uint32_t> sectors;
    // Example: 5000 bytes in 512-byte sectors need 10 sectors, and the last one gives 5000 - 4608
    // = 392 bytes.
    if (WorkbookError error = Chain(m_fat, start, (size + m_nSectorSize - 1) / m_nSectorSize, sectors);
        error != WorkbookError::None)
        return error;
    const std::string& bytes = *m_pBytes;
    data.reserve(size);
    for (uint32_t sector : sectors) {
        if (!SectorInFile(sector))
            return WorkbookError::Truncated;
        const size_t at = (static_cast<size_t>(sector) + 1) * m_nSectorSize;
        // Each piece is capped by the sector size, by what the file still holds from `at` on (a
        // short last sector) and by what is still wanted. The SectorInFile check above keeps `at`
        // below bytes.size().
        const size_t n = std::min<size_t>({m_nSectorSize, bytes.size() - at, size - data.size()});
        data.append(bytes, at, n);
    }
    // A short last sector can leave data below size, and that is reported as a cut file.
    return data.size() < size ? WorkbookError::Truncated : WorkbookError::None;
}

WorkbookError CompoundFile::ReadEntry(const Entry& entry, std::string& data) const
{
    data.clear();
    // Streams of 4096 bytes and more lie in file sectors; smaller ones lie in 64-byte pieces of
    // the mini stream.
    if (entry.size >= kMiniStreamCutoff) {
        if (entry.size > m_pBytes->size())
            return WorkbookError::Truncated;
        return ReadSectors(entry.start, entry.size, data);
    }
    if (entry.size > m_miniStream.size())
        return WorkbookError::Damaged;
    std::vector<uint32_t> sectors;
    // A sector past the end of the mini table counts as damage here, not as a cut file.
    if (WorkbookError error = Chain(m_miniFat, entry.start, (entry.size + kMiniSectorSize - 1) / kMiniSectorSize, sectors);
        error != WorkbookError::None)
        return error == WorkbookError::Truncated ? WorkbookError::Damaged : error;
    data.reserve(entry.size);
    for (uint32_t sector : sectors) {
        // Mini sector n starts at byte n * 64 of the mini stream, so sector 3 starts at byte 192.
        const size_t at = static_cast<size_t>(sector) * kMiniSectorSize;
        if (at >= m_miniStream.size())
            return WorkbookError::Damaged;
        data.append(m_miniStream, at, std::min<size_t>({kMiniSectorSize, m_miniStream.size() - at, entry.size - data.size()}));
    }
    return data.size() < entry.size ? WorkbookError::Damaged : WorkbookError::None;
}

WorkbookError CompoundFile::ReadStream(const char* name, std::string& data) const
{
    data.clear();
    if (m_entries.empty())
        return WorkbookError::Damaged;
    // The root's children form a tree through their left and right links; walk it with a mark
    // on each entry, so that a link back up can't loop.
    std::vector<bool> seen(m_entries.size());
    // Only the root's own children are searched. Each entry's child link is never followed, so
    // streams inside sub-storages are not found.
    std::vector<uint32_t> pending{m_entries[0].child};
    while (!pending.empty()) {
        const uint32_t id = pending.back();
        pending.pop_back();
        if (id == kNoEntry)
            continue;
        if (id >= m_entries.size() || seen[id])
            return WorkbookError::Damaged;
        seen[id] = true;
        const Entry& entry = m_entries[id];
        if (entry.type == kStream && _stricmp(entry.name.c_str(), name) == 0)
            return ReadEntry(entry, data);
        pending.push_back(entry.left);
        pending.push_back(entry.right);
    }
    // A container without the named stream is not a workbook of this kind.
    return WorkbookError::NotWorkbook;
}
