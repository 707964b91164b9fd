// State the layer keeps for its one window thread (the program runs every window on it).
#pragma once

#include <windows.h>

namespace thread_state {

// How many of the layer's modal loops are running, nested.
extern int nModalDepth;

} // namespace thread_state
