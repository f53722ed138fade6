// Loading and saving a large document: a generated document of 1,000 pages (fields holding
// the text of 1,000 pages, a table and a shape on every page of the document layer, no
// images) is loaded and saved again in the private temporary directory. The row stands
// against a throughput of 200 MB/s of the document file: the peer is the time that file size
// takes at that rate. Font widths come from fixed test faces.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "docfile/QELFileData.h"
#include "platform/draw/FontTypes.h"
#include "render/FontTables.h"

namespace {

constexpr int kPages = 1000;
/// About what a page of a document holds: 20 lines of 40 characters.
constexpr int kCharactersPerPage = 800;
constexpr double kBytesPerSecond = 200e6;

void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", what, GetErrorText());
  std::exit(1);
}

// Chinese paragraphs of 100-300 characters with punctuation, digits now and then, from a
// fixed seed.
std::string MakeParagraph(std::mt19937& random) {
  static const char* const kChinese[] = {"的", "一", "是", "在", "不", "了", "有", "和", "人",
                                         "這", "中", "大", "為", "上", "個", "國", "我", "以",
                                         "要", "他", "時", "來", "用", "們", "生", "到", "作",
                                         "地", "於", "出", "就", "分", "對", "成", "會", "可"};
  static const char* const kPunctuation[] = {"，", "，", "。", "、", "；", "：", "「", "」"};
  const int length = std::uniform_int_distribution<int>(100, 300)(random);
  std::string text;
  for (int i = 0; i < length; ++i) {
    if (random() % 40 == 0)
      text += std::to_string(random() % 1000);
    else if (random() % 9 == 0)
      text += kPunctuation[random() % std::size(kPunctuation)];
    else
      text += kChinese[random() % std::size(kChinese)];
  }
  return text + "\n";
}

/// The document file, written once in the private temporary directory and removed at exit.
class BenchDocument {
 public:
  BenchDocument() {
    InitGraphicsFrom({{"細明體", platform::kChineseBig5CharSet, 0x31, 128, 256, 256},
                      {"Arial", platform::kAnsiCharSet, 0x22, 148, 256, 286}});
    if (!MakeUniqueName(unique)) Fail("no temporary name");
    if (!JoinPath(TempDirectoryInUse().c_str(), (std::string(unique) + ".qel").c_str(), path) ||
        !JoinPath(TempDirectoryInUse().c_str(), (std::string(unique) + ".out").c_str(), copy))
      Fail("no temporary path");
    QELFileData doc;
    Fill(doc);
    if (!doc.Save(path, false, false, false, true)) Fail("the document cannot be saved");
    File file(path);
    if (!file.Open("r")) Fail("the document cannot be opened");
    size = file.GetSize();
    static_cast<void>(file.Close());
  }
  ~BenchDocument() {
    static_cast<void>(RemoveFile(path, true));
    static_cast<void>(RemoveFile(copy, true));
    ReleaseUniqueName(unique);
  }
  BenchDocument(const BenchDocument&) = delete;
  BenchDocument& operator=(const BenchDocument&) = delete;

  const char* Path() const { return path; }
  const char* Copy() const { return copy; }
  std::int64_t Size() const { return size; }

 private:
  static void Fill(QELFileData& doc) {
    doc.SetName("大量公文");
    doc.StampModifier("人事室", "王小明", "A123");
    std::mt19937 random(1000);
    const char* const fields[] = {"本文", "說明", "辦法"};
    std::int64_t written = 0;
    for (int i = 0; written < std::int64_t{kPages} * kCharactersPerPage * 2; ++i) {
      const std::string paragraph = MakeParagraph(random);
      if (!doc.GetMainFields().SetFieldText(fields[i % 3], paragraph.c_str()))
        Fail("no field text");
      written += static_cast<std::int64_t>(paragraph.size());
    }
    if (!doc.GetMainFields().SetFieldText("主旨", "請查照。")) Fail("no subject");
    for (int page = 1; page <= kPages; ++page) {
      DocData* layer = doc.GetOrAddPageGraphics(page);
      if (layer == nullptr ||
          !layer->GetTables().Append(Table::Create(200, 300, 1900, 900, 2, 0, 0)) ||
          !layer->GetGraphData().AddDiamond(300, 1000, 900, 1400, 2, 0, 0xFF, nullptr))
        Fail("no page content");
    }
  }

  char unique[UniqueNameSize] = {};
  char path[PathSize] = {};
  char copy[PathSize] = {};
  std::int64_t size = 0;
};

BenchDocument& Document() {
  static BenchDocument document;
  return document;
}

void LoadAndSave(benchmark::State& state) {
  BenchDocument& document = Document();
  for (auto _ : state) {
    QELFileData doc;
    if (!doc.Load(document.Path(), false)) Fail("the document cannot be loaded");
    doc.StampModifier("人事室", "王小明", "A123");
    if (!doc.Save(document.Copy(), false, false, false, true)) Fail("the document cannot be saved");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * document.Size());
  state.counters["file MB"] = static_cast<double>(document.Size()) / 1e6;
  state.counters["target"] = 1.0;
}

void LoadAndSaveBudget(benchmark::State& state) {
  const double seconds = static_cast<double>(Document().Size()) / kBytesPerSecond;
  for (auto _ : state) state.SetIterationTime(seconds);
}

}  // namespace

BENCHMARK(LoadAndSave)
    ->Name("document load + save 1,000 pages vs 200 MB/s|ours")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LoadAndSaveBudget)
    ->Name("document load + save 1,000 pages vs 200 MB/s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
