// The heap's two thresholds. By default the C library gives the free top of the heap back to
// the system, and serves large blocks from mappings of their own, above thresholds that move
// with the largest block freed so far: a block freed and asked for again then costs a fault
// on every page, or not, depending on what the process freed before. Benchmarks fix them, so
// that a figure does not depend on what ran before it; the programs keep the defaults.
#pragma once

namespace platform {

/// Blocks of `mappedFrom` bytes or more get mappings of their own, and the free top of the
/// heap goes back to the system once it reaches `trimmedFrom` bytes; neither moves again.
/// False when the library refused a value (a mapping threshold above 32 MiB, say).
bool FixHeapThresholds(int mappedFrom, int trimmedFrom);

}  // namespace platform
