// The copier reads one instruction through three tables: the one-byte opcode map, the two-byte
// map after 0x0F, and the ModR/M byte's count of SIB and displacement bytes. Each opcode has an
// information word and a handler; most handlers just copy the bytes the word says.
#include "core/InstructionCopy.h"

#include <array>
#include <cstring>

void* const kUnknownCodeTarget = reinterpret_cast<void*>(~static_cast<UINT_PTR>(0));

namespace
{
enum Handler : BYTE
{
    kCopyBytes,
    kPrefix,          // segment, lock and repeat prefixes
    kOperandSize,     // 0x66
    kAddressSize,     // 0x67
    kTwoByteEscape,   // 0x0F
    kInvalid,
    kGroup3,          // 0xF6, 0xF7: TEST carries an immediate
    kGroup5           // 0xFF: inc, dec, indirect call and jump, push
};

// Information word: bits 0-7 opcode, 8-10 length, 11-13 length with the other operand (or
// address) size, 14-16 offset of the ModR/M byte, 17-19 offset of a relative target.
const DWORD kFlowStops = 1u << 20;     // the flow does not go on to the next instruction
const DWORD kAddressSized = 1u << 21;  // the other length follows the address-size prefix
const DWORD kNegateExtra = 1u << 22;

struct OpcodeEntry
{
    DWORD info;
    Handler handler;
};
using OpcodeTable = std::array<OpcodeEntry, 256>;

// An opcode row without its opcode.
struct Row
{
    unsigned length, otherLength, modRm, relative;
    DWORD flags;
    Handler handler;
};

const Row kOne{1, 1, 0, 0, 0, kCopyBytes};
const Row kModRm{2, 2, 1, 0, 0, kCopyBytes};
const Row kModRmImm8{3, 3, 1, 0, 0, kCopyBytes};
const Row kModRmImm32{6, 4, 1, 0, 0, kCopyBytes};
const Row kImm8{2, 2, 0, 0, 0, kCopyBytes};
const Row kImm32{5, 3, 0, 0, 0, kCopyBytes};
const Row kEnter{4, 4, 0, 0, 0, kCopyBytes};
const Row kRel8{2, 2, 0, 1, 0, kCopyBytes};
const Row kRel32{5, 3, 0, 1, 0, kCopyBytes};
const Row kFarPointer{7, 5, 0, 0, 0, kCopyBytes};
const Row kMemoryOffset{5, 3, 0, 0, kAddressSized, kCopyBytes};
const Row kStop{1, 1, 0, 0, kFlowStops, kCopyBytes};
const Row kStopImm16{3, 3, 0, 0, kFlowStops, kCopyBytes};
const Row kPrefixRow{1, 1, 0, 0, 0, kPrefix};
const Row kInvalidRow{1, 1, 0, 0, 0, kInvalid};

void Set(OpcodeTable& table, int first, int last, const Row& row)
{
    for (int op = first; op <= last; ++op)
        table[op] = {static_cast<DWORD>(op) | row.length << 8 | row.otherLength << 11 |
                         row.modRm << 14 | row.relative << 17 | row.flags,
                     row.handler};
}

void Set(OpcodeTable& table, int op, const Row& row) { Set(table, op, op, row); }

OpcodeTable MakeOneByteTable()
{
    OpcodeTable t{};
    Set(t, 0x00, 0xFF, kOne);
    for (int alu = 0x00; alu <= 0x38; alu += 8)  // add, or, adc, sbb, and, sub, xor, cmp
    {
        Set(t, alu, alu + 3, kModRm);
        Set(t, alu + 4, kImm8);
        Set(t, alu + 5, kImm32);
    }
    for (int prefix : {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0xF0, 0xF2, 0xF3})
        Set(t, prefix, kPrefixRow);
    Set(t, 0x0F, {1, 1, 0, 0, 0, kTwoByteEscape});
    Set(t, 0x62, 0x63, kModRm);
    Set(t, 0x66, {1, 1, 0, 0, 0, kOperandSize});
    Set(t, 0x67, {1, 1, 0, 0, 0, kAddressSize});
    Set(t, 0x68, kImm32);
    Set(t, 0x69, kModRmImm32);
    Set(t, 0x6A, kImm8);
    Set(t, 0x6B, kModRmImm8);
    Set(t, 0x70, 0x7F, kRel8);
    Set(t, 0x80, kModRmImm8);
    Set(t, 0x81, kModRmImm32);
    Set(t, 0x82, 0x83, kModRmImm8);
    Set(t, 0x84, 0x8F, kModRm);
    Set(t, 0x9A, kFarPointer);
    Set(t, 0xA0, 0xA3, kMemoryOffset);
    Set(t, 0xA8, kImm8);
    Set(t, 0xA9, kImm32);
    Set(t, 0xB0, 0xB7, kImm8);
    Set(t, 0xB8, 0xBF, kImm32);
    Set(t, 0xC0, 0xC1, kModRmImm8);
    Set(t, 0xC2, kStopImm16);
    Set(t, 0xC3, kStop);
    Set(t, 0xC4, 0xC5, kModRm);
    Set(t, 0xC6, kModRmImm8);
    Set(t, 0xC7, kModRmImm32);
    Set(t, 0xC8, kEnter);
    Set(t, 0xCA, kStopImm16);
    Set(t, 0xCB, 0xCC, kStop);
    Set(t, 0xCD, kImm8);
    Set(t, 0xCF, kStop);
    Set(t, 0xD0, 0xD3, kModRm);
    Set(t, 0xD4, 0xD5, kImm8);
    Set(t, 0xD6, kInvalidRow);
    Set(t, 0xD8, 0xDF, kModRm);
    Set(t, 0xE0, 0xE3, kRel8);
    Set(t, 0xE4, 0xE7, kImm8);
    Set(t, 0xE8, 0xE9, kRel32);
    Set(t, 0xEA, kFarPointer);
    Set(t, 0xEB, kRel8);
    Set(t, 0xF6, 0xF7, {1, 1, 0, 0, 0, kGroup3});
    Set(t, 0xFE, kModRm);
    Set(t, 0xFF, {1, 1, 0, 0, 0, kGroup5});
    return t;
}

// Lengths here count from the byte after 0x0F.
OpcodeTable MakeTwoByteTable()
{
    OpcodeTable t{};
    Set(t, 0x00, 0xFF, kInvalidRow);
    Set(t, 0x00, 0x03, kModRm);
    Set(t, 0x06, kOne);
    Set(t, 0x08, 0x09, kOne);
    Set(t, 0x0B, kStop);           // ud2
    Set(t, 0x0D, kModRm);
    Set(t, 0x0E, kOne);
    Set(t, 0x0F, kModRmImm8);      // 3DNow!: the suffix byte follows the operand
    Set(t, 0x10, 0x23, kModRm);
    Set(t, 0x28, 0x2F, kModRm);
    Set(t, 0x30, 0x35, kOne);
    Set(t, 0x37, kOne);
    Set(t, 0x40, 0x6F, kModRm);
    Set(t, 0x70, 0x73, kModRmImm8);
    Set(t, 0x74, 0x76, kModRm);
    Set(t, 0x77, kOne);
    Set(t, 0x7C, 0x7F, kModRm);
    Set(t, 0x80, 0x8F, kRel32);
    Set(t, 0x90, 0x9F, kModRm);
    Set(t, 0xA0, 0xA2, kOne);
    Set(t, 0xA3, kModRm);
    Set(t, 0xA4, kModRmImm8);
    Set(t, 0xA5, kModRm);
    Set(t, 0xA8, 0xAA, kOne);
    Set(t, 0xAB, kModRm);
    Set(t, 0xAC, kModRmImm8);
    Set(t, 0xAD, 0xB9, kModRm);
    Set(t, 0xBA, kModRmImm8);
    Set(t, 0xBB, 0xC1, kModRm);
    Set(t, 0xC2, kModRmImm8);
    Set(t, 0xC3, kModRm);
    Set(t, 0xC4, 0xC6, kModRmImm8);
    Set(t, 0xC7, kModRm);
    Set(t, 0xC8, 0xCF, kOne);
    Set(t, 0xD0, 0xFE, kModRm);
    return t;
}

// Per ModR/M byte: low 4 bits the SIB and displacement bytes after it, bit 4 a SIB follows.
std::array<BYTE, 256> MakeModRmTable()
{
    std::array<BYTE, 256> t{};
    for (int b = 0; b < 256; ++b)
    {
        const int mod = b >> 6;
        const int rm = b & 7;
        if (mod == 3)
            t[b] = 0;
        else if (rm == 4)
            t[b] = static_cast<BYTE>(0x10 | (mod == 0 ? 1 : mod == 1 ? 2 : 5));
        else if (mod == 0)
            t[b] = rm == 5 ? 4 : 0;
        else
            t[b] = mod == 1 ? 1 : 4;
    }
    return t;
}

const OpcodeTable& OneByteTable()
{
    static const OpcodeTable table = MakeOneByteTable();
    return table;
}

const OpcodeTable& TwoByteTable()
{
    static const OpcodeTable table = MakeTwoByteTable();
    return table;
}

const std::array<BYTE, 256>& ModRmTable()
{
    static const std::array<BYTE, 256> table = MakeModRmTable();
    return table;
}

// The bytes that follow a ModR/M byte. A SIB byte without a base (base field 5) carries a
// 32-bit displacement only under mod 0; under mod 1 and 2 the table's count already holds the
// displacement, so nothing is added there.
unsigned BytesAfterModRm(const BYTE* modRm)
{
    const BYTE count = ModRmTable()[*modRm];
    unsigned bytes = count & 0x0F;
    if ((count & 0x10) && (modRm[1] & 7) == 5 && (*modRm >> 6) == 0)
        bytes += 4;
    return bytes;
}

// An instruction never exceeds 15 bytes: longer runs of prefixes are not code.
const int kMaxPrefixes = 14;

struct Cursor
{
    BYTE* write;
    const BYTE* place;
    const BYTE* source;
    bool operandSize;
    bool addressSize;
    int prefixes;
    void** target;
    LONG* extra;
};

void Advance(Cursor& c, unsigned bytes)
{
    c.write += bytes;
    c.place += bytes;
    c.source += bytes;
}

BYTE* CopyWithTable(const OpcodeTable& table, Cursor c);

BYTE* CopyBytes(DWORD info, Cursor& c)
{
    const bool other = (info & kAddressSized) ? c.addressSize : c.operandSize;
    unsigned length = other ? (info >> 11) & 7 : (info >> 8) & 7;
    const unsigned modRm = (info >> 14) & 7;
    if (modRm != 0)
        length += BytesAfterModRm(c.source + modRm);
    std::memcpy(c.write, c.source, length);

    const unsigned relative = (info >> 17) & 7;
    if (relative != 0)
    {
        const unsigned size = length - relative;
        const BYTE* operand = c.source + relative;
        LONG displacement = 0;
        if (size == 1)
            displacement = static_cast<signed char>(*operand);
        else if (size == 2)
            displacement = *reinterpret_cast<const SHORT*>(operand);
        else
            displacement = *reinterpret_cast<const LONG*>(operand);
        const LONG moved = displacement + static_cast<LONG>(c.source - c.place);
        std::memcpy(c.write + relative, &moved, size);
        if (c.target)
            *c.target = const_cast<BYTE*>(c.source + length + displacement);
        if (c.extra)
        {
            const LONG extra = size == 1 ? 3 : size == 2 ? 2 : 0;
            *c.extra = (info & kNegateExtra) ? -extra : extra;
        }
    }
    if ((info & kFlowStops) && c.target)
        *c.target = kUnknownCodeTarget;
    return const_cast<BYTE*>(c.source + length);
}

BYTE* CopyPrefix(const OpcodeTable& table, Cursor c)
{
    if (c.prefixes >= kMaxPrefixes)
        return const_cast<BYTE*>(c.source + 1);
    *c.write = *c.source;
    Advance(c, 1);
    ++c.prefixes;
    return CopyWithTable(table, c);
}

BYTE* CopyGroup3(Cursor& c)
{
    const BYTE* modRm = c.source + 1;
    unsigned length = 2;
    if (((*modRm >> 3) & 7) == 0)  // TEST r/m, imm
        length = *c.source == 0xF6 ? 3 : (c.operandSize ? 4 : 6);
    length += BytesAfterModRm(modRm);
    std::memcpy(c.write, c.source, length);
    return const_cast<BYTE*>(c.source + length);
}

BYTE* CopyGroup5(Cursor& c)
{
    const BYTE* modRm = c.source + 1;
    const unsigned length = 2 + BytesAfterModRm(modRm);
    const int reg = (*modRm >> 3) & 7;
    std::memcpy(c.write, c.source, length);
    if (c.target)
    {
        if (*modRm == 0x15 || *modRm == 0x25)  // call or jmp [absolute]: the address it names
            *c.target = *reinterpret_cast<void* const*>(c.source + 2);
        else if (reg >= 2 && reg <= 5)
            *c.target = kUnknownCodeTarget;
    }
    return const_cast<BYTE*>(c.source + length);
}

BYTE* CopyWithTable(const OpcodeTable& table, Cursor c)
{
    const OpcodeEntry& entry = table[*c.source];
    switch (entry.handler)
    {
    case kCopyBytes:
        return CopyBytes(entry.info, c);
    case kPrefix:
        return CopyPrefix(table, c);
    case kOperandSize:
        c.operandSize = true;
        return CopyPrefix(table, c);
    case kAddressSize:
        c.addressSize = true;
        return CopyPrefix(table, c);
    case kTwoByteEscape:
        *c.write = *c.source;
        Advance(c, 1);
        return CopyWithTable(TwoByteTable(), c);
    case kGroup3:
        return CopyGroup3(c);
    case kGroup5:
        return CopyGroup5(c);
    case kInvalid:
        break;
    }
    return const_cast<BYTE*>(c.source + 1);
}
} // namespace

BYTE* CopyInstructionFor(void* write, const void* place, const void* source, void** target,
                         LONG* extra)
{
    if (!source)
    {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    if (target)
        *target = nullptr;
    if (extra)
        *extra = 0;
    Cursor c{static_cast<BYTE*>(write), static_cast<const BYTE*>(place),
             static_cast<const BYTE*>(source), false, false, 0, target, extra};
    return CopyWithTable(OneByteTable(), c);
}

BYTE* CopyInstruction(void* destination, const void* source, void** target, LONG* extra)
{
    BYTE scratch[32];
    if (destination)
        return CopyInstructionFor(destination, destination, source, target, extra);
    return CopyInstructionFor(scratch, source, source, target, extra);
}

BYTE* SkipJump(const void* code, bool followRelative)
{
    const BYTE* p = static_cast<const BYTE*>(code);
    if (!p)
        return nullptr;
    if (p[0] == 0xFF && p[1] == 0x25)
        return **reinterpret_cast<BYTE** const*>(p + 2);
    if (followRelative && p[0] == 0xE9)
        return const_cast<BYTE*>(p + 5 + *reinterpret_cast<const LONG*>(p + 1));
    return const_cast<BYTE*>(p);
}
