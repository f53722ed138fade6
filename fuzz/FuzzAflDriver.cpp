// The fuzz targets under AFL++ (scripts/fuzz): a persistent-mode loop over the inputs that
// afl-fuzz hands over in shared memory. Built only in the AFL++ configuration (ZV_AFL), with
// afl-g++, and linked with AFL++'s runtime, which runs the fork server and this loop. Run
// without afl-fuzz, the program takes one input from standard input.
#include <unistd.h>  // read(), which the input macro below calls outside shared memory

#include <cstddef>
#include <cstdint>

#include "platform/StateReset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

__AFL_FUZZ_INIT();

namespace {

// Inputs a process takes before afl-fuzz starts a fresh one: few enough that a slow leak or
// stray state cannot build up for long.
constexpr int kInputsPerProcess = 10000;

}  // namespace

int main() {
  const unsigned char* data = __AFL_FUZZ_TESTCASE_BUF;
  while (__AFL_LOOP(kInputsPerProcess)) {
    const auto size = static_cast<std::size_t>(__AFL_FUZZ_TESTCASE_LEN);
    // Each input meets the state of a fresh process, as under FuzzDriver, so that a find
    // fails there alone too.
    platform::ResetAllState();
    LLVMFuzzerTestOneInput(data, size);
  }
  return 0;
}
