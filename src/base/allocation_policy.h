#pragma once

namespace morvane {

// Keeps large freed blocks for the next allocations instead of handing them back to the system:
// Scan and Generate allocate and free several blocks of a script's size in turn, and memory given
// back is faulted in again, page by page, when it is taken the next time. Called once, first
// thing in main.
void KeepFreedMemoryForReuse();

}  // namespace morvane
