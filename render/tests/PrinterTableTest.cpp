/*
 * Checks the printer table on a fake printing system: how queues and the PDF file printer are
 * listed, how papers, bins, sizes and margins are resolved, and how print offsets merge with the
 * stored file. The fixture points ZAVON_WINDIR at a temporary directory for zvnux.ini and
 * zvprint.inf, installs a catalogue with one working and one broken queue, and collects message
 * texts. A test changes the catalogue or those files, calls the table, then looks at the results,
 * at how often the catalogue was asked, or at the files left. Printers, papers and bins are passed
 * as indexes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/ProfileFile.h"
#include "platform/MessageBox.h"
#include "platform/print/FakeCatalogue.h"
#include "render/PaperTable.h"
#include "render/PrintOffsetFile.h"
#include "render/PrinterTable.h"
#include "testsupport/TempDir.h"

namespace {

// A 600-dpi office printer: A4 with 50 unprintable dots left and top, Letter, a user size;
// an automatic tray and a lower tray. It makes up to 99 copies.
platform::PrinterCaps OfficeCaps() {
  platform::PrinterCaps caps;
  caps.maxCopies = 99;
  // The size is in tenths of a millimetre but the margins are in printer dots, so the margins have
  // to be converted before the two can be combined.
  caps.papers.push_back({"A4", 9, 2100, 2970, 50, 50, 50, 50, "iso_a4_210x297mm"});
  caps.papers.push_back({"US Letter", 1, 2159, 2794, 0, 0, 0, 0, "na_letter_8.5x11in"});
  // The zero size marks no sheet of its own: when this entry is picked, the size comes from the
  // caller.
  caps.papers.push_back({"Custom", 256, 0, 0, 0, 0, 0, 0, "custom"});
  caps.bins.push_back({"Automatic", 7, "auto"});
  // A bin's index and its code differ: this one is index 1 with code 2. Calls take the index,
  // while the finished job carries the code and the source name.
  caps.bins.push_back({"Lower tray", 2, "bottom"});
  return caps;
}

// Little-endian int16 bytes.
std::string Short(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// One printer's record: the name filled with zeros to 80 bytes, a paper count, then five 16-bit
// values a paper, its code and four offsets. With one paper that is 80 + 2 + 10 = 92 bytes. The
// name must not exceed 80 bytes, or the unsigned subtraction wraps.
std::string StoredEntry(const std::string& name, const std::vector<std::vector<int>>& papers) {
  std::string bytes = name + std::string(80 - name.size(), '\0') + Short(int(papers.size()));
  for (const auto& paper : papers)
    for (int value : paper) bytes += Short(value);
  return bytes;
}

class PrinterTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    auto fake = std::make_unique<platform::FakeCatalogue>();
    // The raw pointer is taken before the move below hands over ownership; tests use it to add
    // queues and read counters.
    catalogue = fake.get();
    catalogue->AddQueue("office", OfficeCaps());
    catalogue->AddBrokenQueue("broken");
    catalogue->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
    previousHook =
        platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
          shown.emplace_back(text);
          return platform::IDOK;
        });
  }
  // The hook captures this fixture, so it has to be replaced before the fixture is destroyed.
  void TearDown() override { platform::SetMessageBoxHook(previousHook); }

  // The entry count in the header comes from the list, so a test that needs a count that disagrees
  // with the entries has to build its bytes by hand.
  void WriteOffsetFile(const std::vector<std::string>& entries) {
    std::string bytes = Short(256) + Short(int(entries.size()));
    for (const auto& entry : entries) bytes += entry;
    std::ofstream(dir / "zvprint.inf", std::ios::binary) << bytes;
  }

  // A file that cannot be opened gives the same empty list as one without entries, so tests check
  // the size or the text of what they get.
  std::vector<StoredPrintOffsets> ReadOffsetFile() {
    File file((dir / "zvprint.inf").c_str());
    if (!file.Open("r")) return {};
    auto entries = ReadPrintOffsets(file);
    static_cast<void>(file.Close());
    return entries;
  }

  platform::test::TempDir dir;
  platform::FakeCatalogue* catalogue = nullptr;
  platform::MessageBoxHook previousHook;
  std::vector<std::string> shown;
};

// The first three are places in the printer table: queues in the order added, then the file
// printer. The last three are places in the built-in paper list, not in a printer's own: index 1
// is B4 here but US Letter on the office queue.
constexpr int kOffice = 0, kBroken = 1, kFile = 2, kA4 = 0, kB4 = 1, k16K = 7;

TEST_F(PrinterTableTest, ListsQueuesThenTheFilePrinterOnceEach) {
  EXPECT_TRUE(HasPrinter());
  EXPECT_EQ(GetPrinterCount(), 3);
  EXPECT_EQ(GetPrinterCount(), 3);  // a second scan adds nothing
  EXPECT_EQ(GetPrinterName(kOffice), "CUPS: office");
  EXPECT_EQ(GetPrinterName(kBroken), "CUPS: broken");
  EXPECT_EQ(GetPrinterName(kFile), "FILE: PDF");
  EXPECT_EQ(GetPrinterName(3), "");
  EXPECT_EQ(GetPrinterName(-2), "");
  EXPECT_EQ(catalogue->Asked("office"), 0);  // settings wait for their first use
}

// Asked first of all, before anything has scanned the table.
TEST_F(PrinterTableTest, TheFilePrinterIsKnownByItsIndexOrAsTheDefault) {
  EXPECT_TRUE(IsFilePrinter(kFile));
  EXPECT_FALSE(IsFilePrinter(kOffice));
  EXPECT_FALSE(IsFilePrinter(-1));  // the default: office
  EXPECT_FALSE(IsFilePrinter(3));
}

TEST_F(PrinterTableTest, HundredPrintersAtMostWithTheFilePrinterLast) {
  // With office and broken that makes 122 queues, more than the table holds, so the last ones must
  // give way to the file printer.
  for (int i = 0; i < 120; ++i) catalogue->AddQueue("q" + std::to_string(i), OfficeCaps());
  EXPECT_EQ(GetPrinterCount(), kMaxPrinters);
  // Office and broken take indexes 0 and 1, so q95 stands at 2 + 95 = 97.
  EXPECT_EQ(GetPrinterName(97), "CUPS: q95");
  EXPECT_EQ(GetPrinterName(kMaxPrinters - 1), "FILE: PDF");
  EXPECT_EQ(GetPrinterCount(), kMaxPrinters);
}

TEST_F(PrinterTableTest, DefaultPrinterFromTheSettingsThenThePrintingSystem) {
  const std::string ini = dir / "zvnux.ini";
  struct Case {
    const char* chosen;
    const char* systemDefault;
    int want;
  } cases[] = {{"FILE: PDF", "office", kFile},
               {"CUPS: gone", "office", kOffice},
               {"", "broken", kBroken},
               {"", "", 0}};
  // The cases share one table, so each also shows that a changed setting or system default is
  // noticed. A chosen name that is no longer listed falls through to the system default, and with
  // neither the answer is index 0.
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteProfileString("ZVNUX", "Default", c.chosen, ini.c_str()));
    catalogue->SetDefault(c.systemDefault);
    EXPECT_EQ(GetDefaultPrinter(), c.want) << c.chosen << " / " << c.systemDefault;
  }
}

TEST_F(PrinterTableTest, PapersAndBinsOfEachKindOfPrinter) {
  GetPrinterCount();
  EXPECT_EQ(GetPaperCount(kOffice), 3);
  EXPECT_EQ(GetPaperName(-1, 1), "US Letter");  // -1: the default printer
  EXPECT_EQ(GetBinName(kOffice, 1), "Lower tray");
  EXPECT_EQ(GetBinName(kOffice, 2), "");
  EXPECT_EQ(GetPaperName(kOffice, -1), "");

  std::string names;
  for (int i = 0; i < GetPaperCount(kFile); ++i)
    names += GetPaperName(kFile, i) + "=" +
             std::to_string(PaperCodeFromName(GetPaperName(kFile, i))) + " ";
  // The order matters to other tests: Letter is index 2 on the file printer, though US Letter is
  // index 1 on the office queue.
  EXPECT_EQ(names, "A4=9 B4=12 Letter=1 A3=8 B5=13 自訂大小=256 ");
  EXPECT_EQ(GetBinCount(kFile), 0);

  EXPECT_EQ(GetMaxCopies(kOffice), 99);
  EXPECT_EQ(GetMaxCopies(kFile), 1);
}

TEST_F(PrinterTableTest, UnloadablePrinterHasNoPapersAndSaysSoOnce) {
  GetPrinterCount();
  EXPECT_EQ(GetPaperCount(kBroken), 0);
  EXPECT_EQ(GetPaperName(kBroken, 0), "");
  EXPECT_EQ(GetBinCount(kBroken), 0);
  EXPECT_EQ(GetMaxCopies(kBroken), 1);
  EXPECT_FALSE(BuildDevMode(kBroken, kA4, 2100, 2970, 0, -1, -1, -1, 1).has_value());
  // Five calls needed the broken printer, yet only the first failure put up its two messages. The
  // failed load is remembered, as the single question to the catalogue confirms.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "無法啟用印表機驅動程式");
  EXPECT_EQ(shown[1], "無法載入印表機資訊：\nCUPS: broken");
  EXPECT_EQ(catalogue->Asked("broken"), 1);
}

TEST_F(PrinterTableTest, PaperCodeFromNameTable) {
  const struct {
    const char* name;
    int code;
  } cases[] = {{"A4", 9},
               {"a4 Rotated", 9},
               {"ISO B4 (JIS)", 12},
               {"A3 Extra", 8},
               {"US Letter", 1},
               {"JIS B5", 13},
               {"自訂大小", 256},
               {"User size", 256},
               {"16開", -505},
               {"小張報表紙", -510},
               {"Tabloid", 30864},
               {"兀4", 30864} /* a trail byte "a" before "4" */,
               {"", 30864}};
  // The size is found inside a longer name and in either case, as in "a4 Rotated". Names that fit
  // no known size end at the same code as the empty name.
  for (const auto& c : cases) EXPECT_EQ(PaperCodeFromName(c.name), c.code) << c.name;
}

TEST_F(PrinterTableTest, DocumentSettingsFoundByNameOrOnTheDefaultPrinter) {
  int printer = 0, paper = 0, bin = 1;
  // The three indexes are both input and output: bin enters as 1, and its empty name leaves that
  // value to be checked instead of looked up.
  FindPrinterSettings("CUPS: gone", "A4 Small", "", printer, paper, bin);
  EXPECT_EQ(printer, -1);
  EXPECT_EQ(paper, 0);  // by the code of its name, on the default printer
  EXPECT_EQ(bin, 1);    // a bin index the default printer has stays

  FindPrinterSettings("FILE: PDF", "Letter", "Lower tray", printer, paper, bin);
  EXPECT_EQ(printer, kFile);
  EXPECT_EQ(paper, 2);
  // The file printer has no bins, so the named tray cannot be found and the index is cleared.
  EXPECT_EQ(bin, -1);

  paper = 1;  // US Letter
  bin = 1;    // the lower tray
  // The two names differ, "US Letter" and "Letter", but both have paper code 1, which links index
  // 1 to index 2.
  MapPrinterSettings(kOffice, kFile, paper, bin);
  EXPECT_EQ(paper, 2);
  EXPECT_EQ(bin, -1);
}

// A document without printer settings names nothing: reading it finds nothing without asking
// the printing system (each look at the printers asks it again).
TEST_F(PrinterTableTest, SettingsThatNameNothingAskThePrintingSystemNothing) {
  GetPrinterCount();
  const int listed = catalogue->Listings();
  int printer = 0, paper = 0, bin = -1;
  FindPrinterSettings("", "", "", printer, paper, bin);
  EXPECT_EQ((std::vector<int>{printer, paper, bin}), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(catalogue->Listings(), listed);

  bin = 1;  // a bin kept is checked against the default printer's bins, as before
  FindPrinterSettings("", "", "", printer, paper, bin);
  EXPECT_EQ(bin, 1);
  // Checking the kept bin needs the default printer, and finding that one looks at the queues
  // again.
  EXPECT_GT(catalogue->Listings(), listed);
}

TEST_F(PrinterTableTest, SizesAndJobSettingsResolveBuiltinAndUserPapers) {
  GetPrinterCount();
  int w = 0, h = 0, turn = 0;
  // The sizes 1 and 2 are deliberately absurd: a built-in paper must ignore them and take the
  // printer's own A4 size.
  GetPrinterPaperSize(kOffice, kA4, 1, 2, 0, -1, 1, w, h, turn);
  EXPECT_EQ((std::vector<int>{w, h, turn}), (std::vector<int>{2100, 2970, 1}));
  GetPrinterPaperSize(kOffice, kB4, 1000, 1500, 0, -1, -1, w, h, turn);  // no B4: the user size
  EXPECT_EQ((std::vector<int>{w, h, turn}), (std::vector<int>{1000, 1500, 0}));

  auto job = BuildDevMode(kOffice, kA4, 0, 0, 0, -1, 1, 1, 3);
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->queue, "office");
  EXPECT_EQ(job->media, "iso_a4_210x297mm");
  EXPECT_EQ(job->source, "bottom");
  // Bin index 1 has become the lower tray's code 2.
  EXPECT_EQ(job->binCode, 2);
  EXPECT_TRUE(job->landscape);
  EXPECT_EQ(job->copies, 3);

  job = BuildDevMode(kFile, k16K, 0, 0, 0, -1, -1, 5, 1);  // 16開: the file printer's user size
  ASSERT_TRUE(job.has_value());
  // An empty queue name goes with the file printer, which belongs to no queue.
  EXPECT_EQ(job->queue, "");
  EXPECT_EQ(job->paperCode, 256);
  EXPECT_EQ(job->width, 1950);
  EXPECT_EQ(job->height, 2700);
  EXPECT_EQ(job->binCode, 7);  // a bad bin: automatic
}

TEST_F(PrinterTableTest, PrintableAreaFromThePapersMargins) {
  int x = 0, y = 0, w = 0, h = 0;
  GetPrintableArea(kOffice, -1, -1, -1, kA4, 2100, 2970, 0, x, y, w, h);
  // 50 dots at 600 dpi are 21 tenths of a millimetre; the sizes pass through whole dots.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{21, 21, 2057, 2927}));
  GetPrintableArea(kFile, -1, 1, -1, kA4, 2100, 2970, 0, x, y, w, h);
  // The page is turned, so the long side comes first. The file printer has no margins, and the
  // tenth missing from 2970 and 2100 is lost in rounding.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{0, 0, 2969, 2099}));
}

TEST_F(PrinterTableTest, OffsetsAreReadAndMergedWithTheStoredFile) {
  WriteOffsetFile({StoredEntry("CUPS: office", {{9, 11, 12, 13, 14}}),
                   StoredEntry("CUPS: elsewhere", {{9, 1, 2, 3, 4}, {1, 5, 6, 7, 8}}),
                   StoredEntry("FILE: PDF", {{8, 30, 31, 32, 33}})});
  GetPrinterCount();
  int x = 0, y = 0;
  GetPrintOffset(kFile, 5, 0, 0, 1, -1, -1, x, y);  // A3 landscape
  // Each paper keeps two pairs of offsets, upright first and landscape second, so A3 turned yields
  // 32 and 33 rather than 30 and 31.
  EXPECT_EQ((std::vector<int>{x, y}), (std::vector<int>{32, 33}));

  // Unchanged values write nothing.
  ASSERT_EQ(std::remove((dir / "zvprint.inf").c_str()), 0);
  EXPECT_TRUE(SetPrintOffset(kFile, 5, 0, 0, 1, -1, -1, 32, 33));
  // The file was deleted just before, so an empty directory proves that nothing was written.
  EXPECT_TRUE(dir.List().empty());
  WriteOffsetFile({StoredEntry("CUPS: office", {{9, 11, 12, 13, 14}}),
                   StoredEntry("CUPS: elsewhere", {{9, 1, 2, 3, 4}, {1, 5, 6, 7, 8}})});

  // A change keeps the entries of printers not loaded and of printers not in the table.
  EXPECT_TRUE(SetPrintOffset(kFile, kA4, 0, 0, 0, -1, -1, 40, 41));
  const auto stored = ReadOffsetFile();
  std::string text;
  for (const auto& entry : stored) {
    text += entry.name + ":";
    for (const auto& paper : entry.papers)
      text += " " + std::to_string(paper.code) + "/" + std::to_string(paper.offsets[0]);
    text += "\n";
  }
  // Table printers come first, then the stored ones not in the table. A3 keeps its 30 although the
  // rewritten file has no entry for the file printer: that value was already in memory.
  EXPECT_EQ(text,
            "CUPS: office: 9/11\n"
            "CUPS: broken:\n"
            "FILE: PDF: 9/40 12/0 1/0 8/30 13/0 256/0\n"
            "CUPS: elsewhere: 9/1 1/5\n");
  EXPECT_TRUE(shown.empty());
}

TEST_F(PrinterTableTest, OffsetWithoutAPaperIsRefused) {
  GetPrinterCount();
  // Cleared first, so that the text read below can only come from the refusal.
  ClearError();
  EXPECT_FALSE(SetPrintOffset(kBroken, kA4, 0, 0, 0, -1, -1, 1, 1));
  EXPECT_STREQ(GetErrorText(),
               "找不到適合的印表機紙張進行偏移量設定，\n請至印表機設定中自行挑選印出紙張後，\n"
               "再設定列印偏移量。");
}

TEST_F(PrinterTableTest, CutOffsetFileKeepsTheWholeEntries) {
  std::string bytes = Short(256) + Short(30000) + StoredEntry("CUPS: office", {{9, 1, 2, 3, 4}}) +
                      StoredEntry("CUPS: cut", {{9, 1, 2, 3, 4}});
  // The header promises 30000 entries, but the file holds 4 + 92 + 92 = 188 bytes cut to 185. The
  // second entry loses part of its last offsets and is dropped whole, while the first survives.
  bytes.resize(bytes.size() - 3);
  std::ofstream(dir / "zvprint.inf", std::ios::binary) << bytes;
  const auto stored = ReadOffsetFile();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].name, "CUPS: office");
}

}  // namespace
