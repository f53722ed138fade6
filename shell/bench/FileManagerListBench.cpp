// The document file manager's list: the header-only list of 10,000 documents against a
// budget of 0.6 s, and a "主旨" condition over 1,000 documents, which reads their fields,
// against a budget of 2 s. The documents are written once into a private temporary
// directory and removed at exit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"
#include "platform/FileSystem.h"
#include "shell/QELManagerCore.h"

namespace {

constexpr int kHeaderDocuments = 10000;
constexpr int kFieldDocuments = 1000;
constexpr double kHeaderBudget = 0.6;
constexpr double kFieldBudget = 2.0;

void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, GetErrorText());
  std::exit(1);
}

// The prefix, the number and the suffix (std::string's operator+ on a literal draws a false
// warning from g++ 12 at -O3).
std::string Numbered(const char* prefix, int number, const char* suffix) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%d%s", prefix, number, suffix);
  return text;
}

// A body of about a page of text from a fixed seed.
std::string Body(std::mt19937& random) {
  static const char* const kWords[] = {"本案", "依據", "辦理", "核示", "函請", "查照",
                                       "人事", "預算", "規定", "公告", "，",   "。"};
  std::string text;
  for (int i = 0; i < 400; ++i) text += kWords[random() % std::size(kWords)];
  return text;
}

/// A directory of `count` documents titled "公文" and a number, half of those with fields
/// holding a subject of which one in ten names "急件".
class BenchTree {
 public:
  BenchTree(const char* name, int count, bool fields) {
    if (!JoinPath(TempDirectoryInUse().c_str(), name, directory) || !MakeDirectory(directory))
      Fail("no bench directory");
    std::mt19937 random(67);
    for (int i = 0; i < count; ++i) {
      QELFileData doc;
      doc.SetName(Numbered("公文", i, "").c_str());
      doc.StampModifier("人事室", "王小明", "A123");
      if (!doc.GetKeywords().Add(i % 2 == 0 ? "人事" : "會計")) Fail("no keyword");
      if (fields) {
        const std::string subject = i % 10 == 0 ? "有關急件案。" : "有關一般案。";
        if (!doc.SetFieldText("主旨", subject.c_str()) ||
            !doc.SetFieldText("說明", Body(random).c_str()) || !doc.SetFieldText("公文文別", "函"))
          Fail("no field");
      }
      char path[PathSize];
      if (!JoinPath(directory, Numbered("d", i, ".qel").c_str(), path) ||
          !doc.Save(path, false, false, false, true))
        Fail("the document cannot be saved");
    }
  }
  ~BenchTree() {
    std::vector<platform::FileInfo> entries;
    if (platform::ListDirectory(directory, "*", entries)) {
      for (const platform::FileInfo& entry : entries) {
        char path[PathSize];
        if (JoinPath(directory, entry.name.c_str(), path))
          static_cast<void>(RemoveFile(path, true));
      }
    }
    static_cast<void>(platform::RemoveDirectory(directory));
  }
  BenchTree(const BenchTree&) = delete;
  BenchTree& operator=(const BenchTree&) = delete;

  const char* Directory() const { return directory; }

 private:
  char directory[PathSize] = {};
};

std::string UniqueDirectoryName(const char* what) {
  char unique[UniqueNameSize];
  if (!MakeUniqueName(unique)) Fail("no temporary name");
  ReleaseUniqueName(unique);
  std::string name = what;
  return name.append(unique);
}

BenchTree& HeaderTree() {
  static BenchTree tree(UniqueDirectoryName("hdr").c_str(), kHeaderDocuments, false);
  return tree;
}

BenchTree& FieldTree() {
  static BenchTree tree(UniqueDirectoryName("fld").c_str(), kFieldDocuments, true);
  return tree;
}

void HeaderList(benchmark::State& state) {
  const char* directory = HeaderTree().Directory();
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
