// Taking a detour out of a function that the test builds in memory of its own: the entry gets
// its instructions back, and a trampoline or entry that does not fit is refused untouched.
#include "core/ApiRedirection.h"
#include "core/Detour.h"
#include "core/InstructionCopy.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using IntFunction = int(__cdecl*)(int);

// helper: mov eax, 5; ret        function: call helper; add eax, [esp+4]; ret   (x + 5)
// replacement: mov eax, 100; ret  other: mov eax, 200; ret
class DetouredCode : public testing::Test
{
protected:
    void SetUp() override
    {
        m_code = static_cast<BYTE*>(
            VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
        ASSERT_NE(nullptr, m_code);
        std::memset(m_code, 0xCC, 4096);
        helper = m_code;
        function = m_code + 0x100;
        replacement = m_code + 0x200;
        other = m_code + 0x280;
        trampoline = m_code + 0x300;
        const BYTE helperCode[] = {0xB8, 5, 0, 0, 0, 0xC3};
        std::memcpy(helper, helperCode, sizeof(helperCode));
        const BYTE functionCode[] = {0xE8, 0, 0, 0, 0, 0x03, 0x44, 0x24, 0x04, 0xC3};
        std::memcpy(function, functionCode, sizeof(functionCode));
        WriteRel32(function + 1, helper);
        const BYTE replacementCode[] = {0xB8, 100, 0, 0, 0, 0xC3};
        std::memcpy(replacement, replacementCode, sizeof(replacementCode));
        const BYTE otherCode[] = {0xB8, 200, 0, 0, 0, 0xC3};
        std::memcpy(other, otherCode, sizeof(otherCode));
        std::memcpy(m_original, function, sizeof(m_original));
    }

    void TearDown() override
    {
        if (m_code)
            VirtualFree(m_code, 0, MEM_RELEASE);
    }

    // The rel32 operand at `operand` so that the jump or call reaches `target`.
    static void WriteRel32(BYTE* operand, const BYTE* target)
    {
        const LONG displacement = static_cast<LONG>(target - (operand + 4));
        std::memcpy(operand, &displacement, 4);
    }

    // What an installer does: whole instructions of at least five bytes into the trampoline,
    // the count in byte 31, a jump back, and a jump to the replacement at the entry.
    void Install()
    {
        int count = 0;
        const BYTE* source = function;
        while (count < 5)
        {
            const BYTE* next = CopyInstruction(trampoline + count, source);
            count += static_cast<int>(next - source);
            source = next;
        }
        std::memset(trampoline + count, 0x90, kTrampolineCountByte - count);
        trampoline[count] = 0xE9;
        WriteRel32(trampoline + count + 1, function + count);
        trampoline[kTrampolineCountByte] = static_cast<BYTE>(count);
        function[0] = 0xE9;
        WriteRel32(function + 1, replacement);
        FlushInstructionCache(GetCurrentProcess(), m_code, 4096);
    }

    static int Call(const BYTE* code, int x) { return reinterpret_cast<IntFunction>(code)(x); }

    BYTE* helper = nullptr;
    BYTE* function = nullptr;
    BYTE* replacement = nullptr;
    BYTE* other = nullptr;
    BYTE* trampoline = nullptr;
    BYTE m_original[10] = {};

private:
    BYTE* m_code = nullptr;
};

TEST_F(DetouredCode, RemovalPutsTheEntryBack)
{
    ASSERT_EQ(8, Call(function, 3));
    Install();
    ASSERT_EQ(100, Call(function, 3)) << "the detour is in place";
    ASSERT_EQ(8, Call(trampoline, 3)) << "the trampoline runs the original";

    SetLastError(0);
    EXPECT_TRUE(RemoveDetour(trampoline, replacement)) << "error " << GetLastError();
    EXPECT_EQ(0, std::memcmp(m_original, function, sizeof(m_original)));
    EXPECT_EQ(8, Call(function, 3));

    SetLastError(0);
    EXPECT_FALSE(RemoveDetour(trampoline, replacement)) << "the entry is no jump any more";
    EXPECT_EQ(9u, GetLastError());
}

TEST_F(DetouredCode, EntryJumpingElsewhereIsLeftAlone)
{
    Install();
    WriteRel32(function + 1, other);  // someone else patched the entry since
    BYTE before[10];
    std::memcpy(before, function, sizeof(before));
    SetLastError(0);
    EXPECT_FALSE(RemoveDetour(trampoline, replacement));
    EXPECT_EQ(12u, GetLastError());
    EXPECT_EQ(0, std::memcmp(before, function, sizeof(before)));
    EXPECT_EQ(200, Call(function, 3));
}

TEST_F(DetouredCode, TrampolineWithoutADetourIsRefused)
{
    std::memset(trampoline, 0x90, kTrampolineSize);
    SetLastError(0);
    EXPECT_FALSE(RemoveDetour(trampoline, replacement));
    EXPECT_EQ(6u, GetLastError());

    trampoline[kTrampolineCountByte] = 5;  // a count, but no jump back there
    SetLastError(0);
    EXPECT_FALSE(RemoveDetour(trampoline, replacement));
    EXPECT_EQ(6u, GetLastError());
}

// A saved count that falls inside an instruction: nothing may be written, not even the whole
// instructions before it.
TEST_F(DetouredCode, CountThatEndsInsideAnInstructionWritesNothing)
{
    Install();
    ASSERT_EQ(5, trampoline[kTrampolineCountByte]);
    // Claim 7 bytes, with a jump back at 7: the second kept instruction (4 bytes from 5) then
    // reads the jump's first byte as its SIB and ends at 9.
    trampoline[7] = 0xE9;
    WriteRel32(trampoline + 8, function + 7);
    trampoline[kTrampolineCountByte] = 7;
    BYTE before[10];
    std::memcpy(before, function, sizeof(before));

    SetLastError(0);
    EXPECT_FALSE(RemoveDetour(trampoline, replacement));
    EXPECT_EQ(13u, GetLastError());
    EXPECT_EQ(0, std::memcmp(before, function, sizeof(before))) << "the entry was written";
    EXPECT_EQ(100, Call(function, 3));
}

TEST(RedirectionTrampoline, FileStateCallsTheRealFunctionAndIsNotADetour)
{
    int count = 0;
    const RedirectedFunction* functions = GetRedirectedFunctions(&count);
    ASSERT_EQ(10, count);
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ(0x90, functions[i].pTrampoline[kTrampolineCountByte]) << functions[i].pszName;
        SetLastError(0);
        EXPECT_FALSE(RemoveDetour(functions[i].pTrampoline, functions[i].pReplacement))
            << functions[i].pszName;
        EXPECT_EQ(6u, GetLastError()) << functions[i].pszName;
    }
    using GetSysColorProc = DWORD(WINAPI*)(int);
    const auto viaTrampoline =
        reinterpret_cast<GetSysColorProc>(reinterpret_cast<void*>(functions[8].pTrampoline));
    for (int index : {COLOR_WINDOW, COLOR_BTNFACE, COLOR_HIGHLIGHT})
        EXPECT_EQ(GetSysColor(index), viaTrampoline(index)) << "index " << index;
}
} // namespace
