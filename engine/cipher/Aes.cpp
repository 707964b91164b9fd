/*
 * Encrypts and decrypts single 16-byte blocks with AES-128, using four rotated 256-word tables per
 * round kind. A key set-up call expands the key into ctx->ks and sets inf[0] to 160, so rounds_of
 * gives 10 rounds. run_block then consumes four round-key words per round. Decryption uses the
 * equivalent inverse cipher, so one loop serves both directions.
 */
#include "Aes.h"
#include "AesTables.h"

#include <cstring>

using namespace aes_tables;

namespace {

// Byte 0 is the least significant: the bytes 01 02 03 04 load as 0x04030201.
uint32_t load_le(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void store_le(uint32_t w, unsigned char* p)
{
    p[0] = static_cast<unsigned char>(w);
    p[1] = static_cast<unsigned char>(w >> 8);
    p[2] = static_cast<unsigned char>(w >> 16);
    p[3] = static_cast<unsigned char>(w >> 24);
}

inline uint8_t byte_of(uint32_t w, int n) { return static_cast<uint8_t>(w >> (8 * n)); }

// Process-wide PadLock flags: bit 0 probed, bit 1 unit present and enabled.
unsigned char g_padlock_flags = 0;

// Only bit 1 is tested, so the probe runs again at each key set-up until a unit is found;
// otherwise inf[1] stays 0 from the memset.
void note_padlock(AesContext* ctx)
{
    if ((g_padlock_flags & 2) || AesPadlockProbe())
        ctx->inf[1] = 0xFF;
}

uint32_t sub_word(uint32_t w)
{
    return word(sbox[byte_of(w, 0)], sbox[byte_of(w, 1)], sbox[byte_of(w, 2)], sbox[byte_of(w, 3)]);
}

uint32_t inv_mix_column(uint32_t w)
{
    return inv_mix[0][byte_of(w, 0)] ^ inv_mix[1][byte_of(w, 1)] ^ inv_mix[2][byte_of(w, 2)] ^ inv_mix[3][byte_of(w, 3)];
}

void expand_key128(const unsigned char key[16], uint32_t* w)
{
    // Successive doublings in GF(2^8): doubling 0x80 overflows and reduces to 0x1B.
    static constexpr uint8_t rcon[10] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1B, 0x36};
    for (int i = 0; i < 4; ++i) w[i] = load_le(key + 4 * i);
    for (int r = 0; r < 10; ++r) {
        uint32_t* k = w + 4 * r;
        // RotWord on a little-endian word is a right rotation by one byte.
        k[4] = k[0] ^ sub_word((k[3] >> 8) | (k[3] << 24)) ^ rcon[r];
        // Each further word is the word four back XORed with the one just made: w[i] = w[i-4] ^
        // w[i-1].
        k[5] = k[1] ^ k[4];
        k[6] = k[2] ^ k[5];
        k[7] = k[3] ^ k[6];
    }
}

// inf[0] is 16 times the round count; a zeroed context gives 0, and block calls on it return 1.
int rounds_of(const AesContext* ctx)
{
    switch (ctx->inf[0]) {
    case 160: return 10;
    case 192: return 12;
    case 224: return 14;
    default: return 0;
    }
}

} // namespace

int AesInit()
{
    return 0;
}

int AesEncryptKey128(const unsigned char key[16], AesContext* ctx)
{
    std::memset(ctx, 0, sizeof *ctx);
    expand_key128(key, ctx->ks);
    ctx->inf[0] = 160;
    note_padlock(ctx);
    return 0;
}

int AesDecryptKey128(const unsigned char key[16], AesContext* ctx)
{
    // The key is expanded on the stack before ctx is cleared, because the decryption keys are
    // taken from it in reverse.
    uint32_t ek[44];
    expand_key128(key, ek);
    std::memset(ctx, 0, sizeof *ctx);
    // Equivalent inverse cipher: round keys in reverse order, the middle ones through InvMixColumns.
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c < 4; ++c) {
            uint32_t k = ek[4 * (10 - r) + c];
            // Decryption round 0 uses the last encryption key and round 10 uses the first; these
            // two skip InvMixColumns because no MixColumns step sits next to them.
            ctx->ks[4 * r + c] = (r == 0 || r == 10) ? k : inv_mix_column(k);
        }
    ctx->inf[0] = 160;
    note_padlock(ctx);
    return 0;
}

namespace {

// One table look-up per state byte and round. Column c takes byte k from column c + k (encryption:
// ShiftRows) or c - k (decryption: InvShiftRows); `step` is 1 or 3 accordingly.
int run_block(const unsigned char in[16], unsigned char out[16], const AesContext* ctx,
              const TableSet& round, const TableSet& last, int step)
{
    const int rounds = rounds_of(ctx);
    if (!rounds) return 1;
    const uint32_t* rk = ctx->ks;
    uint32_t s[4], t[4];
    // For encryption (step 1), column 0 takes its bytes from columns 0, 1, 2, 3; for decryption
    // (step 3), from columns 0, 3, 2, 1, since 3*3 & 3 = 1.
    auto mix = [&](const TableSet& tables, int c) {
        return tables[0][byte_of(s[c], 0)] ^ tables[1][byte_of(s[(c + step) & 3], 1)] ^
               tables[2][byte_of(s[(c + 2) & 3], 2)] ^ tables[3][byte_of(s[(c + 3 * step) & 3], 3)];
    };
    for (int c = 0; c < 4; ++c) s[c] = load_le(in + 4 * c) ^ rk[c];
    for (int r = 1; r < rounds; ++r) {
        rk += 4;
        for (int c = 0; c < 4; ++c) t[c] = mix(round, c) ^ rk[c];
        std::memcpy(s, t, sizeof s);
    }
    // For AES-128 the final round key is ks[40..43]: 4 words per round after the initial 4.
    rk += 4;
    for (int c = 0; c < 4; ++c) store_le(mix(last, c) ^ rk[c], out + 4 * c);
    return 0;
}

} // namespace

int AesEncryptBlock(const unsigned char in[16], unsigned char out[16], const AesContext* ctx)
{
    return run_block(in, out, ctx, enc_round, enc_last, 1);
}

int AesDecryptBlock(const unsigned char in[16], unsigned char out[16], const AesContext* ctx)
{
    return run_block(in, out, ctx, dec_round, dec_last, 3);
}

int AesPadlockProbe()
{
    unsigned int flags = 0;
#if defined(__i386__) || defined(__x86_64__)
    // CPUID exists when the EFLAGS identification bit (bit 21) can be toggled.
    unsigned long before, after;
    // Flips the identification bit, reads EFLAGS back and restores the original flags before
    // testing whether the flip stuck.
    __asm__ volatile(
        "pushf\n\t"
        "pop %0\n\t"
        "mov %0, %1\n\t"
        "xor $0x200000, %1\n\t"
        "push %1\n\t"
        "popf\n\t"
        "pushf\n\t"
        "pop %1\n\t"
        "push %0\n\t"
        "popf\n\t"
        : "=&r"(before), "=&r"(after)
        :
        : "cc");
    if ((before ^ after) & 0x200000) {
        unsigned int a, b, c, d;
        __asm__ volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0), "c"(0));
        // "CentaurHauls" as the three vendor words.
        if (b == 0x746E6543 && d == 0x48727561 && c == 0x736C7561) {
            __asm__ volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0xC0000000u), "c"(0));
            if (a >= 0xC0000001u) {
                __asm__ volatile("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(0xC0000001u), "c"(0));
                // ACE present (bit 6) and enabled (bit 7).
                if ((d & 0xC0) == 0xC0) flags = 2;
            }
        }
    }
#endif
    // Bit 0 records that a probe ran; bit 1 is set only when both feature bits are present, which
    // is what note_padlock checks.
    g_padlock_flags = static_cast<unsigned char>(1 | flags);
    return flags != 0;
}
