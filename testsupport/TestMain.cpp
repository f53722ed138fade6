// The main of every test program: GoogleTest, with the program state reset before each test.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "testsupport/StateResetListener.h"

// The sanitizer's look into dynamic TLS stays off wherever a test program runs (CTest, by
// hand, the screenshots): GCC 12's misreads some blocks and can crash the leak check at exit.
// ASAN_OPTIONS from the environment still come on top.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace {

// The tests' own home in the build tree, as CTest gives it (cmake/Zavon.cmake), for a test
// program started by hand as well: no test reads or writes the settings, desktop data or
// caches of whoever runs it, whatever home and settings folder their environment names. Its
// temporary folder's name holds a blank and a dot.
void UseTheTestsOwnHome() {
  const std::string home = ZV_TEST_HOME;
  std::error_code ignored;
  std::filesystem::create_directories(ZV_TEST_TMPDIR, ignored);
  const std::pair<const char*, std::string> variables[] = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home + "/.config"},
      {"XDG_DATA_HOME", home + "/.local/share"},
      {"XDG_STATE_HOME", home + "/.local/state"},
      {"XDG_CACHE_HOME", home + "/.cache"},
      {"TMPDIR", ZV_TEST_TMPDIR},
  };
  for (const auto& [name, value] : variables) setenv(name, value.c_str(), 1);
  unsetenv("ZAVON_WINDIR");
}

// A shuffled run's seed, fixed before the run (GoogleTest would take one from the clock, and
// report the next iteration's afterwards), so that a failure can name it. 0 when unshuffled.
int FixSeed() {
  if (!GTEST_FLAG_GET(shuffle)) {
    return 0;
  }
  if (GTEST_FLAG_GET(random_seed) == 0) {
    GTEST_FLAG_SET(random_seed, static_cast<int>(std::random_device{}() % 99999) + 1);
  }
  return GTEST_FLAG_GET(random_seed);
}

// After a failure in a shuffled run: the command that runs this program's share of the tests
// again in the same order, for the failed tests that GoogleTest has just listed.
void PrintRerun(const char* program, int seed) {
  const char* total = std::getenv("GTEST_TOTAL_SHARDS");
  const char* index = std::getenv("GTEST_SHARD_INDEX");
  std::string shard;
  if (total != nullptr && index != nullptr) {
    shard = std::string("GTEST_TOTAL_SHARDS=") + total + " GTEST_SHARD_INDEX=" + index + " ";
  }
  std::printf("Rerun in the same order: %s%s --gtest_shuffle --gtest_random_seed=%d\n",
              shard.c_str(), program, seed);
}

}  // namespace

int main(int argc, char** argv) {
  UseTheTestsOwnHome();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::StateResetListener);
  const int seed = FixSeed();
  const int failed = RUN_ALL_TESTS();
  if (failed != 0 && seed != 0) {
    PrintRerun(argv[0], seed);
  }
  return failed;
}
