// The instruction copier over a table of encodings: lengths, relative targets moved to the new
// place, and the jumps that SkipJump follows.
#include "core/InstructionCopy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
// One row of the length table: a label for failure messages, the instruction's bytes, and the
// length the copier must return for them.
struct LengthCase
{
    const char* what;
    std::vector<BYTE> bytes;
    // In every row of the table this equals the number of bytes given, so the byte-for-byte
    // comparison of the copy runs for all of them.
    int length;
};

// Empty fixture whose only role is to let TEST_P take one LengthCase per instantiation.
class InstructionLength : public testing::TestWithParam<LengthCase>
{
};

// Each row goes through the copier twice: with a null destination it only measures, and with a
// buffer it must also write exactly the instruction's bytes and stop there.
TEST_P(InstructionLength, MeasuredAndCopied)
{
    const LengthCase& c = GetParam();
    std::vector<BYTE> source = c.bytes;
    // Pads with int3 bytes so that a copier reading further than the instruction still reads
    // inside the vector.
    source.resize(source.size() + 16, 0xCC);  // room after the instruction
    // The return value points just past the instruction in the source, so its distance from the
    // start is the length.
    BYTE* next = CopyInstruction(nullptr, source.data());
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(c.length, next - source.data()) << c.what;

    BYTE copy[32];
    // 0xAB works as a sentinel: finding it still at copy[length] shows the copier wrote nothing
    // beyond the instruction.
    std::memset(copy, 0xAB, sizeof(copy));
    next = CopyInstruction(copy, source.data());
    ASSERT_EQ(c.length, next - source.data()) << c.what;
    if (c.length == static_cast<int>(c.bytes.size()))  // no relative operand among these
    {
        EXPECT_EQ(0, std::memcmp(copy, c.bytes.data(), c.length)) << c.what;
    }
    EXPECT_EQ(0xAB, copy[c.length]) << c.what << ": nothing written past the instruction";
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstructionLength,
    testing::Values(
        LengthCase{"push ebp", {0x55}, 1},
        LengthCase{"mov ebp, esp", {0x8B, 0xEC}, 2},
        LengthCase{"mov eax, [ebp+8]", {0x8B, 0x45, 0x08}, 3},
        LengthCase{"mov eax, [eax+disp32]", {0x8B, 0x80, 1, 2, 3, 4}, 6},
        LengthCase{"mov eax, [disp32]", {0x8B, 0x05, 1, 2, 3, 4}, 6},
        LengthCase{"mov eax, [esp]", {0x8B, 0x04, 0x24}, 3},
        LengthCase{"mov eax, [esp+8]", {0x8B, 0x44, 0x24, 0x08}, 4},
        LengthCase{"mov eax, [esp+disp32]", {0x8B, 0x84, 0x24, 1, 2, 3, 4}, 7},
        // A SIB without a base register carries a displacement only under mod 0; under mod 1
        // and mod 2 the base is EBP and the ModR/M count already holds the displacement.
        LengthCase{"mov eax, [disp32+esi*4]", {0x8B, 0x04, 0xB5, 1, 2, 3, 4}, 7},
        LengthCase{"mov eax, [ebp+esi*4+8]", {0x8B, 0x44, 0xB5, 0x08}, 4},
        LengthCase{"mov eax, [ebp+esi*4+disp32]", {0x8B, 0x84, 0xB5, 1, 2, 3, 4}, 7},
        LengthCase{"mov eax, ecx", {0x8B, 0xC1}, 2},
        LengthCase{"push imm32", {0x68, 1, 2, 3, 4}, 5},
        LengthCase{"push imm16", {0x66, 0x68, 1, 2}, 4},
        LengthCase{"push imm8", {0x6A, 0x10}, 2},
        LengthCase{"ret imm16", {0xC2, 0x08, 0x00}, 3},
        LengthCase{"ret", {0xC3}, 1},
        LengthCase{"int3", {0xCC}, 1},
        LengthCase{"add r/m32, imm32", {0x81, 0xC4, 1, 2, 3, 4}, 6},
        LengthCase{"add r/m16, imm16", {0x66, 0x81, 0xC4, 1, 2}, 5},
        LengthCase{"sub esp, imm8", {0x83, 0xEC, 0x10}, 3},
        LengthCase{"cmp byte [eax], imm8", {0x80, 0x38, 0x01}, 3},
        LengthCase{"mov eax, imm32", {0xB8, 1, 2, 3, 4}, 5},
        LengthCase{"mov eax, [moffs32]", {0xA1, 1, 2, 3, 4}, 5},
        LengthCase{"mov eax, [moffs16] (address size)", {0x67, 0xA1, 1, 2}, 4},
        LengthCase{"test byte [eax], imm8", {0xF6, 0x00, 0x01}, 3},
        LengthCase{"test dword [eax], imm32", {0xF7, 0x00, 1, 2, 3, 4}, 6},
        LengthCase{"test word [eax], imm16", {0x66, 0xF7, 0x00, 1, 2}, 5},
        LengthCase{"not eax (group 3 without immediate)", {0xF7, 0xD0}, 2},
        LengthCase{"call [eax]", {0xFF, 0x10}, 2},
        LengthCase{"inc dword [esp+8]", {0xFF, 0x44, 0x24, 0x08}, 4},
        LengthCase{"fs: mov eax, [0]", {0x64, 0xA1, 0, 0, 0, 0}, 6},
        LengthCase{"lock xadd [ecx], eax", {0xF0, 0x0F, 0xC1, 0x01}, 4},
        LengthCase{"movzx eax, byte [ecx]", {0x0F, 0xB6, 0x01}, 3},
        LengthCase{"shld eax, ecx, imm8", {0x0F, 0xA4, 0xC8, 0x04}, 4},
        LengthCase{"rdtsc", {0x0F, 0x31}, 2},
        LengthCase{"enter", {0xC8, 0x10, 0x00, 0x00}, 4}),
    [](const testing::TestParamInfo<LengthCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the row index
        // names each case and the label is kept for the failure messages.
        return "Case" + std::to_string(info.index);
    });

// Runs `bytes` placed at `source` through the copier to `destination`, both inside one buffer.
struct Moved
{
    // The nop-filled buffer puts source at offset 16 and destination at 160, so source minus
    // destination is -144, the shift every relative operand must absorb; a call with displacement
    // 0x1000 comes out as 0x1000 - 144 = 0xF70.
    std::vector<BYTE> buffer = std::vector<BYTE>(256, 0x90);
    BYTE* source = buffer.data() + 16;
    BYTE* destination = buffer.data() + 160;
    BYTE* next = nullptr;
    // Start values the copier's out parameters must overwrite: -99 is none of the extra values any
    // test expects, so a copier that leaves it alone fails.
    void* target = nullptr;
    LONG extra = -99;

    explicit Moved(const std::vector<BYTE>& bytes)
    {
        std::memcpy(source, bytes.data(), bytes.size());
        // Copies one instruction from source to destination and reports its target and extra value
        // through the two out parameters.
        next = CopyInstruction(destination, source, &target, &extra);
    }
};

// Reads through memcpy because the operand may sit at any byte offset.
template <typename T>
T ReadAt(const BYTE* p)
{
    T value;
    std::memcpy(&value, p, sizeof(value));
    return value;
}

TEST(CopyInstruction, CallRel32IsMovedToReachTheSameTarget)
{
    const LONG d = 0x1000;
    Moved m({0xE8, 0x00, 0x10, 0x00, 0x00});
    ASSERT_EQ(m.source + 5, m.next);
    EXPECT_EQ(0xE8, m.destination[0]);
    const LONG expected = d + static_cast<LONG>(m.source - m.destination);
    EXPECT_EQ(expected, ReadAt<LONG>(m.destination + 1)) << "displacement D + (s - d)";
    // The target is reckoned from the source position: the end of the instruction plus the
    // displacement, source + 5 + 0x1000.
    EXPECT_EQ(m.source + 5 + d, m.target);
    EXPECT_EQ(m.destination + 5 + ReadAt<LONG>(m.destination + 1), m.target)
        << "the copy reaches the original target";
    EXPECT_EQ(0, m.extra);
}

// Every displacement is zero, so each target is the end of the source instruction and the
// rewritten operand is just the -144 shift cut to the operand's width; rel8 rows expect extra 3,
// the rel16 row 2 and the rel32 rows 0.
TEST(CopyInstruction, RelativeOperandsOfEachSize)
{
    struct Case
    {
        const char* what;
        std::vector<BYTE> bytes;
        int length;
        int operandAt;
        int operandSize;
        LONG extra;
    };
    const Case cases[] = {
        {"jz rel8", {0x74, 0x00}, 2, 1, 1, 3},
        {"jmp rel8", {0xEB, 0x00}, 2, 1, 1, 3},
        {"call rel16", {0x66, 0xE8, 0x00, 0x00}, 4, 2, 2, 2},
        {"jmp rel32", {0xE9, 0x00, 0x00, 0x00, 0x00}, 5, 1, 4, 0},
        {"jnz rel32", {0x0F, 0x85, 0x00, 0x00, 0x00, 0x00}, 6, 2, 4, 0},
    };
    for (const Case& c : cases)
    {
        Moved m(c.bytes);
        ASSERT_EQ(m.source + c.length, m.next) << c.what;
        EXPECT_EQ(m.source + c.length, m.target) << c.what << ": target of a zero displacement";
        EXPECT_EQ(c.extra, m.extra) << c.what;
        LONG moved = 0;
        // The operand is read little-endian into a zeroed LONG, so a one- or two-byte operand
        // fills only the low bytes.
        std::memcpy(&moved, m.destination + c.operandAt, c.operandSize);
        const LONG delta = static_cast<LONG>(m.source - m.destination);
        LONG expected = delta;
        // Keeps only the operand's width of the shift: for rel8, -144 is 0xFFFFFF70 and masking
        // with 0xFF leaves 0x70; for rel16 the mask 0xFFFF leaves 0xFF70.
        if (c.operandSize < 4)
            expected &= (1L << (8 * c.operandSize)) - 1;
        EXPECT_EQ(expected, moved) << c.what;
    }
}

// For call and jmp through an absolute memory operand, the reported target is the operand's
// address as written, 0x12345678; a jump through a register and int3 report kUnknownCodeTarget,
// and an instruction that transfers no control leaves the target null.
TEST(CopyInstruction, TargetsOfIndirectJumpsAndStops)
{
    Moved call({0xFF, 0x15, 0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ(reinterpret_cast<void*>(0x12345678), call.target) << "call [absolute]";
    EXPECT_EQ(call.source + 6, call.next);

    Moved jump({0xFF, 0x25, 0x78, 0x56, 0x34, 0x12});
    EXPECT_EQ(reinterpret_cast<void*>(0x12345678), jump.target) << "jmp [absolute]";

    Moved jumpRegister({0xFF, 0xE0});
    EXPECT_EQ(kUnknownCodeTarget, jumpRegister.target) << "jmp eax";
    Moved breakpoint({0xCC});
    EXPECT_EQ(kUnknownCodeTarget, breakpoint.target) << "int3";
    Moved plain({0x8B, 0xEC});
    EXPECT_EQ(nullptr, plain.target);
}

// A null source yields null with the thread's last error set to 13; an undefined two-byte opcode
// still advances, by the escape plus one byte.
TEST(CopyInstruction, NullSourceAndInvalidBytes)
{
    SetLastError(0);
    EXPECT_EQ(nullptr, CopyInstruction(nullptr, nullptr));
    EXPECT_EQ(13u, GetLastError());

    BYTE invalid[] = {0x0F, 0x0A, 0x90};
    BYTE copy[8] = {0};
    EXPECT_EQ(invalid + 2, CopyInstruction(copy, invalid)) << "0F 0A: escape copied, one skipped";

    // A run of prefixes longer than any instruction stops being read as one.
    std::vector<BYTE> prefixes(40, 0x66);
    prefixes.push_back(0x90);
    BYTE* next = CopyInstruction(nullptr, prefixes.data());
    // 15 bytes is the longest an x86 instruction may be, so the copier must stop within it however
    // many prefixes come first.
    EXPECT_LE(next - prefixes.data(), 15);
}

// SkipJump follows a jmp through memory whatever its second argument, a relative jmp only when
// that argument is true, and returns anything else, null included, as given.
TEST(SkipJump, FollowsImportAndRelativeJumps)
{
    static BYTE target[4] = {0x90, 0x90, 0x90, 0xC3};
    // The slot holds target's address and importJump's operand holds the slot's address, so
    // following the jump means reading through the slot; only four bytes of the address are
    // copied, as in a 32-bit process.
    static void* slot = target;
    BYTE importJump[6] = {0xFF, 0x25};
    void* slotAddress = &slot;
    std::memcpy(importJump + 2, &slotAddress, 4);
    EXPECT_EQ(target, SkipJump(importJump, false));
    EXPECT_EQ(target, SkipJump(importJump, true));

    BYTE relative[32] = {0xE9, 0x10, 0x00, 0x00, 0x00};
    // An E9 jump lands at its end plus the displacement: relative + 5 + 0x10 = relative + 21,
    // inside the 32-byte array.
    EXPECT_EQ(relative + 5 + 0x10, SkipJump(relative, true));
    EXPECT_EQ(relative, SkipJump(relative, false));

    BYTE plain[2] = {0x55, 0xC3};
    EXPECT_EQ(plain, SkipJump(plain, true));
    EXPECT_EQ(nullptr, SkipJump(nullptr, true));
}
} // namespace
