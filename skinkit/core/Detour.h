// Taking a detour out of a function's entry again: the instructions kept in its trampoline go
// back to where they came from.
#pragma once

#include <windows.h>

// A trampoline holds the function's first whole instructions, then a jump (E9 rel32) back into
// the function after them; its byte 31 holds how many bytes were moved (1 to 30).
const int kTrampolineSize = 32;
const int kTrampolineCountByte = 31;

// Restores the entry code of the function that `trampoline` belongs to, when the entry still
// jumps to `replacement`. Returns FALSE with the thread's last error set otherwise: 6 the
// trampoline holds no detour (or a damaged one), 9 the entry is no longer a jump, 12 the entry
// jumps elsewhere, 13 the kept instructions do not end at the saved count (the entry is then
// left as it was).
BOOL RemoveDetour(const void* trampoline, const void* replacement);
