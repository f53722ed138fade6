// The document file manager's list: the header-only list of 10,000 documents against the
// same files' headers read by a plain loop (the directory listed, each file opened, its first
// 4 KiB read, closed), the two sides taking turns in one run so that both meet the same load:
// the ratio is what the list's checks and its header reader cost over the file work it cannot
// avoid. A "主旨" condition over 1,000 documents, which reads their fields, stands against a
// budget of 2 s. The documents are written once into a private temporary directory and
// removed at exit.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "base/bench/InTurns.h"
#include "platform/FileSystem.h"
#include "shell/QELManagerCore.h"
#include "shell/bench/BenchDirectory.h"

namespace {

using managerbench::Fail;
using managerbench::kHeaderDocuments;

constexpr int kFieldDocuments = 1000;
// The list over the plain loop: 3.0 to 4.2 in turns at loads of 9 to 17.
constexpr double kOverPlainHeaders = 5.0;
// What the plain loop reads of each file: the header lies in the first bytes.
constexpr std::size_t kHeaderBytes = 4096;
constexpr double kFieldBudget = 2.0;

// A body of about a page of text from a fixed seed.
std::string Body(std::mt19937& random) {
  static const char* const kWords[] = {"本案", "依據", "辦理", "核示", "函請", "查照",
                                       "人事", "預算", "規定", "公告", "，",   "。"};
  std::string text;
  for (int i = 0; i < 400; ++i) text += kWords[random() % std::size(kWords)];
  return text;
}

/// 1,000 documents with fields holding a subject of which one in ten names "急件".
managerbench::BenchDirectory& FieldTree() {
  static std::mt19937 random(67);
  static managerbench::BenchDirectory tree(
      "fld", kFieldDocuments, ".qel", [](int number, const char* path) {
        const char* subject = number % 10 == 0 ? "有關急件案。" : "有關一般案。";
        return managerbench::WriteBenchDocument(number, path, subject, Body(random).c_str());
      });
  return tree;
}

std::size_t ListHeaders(const char* directory) {
  QELManagerCore manager(directory, "", "", "A123", "qel");
  return manager.FillList().size();
}

/// The plain loop: each ".qel" file of the directory opened, its first bytes read, closed.
std::size_t ReadPlainHeaders(const char* directory) {
  std::vector<platform::FileInfo> files;
  if (!platform::ListDirectory(directory, "*.qel", files)) return 0;
  std::size_t read = 0;
  static char header[kHeaderBytes];
  for (const platform::FileInfo& file : files) {
    char path[PathSize];
    if (!JoinPath(directory, file.name.c_str(), path)) continue;
    std::FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) continue;
    if (std::fread(header, 1, sizeof header, stream) > 0) ++read;
    std::fclose(stream);
  }
  return read;
}

void HeaderListVsPlainHeaders(benchmark::State& state, bench::Side side) {
  const char* directory = managerbench::DocumentHeaders().Directory();
  std::size_t listed = 0;
  bench::TimeInTurns(
      state, side, 1,
      [&](std::size_t) { return (listed = ListHeaders(directory)) == kHeaderDocuments; },
      [&](std::size_t) { return ReadPlainHeaders(directory) == kHeaderDocuments; },
      "not every document was listed or read");
  if (side == bench::Side::kOurs) {
    state.counters["documents"] = static_cast<double>(listed);
    state.counters["target"] = kOverPlainHeaders;
  }
}

void SubjectCondition(benchmark::State& state) {
  const char* directory = FieldTree().Directory();
  std::size_t listed = 0;
  for (auto _ : state) {
    QELManagerCore manager(directory, "", "", "A123", "qel");
    manager.SetCondition(0, "主旨", "急件||特急");
    listed = manager.FillList().size();
  }
  if (listed != kFieldDocuments / 10) Fail("the condition listed a wrong number");
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["target"] = 1.0;  // within the budget
}

void Budget(benchmark::State& state, double seconds) {
  for (auto _ : state) state.SetIterationTime(seconds);
}

}  // namespace

BENCHMARK_CAPTURE(HeaderListVsPlainHeaders, ours, bench::Side::kOurs)
    ->Name(
        "file manager list, headers of 10,000 documents vs the same headers read by a plain "
        "loop|ours")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeaderListVsPlainHeaders, peer, bench::Side::kPeer)
    ->Name(
        "file manager list, headers of 10,000 documents vs the same headers read by a plain "
        "loop|peer")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SubjectCondition)
    ->Name("file manager list, subject condition over 1,000 documents vs 2 s|ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Budget, fields, kFieldBudget)
    ->Name("file manager list, subject condition over 1,000 documents vs 2 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
