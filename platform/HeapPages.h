// The heap's hold on its pages. By default the C library gives the free top of the heap back
// to the system, and serves large blocks from mappings of their own, above thresholds that
// move with the largest block freed so far; a block freed and asked for again then costs a
// fault on every page, or not, depending on what the process freed before.
#pragma once

namespace platform {

/// Fixes both thresholds above any block the process allocates, so that freed memory stays
/// in the heap with its pages for the next allocation. For a benchmark whose two sides free
/// and reallocate blocks of different sizes and must meet the same heap; the programs keep
/// the library's defaults. False when the library refused.
bool KeepFreedHeapPages();

}  // namespace platform
