// Import patching on the test program's own import table, the removal of redirections under
// each operating-system code, the saved entry points and the replacements' fallbacks.
#include "core/ApiRedirection.h"
#include "core/ImportPatch.h"
#include "window/CustomSB.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
const DWORD kFakeColour = 0x123456;

DWORD WINAPI FakeGetSysColor(int)
{
    return kFakeColour;
}

BOOL WINAPI FakeEnableScrollBar(HWND, UINT, UINT)
{
    return FALSE;
}

// The compiler takes an import slot for a constant within one function: these read it afresh
// on every call.
__attribute__((noinline)) void* ImportedGetSysColor()
{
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
        std::strcpy(m_record->szLibrary, "USER32.dll");
        m_record->pReal = m_real;
        m_record->pReplacement = reinterpret_cast<void*>(&FakeGetSysColor);
        LinkImportPatchRecord(m_record);
        GetImportPatchState().mainGroup[0] = m_record;
    }

    void TearDown() override
    {
        ImportPatchState& state = GetImportPatchState();
        if (state.mainGroup[0])
        {
            UndoImportPatch(state.mainGroup[0]);
            delete state.mainGroup[0];
            state.mainGroup[0] = nullptr;
        }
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

TEST_F(PatchedImport, RemovalOnlyOnTheSystemsThatRedirect)
{
    for (int code : {-1, 0, 1, 2, 9})
    {
        EXPECT_EQ(0, RemoveApiRedirectionOn(code)) << "code " << code;
        EXPECT_EQ(kFakeColour, SystemColour(COLOR_WINDOW)) << "code " << code << " touched it";
        EXPECT_EQ(m_record, GetImportPatchState().mainGroup[0]) << "code " << code;
    }
}

TEST_F(PatchedImport, RemovalOnWindows98UndoesTheImportPatches)
{
    for (int code : {3, 4})
    {
        SCOPED_TRACE(code);
        if (!GetImportPatchState().mainGroup[0])
            SetUp();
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

TEST(RemoveApiRedirection, OnNtRemovesDetoursAndResetsTheCustomBarsEntry)
{
    const BYTE* entry = reinterpret_cast<const BYTE*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetSysColor"));
    BYTE before[8];
    std::memcpy(before, entry, sizeof(before));
    for (int code : {5, 6, 7, 8})
    {
        g_pfnCustomSBRealEnableScrollBar = &FakeEnableScrollBar;
        EXPECT_EQ(1, RemoveApiRedirectionOn(code)) << "code " << code;
        EXPECT_EQ(reinterpret_cast<void*>(&::EnableScrollBar),
                  reinterpret_cast<void*>(g_pfnCustomSBRealEnableScrollBar))
            << "code " << code;
        EXPECT_EQ(0, std::memcmp(before, entry, sizeof(before))) << "an undetoured entry stays";
    }
    g_pfnCustomSBRealEnableScrollBar = GetRealScrollBarEntry().pfnEnableScrollBar;
    EXPECT_EQ(0, RemoveApiRedirection()) << "Wine reports a later NT than XP";
}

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
    EXPECT_EQ(0, SkinSetScrollPos(hWnd, SB_VERT, 20, FALSE));
    EXPECT_EQ(20, GetScrollPos(hWnd, SB_VERT)) << "the system bar got it";
    EXPECT_EQ(20, SkinGetScrollPos(hWnd, SB_VERT));

    ASSERT_TRUE(CustomSBInstall(hWnd));
    EXPECT_EQ(20, SkinGetScrollPos(hWnd, SB_VERT)) << "the custom bar starts from the system's";
    SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, 33, 0};
    EXPECT_EQ(33, SkinSetScrollInfo(hWnd, SB_VERT, &info, FALSE));
    EXPECT_EQ(33, SkinGetScrollPos(hWnd, SB_VERT));
    EXPECT_EQ(20, GetScrollPos(hWnd, SB_VERT)) << "the system bar is left alone";
    int minimum = -1, maximum = -1;
    EXPECT_TRUE(SkinGetScrollRange(hWnd, SB_VERT, &minimum, &maximum));
    EXPECT_EQ(0, minimum);
    EXPECT_EQ(50, maximum);
    DestroyWindow(hWnd);
}
} // namespace
