/*
 * Tests the AES-128 routines from both sides. A known key and block are encrypted and decrypted
 * back, and the last round key of an expansion is checked. A changed value in inf[0] must make
 * both block calls return 1 and leave the output alone. inf[1] must agree with the hardware
 * probe's result.
 */
#include "Aes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes each byte as two lowercase hex digits, high nibble first; for example 0xA5 becomes "a5".
std::string hex(const unsigned char* p, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// Converts two characters at a time until the terminating null, so the text needs an even length
// and out must hold half that many bytes.
void unhex(const char* text, unsigned char* out)
{
    for (size_t i = 0; text[2 * i]; ++i) out[i] = static_cast<unsigned char>(std::stoul(std::string(text + 2 * i, 2), nullptr, 16));
}

} // namespace

// FIPS-197 Appendix C.1 (AES-128).
TEST(Aes, Fips197AppendixC1BothDirections)
{
    unsigned char key[16], plain[16], out[16], back[16];
    unhex("000102030405060708090a0b0c0d0e0f", key);
    unhex("00112233445566778899aabbccddeeff", plain);

    AesContext enc, dec;
    EXPECT_EQ(0, AesInit());
    EXPECT_EQ(0, AesEncryptKey128(key, &enc));
    EXPECT_EQ(160, enc.inf[0]);
    EXPECT_EQ(0, AesEncryptBlock(plain, out, &enc));
    EXPECT_EQ("69c4e0d86a7b0430d8cdb78070b4c55a", hex(out, 16));

    EXPECT_EQ(0, AesDecryptKey128(key, &dec));
    EXPECT_EQ(160, dec.inf[0]);
    EXPECT_EQ(0, AesDecryptBlock(out, back, &dec));
    EXPECT_EQ("00112233445566778899aabbccddeeff", hex(back, 16));
}

// FIPS-197 Appendix A.1: the last round key of the expansion of 2b7e1516...
TEST(Aes, KeyExpansionMatchesAppendixA1)
{
    unsigned char key[16];
    unhex("2b7e151628aed2a6abf7158809cf4f3c", key);
    AesContext enc;
    AesEncryptKey128(key, &enc);
    unsigned char last[16];
    for (int c = 0; c < 4; ++c)
        for (int b = 0; b < 4; ++b) last[4 * c + b] = static_cast<unsigned char>(enc.ks[40 + c] >> (8 * b));
    EXPECT_EQ("d014f9a8c9ee2589e13f0cc8b6630ca6", hex(last, 16));
}

TEST(Aes, BlockOperationsRefuseAnUnknownRoundCount)
{
    unsigned char key[16] = {0}, in[16] = {0}, out[16];
    AesContext ctx;
    AesEncryptKey128(key, &ctx);
    // Pre-filling with 0xAA lets the last check show that neither refused call wrote anything: 16
    // such bytes print as 32 'a's.
    for (int i = 0; i < 16; ++i) out[i] = 0xAA;
    ctx.inf[0] = 150;
    EXPECT_EQ(1, AesEncryptBlock(in, out, &ctx));
    EXPECT_EQ(1, AesDecryptBlock(in, out, &ctx));
    EXPECT_EQ(std::string(32, 'a'), hex(out, 16)) << "output written despite the refusal";
}

TEST(Aes, PadlockProbeIsCachedAndRecordedConsistently)
{
    const int present = AesPadlockProbe();
    unsigned char key[16] = {0};
    AesContext ctx;
    AesEncryptKey128(key, &ctx);
    EXPECT_EQ(present ? 0xFF : 0x00, ctx.inf[1]);
}
