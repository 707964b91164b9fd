// The toolkit's process-wide state and its exit entry.
#pragma once

// Called once by the host at its exit. Returns at once when the toolkit was never initialised.
void ExitSkinLibrary();
