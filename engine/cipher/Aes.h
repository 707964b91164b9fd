// AES block cipher (FIPS-197), table-driven, with the AES-128 key schedules.
// Blocks are plain 16-byte arrays; the state is handled internally as four little-endian words.
#pragma once

#include <cstdint>

struct AesContext
{
    uint32_t ks[60];     // round keys: room for 14 rounds, AES-128 fills 44
    uint8_t inf[4];      // inf[0]: 16 x rounds; inf[1]: 0xFF when a PadLock unit was found
};

int AesInit();
int AesEncryptKey128(const unsigned char key[16], AesContext* ctx);
int AesDecryptKey128(const unsigned char key[16], AesContext* ctx);
int AesEncryptBlock(const unsigned char in[16], unsigned char out[16], const AesContext* ctx);
int AesDecryptBlock(const unsigned char in[16], unsigned char out[16], const AesContext* ctx);

// Non-zero when the processor reports an enabled VIA PadLock ACE unit. Only recorded: the
// cipher always runs in software.
int AesPadlockProbe();
