// The storage file in the profile folder: made hidden, 3108 bytes, kept and opened again; and
// left alone wherever it can't be the right file.
#include "CrossProcess.h"

#include "Files.h"
#include "TempDir.h"

#include "etlprofile.h"
#include "etlstorage.h"

#include <gtest/gtest.h>

#include <string>

using testsupport::ScopedProfile;
using testsupport::UniqueName;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::ToHex;

TEST(ProfilePath, JoinsTheProfileFolderAndTheName)
{
    struct Case { const char* profile; const char* name; const char* path; };
    const Case cases[] = {
        {"C:\\users\\tester", "ipc_system_storage", "C:\\users\\tester/ipc_system_storage"},
        {"C:\\users\\tester\\", "ipc_system_storage", "C:\\users\\tester/ipc_system_storage"},
        {"C:\\users\\tester/\\/", "\\/storage", "C:\\users\\tester/storage"},
        {"Z:/tmp", "a", "Z:/tmp/a"},
        // Without a folder, the name alone would be a file in the root of the current drive.
        {nullptr, "ipc_system_storage", nullptr},
        {"", "ipc_system_storage", nullptr},
        {"\\", "ipc_system_storage", nullptr},
        {"//", "ipc_system_storage", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.profile ? c.profile : "(unset)") << " + " << c.name);
        ScopedProfile profile(c.profile);
        char path[MAX_PATH] = "untouched";
        EXPECT_EQ(c.path != nullptr, etlJoinProfilePath(c.name, path) != FALSE);
        EXPECT_STREQ(c.path ? c.path : "", path);
    }

    // The joined path must fit MAX_PATH with its NUL.
    const std::string folder = "C:\\" + std::string(200, 'f');
    ScopedProfile profile(folder.c_str());
    char path[MAX_PATH];
    const std::string fits(MAX_PATH - 1 - folder.size() - 1, 'n');
    EXPECT_TRUE(etlJoinProfilePath(fits.c_str(), path));
    EXPECT_EQ(folder + "/" + fits, path);
    EXPECT_FALSE(etlJoinProfilePath((fits + "n").c_str(), path));
    EXPECT_STREQ("", path);
}

TEST(ProfilePath, TheNamePartFollowsTheLastSeparator)
{
    EXPECT_STREQ("name", etlGetNamePart("name"));
    EXPECT_STREQ("name", etlGetNamePart("C:\\a/b\\name"));
    EXPECT_STREQ("", etlGetNamePart("folder\\"));
    // A GBK character whose trail byte is '\' (0x5C) is no separator.
    EXPECT_STREQ("\xB1\x5C" "name", etlGetNamePart("dir\\\xB1\x5C" "name"));
}

TEST(Storage, IsAHiddenFileOf3108BytesThatSurvivesCloseAndIsOpenedAgain)
{
    TempDir folder;
    ScopedProfile profile(folder.path().c_str());
    const std::string name = UniqueName("storage");
    const std::string file = folder.file(name);
    {
        etlStorage storage(name.c_str());
        ASSERT_TRUE(storage.IsOpen());
        EXPECT_TRUE(storage.m_vSharedMemory.IsCreatedNew());
        EXPECT_STREQ((folder.path() + "/" + name).c_str(), storage.m_vSharedMemory.m_szFileName);
        EXPECT_TRUE(testsupport::MappingExists(name)) << "named after the file";
        EXPECT_TRUE(storage.m_vSharedMemory.Flush());
    }
    bool ok = false;
    std::string bytes = ReadBytes(file, &ok);
    ASSERT_TRUE(ok) << "the file stays after close";
    ASSERT_EQ(3108u, bytes.size());
    EXPECT_EQ("240c0000e9030000", ToHex(bytes.substr(0, 8)));
    EXPECT_EQ("000c0000", ToHex(bytes.substr(8, 4))) << "a pool of 3072 bytes";
    const DWORD attributes = GetFileAttributesA(file.c_str());
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN) << std::hex << attributes;

    // Mark the pool's last bytes: an open that rebuilt the object would not keep them.
    bytes.replace(3070, 4, "mark");
    ASSERT_TRUE(testsupport::WriteBytes(file, bytes));
    SetFileAttributesA(file.c_str(), attributes);
    {
        etlStorage storage(name.c_str());
        ASSERT_TRUE(storage.IsOpen());
        EXPECT_FALSE(storage.m_vSharedMemory.IsCreatedNew());
        EXPECT_EQ("mark", std::string(reinterpret_cast<const char*>(storage.m_vSharedMemory.m_pMapData) + 3070, 4));

        // A second object of this process shares the mapping.
        etlStorage second(name.c_str());
        EXPECT_TRUE(second.IsOpen());
        EXPECT_FALSE(second.m_vSharedMemory.IsCreatedNew());
    }
    EXPECT_EQ(bytes, ReadBytes(file));
}

TEST(Storage, StaysClosedWithoutAProfileFolderOrWhenThePathDoesNotFit)
{
    const std::string name = UniqueName("storage");
    char root[MAX_PATH];
    ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, root), 2u);
    const std::string driveRoot = std::string(root, 2) + "\\";

    const std::string longFolder = "C:\\" + std::string(250, 'f');
    for (const char* folder : {static_cast<const char*>(nullptr), "", "\\", longFolder.c_str()}) {
        SCOPED_TRACE(folder ? folder : "(unset)");
        ScopedProfile profile(folder);
        const DWORD before = testsupport::HandleCount();
        {
            etlStorage storage(name.c_str());
            EXPECT_FALSE(storage.IsOpen());
            EXPECT_FALSE(storage.m_vMutex.IsOpen());
        }
        EXPECT_EQ(before, testsupport::HandleCount());
        for (const std::string& stray : {driveRoot + name, "C:\\" + name}) {
            EXPECT_FALSE(testsupport::FileExists(stray)) << stray;
            DeleteFileA(stray.c_str());
        }
        EXPECT_FALSE(testsupport::MappingExists(name));
    }
}

TEST(Storage, AFileOfAnotherSizeIsLeftAsItIs)
{
    TempDir folder;
    ScopedProfile profile(folder.path().c_str());
    for (size_t size : {0u, 10u, 3107u, 3109u, 5000u}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        const std::string name = UniqueName("storage");
        const std::string content(size, 'x');
        ASSERT_TRUE(testsupport::WriteBytes(folder.file(name), content));
        {
            etlStorage storage(name.c_str());
            EXPECT_FALSE(storage.IsOpen());
        }
        EXPECT_EQ(content, ReadBytes(folder.file(name))) << "the file was changed";
        EXPECT_FALSE(testsupport::MappingExists(name));
    }
}

// A file that can't be opened leaves the storage closed: its handle, invalid, never reaches
// the mapping call, which would take it for the page file.
TEST(Storage, AFileThatCannotBeOpenedGivesNoMapping)
{
    TempDir folder;
    ScopedProfile profile(folder.path().c_str());
    const std::string name = UniqueName("storage");
    ASSERT_TRUE(CreateDirectoryA(folder.file(name).c_str(), nullptr)) << "a folder where the file would be";
    const DWORD before = testsupport::HandleCount();
    {
        etlStorage storage(name.c_str());
        EXPECT_FALSE(storage.IsOpen());
        EXPECT_FALSE(testsupport::MappingExists(name));
    }
    EXPECT_EQ(before, testsupport::HandleCount());
    EXPECT_TRUE(testsupport::DirExists(folder.file(name)));

    // Memory in the page file under the storage's name, with the storage's header, is not the
    // storage either.
    testsupport::ForeignMapping pageFile(name, 3108, 3108, 1001);
    ASSERT_TRUE(pageFile.ok());
    etlStorage storage(name.c_str());
    EXPECT_FALSE(storage.IsOpen());
}
