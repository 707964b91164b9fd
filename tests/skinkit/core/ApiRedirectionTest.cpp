// Import patching on the test program's own import table, the removal of redirections under
// each operating-system code, the saved entry points and the replacements' fallbacks.
#include "core/ApiRedirection.h"
#include "core/ImportPatch.h"
#include "window/CustomSB.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The fake's return value; SetUp asserts the real COLOR_WINDOW colour differs, so any read tells
// the patched slot from the real one.
const DWORD kFakeColour = 0x123456;

DWORD WINAPI FakeGetSysColor(int)
{
    return kFakeColour;
}

// Only this function's address is used: it is planted in g_pfnCustomSBRealEnableScrollBar so that
// a reset to the real function can be seen.
BOOL WINAPI FakeEnableScrollBar(HWND, UINT, UINT)
{
    return FALSE;
}

// The compiler takes an import slot for a constant within one function: these read it afresh
// on every call.
__attribute__((noinline)) void* ImportedGetSysColor()
{
    // Inside this module the address of ::GetSysColor comes from the import slot, and the tests
    // rely on it showing whatever the slot currently holds.
    return reinterpret_cast<void*>(&::GetSysColor);
}

__attribute__((noinline)) DWORD SystemColour(int index)
{
    return GetSysColor(index);
}

// Redirects GetSysColor in the test program's own import table and plants a record for it in
// the main group, as the installer on Windows 98 would; puts everything back at the end.
class PatchedImport : public testing::Test
{
protected:
    // The real address and colour are read before patching, so later checks can tell a restored
    // slot from a patched one.
    void SetUp() override
    {
        m_real = ImportedGetSysColor();
        m_realColour = SystemColour(COLOR_WINDOW);
        ASSERT_NE(kFakeColour, m_realColour);
        ASSERT_TRUE(PatchModuleImport("user32.dll", m_real,
                                      reinterpret_cast<void*>(&FakeGetSysColor),
                                      GetModuleHandleA(nullptr)))
            << "error " << GetLastError();
        ASSERT_EQ(kFakeColour, SystemColour(COLOR_WINDOW)) << "the import slot was patched";

        m_record = new ImportPatchRecord{};
        // The record spells the library in a different case from the patch call; the FakeModule
        // tests show library names are compared without regard to case.
        std::strcpy(m_record->szLibrary, "USER32.dll");
        m_record->pReal = m_real;
        m_record->pReplacement = reinterpret_cast<void*>(&FakeGetSysColor);
        // Linking puts the record on the list headed by pHead, and storing it in mainGroup[0] is
        // what lets the removal code find and undo it.
        LinkImportPatchRecord(m_record);
        GetImportPatchState().mainGroup[0] = m_record;
    }

    // A test that cleared mainGroup[0] leaves nothing to undo here; otherwise the record is undone
    // and deleted, and the slot is patched back regardless before the final checks.
    void TearDown() override
    {
        ImportPatchState& state = GetImportPatchState();
        if (state.mainGroup[0])
        {
            UndoImportPatch(state.mainGroup[0]);
            delete state.mainGroup[0];
            state.mainGroup[0] = nullptr;
        }
        // When the slot is already restored, no slot holds the fake's address and this call
        // changes nothing; its result is ignored.
        PatchModuleImport("user32.dll", reinterpret_cast<void*>(&FakeGetSysColor), m_real,
                          GetModuleHandleA(nullptr));
        EXPECT_EQ(m_real, ImportedGetSysColor());
        EXPECT_EQ(nullptr, state.pHead);
    }

    void* m_real = nullptr;
    DWORD m_realColour = 0;
    ImportPatchRecord* m_record = nullptr;
};

TEST_F(PatchedImport, UndoPutsTheRealAddressBackAndUnlinks)
{
    UndoImportPatch(m_record);
    EXPECT_EQ(m_real, ImportedGetSysColor());
    EXPECT_EQ(m_realColour, SystemColour(COLOR_WINDOW));
    EXPECT_EQ(nullptr, GetImportPatchState().pHead);
}

// These codes are expected to return 0 and leave the patched colour and the recorded entry exactly
// as SetUp made them.
TEST_F(PatchedImport, RemovalOnlyOnTheSystemsThatRedirect)
{
    for (int code : {-1, 0, 1, 2, 9})
    {
        EXPECT_EQ(0, RemoveApiRedirectionOn(code)) << "code " << code;
        EXPECT_EQ(kFakeColour, SystemColour(COLOR_WINDOW)) << "code " << code << " touched it";
        EXPECT_EQ(m_record, GetImportPatchState().mainGroup[0]) << "code " << code;
    }
}

// Codes 3 and 4 are checked on one fixture: the first removal empties mainGroup[0], so SetUp runs
// again to re-patch and re-record before the second.
TEST_F(PatchedImport, RemovalOnWindows98UndoesTheImportPatches)
{
    for (int code : {3, 4})
    {
        SCOPED_TRACE(code);
        if (!GetImportPatchState().mainGroup[0])
            SetUp();
        // icmp.dll is loaded only when it is not already present, so its freeing can be checked;
        // if it was already loaded, hSecondLibrary is set to null and the freeing check is
        // skipped.
        HMODULE library = GetModuleHandleA("icmp.dll") ? nullptr : LoadLibraryA("icmp.dll");
        GetImportPatchState().hSecondLibrary = library;

        EXPECT_EQ(1, RemoveApiRedirectionOn(code));
        EXPECT_EQ(m_realColour, SystemColour(COLOR_WINDOW));
        EXPECT_EQ(m_real, ImportedGetSysColor());
        EXPECT_EQ(nullptr, GetImportPatchState().mainGroup[0]);
        EXPECT_EQ(nullptr, GetImportPatchState().pHead);
        EXPECT_EQ(nullptr, GetImportPatchState().hSecondLibrary);
        if (library)
        {
            EXPECT_EQ(nullptr, GetModuleHandleA("icmp.dll")) << "the second library is freed";
        }
    }
}

// The first 8 bytes of the system GetSysColor are copied before and compared after each removal,
// so removal under the NT codes must not rewrite an entry that was never redirected.
TEST(RemoveApiRedirection, OnNtRemovesDetoursAndResetsTheCustomBarsEntry)
{
    const BYTE* entry = reinterpret_cast<const BYTE*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetSysColor"));
    BYTE before[8];
    std::memcpy(before, entry, sizeof(before));
    for (int code : {5, 6, 7, 8})
    {
        // The fake is planted on every pass so that each code has to reset the custom bars'
        // pointer to ::EnableScrollBar by itself.
        g_pfnCustomSBRealEnableScrollBar = &FakeEnableScrollBar;
        EXPECT_EQ(1, RemoveApiRedirectionOn(code)) << "code " << code;
        EXPECT_EQ(reinterpret_cast<void*>(&::EnableScrollBar),
                  reinterpret_cast<void*>(g_pfnCustomSBRealEnableScrollBar))
            << "code " << code;
        EXPECT_EQ(0, std::memcmp(before, entry, sizeof(before))) << "an undetoured entry stays";
    }
    // The pointer is put back to the saved real entry for the tests that follow.
    g_pfnCustomSBRealEnableScrollBar = GetRealScrollBarEntry().pfnEnableScrollBar;
    EXPECT_EQ(0, RemoveApiRedirection()) << "Wine reports a later NT than XP";
}

// Each of the eight saved scroll-bar pointers must equal the address GetProcAddress gives for the
// same name in user32.
TEST(RealScrollBarEntry, SavedAddressesAreTheSystemFunctions)
{
    HMODULE user32 = GetModuleHandleA("user32.dll");
    const RealScrollBarEntry& real = GetRealScrollBarEntry();
    const struct
    {
        const char* name;
        void* saved;
    } rows[] = {
        {"EnableScrollBar", reinterpret_cast<void*>(real.pfnEnableScrollBar)},
        {"GetScrollInfo", reinterpret_cast<void*>(real.pfnGetScrollInfo)},
        {"GetScrollPos", reinterpret_cast<void*>(real.pfnGetScrollPos)},
        {"GetScrollRange", reinterpret_cast<void*>(real.pfnGetScrollRange)},
        {"SetScrollInfo", reinterpret_cast<void*>(real.pfnSetScrollInfo)},
        {"SetScrollPos", reinterpret_cast<void*>(real.pfnSetScrollPos)},
        {"SetScrollRange", reinterpret_cast<void*>(real.pfnSetScrollRange)},
        {"ShowScrollBar", reinterpret_cast<void*>(real.pfnShowScrollBar)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(user32, row.name)), row.saved) << row.name;
}

// With no skin loaded and no custom bar installed, each replacement must give the same result as
// the system call.
TEST(Replacements, WithoutSkinOrCustomBarsTheyReachTheSystem)
{
    for (int index : {COLOR_WINDOW, COLOR_BTNFACE, COLOR_SCROLLBAR})
    {
        EXPECT_EQ(GetSysColor(index), SkinGetSysColor(index)) << index;
        EXPECT_EQ(GetSysColorBrush(index), SkinGetSysColorBrush(index)) << index;
    }

    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VSCROLL, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hWnd) << "error " << GetLastError();
    EXPECT_TRUE(SkinSetScrollRange(hWnd, SB_VERT, 0, 50, FALSE));
    // SetScrollPos returns the previous position, 0 on a bar that was just created.
    EXPECT_EQ(0, SkinSetScrollPos(hWnd, SB_VERT, 20, FALSE));
    EXPECT_EQ(20, GetScrollPos(hWnd, SB_VERT)) << "the system bar got it";
    EXPECT_EQ(20, SkinGetScrollPos(hWnd, SB_VERT));

    // Once the custom bar is installed, the replacements act on it and no longer on the system
    // bar.
    ASSERT_TRUE(CustomSBInstall(hWnd));
    EXPECT_EQ(20, SkinGetScrollPos(hWnd, SB_VERT)) << "the custom bar starts from the system's";
    // The fields are cbSize, fMask, nMin, nMax, nPage, nPos and nTrackPos; with only SIF_POS set,
    // just nPos, 33, is applied.
    SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, 33, 0};
    EXPECT_EQ(33, SkinSetScrollInfo(hWnd, SB_VERT, &info, FALSE));
    EXPECT_EQ(33, SkinGetScrollPos(hWnd, SB_VERT));
    EXPECT_EQ(20, GetScrollPos(hWnd, SB_VERT)) << "the system bar is left alone";
    int minimum = -1, maximum = -1;
    // The range 0 to 50 was set on the system bar before the install, so the custom bar took it
    // over.
    EXPECT_TRUE(SkinGetScrollRange(hWnd, SB_VERT, &minimum, &maximum));
    EXPECT_EQ(0, minimum);
    EXPECT_EQ(50, maximum);
    DestroyWindow(hWnd);
}
} // namespace

namespace
{
// A module image built by the test: headers, one import descriptor for "fake.dll" and its
// import address table, and a push stub ("push <address>; ret") as older systems placed in
// their shared area.
class FakeModule : public testing::Test
{
protected:
    // One zero-filled, writable and executable page holds it all: the DOS header at 0, NT headers
    // at 0x40, the import descriptor at 0x200, the library name at 0x300, the slots at 0x400 and
    // the stub at 0x800.
    void SetUp() override
    {
        base = static_cast<BYTE*>(VirtualAlloc(nullptr, 0x1000, MEM_COMMIT | MEM_RESERVE,
                                               PAGE_EXECUTE_READWRITE));
        ASSERT_NE(nullptr, base);
        auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
        dos->e_magic = IMAGE_DOS_SIGNATURE;
        dos->e_lfanew = 0x40;
        auto* nt = reinterpret_cast<IMAGE_NT_HEADERS32*>(base + 0x40);
        nt->Signature = IMAGE_NT_SIGNATURE;
        nt->FileHeader.Machine = IMAGE_FILE_MACHINE_I386;
        nt->FileHeader.SizeOfOptionalHeader = sizeof(IMAGE_OPTIONAL_HEADER32);
        nt->FileHeader.Characteristics = IMAGE_FILE_EXECUTABLE_IMAGE | IMAGE_FILE_DLL;
        nt->OptionalHeader.Magic = IMAGE_NT_OPTIONAL_HDR32_MAGIC;
        nt->OptionalHeader.SizeOfImage = 0x1000;
        nt->OptionalHeader.SizeOfHeaders = 0x200;
        nt->OptionalHeader.NumberOfRvaAndSizes = IMAGE_NUMBEROF_DIRECTORY_ENTRIES;
        // The import directory spans two 20-byte descriptors; the second stays zero and ends the
        // list, and the zeroed page also ends the slot list after the last slot a test sets.
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT] = {0x200, 2 * 20};
        auto* descriptor = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + 0x200);
        descriptor->Name = 0x300;
        descriptor->FirstThunk = 0x400;
        std::strcpy(reinterpret_cast<char*>(base + 0x300), "fake.dll");
        slots = reinterpret_cast<void**>(base + 0x400);
        stub = base + 0x800;
        stub[0] = 0x68;  // push imm32
        // The push operand is the address the patch searches for, written as 4 bytes for the
        // 32-bit image.
        std::memcpy(stub + 1, &find, 4);
        // A ret after the push jumps to the pushed address, so the stub leads wherever its operand
        // points.
        stub[5] = 0xC3;
        // The threshold is shared state that the stub test changes, so it is saved here and
        // restored in TearDown.
        m_threshold = GetImportPatchState().pSystemAreaThreshold;
    }

    void TearDown() override
    {
        GetImportPatchState().pSystemAreaThreshold = m_threshold;
        if (base)
            VirtualFree(base, 0, MEM_RELEASE);
    }

    HMODULE Module() const { return reinterpret_cast<HMODULE>(base); }
    // Reads the 4 bytes after the push opcode, the place where a patch of the stub would write.
    void* StubOperand() const
    {
        void* operand = nullptr;
        std::memcpy(&operand, stub + 1, 4);
        return operand;
    }

    // Marker addresses that are never called; the tests only compare them.
    void* const find = reinterpret_cast<void*>(0x11223344);
    void* const write = reinterpret_cast<void*>(0x55667788);
    BYTE* base = nullptr;
    void** slots = nullptr;
    BYTE* stub = nullptr;

private:
    const BYTE* m_threshold = nullptr;
};

// Slot 0 holds an unrelated value and must stay as it is; only slot 1, which holds find, is
// rewritten, so a repeat call finds nothing and returns false.
TEST_F(FakeModule, SlotHoldingTheAddressIsPatched)
{
    slots[0] = reinterpret_cast<void*>(0x10);
    slots[1] = find;
    EXPECT_FALSE(PatchModuleImport("other.dll", find, write, Module())) << "another library";
    EXPECT_EQ(find, slots[1]);
    EXPECT_TRUE(PatchModuleImport("FAKE.DLL", find, write, Module())) << "names ignore case";
    EXPECT_EQ(write, slots[1]);
    EXPECT_EQ(reinterpret_cast<void*>(0x10), slots[0]);
    EXPECT_FALSE(PatchModuleImport("fake.dll", find, write, Module())) << "nothing left to find";
}

TEST_F(FakeModule, PushStubAboveTheThresholdHasItsOperandPatched)
{
    slots[0] = stub;
    GetImportPatchState().pSystemAreaThreshold = stub + 1;  // the stub lies below: not followed
    EXPECT_FALSE(PatchModuleImport("fake.dll", find, write, Module()));
    EXPECT_EQ(find, StubOperand());

    // With the threshold at the page base, the stub at base+0x800 lies above it and is followed,
    // so its operand is rewritten while the slot is left pointing at the stub.
    GetImportPatchState().pSystemAreaThreshold = base;
    EXPECT_TRUE(PatchModuleImport("fake.dll", find, write, Module()));
    EXPECT_EQ(write, StubOperand());
    EXPECT_EQ(stub, slots[0]) << "the slot itself keeps leading to the stub";
}
} // namespace
