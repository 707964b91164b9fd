// The engine on a volume that is full to its last byte: drive T:, a small volume of its own that
// the test script mounts, which also holds the engine's work folder. Every job fails cleanly: the
// result is false, the user's files keep their old bytes and no work file stays.
#include "AutoP.h"
#include "LiveDialog.h"
#include "autopTranslator.h"
#include "resource.h"

#include "Files.h"
#include "ModalAnswer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace testsupport;

namespace {

const char kPromptTitle[] = "Overwrite existing file";
const char kKey[] = "0123456789abcdef";
const char kTemplate[] = "#!version:1.0.0.1\r\nkey = value\r\n";
const char kR1Table[] = "<?xml version=\"1.0\"?>\n<autopTranslator><network>"
                        "<object name=\"network\" path=\"/cfg/a.cfg\" section=\"S\" note=\"Net\">"
                        "<item name=\"x\" key=\"K\"/></object></network></autopTranslator>\n";

// An R1 template of 400 keys (about 10 KB) that the table above doesn't know.
std::string r1_of_many_keys()
{
    std::string r1 = "[S]\r\npath=/cfg/a.cfg\r\n";
    for (int i = 0; i < 400; ++i) r1 += "K" + std::to_string(i) + "=" + std::string(20, 'v') + "\r\n";
    return r1;
}

// Fills the volume: one file grows until the system refuses even a single byte more.
class Filler
{
public:
    explicit Filler(const std::string& path) : m_path(path)
    {
        const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return;
        const std::string block(1 << 16, 'f');
        for (DWORD size = static_cast<DWORD>(block.size()); size > 0; size /= 2) {
            DWORD written = 0;
            while (WriteFile(file, block.data(), size, &written, nullptr) && written == size) {
            }
        }
        m_full = true;
        CloseHandle(file);
    }
    ~Filler() { DeleteFileA(m_path.c_str()); }
    bool Full() const { return m_full; }

private:
    std::string m_path;
    bool m_full = false;
};

class FullVolume : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = SmallVolumeRoot();
        ASSERT_FALSE(root.empty()) << "drive T: is not mapped (the test script mounts a small volume for it)";
        // The work folder must lie on the same volume: a file made there shows up on T:.
        const std::string probe = engine.GetTempDir() + "\\full-volume-probe";
        ASSERT_TRUE(WriteBytes(probe, "x"));
        const bool onVolume = FileExists(root + "full-volume-probe");
        DeleteFileA(probe.c_str());
        ASSERT_TRUE(onVolume) << "the work folder " << engine.GetTempDir() << " does not lie on " << root;

        folder.reset(new TempDir(root));
        deploy = folder->path() + "\\Deploy_Generation";
        ASSERT_TRUE(CreateDirectoryA(deploy.c_str(), nullptr));
        engine.strDestPath = folder->path();
        live.Open();
    }
    void TearDown() override
    {
        if (!r1Table.empty()) {
            DeleteFileA(r1Table.c_str());
            autopTranslator_Release();
        }
        filler.reset();
        live.Close();
        // Whatever happened, no work file of the engine stays beside the outputs.
        if (DirExists(deploy)) {
            EXPECT_EQ(std::string::npos, ListDir(deploy).find("_bak")) << ListDir(deploy);
        }
        folder.reset();
    }
    // Call after the files that the test needs exist.
    void fill()
    {
        filler.reset(new Filler(root + "filler"));
        ASSERT_TRUE(filler->Full());
        ASSERT_FALSE(WriteBytes(folder->file("one more byte"), "x")) << "the volume is not full";
        DeleteFileA(folder->file("one more byte").c_str());
    }
    // As fill(), but leaves `room` bytes free, rounded up to whole pages of the volume.
    void fillLeaving(size_t room)
    {
        const std::string reserve = root + "reserve";
        ASSERT_TRUE(WriteBytes(reserve, std::string(room, 'r')));
        fill();
        ASSERT_TRUE(DeleteFileA(reserve.c_str()));
    }
    std::string deployFile(const std::string& name) const { return deploy + "\\" + name; }
    // An R1 template of many keys elsewhere, with a table for it beside the program.
    void useR1Template()
    {
        r1Table = ProgramDir() + "\\autopTranslator-R1.xml";
        ASSERT_TRUE(WriteBytes(r1Table, kR1Table));
        engine.strTemplatePath = templates.file("r1.cfg");
        ASSERT_TRUE(WriteBytes(engine.strTemplatePath, r1_of_many_keys()));
    }

    std::string root;
    std::string deploy;
    std::string r1Table;
    TempDir templates;  // not on the small volume
    std::unique_ptr<TempDir> folder;
    std::unique_ptr<Filler> filler;
    AutoP engine;
    LiveDialog live;
};

} // namespace

TEST_F(FullVolume, EncryptFileFailsInsteadOfLeavingAnEmptyFile)
{
    const std::string path = deployFile("v.cfg");
    ASSERT_TRUE(WriteBytes(path, kTemplate));
    fill();
    engine.strAesKey = kKey;
    EXPECT_FALSE(engine.EncryptFile(path));
    bool read = false;
    const std::string left = ReadBytes(path, &read);
    EXPECT_TRUE(!read || left == kTemplate) << "the file holds " << left.size() << " bytes of something else";
}

TEST_F(FullVolume, EncryptingTheTemplateInPlaceKeepsIt)
{
    const std::string path = deployFile("phone.cfg");
    ASSERT_TRUE(WriteBytes(path, kTemplate));
    engine.strTemplatePath = path;
    engine.strAesKey = kKey;
    fill();
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(5, path, false));
    }
    EXPECT_EQ(kTemplate, ReadBytes(path));
    EXPECT_EQ("phone.cfg", ListDir(deploy));
}

TEST_F(FullVolume, DeviceFilesFailAndExistingOnesKeepTheirBytes)
{
    TempDir elsewhere;
    engine.strTemplatePath = elsewhere.file("r7.cfg");
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, std::string(kTemplate) + std::string(8000, '#') + "\r\n"));
    ASSERT_TRUE(WriteBytes(deployFile("001122000001.cfg"), "old output"));
    engine.strMacStart = "001122000001";
    engine.nRangeStart = engine.nRangeEnd = 1;
    engine.nRangeCount = engine.nFileCount = 1;
    fill();
    for (const char* key : {"", kKey}) {
        engine.strAesKey = key;
        {
            ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
            EXPECT_FALSE(engine.Convert(4, std::string(), false)) << "key '" << key << "'";
        }
        EXPECT_EQ("old output", ReadBytes(deployFile("001122000001.cfg")));
    }
    // A new output that doesn't fit leaves nothing.
    engine.strMacStart = "001122000002";
    engine.nRangeStart = engine.nRangeEnd = 2;
    EXPECT_FALSE(engine.Convert(4, std::string(), false));
    EXPECT_EQ("001122000001.cfg", ListDir(deploy));
}

TEST_F(FullVolume, DecryptionThatDoesNotFitLeavesNoOutput)
{
    TempDir elsewhere;
    const std::string cipher = elsewhere.file("cipher.bin");
    ASSERT_TRUE(WriteBytes(cipher, std::string(8192, 'c')));
    fill();
    EXPECT_FALSE(DecryptFile(cipher, deployFile("plain.bin"), kKey));
    EXPECT_FALSE(FileExists(deployFile("plain.bin")));
}

TEST_F(FullVolume, TemplateCopyWithoutItsMarkThatDoesNotFitIsNotLeftHalfWritten)
{
    const std::string from = deployFile("old.cfg"), to = deployFile("copy.cfg");
    ASSERT_TRUE(WriteBytes(from, "\xEF\xBB\xBF" + std::string(20000, 'k') + "\r\n"));
    fill();
    EXPECT_FALSE(StripUtf8Bom(from.c_str(), to.c_str()));
    EXPECT_FALSE(FileExists(to));
}

// Modes 0 and 2: a converted (and hybrid) file that doesn't fit fails the job; an existing output
// keeps its old bytes and a new one isn't left half-written.
TEST_F(FullVolume, ConvertedFilesFailAndExistingOnesKeepTheirBytes)
{
    useR1Template();
    ASSERT_TRUE(WriteBytes(deployFile("old.cfg"), "old output"));
    fill();
    for (int mode : {0, 2}) {
        for (const char* key : {"", kKey}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", key '" + key + "'");
            engine.strAesKey = key;
            {
                ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
                EXPECT_FALSE(engine.Convert(mode, "old.cfg", false));
            }
            EXPECT_EQ("old output", ReadBytes(deployFile("old.cfg")));
            EXPECT_FALSE(engine.Convert(mode, "new.cfg", false));
            EXPECT_EQ("old.cfg", ListDir(deploy));
        }
    }
}

// Mode 2 (mode 3 takes the same road): room for the converted file but not for the hybrid. The
// hybrid is made whole in memory and written once, so the job fails with the existing output as
// it was (not holding the converted text alone, nor its cipher text), with and without a key.
TEST_F(FullVolume, HybridThatDoesNotFitLeavesTheOutputAsItWas)
{
    useR1Template();
    ASSERT_TRUE(engine.Convert(0, "converted.cfg", false));
    const std::string converted = ReadBytes(deployFile("converted.cfg"));
    ASSERT_TRUE(DeleteFileA(deployFile("converted.cfg").c_str()));
    ASSERT_TRUE(WriteBytes(deployFile("old.cfg"), "old output"));
    fillLeaving(converted.size() + 4096);
    for (const char* key : {"", kKey}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        engine.strAesKey = key;
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(2, "old.cfg", false));
        EXPECT_EQ("old output", ReadBytes(deployFile("old.cfg")));
        EXPECT_EQ("old.cfg", ListDir(deploy));
    }
    // The converted file alone does fit.
    engine.strAesKey.clear();
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_TRUE(engine.Convert(0, "old.cfg", false));
    }
    EXPECT_EQ(converted, ReadBytes(deployFile("old.cfg")));
}

// Mode 4 on a volume that fills up half way through the range: the range stops at the first file
// that doesn't fit, and the listed file after it, existing and kept by "No to all", doesn't turn
// the job into a success.
TEST_F(FullVolume, RangeThatFillsTheVolumeFailsTheJobWhateverTheListingDoes)
{
    engine.strTemplatePath = templates.file("r7.cfg");
    const std::string r7 = std::string(kTemplate) + std::string(8000, '#') + "\r\n";  // two pages a file
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, r7));
    ASSERT_TRUE(WriteBytes(deployFile("AABBCCDDEEFF.cfg"), "old listed output"));
    engine.strMacStart = "001122000001";
    engine.nRangeStart = 1;
    engine.nRangeEnd = 6;
    engine.nRangeCount = 6;
    engine.lstMac = {"AABBCCDDEEFF"};
    engine.nListCount = 1;
    engine.nFileCount = 7;
    fillLeaving(3 * r7.size());
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_NO_TO_ALL)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(4, std::string(), false));
    }
    EXPECT_EQ("old listed output", ReadBytes(deployFile("AABBCCDDEEFF.cfg")));
    EXPECT_EQ(r7, ReadBytes(deployFile("001122000001.cfg"))) << "the volume had room for the first files";
    EXPECT_FALSE(FileExists(deployFile("001122000006.cfg"))) << "the volume had no room for the last file";
}
