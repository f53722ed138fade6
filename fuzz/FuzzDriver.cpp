// A small stand-in for a fuzzing engine: runs the target over the files named on the command
// line (every file of a directory named there), or over a fixed, seeded series of random and
// mutated inputs, so the suite can smoke-test every reader quickly and repeatably. With the
// sanitizers on, it replays the corpus and the finds of the AFL++ campaigns (scripts/fuzz).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/StateReset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kDefaultRounds = 3000;
constexpr std::size_t kMaxSize = 4096;

// Each input meets the state of a fresh process, as it does under the AFL++ driver, so that
// an input found there fails here alone too.
void RunOne(const std::uint8_t* data, std::size_t size) {
  platform::ResetAllState();
  LLVMFuzzerTestOneInput(data, size);
}

bool RunFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  RunOne(bytes.data(), bytes.size());
  return true;
}

// The files of the directory in name order; its subdirectories are not entered. An empty
// directory is an error: a corpus that went missing must not pass unnoticed.
bool RunDirectory(const std::string& directory, int& count) {
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(directory, "", entries)) {
    std::fprintf(stderr, "cannot list %s\n", directory.c_str());
    return false;
  }
  const int before = count;
  for (const platform::FileInfo& entry : entries) {
    if (entry.directory) continue;
    if (!RunFile(directory + "/" + entry.name)) return false;
    ++count;
  }
  if (count == before) std::fprintf(stderr, "no inputs in %s\n", directory.c_str());
  return count > before;
}

int RunArguments(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    const bool directory = platform::IsDirectory(path);
    if (directory ? !RunDirectory(path, count) : !RunFile(path)) return 1;
    if (!directory) ++count;
  }
  std::printf("%d inputs run\n", count);
  return 0;
}

// ZV_FUZZ_SERIES_DIR keeps each input of the series as a file there (series-000000, ...), so
// that the coverage of the series can be measured with the AFL++ build's afl-showmap.
void KeepInput(const char* directory, int round, const std::vector<std::uint8_t>& input) {
  if (directory == nullptr) return;
  char name[32];
  std::snprintf(name, sizeof name, "/series-%06d", round);
  std::ofstream out(std::string(directory) + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(input.data()),
            static_cast<std::streamsize>(input.size()));
}

// Random inputs of growing size, each half the time derived from the previous one by a few
// byte flips, insertions or cuts, so structured prefixes survive into later rounds.
int RunSeries() {
  // ZV_FUZZ_ROUNDS runs a longer series by hand; the suite keeps the short default.
  const char* rounds = std::getenv("ZV_FUZZ_ROUNDS");
  const int kRounds =
      rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : kDefaultRounds;
  const char* keep = std::getenv("ZV_FUZZ_SERIES_DIR");
  std::mt19937 random(12345);
  std::vector<std::uint8_t> input;
  for (int round = 0; round < kRounds; ++round) {
    if (input.empty() || random() % 2 == 0) {
      input.resize(random() % (1 + round * kMaxSize / kRounds));
      for (auto& byte : input) byte = static_cast<std::uint8_t>(random());
    } else {
      for (int edits = 1 + random() % 4; edits > 0; --edits) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 3) {
          case 0:
            if (!input.empty()) input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
          case 1:
            if (input.size() < kMaxSize) input.insert(input.begin() + at, random());
            break;
          default:
            if (!input.empty()) input.resize(at);
            break;
        }
      }
    }
    KeepInput(keep, round, input);
    RunOne(input.data(), input.size());
  }
  std::printf("%d inputs run\n", kRounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return argc > 1 ? RunArguments(argc, argv) : RunSeries(); }
