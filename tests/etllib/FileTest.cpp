/*
 * Tests etlFile by what each open flag word does to a missing file and an existing one. It also
 * covers reading at and past the end, seeking, two streams on one file, the whole-file read and
 * write helpers, failures on a device that is always full, and the assertions raised when the
 * class is misused.
 */
#include "AssertionRecorder.h"

#include "etlfile.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

const char kOld[] = "old-content";

// Reads up to 64 bytes from where the stream stands.
std::string read_some(etlFile& file)
{
    char buffer[64] = {0};
    // At most 63 bytes are read, and exactly the bytes read are returned.
    UINT n = file.Read(buffer, 1, sizeof buffer - 1);
    return std::string(buffer, n);
}

} // namespace

// Each flag word is told apart by what it does to a missing and to an existing file.
TEST(EtlFile, OpenModes)
{
    // Each flag word is described by the fopen mode it acts like, and every expectation below
    // follows from that mode.
    const struct {
        UINT flags;
        const char* mode;
        bool opensMissing;
        const char* readAtStart;  // from an existing file holding kOld
        bool writes;
        const char* afterWrite;   // the existing file after writing "NEW" right after opening
    } cases[] = {
        {0x8000, "rb", false, kOld, false, kOld},
        {0x9001, "wb", true, "", true, "NEW"},
        {0x1000, "w+b", true, "", true, "NEW"},
        {0x0002, "r+b", false, kOld, true, "NEW-content"},
        {0x0001, "ab", true, "", true, "old-contentNEW"},
        {0x3000, "a+b", true, kOld, true, "old-contentNEW"},
        {0x3001, "ab", true, "", true, "old-contentNEW"},
        {0x1002, "w+b", true, "", true, "NEW"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string missing = dir.file("missing.bin");
        const std::string existing = dir.file("existing.bin");
        // A case before may have created this file, so it is removed before testing whether the
        // open creates it.
        DeleteFileA(missing.c_str());
        {
            etlFile file;
            EXPECT_EQ(c.opensMissing, !!file.Open(missing.c_str(), c.flags));
        }
        EXPECT_EQ(c.opensMissing, FileExists(missing));

        // The file is written again before each step, because the step before may have changed it.
        ASSERT_TRUE(WriteBytes(existing, kOld));
        {
            etlFile file;
            ASSERT_TRUE(file.Open(existing.c_str(), c.flags));
            EXPECT_EQ(c.readAtStart, read_some(file));
        }
        ASSERT_TRUE(WriteBytes(existing, kOld));
        {
            etlFile file;
            ASSERT_TRUE(file.Open(existing.c_str(), c.flags));
            EXPECT_EQ(c.writes, !!file.Write("NEW", 3, 1));
            // Close must succeed whenever writing is allowed; for read-only flags its result does
            // not matter.
            EXPECT_TRUE(file.Close() || !c.writes);
        }
        // "r+b" overwrites the first three bytes, so "old-content" becomes "NEW-content"; the
        // append modes add "NEW" at the end.
        EXPECT_EQ(c.afterWrite, ReadBytes(existing));
    }
}

TEST(EtlFile, ReadAtTheEndLeavesTheStreamUsable)
{
    TempDir dir;
    const std::string path = dir.file("data.bin");
    ASSERT_TRUE(WriteBytes(path, "0123456789"));
    etlFile file;
    ASSERT_TRUE(file.Open(path.c_str(), etlFile::binary));
    EXPECT_EQ(10, file.GetLength());

    char buffer[16] = {0};
    EXPECT_EQ(4u, file.Read(buffer, 1, 4));
    EXPECT_EQ(10, file.GetLength());
    // After 4 bytes are read, GetLength must leave the position at 4, so 6 bytes remain.
    EXPECT_EQ(6u, file.Read(buffer, 1, 16)) << "GetLength moved the position";
    EXPECT_EQ(0u, file.Read(buffer, 1, 16));
    // An item of 5 bytes does not fit in the 0 bytes left, so no items are read.
    EXPECT_EQ(0u, file.Read(buffer, 5, 1));
    EXPECT_EQ(7, file.Seek(7, etlFile::begin));
    EXPECT_EQ(3u, file.Read(buffer, 1, 16));
    EXPECT_EQ(0, std::string(buffer, 3).compare("789"));

    EXPECT_EQ(0u, file.Read(buffer, 1, 0));
    // With a size of 0 the call returns the count of 5 and reads nothing into the null buffer.
    EXPECT_EQ(5u, file.Read(nullptr, 0, 5));
    // Seeking before the start returns -1; seeking from the end still works afterwards, giving 10
    // - 6 = 4.
    EXPECT_EQ(-1, file.Seek(-20, etlFile::current));
    EXPECT_EQ(4, file.Seek(-6, etlFile::end));
    EXPECT_EQ(10, file.SeekToEnd());
}

TEST(EtlFile, StreamsShareTheFile)
{
    TempDir dir;
    const std::string path = dir.file("shared.txt");
    etlFile writer, reader;
    ASSERT_TRUE(writer.Open(path.c_str(), etlFile::modeCreate | etlFile::modeWrite));
    ASSERT_TRUE(writer.Write("abc", 1, 3));
    // The writer's buffer is flushed so the second stream, opened on the same file, sees the
    // bytes.
    ASSERT_EQ(0, std::fflush(writer.m_pFile));
    ASSERT_TRUE(reader.Open(path.c_str(), etlFile::binary));
    EXPECT_EQ("abc", read_some(reader));
}

TEST(WholeFile, Read)
{
    TempDir dir;
    EXPECT_TRUE(ReadWholeFile(dir.file("missing.ini").c_str()).IsEmpty());
    // A missing file and a folder both read as empty text.
    EXPECT_TRUE(ReadWholeFile(dir.path().c_str()).IsEmpty()) << "a folder";

    // The text ends at the first NUL, so a leading NUL gives an empty text, and a leading mark is
    // kept as it is.
    const struct { std::string bytes; std::string text; } cases[] = {
        {"", ""},
        {"line one\r\nline two\n", "line one\r\nline two\n"},
        {std::string("abc\0def", 7), "abc"},
        {std::string("\0tail", 5), ""},
        {"\xEF\xBB\xBF[\xD6\xD0\xCE\xC4]\r\n", "\xEF\xBB\xBF[\xD6\xD0\xCE\xC4]\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("whole.bin");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        _chString text = ReadWholeFile(path.c_str());
        EXPECT_EQ(c.text, static_cast<LPCSTR>(text));
        EXPECT_EQ(static_cast<int>(c.text.size()), text.GetLength());
    }

    std::string big;
    // A text above 3 MiB must come back with the same length and the same bytes.
    for (int i = 0; big.size() < 3 * 1024 * 1024; ++i) big += "key" + std::to_string(i) + " = value\r\n";
    ASSERT_TRUE(WriteBytes(dir.file("big.ini"), big));
    _chString text = ReadWholeFile(dir.file("big.ini").c_str());
    EXPECT_EQ(static_cast<int>(big.size()), text.GetLength());
    EXPECT_TRUE(big == static_cast<LPCSTR>(text));
}

TEST(WholeFile, Write)
{
    TempDir dir;
    const std::string path = dir.file("out.bin");
    ASSERT_TRUE(WriteBytes(path, "previous content"));
    // Writing zero bytes empties an existing file but keeps it.
    EXPECT_TRUE(WriteWholeFile(path.c_str(), "", 0));
    bool exists = false;
    EXPECT_EQ("", ReadBytes(path, &exists));
    EXPECT_TRUE(exists);

    // Null data with a length of zero still creates an empty file.
    EXPECT_TRUE(WriteWholeFile(dir.file("empty.bin").c_str(), nullptr, 0));
    EXPECT_TRUE(FileExists(dir.file("empty.bin")));

    const std::string bytes("a\0b\r\n\xFF", 6);
    EXPECT_TRUE(WriteWholeFile(path.c_str(), bytes.data(), static_cast<UINT>(bytes.size())));
    EXPECT_EQ(bytes, ReadBytes(path));

    EXPECT_FALSE(WriteWholeFile(dir.file("no\\such\\folder.bin").c_str(), "x", 1));
}

// A device that always answers "disk full": the write fails and is reported.
TEST(WholeFile, AFailedWriteIsReported)
{
    // The test setup provides this path as a device where every write reports a full disk.
    const char* full = "Z:\\dev\\full";
    {
        etlFile device;
        ASSERT_TRUE(device.Open(full, etlFile::modeCreate | etlFile::modeWrite)) << "no " << full;
    }
    // Both a small write and a 256 KiB one must report the failure.
    EXPECT_FALSE(WriteWholeFile(full, "small", 5));
    const std::string large(256 * 1024, 'x');
    EXPECT_FALSE(WriteWholeFile(full, large.data(), static_cast<UINT>(large.size())));
}

// What a close writes last is checked too: a buffered write reaches the device only then.
TEST(EtlFile, CloseReportsTheFailedFinalWrite)
{
    etlFile device;
    ASSERT_TRUE(device.Open("Z:\\dev\\full", etlFile::modeCreate | etlFile::modeWrite));
    EXPECT_TRUE(device.Write("small", 5, 1)) << "the bytes wait in the stream's buffer";
    // Close reports the write that fails when the buffer is flushed, and drops the stream either
    // way.
    EXPECT_FALSE(device.Close());
    EXPECT_EQ(nullptr, device.m_pFile);
}

TEST(EtlFile, BrokenPreconditionsAreReported)
{
    TempDir dir;
    const std::string path = dir.file("f.bin");
    ASSERT_TRUE(WriteBytes(path, "abc"));
    AssertionRecorder asserts;
    etlFile file;
    EXPECT_FALSE(file.Open("", etlFile::binary));
    EXPECT_FALSE(file.Open(nullptr, etlFile::binary));
    // An empty name and a null name break the same precondition, so the text is recorded twice.
    EXPECT_EQ("m_pFile == NULL && !textEMPTY(lpszFileName) | m_pFile == NULL && !textEMPTY(lpszFileName)",
              asserts.take());

    // On a file that is not open, read, write and seek each fail and report the missing stream.
    EXPECT_EQ(0u, file.Read(nullptr, 1, 1));
    EXPECT_FALSE(file.Write("x", 1, 1));
    EXPECT_EQ(-1, file.Seek(0, etlFile::begin));
    EXPECT_EQ("m_pFile != NULL | m_pFile != NULL | m_pFile != NULL", asserts.take());

    ASSERT_TRUE(file.Open(path.c_str(), etlFile::binary));
    // Opening again while a stream is open is refused and leaves the first stream open.
    EXPECT_FALSE(file.Open(path.c_str(), etlFile::binary));
    EXPECT_EQ("m_pFile == NULL && !textEMPTY(lpszFileName)", asserts.take());
    EXPECT_EQ(0u, file.Read(nullptr, 1, 1));
    EXPECT_FALSE(file.Write(nullptr, 1, 1));
    // 7 is none of begin, end or current.
    EXPECT_EQ(-1, file.Seek(0, 7));
    EXPECT_EQ("lpBuf != NULL | lpBuf != NULL | nFrom == begin || nFrom == end || nFrom == current", asserts.take());
    // None of the failed calls moved the stream, so everything is read from the start.
    EXPECT_EQ("abc", read_some(file));
}
