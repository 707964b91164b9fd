// Copying single x86 instructions (32-bit code) from one place to another, as needed to move a
// function's first instructions into a trampoline and back again.
#pragma once

#include <windows.h>

// Reported as the target of an instruction whose flow goes somewhere the code does not say
// (a return, an indirect call or jump through a register or memory, a breakpoint).
extern void* const kUnknownCodeTarget;

// Copies the instruction at `source` to `destination` and returns the address of the next
// source instruction. A relative target (call, jmp, jcc, loop) is rewritten so that it reaches
// the same address from the new place. With no destination the bytes go to a scratch buffer:
// the call only measures. A null source sets last error 13 and returns 0.
// `target` (optional) receives the relative target, the absolute address named by an indirect
// call or jump through memory, kUnknownCodeTarget, or none; `extra` (optional) receives 3, 2
// or 0 for a relative operand of 1, 2 or 4 bytes (how much longer a 32-bit form would be).
BYTE* CopyInstruction(void* destination, const void* source, void** target = nullptr,
                      LONG* extra = nullptr);

// As CopyInstruction, but the bytes are written at `write` while relative targets are rewritten
// for code that will run at `place`: an instruction can be built in scratch memory first.
BYTE* CopyInstructionFor(void* write, const void* place, const void* source, void** target,
                         LONG* extra);

// The code address itself, or where a leading "jmp [absolute]" (FF 25) leads, or, when
// `followRelative` is set, where a leading "jmp rel32" (E9) leads. Null stays null.
BYTE* SkipJump(const void* code, bool followRelative);
