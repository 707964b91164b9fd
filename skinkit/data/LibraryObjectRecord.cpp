// Releasing a library-owned block.
#include "data/LibraryObjectRecord.h"

#include <cstdlib>

void LibraryObjectRecord::Release()
{
    std::free(block);
    block = nullptr;
    value = 0;
}
