// Print stations found through a station directory written by hand: what a scan lists, the
// faults of a description file that leave a station out, and the papers, bins and records
// of the stations listed.
#include "render/StationPrinters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render/PrinterTable.h"
#include "render/StationFonts.h"
#include "render/ZvnuxGDI.h"
#include "render/tests/StationFixture.h"

namespace stationtest {
namespace {

/// The full names of the table after a scan.
std::vector<std::string> Names() {
  // The count is asked for once and first, since that call looks for the stations; the names are
  // then read from the table it filled.
  std::vector<std::string> names;
  const int count = GetPrinterCount();
  for (int i = 0; i < count; ++i) names.push_back(GetPrinterName(i));
  return names;
}

using StationPrintersTest = StationTest;

TEST_F(StationPrintersTest, StationsComeFirstAndMissingSlotsAreSkipped) {
  WriteConfig("3");
  WriteSlot("001", StationInf{});
  StationInf second;
  // With no display name, the listed name is the part of the model after the comma.
  second.display = "";
  second.model = "1200x1200, Zavon LP-1200";
  WriteSlot("003", second);  // slot 2 has no directory
  // The number after # is the slot, not the place in the table: slot 3 stands at index 1.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zavon#1 Laser A", "Zavon#3 Zavon LP-1200",
                                               "CUPS: office", "FILE: PDF"}));
  EXPECT_EQ(GetStationDirectory(), Stations());
  EXPECT_TRUE(IsStationPrinter(0));
  EXPECT_TRUE(IsStationPrinter(1));
  EXPECT_FALSE(IsStationPrinter(2));
  EXPECT_FALSE(IsStationPrinter(3));

  // Found once, the stations stay as they were: a new slot is not looked at again.
  WriteConfig("4");
  // A fifth entry would appear here if the slots were read again, as slot 4 is now both counted
  // and valid.
  WriteSlot("004", StationInf{});
  EXPECT_EQ(GetPrinterCount(), 4);
}

TEST_F(StationPrintersTest, NoStationDirectoryIsLookedForAgainAtTheNextScan) {
  const std::string configPath = ConfigPath();
  const struct {
    const char* what;
    std::string zvnux;
    std::string count;  // "" for no zvnetdr.cfg
  } cases[] = {
      {"no ConfigPath", "[ZVNUX]\r\nDefault=\r\n", "1"},
      {"a directory that does not exist", "[ZVNUX]\r\nConfigPath=" + Stations() + "/gone\r\n", "1"},
      {"no zvnetdr.cfg", configPath, ""},
      {"a count of 0", configPath, "0"},
      {"a count that is no number", configPath, "two"},
      {"a path for a count", configPath, "../../etc"},
      {"a negative count", configPath, "-5"},
  };
  // The station itself is sound in all the cases, so only the configuration can keep it out.
  WriteSlot("001", StationInf{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both calls are needed: the case before ended with a station found, and found stations stay
    // until the table and the remembered directory are cleared.
    ResetPrinterTable();
    SetStationDirectory("");
    // The case before left a valid count file. The result is ignored because on the first pass
    // there is none to delete.
    static_cast<void>(platform::DeleteFile(Stations() + "/zvnetdr.cfg"));
    WriteZvnux(c.zvnux);
    if (!c.count.empty()) WriteCount(c.count);
    EXPECT_EQ(Names(), (std::vector<std::string>{"CUPS: office", "FILE: PDF"}));
    // The directory is remembered only once it proves usable; otherwise the next scan would have
    // no reason to look again.
    EXPECT_EQ(GetStationDirectory(), "");
    // Put right, the next scan finds the station.
    WriteConfig("1");
    EXPECT_EQ(GetPrinterCount(), 3);
    // The table is not reset here, so the late station goes behind the queue and the PDF printer,
    // at index 2 instead of first.
    EXPECT_EQ(GetPrinterName(2), "Zavon#1 Laser A");
  }
}

TEST_F(StationPrintersTest, TheSlotCountIsTheWholeSecondLine) {
  const struct {
    const char* what;
    // A std::string with an explicit length of 11 keeps the zero byte, at which a plain literal
    // would end.
    std::string text;
    // 3 when the count is read and the station is listed, 2 when only the queue and the PDF
    // printer are.
    int printers;
  } cases[] = {
      {"a zero byte in the first line", std::string("ZV\0NET\r\n1\r\n", 11), 3},
      {"a first line longer than a buffer", std::string(600, 'Z') + "\r\n1\r\n", 3},
      {"blanks around the count", "ZVNET\n  1 \n", 3},
      {"no second line", "ZVNET 1\r\n", 2},
  };
  WriteZvnux(ConfigPath());
  WriteSlot("001", StationInf{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetPrinterTable();
    SetStationDirectory("");
    // Written whole, because WriteCount would put its own first line before the count.
    ASSERT_TRUE(WriteWholeFile(Stations() + "/zvnetdr.cfg", c.text));
    EXPECT_EQ(GetPrinterCount(), c.printers);
  }
}

TEST_F(StationPrintersTest, AFaultyDescriptionLeavesItsStationOut) {
  // Starts each case from a valid description and changes one field, so nothing else can be the
  // cause of the refusal.
  const auto with = [](auto change) {
    StationInf inf;
    change(inf);
    return inf;
  };
  // A count set here changes only the count word: InfBytes still writes nine paper bytes and four
  // bin bytes, so ten papers or five bins claim more than the record has room for.
  const struct {
    const char* what;
    // The names begin at block + 6. The default lists give 8 + 95 + 8 - 6 = 105, so they start at
    // byte 111; a block of -7 puts them at -1, just before the file.
    StationInf inf;
  } cases[] = {
      {"no paper", with([](StationInf& i) { i.paperCount = 0; })},
      {"ten papers", with([](StationInf& i) { i.paperCount = 10; })},
      {"a paper index above 8", with([](StationInf& i) {
         // The first paper stays valid, so one bad index among good ones is enough to refuse the
         // station.
         i.papers = {0, 9};
       })},
      {"no bin", with([](StationInf& i) { i.binCount = 0; })},
      {"five bins", with([](StationInf& i) { i.binCount = 5; })},
      {"a negative count of Chinese codes", with([](StationInf& i) { i.chineseCount = -1; })},
      {"a negative count of English entries", with([](StationInf& i) { i.englishCount = -3; })},
      {"more Chinese codes than the file holds",
       with([](StationInf& i) { i.chineseCount = 30000; })},
      {"more English entries than the file holds",
       with([](StationInf& i) { i.englishCount = 400; })},
      {"names beyond the end", with([](StationInf& i) { i.block = 100000; })},
      {"names before the start", with([](StationInf& i) { i.block = -7; })},
      {"names at a negative offset", with([](StationInf& i) { i.block = -2000000000; })},
      {"a resolution of 0", with([](StationInf& i) { i.dpiX = 0; })},
      {"a negative resolution", with([](StationInf& i) { i.dpiY = -600; })},
      {"the last bin byte cut off", with([](StationInf& i) { i.cut = 1; })},
  };
  WriteConfig("2");
  StationInf good;
  // The sound station sits behind the faulty one, which shows that the scan goes on after a
  // refusal.
  good.display = "Good";
  WriteSlot("002", good);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetPrinterTable();
    SetStationDirectory("");
    WriteSlot("001", c.inf);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Zavon#2 Good", "CUPS: office", "FILE: PDF"}));
    EXPECT_FALSE(IsStationPrinter(2));
  }
}

TEST_F(StationPrintersTest, NamesFollowTheModelWhenTheDisplayNameIsEmpty) {
  const struct {
    std::string model;
    // Cut to 16 bytes by PutField. At two bytes a character, "A" and seven characters take 15, and
    // the sixteenth is half of the eighth, which must be dropped.
    std::string display;
    // The display name wins; then the model after its comma; then the whole model, when it has no
    // comma or nothing follows it.
    std::string listed;
  } cases[] = {
      {"600x600, Zavon LP-600", "Desk", "Desk"},
      {"600x600, Zavon LP-600", "", "Zavon LP-600"},
      {"1200x1200, Zavon LP-1200", "", "Zavon LP-1200"},
      {"Zavon LP-600", "", "Zavon LP-600"},
      {"600x600,", "", "600x600,"},
      // A name ends at its first control byte, so that it can be written into zvnux.ini.
      {"", "Lab\r\nConfigPath", "Lab"},
      // A display name filling its 16 bytes ends on a whole character.
      {"", "A印表機印表機印表機", "A印表機印表機印"},
  };
  WriteConfig("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    ResetPrinterTable();
    SetStationDirectory("");
    StationInf inf;
    inf.model = c.model;
    inf.display = c.display;
    WriteSlot("001", inf);
    EXPECT_EQ(Names().front(), "Zavon#1 " + c.listed);
  }
}

TEST_F(StationPrintersTest, PapersBinsAndRecordOfAStation) {
  WriteConfig("1");
  StationInf inf;
  inf.chinese = {4, -1, 127, 0, 3, 32767};  // three codes name no fragment
  inf.english = {0, 2};
  inf.papers = {0, 5, 8};
  // 0 and 7 name papers shown in brackets, 255 marks an empty bin, and 9 lies outside the indexes
  // 0-8, so it is named like an empty one.
  inf.bins = {0, 255, 7, 9};
  WriteSlot("001", inf);
  ASSERT_EQ(GetPrinterCount(), 3);

  std::vector<std::string> papers;
  for (int i = 0; i < GetPaperCount(0); ++i) papers.push_back(GetPaperName(0, i));
  EXPECT_EQ(papers, (std::vector<std::string>{"A4", "A3", "B5"}));
  const PrinterEntry* entry = GetPrinterEntry(0);
  ASSERT_NE(entry, nullptr);
  // The code is not the built-in index of the description file: A3 is index 5 there and code 8
  // here.
  std::vector<std::vector<int>> sizes;
  for (const auto& paper : entry->papers) sizes.push_back({paper.code, paper.width, paper.height});
  EXPECT_EQ(sizes,
            (std::vector<std::vector<int>>{{9, 2000, 2800}, {8, 2850, 4100}, {13, 1700, 2400}}));
  std::vector<std::string> bins;
  std::vector<int> codes;
  for (int i = 0; i < GetBinCount(0); ++i) {
    bins.push_back(GetBinName(0, i));
    codes.push_back(entry->bins[std::size_t(i)].code);
  }
  EXPECT_EQ(bins, (std::vector<std::string>{"第1紙槽(A4)", "第2紙槽", "第3紙槽(16開)", "第4紙槽"}));
  // The codes do not follow the position: the second bin has 3 and the third 2, so a bin's place
  // must not be used as its code.
  EXPECT_EQ(codes, (std::vector<int>{1, 3, 2, 4}));

  const StationRecord* record = GetStationRecord(0);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->slot, 1);
  EXPECT_EQ((std::vector<int>{record->dpiX, record->dpiY}), (std::vector<int>{300, 600}));
  EXPECT_EQ(record->chineseCodes, (std::vector<std::int16_t>{4, 0, 3}));
  EXPECT_EQ(record->englishCodes, (std::vector<std::int16_t>{0, 2}));
  // The slot, a 0, both resolutions, the counts 3 and 2, then the two code lists. The counts are
  // those after the unknown codes are dropped, not the 6 that the file gives.
  EXPECT_EQ(entry->stationRecord, (std::vector<std::int16_t>{1, 0, 300, 600, 3, 2, 4, 0, 3, 0, 2}));
  // The answer is the code 3, not its position in the list, which is 2.
  EXPECT_EQ(FindChineseStationFont("標楷體", record->chineseCodes), 3);
  EXPECT_EQ(GetStationRecord(1), nullptr);
  EXPECT_EQ(GetMaxCopies(0), 32767);
}

TEST_F(StationPrintersTest, StationPaperAndBinOfAJob) {
  WriteConfig("1");
  StationInf inf;
  inf.papers = {0, 5, 8};
  WriteSlot("001", inf);
  ASSERT_EQ(GetPrinterCount(), 3);
  const struct {
    // The chosen paper and the bin count from 0, with -1 for none. The wanted paper is a built-in
    // index and the wanted bin counts from 1, so bin 0 gives 1 and none gives 0.
    int printer, paper, builtin, bin;
    int wantPaper, wantBin;
  } cases[] = {
      {0, 1, 3, 0, 5, 1},                        // the chosen paper's built-in index
      {0, 2, -1, 3, 8, 4},  {0, 3, 2, 0, 0, 1},  // no such paper: 0
      {0, -1, 7, -1, 7, 0},                      // no paper chosen: the built-in one
      {0, -1, 9, 1, 0, 2},                       // outside 0-8: 0
      {1, 1, 3, 0, 0, 0},                        // not a station
      {-1, 1, 3, 0, 0, 0},                       // the default printer is the queue
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printer << " " << c.paper << " " << c.builtin);
    // No case expects -5, so an output left unset would be noticed.
    int paper = -5, bin = -5;
    GetStationPaper(c.printer, c.paper, c.builtin, c.bin, paper, bin);
    EXPECT_EQ((std::vector<int>{paper, bin}), (std::vector<int>{c.wantPaper, c.wantBin}));
  }
  // Named in zvnux.ini, the station is the default printer.
  WriteZvnux("[ZVNUX]\r\nConfigPath=" + Stations() + "\r\nDefault=Zavon#1 Laser A\r\n");
  // The table is not reset in between: the default is looked up in zvnux.ini again, by the full
  // listed name.
  EXPECT_EQ(GetDefaultPrinter(), 0);
  // -1 stands for the default printer, which was the queue in the cases above and is now the
  // station.
  EXPECT_TRUE(IsStationPrinter(-1));
  EXPECT_NE(GetStationRecord(-1), nullptr);
}

TEST_F(StationPrintersTest, SlotsStopAt999) {
  // Slot 1000 would be "prn000": it must never be read.
  WriteConfig("1500");
  // A trap: a scan that ran on to slot 1000 and kept three digits would find this valid
  // description and list one station too many.
  WriteSlot("000", StationInf{});
  WriteSlot("999", StationInf{});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zavon#999 Laser A", "CUPS: office", "FILE: PDF"}));
}

TEST_F(StationPrintersTest, StationsStopWhileTheFilePrinterStillHasItsPlace) {
  WriteConfig("120");
  for (int slot = 1; slot <= 120; ++slot) {
    // Three digits and the closing zero; the loop stays below 1000, so nothing is cut.
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", slot);
    WriteSlot(digits, StationInf{});
  }
  const std::vector<std::string> names = Names();
  // The table holds 100 entries: 99 stations and the PDF printer. The other 21 stations and the
  // queue find no place.
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(names[0], "Zavon#1 Laser A");
  EXPECT_EQ(names[98], "Zavon#99 Laser A");
  EXPECT_EQ(names[99], "FILE: PDF");
}

TEST_F(StationPrintersTest, AJobOfALoadedStationLandsInItsSlot) {
  WriteConfig("12");
  WriteSlot("012", StationInf{});
  ASSERT_EQ(GetPrinterCount(), 3);
  ZvnuxGDI gdi;
  // The default description lists papers 0 and 5 and two bins, so the 5 and 2 checked at the end
  // are its second paper and second bin.
  ASSERT_TRUE(gdi.Setup("doc", 0, 1, 0, 1, 0, 0, 0, 0, 1));
  ASSERT_TRUE(gdi.OpenJob());
  const std::string path = gdi.GetJobPath();
  ASSERT_TRUE(gdi.CloseJob());
  // The 8 is the length of "/prn012/", so the check covers the slot directory and leaves the file
  // name open.
  EXPECT_EQ(path.substr(0, Stations().size() + 8), Stations() + "/prn012/");
  // The job's bytes are read from the file of the same name with its four-character ending
  // replaced by .tmp.
  const std::string job = ReadWholeFile(path.substr(0, path.size() - 4) + ".tmp");
  // Stops the test before bytes 29 and 33 are read from a file too short to hold them.
  ASSERT_GE(job.size(), 35u);
  // The header's paper and bin: A3 (built-in 5) from bin 2.
  EXPECT_EQ((std::vector<int>{job[29], job[33]}), (std::vector<int>{5, 2}));
}

}  // namespace
}  // namespace stationtest
