// A small stand-in for a fuzzing engine: runs the target over the files named on the command
// line, or over a fixed, seeded series of random and mutated inputs, so the suite can smoke-test
// every reader quickly and repeatably.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kDefaultRounds = 3000;
constexpr std::size_t kMaxSize = 4096;

int RunFiles(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  return 0;
}

// Random inputs of growing size, each half the time derived from the previous one by a few
// byte flips, insertions or cuts, so structured prefixes survive into later rounds.
int RunSeries() {
  // ZV_FUZZ_ROUNDS runs a longer series by hand; the suite keeps the short default.
  const char* rounds = std::getenv("ZV_FUZZ_ROUNDS");
  const int kRounds =
      rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : kDefaultRounds;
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
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%d inputs run\n", kRounds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return argc > 1 ? RunFiles(argc, argv) : RunSeries(); }
