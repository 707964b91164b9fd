#include "ThreadState.h"

namespace thread_state {
HWND hLockoutNotifyWindow = nullptr;
int nModalDepth = 0;
} // namespace thread_state
