// A list file of 3,000 records merged into a form whose fields have three frames each and
// laid out, against the same values read into the same fields as tagged text (each value in
// the next frame) and laid out: the merge is no slower than reading the document's own text
// form.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "docfile/QELFileData.h"
#include "platform/draw/FontTypes.h"
#include "preview/DataMerge.h"
#include "preview/tests/ThreeFrameForm.h"
#include "render/FontTables.h"

namespace {

constexpr int kRecords = 3000;
constexpr double kTarget = 1.0;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "preview_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

/// The form, the list file and the tagged text of the same values, written once.
struct MergeFiles {
  MergeFiles() {
    InitGraphicsFrom({{"細明體", platform::kChineseBig5CharSet, 0x31, 128, 256, 256},
                      {"Arial", platform::kAnsiCharSet, 0x22, 148, 256, 286}});
    directory = TempDirectoryInUse();
    form = JoinedPath(directory, "bench_three.qrn");
    list = JoinedPath(directory, "bench_list.txt");
    tagged = JoinedPath(directory, "bench_tagged.txt");
    if (!previewtest::SaveThreeFrameForm(form)) Fail("the form");
    std::string listText = form + "\r\n" + form + "\r\n" + form + "\r\n\"姓名\",\"地址\"\r\n";
    std::string names = "＠姓名\r\n";
    std::string roads = "＠地址\r\n";
    for (int i = 1; i <= kRecords; ++i) {
      const std::string name = "王小明" + std::to_string(i);
      const std::string road = "示範縣示範路" + std::to_string(i) + "號";
      listText += "\"" + name + "\",\"" + road + "\"\r\n";
      const char* separator = i < kRecords ? "~JF\r\n" : "\r\n";
      names += name + separator;
      roads += road + separator;
    }
    if (!ReplaceFileContents(list.c_str(), listText) ||
        !ReplaceFileContents(tagged.c_str(), names + roads))
      Fail("the data files");
  }
  std::string directory, form, list, tagged;
};

const MergeFiles& Files() {
  static const MergeFiles files;
  return files;
}

void MergeListFile(benchmark::State& state) {
  const MergeFiles& files = Files();
  int pages = 0;
  for (auto _ : state) {
    QELFileData document;
    if (!qelview::MergeDataFile(document, files.list, qelview::kMergeList)) Fail("the merge");
    document.Layout();
    pages = document.CountPages();
  }
  state.counters["pages"] = pages;
  state.counters["target"] = kTarget;
}

void ImportTaggedText(benchmark::State& state) {
  const MergeFiles& files = Files();
  int pages = 0;
  for (auto _ : state) {
    QELFileData document;
    document.SetPaperPath(files.directory.c_str());
    const std::string name = PathFileName(files.form);
    if (!document.AssignPapersAt(false, name.c_str(), name.c_str(), name.c_str()) ||
        !document.ReloadPapers(nullptr, "", "") ||
        !document.ImportText(files.tagged.c_str(), false))
      Fail("the tagged text");
    document.Layout();
    pages = document.CountPages();
  }
  state.counters["pages"] = pages;
}

}  // namespace

BENCHMARK(MergeListFile)
    ->Name(
        "list file of 3,000 records merged into a three-frame form and laid out vs the same "
        "values read as tagged text|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ImportTaggedText)
    ->Name(
        "list file of 3,000 records merged into a three-frame form and laid out vs the same "
        "values read as tagged text|peer")
    ->Unit(benchmark::kMillisecond);
