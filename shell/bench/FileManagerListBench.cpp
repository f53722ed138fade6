// The document file manager's list: the header-only list of 10,000 documents against a
// budget of 0.6 s, and a "主旨" condition over 1,000 documents, which reads their fields,
// against a budget of 2 s. The documents are written once into a private temporary
// directory and removed at exit.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "shell/QELManagerCore.h"
#include "shell/bench/BenchDirectory.h"

namespace {

using managerbench::Fail;
using managerbench::kHeaderDocuments;

constexpr int kFieldDocuments = 1000;
constexpr double kHeaderBudget = 0.6;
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

void HeaderList(benchmark::State& state) {
  const char* directory = managerbench::DocumentHeaders().Directory();
  std::size_t listed = 0;
  for (auto _ : state) {
    QELManagerCore manager(directory, "", "", "A123", "qel");
    listed = manager.FillList().size();
  }
  if (listed != kHeaderDocuments) Fail("not every document was listed");
  state.counters["documents"] = static_cast<double>(listed);
  state.counters["target"] = 1.0;  // within the budget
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

BENCHMARK(HeaderList)
    ->Name("file manager list, headers of 10,000 documents vs 0.6 s|ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Budget, header, kHeaderBudget)
    ->Name("file manager list, headers of 10,000 documents vs 0.6 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SubjectCondition)
    ->Name("file manager list, subject condition over 1,000 documents vs 2 s|ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Budget, fields, kFieldBudget)
    ->Name("file manager list, subject condition over 1,000 documents vs 2 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
