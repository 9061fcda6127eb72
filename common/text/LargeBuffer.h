#pragma once

#include <cstddef>

namespace text {

// Asks the system to back a large, freshly allocated and not yet written
// buffer with huge pages where it can. Filling megabytes page by page is a
// fault every 4 KiB; years of receipts make buffers of tens of megabytes.
// Does nothing for small buffers or where the system has no such pages.
void adviseLargeBuffer(void* data, std::size_t bytes);

} // namespace text
