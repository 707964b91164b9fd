#include "ThreadState.h"

namespace thread_state {
int nModalDepth = 0;
} // namespace thread_state
