/*
 * Checks AutoP::EncryptFile, which replaces a file in place with the AES-128-ECB cipher text of
 * its blank-padded contents, together with the free DecryptFile that reverses it. Each test writes
 * a file into a fresh TempDir, sets engine.strAesKey, encrypts, then checks the bytes directly or
 * decrypts them back. The fixture's TearDown also checks that no "_bak" work file is left behind.
 * The tests pin the key rules: EncryptFile uses kDefaultKey for any key that isn't exactly 16
 * characters, while DecryptFile refuses a shorter or null key and uses only the first 16
 * characters of a longer one.
 */
#include "AutoP.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace testsupport;

namespace {

// The key EncryptFile uses when strAesKey has the wrong length; tests decrypt with it to prove the
// fallback happened.
const char kDefaultKey[] = "5203918846271950";

class EncryptFile : public ::testing::Test
{
protected:
    // Runs after every test, even after a failed ASSERT, so every test also checks the engine's
    // cleanup; "_bak" is the suffix of the work file, as the blocker test shows.
    void TearDown() override
    {
        EXPECT_EQ(std::string::npos, ListDir(dir.path()).find("_bak")) << "a work file was left behind";
    }
    TempDir dir;
    AutoP engine;
};

} // namespace

// Expected ciphertexts were computed outside the project with an independent AES-128-ECB
// implementation over the blank-padded plaintext.
TEST_F(EncryptFile, MatchesAnIndependentImplementation)
{
    // cipherHex is the lowercase hex of the whole file after encryption. For example, "hello" is 5
    // bytes, padded to one 16-byte block, giving 32 hex digits. The second case's empty key falls
    // back to kDefaultKey.
    struct Case {
        const char* key;
        std::string plain;
        const char* cipherHex;
    } cases[] = {
        {"Ab3$Zx9!Qw7#Er5%", "The quick brown fox jumps over the lazy dog!",
         "75d8715b08dc4b51a0669744f6e9ed2c075c1ed3a354703d06db580d715ebca16d4c77d6f2db17724e4d19ed9416ef89"},
        {"", "hello", "900cdc69210995839a33a37cba7e72a9"},
    };
    for (const Case& c : cases) {
        // The same path is rewritten on each pass, so each case starts from its own plaintext.
        const std::string path = dir.file("plain.cfg");
        ASSERT_TRUE(WriteBytes(path, c.plain));
        engine.strAesKey = c.key;
        EXPECT_TRUE(engine.EncryptFile(path)) << c.plain;
        EXPECT_EQ(c.cipherHex, ToHex(ReadBytes(path))) << "key '" << c.key << "'";
    }
}

TEST_F(EncryptFile, LengthIsRoundedUpToWholeBlocks)
{
    // Sizes round up to a multiple of 16, for example 17 becomes 32. An empty file or a file
    // already a whole number of blocks gets no extra padding block.
    const struct { size_t plain, cipher; } cases[] = {{0, 0}, {5, 16}, {16, 16}, {17, 32}, {32, 32}};
    for (const auto& c : cases) {
        const std::string path = dir.file("f.bin");
        ASSERT_TRUE(WriteBytes(path, std::string(c.plain, 'x')));
        EXPECT_TRUE(engine.EncryptFile(path));
        // The ok flag separates a read failure from the expected empty result of the 0-byte case.
        bool ok = false;
        EXPECT_EQ(c.cipher, ReadBytes(path, &ok).size()) << "plaintext of " << c.plain << " bytes";
        EXPECT_TRUE(ok);
    }
}

TEST_F(EncryptFile, DecryptionGivesThePlaintextWithItsPaddingBlanks)
{
    const std::string path = dir.file("five.cfg"), back = dir.file("back.cfg");
    ASSERT_TRUE(WriteBytes(path, "abcde"));
    engine.strAesKey = "0123456789ABCDEF";
    ASSERT_TRUE(engine.EncryptFile(path));
    EXPECT_TRUE(DecryptFile(path, back, "0123456789ABCDEF"));
    // Decryption keeps the blank padding, so 5 bytes come back as "abcde" plus 11 spaces, 16 bytes
    // in all.
    EXPECT_EQ("abcde" + std::string(11, ' '), ReadBytes(back));
}

TEST_F(EncryptFile, KeyNotOfSixteenCharactersFallsBackToTheDefault)
{
    // Lengths 0, 15 and 17 all fall back; a 17-character key isn't cut to 16. The 16-byte
    // plaintext needs no padding, so the round trip compares exactly.
    for (const char* key : {"", "123456789012345", "12345678901234567"}) {
        const std::string path = dir.file("k.cfg"), back = dir.file("k.out");
        ASSERT_TRUE(WriteBytes(path, "0123456789abcdef"));
        engine.strAesKey = key;
        ASSERT_TRUE(engine.EncryptFile(path));
        EXPECT_TRUE(DecryptFile(path, back, kDefaultKey));
        EXPECT_EQ("0123456789abcdef", ReadBytes(back)) << "key '" << key << "'";
    }
}

TEST_F(EncryptFile, MissingFileFailsAndLeavesNothing)
{
    const std::string path = dir.file("missing.cfg");
    // Encrypting a missing file must fail without creating it.
    EXPECT_FALSE(engine.EncryptFile(path));
    EXPECT_FALSE(FileExists(path));
}

TEST_F(EncryptFile, UncreatableWorkFileFailsAndLeavesNoPlaintext)
{
    const std::string path = dir.file("plain.cfg");
    ASSERT_TRUE(WriteBytes(path, "secret"));
    // A directory under the work file's name stops the work file from being created. The directory
    // is removed before the check, so TearDown's "_bak" check sees only what the engine left.
    const std::string blocker = path + "_bak";
    ASSERT_TRUE(CreateDirectoryA(blocker.c_str(), nullptr));
    EXPECT_FALSE(engine.EncryptFile(path));
    RemoveDirectoryA(blocker.c_str());
    EXPECT_FALSE(FileExists(path)) << "plaintext left under the path after a failure";
}

// A file that opens but can't be read (here the process memory file, whose first page isn't
// mapped): the read error must not pass for an empty file.
const char kUnreadable[] = "Z:\\proc\\self\\mem";

TEST_F(EncryptFile, ReadErrorFails)
{
    // The path opens but can't be read; a read error must make the call fail rather than encrypt
    // zero bytes.
    EXPECT_FALSE(engine.EncryptFile(kUnreadable));
}

TEST_F(EncryptFile, UnreadableTemplateMakesNoEncryptedCopy)
{
    const std::string out = dir.file("phone.cfg");
    engine.strTemplatePath = kUnreadable;
    // EncryptCopy encrypts strTemplatePath into out; when the template can't be read, out must not
    // appear at all.
    EXPECT_FALSE(engine.EncryptCopy(out));
    EXPECT_FALSE(FileExists(out)) << "an empty cipher text passed for the template";
}

TEST_F(EncryptFile, ReplacesAFileOnAnotherVolume)
{
    // SecondVolumeRoot gives an empty string when S: isn't mapped. The file then lies on a
    // different volume from dir.
    const std::string root = SecondVolumeRoot();
    ASSERT_FALSE(root.empty()) << "drive S: is not mapped (the test script maps it)";
    TempDir other(root);
    ASSERT_TRUE(DirExists(other.path()));
    const std::string path = other.file("v000000000000.cfg"), back = dir.file("back.cfg");
    ASSERT_TRUE(WriteBytes(path, "#!version:1.0.0.1\r\n"));
    engine.strAesKey = "abcdefghijklmnop";
    EXPECT_TRUE(engine.EncryptFile(path));
    // A 19-byte plaintext becomes 32 bytes, and decrypts to the text plus 13 blanks.
    EXPECT_EQ(32u, ReadBytes(path).size());
    ASSERT_TRUE(DecryptFile(path, back, "abcdefghijklmnop"));
    EXPECT_EQ("#!version:1.0.0.1\r\n" + std::string(13, ' '), ReadBytes(back));
}

TEST(DecryptFile, KeyAndInputFailures)
{
    TempDir dir;
    const std::string in = dir.file("in.bin"), out = dir.file("out.bin");
    ASSERT_TRUE(WriteBytes(in, std::string(16, 'q')));

    // A 15-character key and a null key are refused before the output is created.
    EXPECT_FALSE(DecryptFile(in, out, "123456789012345"));
    EXPECT_FALSE(FileExists(out)) << "a short key must touch nothing";
    EXPECT_FALSE(DecryptFile(in, out, nullptr));
    EXPECT_FALSE(FileExists(out));

    // With a valid key but a missing input, the call fails yet leaves an existing, empty output
    // file.
    EXPECT_FALSE(DecryptFile(dir.file("absent.bin"), out, kDefaultKey));
    bool ok = false;
    EXPECT_EQ("", ReadBytes(out, &ok));
    EXPECT_TRUE(ok) << "an unopenable input leaves an empty output";
}

TEST(DecryptFile, UsesOnlyTheFirstSixteenKeyCharacters)
{
    TempDir dir;
    AutoP engine;
    const std::string path = dir.file("p.cfg"), back = dir.file("b.cfg");
    ASSERT_TRUE(WriteBytes(path, "sixteen bytes!!!"));
    engine.strAesKey = "ABCDEFGHIJKLMNOP";
    ASSERT_TRUE(engine.EncryptFile(path));
    // A 17-character key works for DecryptFile, which uses its first 16 characters, unlike
    // EncryptFile's fallback.
    EXPECT_TRUE(DecryptFile(path, back, "ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ("sixteen bytes!!!", ReadBytes(back));
}

TEST_F(EncryptFile, WorksOnAFileWithAGbkName)
{
    // Code page 936 makes the narrow Windows APIs read the name's bytes as GBK. ListDir then
    // proves that the file exists under exactly that name and that nothing else is in the folder.
    ASSERT_EQ(936u, GetACP()) << "the tests run in code page 936";
    const std::string path = dir.file("\xC4\xA3\xB0\xE5.cfg");  // a GBK file name
    ASSERT_TRUE(WriteBytes(path, "abc"));
    EXPECT_EQ("\xC4\xA3\xB0\xE5.cfg", ListDir(dir.path()));
    EXPECT_TRUE(engine.EncryptFile(path));
    EXPECT_EQ(16u, ReadBytes(path).size());
}
