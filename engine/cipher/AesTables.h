// The standard AES lookup tables, computed at compile time from the field arithmetic of
// FIPS-197 so that they are constant data without a hand-typed table.
#pragma once

#include <array>
#include <cstdint>

namespace aes_tables {

constexpr uint8_t xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

constexpr uint8_t gmul(uint8_t a, uint8_t b)
{
    uint8_t p = 0;
    for (int i = 0; i < 8; ++i) {
        if (b & 1) p ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return p;
}

constexpr uint8_t ginv(uint8_t x)
{
    if (x == 0) return 0;
    for (int y = 1; y < 256; ++y)
        if (gmul(x, static_cast<uint8_t>(y)) == 1) return static_cast<uint8_t>(y);
    return 0;
}

constexpr uint8_t rotl8(uint8_t x, int n) { return static_cast<uint8_t>((x << n) | (x >> (8 - n))); }

constexpr std::array<uint8_t, 256> make_sbox()
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        uint8_t b = ginv(static_cast<uint8_t>(i));
        s[i] = static_cast<uint8_t>(b ^ rotl8(b, 1) ^ rotl8(b, 2) ^ rotl8(b, 3) ^ rotl8(b, 4) ^ 0x63);
    }
    return s;
}

constexpr std::array<uint8_t, 256> sbox = make_sbox();

constexpr std::array<uint8_t, 256> make_inv_sbox()
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) s[sbox[i]] = static_cast<uint8_t>(i);
    return s;
}

constexpr std::array<uint8_t, 256> inv_sbox = make_inv_sbox();

constexpr uint32_t word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return uint32_t(b0) | (uint32_t(b1) << 8) | (uint32_t(b2) << 16) | (uint32_t(b3) << 24);
}

constexpr uint32_t rotl(uint32_t w, int n) { return n ? (w << n) | (w >> (32 - n)) : w; }

using Table = std::array<uint32_t, 256>;
using TableSet = std::array<Table, 4>;

// Table k is table 0 rotated by k bytes: the column byte k's contribution to MixColumns.
constexpr TableSet rotations(const Table& t0)
{
    TableSet set{};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 256; ++i) set[k][i] = rotl(t0[i], 8 * k);
    return set;
}

constexpr Table column_table(const std::array<uint8_t, 256>& box, uint8_t m0, uint8_t m1, uint8_t m2, uint8_t m3)
{
    Table t{};
    for (int i = 0; i < 256; ++i) {
        uint8_t s = box[i];
        t[i] = word(gmul(s, m0), gmul(s, m1), gmul(s, m2), gmul(s, m3));
    }
    return t;
}

constexpr std::array<uint8_t, 256> identity()
{
    std::array<uint8_t, 256> id{};
    for (int i = 0; i < 256; ++i) id[i] = static_cast<uint8_t>(i);
    return id;
}

// Full rounds (SubBytes + MixColumns) and last rounds (SubBytes only), each direction.
constexpr TableSet enc_round = rotations(column_table(sbox, 2, 1, 1, 3));
constexpr TableSet enc_last = rotations(column_table(sbox, 1, 0, 0, 0));
constexpr TableSet dec_round = rotations(column_table(inv_sbox, 0x0E, 0x09, 0x0D, 0x0B));
constexpr TableSet dec_last = rotations(column_table(inv_sbox, 1, 0, 0, 0));
// InvMixColumns alone, for the decryption key schedule.
constexpr TableSet inv_mix = rotations(column_table(identity(), 0x0E, 0x09, 0x0D, 0x0B));

static_assert(sbox[0x00] == 0x63 && sbox[0x53] == 0xED && inv_sbox[0x63] == 0x00, "S-box");

} // namespace aes_tables
