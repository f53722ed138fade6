// Large memory pages: a 4 KiB page costs a fault the first time it is touched, and on some
// systems (virtual machines above all) a fault costs tens of microseconds, more than the work
// done on the page. Memory of megabytes that is filled at once (a pool's block, a long
// conversion's output) asks to be backed by 2 MiB pages, one fault each.
#pragma once

#include <cstddef>

namespace platform {

/// The size and alignment of a large page.
constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

/// Asks the system to back the whole large pages inside [data, data + size) with large
/// pages; the rest keeps small ones. Only advice: nothing changes where the system keeps to
/// small pages, and a range that holds no whole large page costs no call.
void AdviseLargePages(void* data, std::size_t size);

/// Fresh memory of `size` bytes for one large job filled at once (the password hash's
/// tens of megabytes), aligned on a large page and advised onto large pages; null when none
/// can be had. FreeLargePages gives it back.
[[nodiscard]] void* AllocateLargePages(std::size_t size);
/// Fresh memory of `size` bytes that its owner fills whole at once (a raster a reader fills
/// from a file): it starts on a large page, so that every whole large page inside it is one,
/// and all its pages are mapped now by one call rather than by a fault each at their first
/// touch (a fault taken inside the system's copy of a file read costs more still). Unlike
/// AllocateLargePages the size is not rounded up: what follows the last whole large page keeps
/// small pages, mapped with the rest. Null when none can be had; FreeLargePages gives it back.
[[nodiscard]] void* AllocateMappedPages(std::size_t size);
void FreeLargePages(void* data);

}  // namespace platform
