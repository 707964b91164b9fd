// The temporary copy of an AVI resource and the placeholder file that reserves its unique name:
// the placeholder goes only once the copy itself is gone.
#include "media/AviTempCopy.h"

#include "AnimateTestIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// What keeps the copy from being deleted, undone by `release`.
struct Obstacle
{
    const char* what;
    HANDLE (*hold)(const std::string& copy);
    void (*release)(const std::string& copy, HANDLE held);
};

HANDLE OpenWithoutDeleteSharing(const std::string& copy)
{
    return CreateFileA(copy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

void Close(const std::string&, HANDLE held)
{
    CloseHandle(held);
}

HANDLE MakeReadOnly(const std::string& copy)
{
    SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_READONLY);
    return nullptr;
}

void MakeWritable(const std::string& copy, HANDLE)
{
    SetFileAttributesA(copy.c_str(), FILE_ATTRIBUTE_NORMAL);
}

} // namespace

TEST(AviTempCopy, ThePlaceholderStaysWhileTheCopyCannotBeDeleted)
{
    const Obstacle obstacles[] = {
        {"held open without delete sharing", &OpenWithoutDeleteSharing, &Close},
        {"read-only", &MakeReadOnly, &MakeWritable},
    };
    for (const Obstacle& obstacle : obstacles)
    {
        AviTempCopy copy;
        ASSERT_TRUE(copy.Make(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ANIMATE_TEST_CLIP))) << obstacle.what;
        const std::string path = copy.Path();
        ASSERT_GT(path.size(), 4u);
        const std::string placeholder = path.substr(0, path.size() - 4);
        ASSERT_TRUE(Exists(path)) << obstacle.what;
        ASSERT_TRUE(Exists(placeholder)) << obstacle.what << ": the name is reserved";

        const HANDLE held = obstacle.hold(path);
        copy.Remove();
        EXPECT_TRUE(Exists(path)) << obstacle.what << ": the copy could not be deleted";
        EXPECT_TRUE(Exists(placeholder)) << obstacle.what << ": the copy's name was given back while it is there";
        EXPECT_EQ(path, copy.Path()) << obstacle.what << ": the copy is still held";

        obstacle.release(path, held);
        copy.Remove();
        EXPECT_FALSE(Exists(path)) << obstacle.what << ": removed once it could be";
        EXPECT_FALSE(Exists(placeholder)) << obstacle.what;
        EXPECT_TRUE(copy.Path().empty()) << obstacle.what;
    }
}

// A new copy made while an older one could not be removed gets a name of its own; the older one
// keeps its reserved name beside it.
TEST(AviTempCopy, ANewCopyBesideOneThatCouldNotBeRemoved)
{
    AviTempCopy copy;
    ASSERT_TRUE(copy.Make(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ANIMATE_TEST_CLIP)));
    const std::string old = copy.Path();
    const std::string oldPlaceholder = old.substr(0, old.size() - 4);
    const HANDLE held = OpenWithoutDeleteSharing(old);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);

    ASSERT_TRUE(copy.Make(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ANIMATE_TEST_CLIP)));
    const std::string fresh = copy.Path();
    EXPECT_NE(old, fresh);
    EXPECT_TRUE(Exists(old));
    EXPECT_TRUE(Exists(oldPlaceholder)) << "the older copy's name was given back while it is there";
    copy.Remove();
    EXPECT_FALSE(Exists(fresh));
    EXPECT_FALSE(Exists(fresh.substr(0, fresh.size() - 4)));
    EXPECT_TRUE(Exists(oldPlaceholder)) << "the new copy's removal gave back the older one's name";

    CloseHandle(held);
    DeleteFileA(old.c_str());
    DeleteFileA(oldPlaceholder.c_str());
}
