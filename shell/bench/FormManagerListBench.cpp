// The form file manager's list of 10,000 forms, read from their headers, against the
// document file manager's list of 10,000 documents: the same list over another kind of
// file, which should cost at most a fifth more.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "docfile/QRNFileData.h"
#include "shell/QELManagerCore.h"
#include "shell/QRNManagerCore.h"
#include "shell/bench/BenchDirectory.h"

namespace {

using managerbench::kHeaderDocuments;

constexpr double kTarget = 1.2;

// A form titled "表格" and the number, stamped by its owner, with one of two keywords.
bool WriteBenchForm(int number, const char* path) {
  QRNFileData form;
  form.SetName(managerbench::Numbered("表格", number, "").c_str());
  form.SetCreatorTexts("人事室", "王小明", "A123");
  if (!form.GetKeywords().Add(number % 2 == 0 ? "人事" : "會計")) return false;
  return form.Save(path, false);
}

managerbench::BenchDirectory& FormHeaders() {
  static managerbench::BenchDirectory tree("qrn", kHeaderDocuments, ".qrn", &WriteBenchForm);
  return tree;
}

void FormList(benchmark::State& state) {
  const char* directory = FormHeaders().Directory();
  std::size_t listed = 0;
  for (auto _ : state) {
    QRNManagerCore manager(directory, "", "A123");
    listed = manager.FillList().size();
  }
  if (listed != kHeaderDocuments) managerbench::Fail("not every form was listed");
  state.counters["forms"] = static_cast<double>(listed);
  state.counters["target"] = kTarget;
}

void DocumentList(benchmark::State& state) {
  const char* directory = managerbench::DocumentHeaders().Directory();
  std::size_t listed = 0;
  for (auto _ : state) {
    QELManagerCore manager(directory, "", "", "A123", "qel");
    listed = manager.FillList().size();
  }
  if (listed != kHeaderDocuments) managerbench::Fail("not every document was listed");
  state.counters["documents"] = static_cast<double>(listed);
}

}  // namespace

BENCHMARK(FormList)
    ->Name("form file manager list, headers of 10,000 forms vs of 10,000 documents|ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentList)
    ->Name("form file manager list, headers of 10,000 forms vs of 10,000 documents|peer")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
