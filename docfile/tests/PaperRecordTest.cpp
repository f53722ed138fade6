// Papers inside a document file: the paper list's record as written (with and without a form
// travelling in it), read back in each record version, damaged copies against their errors,
// the 16-bit page of a page paper, and a reader written from the published layout alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "docfile/tests/NamedCellForm.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

/// A text NUL-padded to its field.
std::string Text(const std::string& text, std::size_t width = 80) {
  return text + std::string(width - text.size(), '\0');
}

/// The printer block of a paper record: printer, paper, print orientation, bin, two zeros.
std::string Printer(int orientation = -1, const std::string& printer = "") {
  return Text(printer) + Text("") + Le16(orientation) + Text("") + Le16(0) + Le16(0);
}

/// A record of a paper without its form: page and name; from version 258 on the embedded
/// flag, clear, and the printer block.
std::string Record(int version, int page, const std::string& name,
                   const std::string& printer = Printer()) {
  const std::string bytes = Le16(page) + Text(name);
  return version >= 258 ? bytes + '\0' + printer : bytes;
}

constexpr int kBareRecord = 2 + 80 + 1 + 3 * 80 + 3 * 2;

std::string Message(int code) { return ErrorMessage(code); }

class PaperRecordTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  }

  const char* Directory() const { return dir.path().c_str(); }

  template <class List>
  static std::string Written(List& list, bool embed) {
    Memory out;
    EXPECT_TRUE(out.Open("c"));
    EXPECT_TRUE(list.Write(out, embed, false)) << GetErrorText();
    return MemoryBytes(out);
  }

  /// Reads the bytes into the list, its papers searched in the test directory.
  bool ReadInto(QELPaperList& list, const std::string& bytes, int version) {
    list.SetPaperPath(Directory());
    Memory in;
    LoadMemory(in, bytes);
    ClearError();
    return list.Read(in, version);
  }

  /// The name of a page's own paper.
  static std::string PageName(QELPaperList& list, int page) {
    QRNPaper* paper = list.QRNPaperList::PaperOfPage(page);
    return paper != nullptr && paper != list.GetDefaultPaper() ? paper->GetName() : "<none>";
  }
};

TEST_F(PaperRecordTest, ListWithoutFormsAsWrittenAndReadBack) {
  QELPaperList list;
  list.SetPaperPath(Directory());
  list.SetMode(QELPaperList::kOddEven);
  list.SetHasContinuation(true);
  list.SetFirstPaper(new QRNPaper(0, Directory(), "甲表"));
  list.SetDefaultPaper(new QRNPaper(0, Directory(), "乙表"));
  ASSERT_TRUE(list.AddPagePaper(5, Directory(), "丙表"));
  ASSERT_TRUE(list.AddPagePaper(2, Directory(), "甲表"));
  // Forms are to be embedded, but no paper is loaded: each stays a reference to its file.
  const std::string written = Written(list, true);
  const std::string expected = Bytes({1})                // mode: odd and even pages
                               + Bytes({1, 0})           // a continuation paper, no last paper
                               + Record(259, 0, "甲表")  // first paper
                               + Record(259, 0, "")      // last paper
                               + Le32(2)                 // page papers, in the order added
                               + Record(259, 5, "丙表") + Record(259, 2, "甲表") +
                               Record(259, 0, "乙表");  // continuation paper
  EXPECT_EQ(Big5(written), Big5(expected));

  QELPaperList again;
  ASSERT_TRUE(ReadInto(again, written, 259)) << GetErrorText();
  EXPECT_EQ(again.GetMode(), QELPaperList::kOddEven);
  EXPECT_TRUE(again.HasContinuation());
  EXPECT_FALSE(again.HasLastPaper());
  EXPECT_EQ(again.GetPageCount(), 5);
  EXPECT_EQ(Big5(PageName(again, 2)), Big5("甲表"));
  EXPECT_FALSE(again.GetFirstPaper()->IsLocked());
  EXPECT_TRUE(SameBytes(Written(again, true), written));
}

TEST_F(PaperRecordTest, EmbeddedPaperCarriesItsWholeForm) {
  SaveNamedCellForm(dir / "a.qrn", "甲表", {"說明2", "主旨1", "說明1"});
  QELPaperList list;
  list.SetPaperPath(Directory());
  auto* first = new QRNPaper(0, list.GetPaperPath(), "甲表");
  list.SetFirstPaper(first);
  ASSERT_TRUE(first->Load(nullptr, "A123", "王小明", true)) << GetErrorText();
  first->SetPrinterSettings(-1, -1, 1, -1);  // landscape, chosen in the document
  const std::string written = Written(list, true);

  // The image is the whole form file as the paper writes it at this moment.
  Memory form;
  ASSERT_TRUE(form.Open("c"));
  ASSERT_TRUE(first->WriteStream(form, false));
  const std::string image = MemoryBytes(form);
  const std::string expected = Bytes({0, 0, 0}) + Le16(0) + Text("甲表") + Bytes({1}) + image +
                               Printer(1) + Record(259, 0, "") + Le32(0) + Record(259, 0, "");
  EXPECT_TRUE(SameBytes(written, expected));

  // Read with the form file gone: the paper lives on what the document carries.
  ASSERT_EQ(std::remove((dir / "a.qrn").c_str()), 0);
  QELPaperList again;
  ASSERT_TRUE(ReadInto(again, written, 259)) << GetErrorText();
  QRNPaper* paper = again.GetFirstPaper();
  EXPECT_TRUE(paper->IsLocked());
  EXPECT_TRUE(paper->IsLoaded());
  EXPECT_STREQ(paper->GetPath(), "");
  EXPECT_EQ(Big5(paper->GetName()), Big5("甲表"));
  EXPECT_EQ(Big5(CellNames(paper->FindFrameList("說明"))), Big5("說明1|說明2"));
  int printer = 0, paperIndex = 0, orientation = 0, bin = 0;
  paper->GetPrinterSettings(printer, paperIndex, orientation, bin);
  EXPECT_EQ(orientation, 1);
  ASSERT_TRUE(paper->Reload(nullptr, "Z9", "路人", true)) << "never read from disk again";
  EXPECT_TRUE(SameBytes(Written(again, true), written));

  // Written without forms, the paper is a name again.
  const std::string bare = Written(again, false);
  EXPECT_EQ(bare.size(), 3 + 3 * static_cast<std::size_t>(kBareRecord) + 4);
  EXPECT_EQ(Big5(bare.substr(3, kBareRecord)), Big5(Record(259, 0, "甲表", Printer(1))));
  // Read over the embedded paper, that record leaves none of the carried form behind.
  ASSERT_TRUE(ReadInto(again, bare, 259)) << GetErrorText();
  EXPECT_FALSE(paper->IsLocked());
  EXPECT_FALSE(paper->IsLoaded());
  EXPECT_EQ(paper->FindFrameList("說明"), nullptr);
}

TEST_F(PaperRecordTest, EachRecordVersionReads) {
  SaveNamedCellForm(dir / "c.qrn", "丙表", {"主旨1"});
  struct Case {
    int version;
    std::string head;
    QELPaperList::Mode mode;
    bool continuation;
    bool last;
  };
  const auto kFcl = QELPaperList::kFirstContinuationLast;
  const std::vector<Case> cases = {
      {256, Le16(0) + Le16(7), kFcl, false, true},                   // flags in int16, non-zero set
      {257, Bytes({1, 0}), kFcl, true, false},                       // flags in bytes
      {258, Bytes({1, 1}), kFcl, true, true},                        // printer names in records
      {259, Bytes({1, 1, 0}), QELPaperList::kOddEven, true, false},  // the mode byte leads
      {259, Bytes({9, 0, 0}), kFcl, false, false},                   // an unknown mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const int v = c.version;
    const std::string bytes = c.head + Record(v, 0, "甲表") + Record(v, 0, "乙表") + Le32(3) +
                              Record(v, 5, "丙表") + Record(v, 2, "丁表") + Record(v, 3, "丙表") +
                              Record(v, 0, "戊表", Printer(1));
    QELPaperList list;
    ASSERT_TRUE(ReadInto(list, bytes, v)) << GetErrorText();
    EXPECT_EQ(list.GetMode(), c.mode);
    EXPECT_EQ(list.HasContinuation(), c.continuation);
    EXPECT_EQ(list.HasLastPaper(), c.last);
    EXPECT_EQ(list.GetPageCount(), 5);
    EXPECT_EQ(Big5(list.GetFirstPaper()->GetName()), Big5("甲表"));
    EXPECT_EQ(Big5(list.GetLastPaper()->GetName()), Big5("乙表"));
    EXPECT_EQ(Big5(PageName(list, 2) + PageName(list, 3) + PageName(list, 5)),
              Big5("丁表丙表丙表"));
    // Located over the stored directory list, not loaded.
    QRNPaper* located = list.QRNPaperList::PaperOfPage(5);
    EXPECT_EQ(std::string(located->GetPath()), dir / "c.qrn");
    EXPECT_FALSE(located->IsLoaded());
    int printer = 0, paper = 0, orientation = 0, bin = 0;
    list.GetDefaultPaper()->GetPrinterSettings(printer, paper, orientation, bin);
    EXPECT_EQ(orientation, v >= 258 ? 1 : -1);
  }
}

TEST_F(PaperRecordTest, DamagedRecordsAreRefused) {
  SaveNamedCellForm(dir / "a.qrn", "甲表", {"主旨1"});
  SaveNamedCellForm(dir / "e.qrn", "空表", {});
  QELPaperList list;
  list.SetPaperPath(Directory());
  auto* first = new QRNPaper(0, Directory(), "甲表");
  list.SetFirstPaper(first);
  ASSERT_TRUE(first->Load(nullptr, "A123", "王小明", true));
  ASSERT_TRUE(list.AddPagePaper(3, Directory(), "丙表"));
  const std::string good = Written(list, true);
  const std::size_t count = good.size() - 4 - 2 * kBareRecord;
  const std::size_t pageRecord = count + 4;

  // The same list with a first paper that has no fields.
  QELPaperList fieldless;
  fieldless.SetPaperPath(Directory());
  auto* empty = new QRNPaper(0, Directory(), "空表");
  fieldless.SetFirstPaper(empty);
  ASSERT_TRUE(empty->Load(nullptr, "A123", "王小明", false));
  const std::string noFields = Written(fieldless, true);

  auto changed = [&good](std::size_t offset, const std::string& value) {
    std::string bytes = good;
    bytes.replace(offset, value.size(), value);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int version;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"newer version", good, 260, Message(ERR_NEWER_VERSION)},
      {"older than any", good, 255, Message(ERR_BAD_FORMAT)},
      {"cut in the flags", good.substr(0, 2), 259, Message(ERR_BAD_DATA)},
      {"cut in the first name", good.substr(0, 40), 259, Message(ERR_BAD_DATA)},
      {"form image damaged", changed(3 + 83, "X"), 259, Message(ERR_BAD_FORMAT)},
      {"first paper without fields", noFields, 259, "格式用紙中沒有任何串字欄位"},
      {"negative count", changed(count, Le32(-1)), 259, Message(ERR_BAD_DATA)},
      {"count past the end", changed(count, Le32(0x7fffffff)), 259, Message(ERR_BAD_DATA)},
      {"one page paper too many", changed(count, Le32(2)), 259, Message(ERR_BAD_DATA)},
      {"page 0", changed(pageRecord, Le16(0)), 259, Message(ERR_BAD_DATA)},
      {"negative page", changed(pageRecord, Le16(-3)), 259, Message(ERR_BAD_DATA)},
      {"cut in the last printer names", good.substr(0, good.size() - 10), 259,
       Message(ERR_BAD_DATA)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELPaperList damaged;
    EXPECT_FALSE(ReadInto(damaged, c.bytes, c.version));
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    EXPECT_EQ(damaged.QRNPaperList::PaperOfPage(3), damaged.GetDefaultPaper())
        << "no page paper kept from a damaged record";
  }
  QELPaperList sound;
  EXPECT_TRUE(ReadInto(sound, good, 259)) << GetErrorText();
}

TEST_F(PaperRecordTest, PagePapersKeepTheirPageIn16Bits) {
  struct Case {
    int page;
    bool added;
  };
  const std::vector<Case> cases = {
      {0, false}, {-1, false}, {1, true}, {32767, true}, {32768, false}, {65537, false},
  };
  QRNPaperList list;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ClearError();
    EXPECT_EQ(list.AddPagePaper(c.page, Directory(), "甲表"), c.added);
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.added ? "" : Message(ERR_BAD_INPUT)));
  }
  EXPECT_EQ(list.GetPageCount(), 32767);
  // A second paper of a page is kept, and written, but the first one is the page's.
  ASSERT_TRUE(list.AddPagePaper(1, Directory(), "乙表"));
  EXPECT_EQ(Big5(list.PaperOfPage(1)->GetName()), Big5("甲表"));
  EXPECT_EQ(list.PaperOfPage(65537), nullptr);
  // A paper named by its file: the file in the directory, no title looked for.
  EXPECT_FALSE(list.AddPagePaperAt(0, Directory(), "a.qrn"));
  QRNPaperList byFile;
  ASSERT_TRUE(byFile.AddPagePaperAt(4, Directory(), "a.qrn"));
  EXPECT_EQ(byFile.GetPageCount(), 4);
  ASSERT_NE(byFile.PaperOfPage(4), nullptr);
  EXPECT_EQ(std::string(byFile.PaperOfPage(4)->GetPath()), dir / "a.qrn");
  EXPECT_EQ(byFile.PaperOfPage(4)->GetPageNumber(), 4);
  EXPECT_EQ(Big5(Written(list, false)),
            Big5(Le32(3) + Record(259, 1, "甲表") + Record(259, 32767, "甲表") +
                 Record(259, 1, "乙表") + Record(259, 0, "")));
}

// A reader written in Python from the published layout alone walks what we write, and an
// old record built by hand.
TEST_F(PaperRecordTest, OutsideReaderWalksTheRecord) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  SaveNamedCellForm(dir / "e.qrn", "空表", {});
  QELPaperList list;
  list.SetPaperPath(Directory());
  list.SetMode(QELPaperList::kOddEven);
  list.SetHasContinuation(true);
  list.SetFirstPaper(new QRNPaper(0, Directory(), "甲表"));
  ASSERT_TRUE(list.AddPagePaper(4, Directory(), "空表"));
  ASSERT_TRUE(list.QRNPaperList::PaperOfPage(4)->Load(nullptr, "A123", "王小明", false));
  const std::string none = "0,,0,,,-1,,0,0";
  struct Case {
    int version;
    std::string bytes;
    std::map<std::string, std::string> expected;
  };
  const std::vector<Case> cases = {
      {259,
       Written(list, true),
       {{"mode", "1"},
        {"flags", "1,0"},
        {"first", "0," + HexBytes("甲表") + ",0,,,-1,,0,0"},
        {"last", none},
        {"count", "1"},
        {"page1", "4," + HexBytes("空表") + ",1,,,-1,,0,0"},
        {"page1.version", "777"},
        {"page1.title", HexBytes("空表")},
        {"page1.versions", "259,260,263,260,257,259,257"},
        {"default", none}}},
      {256,
       Le16(0) + Le16(7) + Record(256, 0, "甲表") + Record(256, 0, "") + Le32(1) +
           Record(256, 2, "乙表") + Record(256, 0, ""),
       {{"mode", "0"},
        {"flags", "0,1"},
        {"first", "0," + HexBytes("甲表") + ",0"},
        {"last", "0,,0"},
        {"count", "1"},
        {"page1", "2," + HexBytes("乙表") + ",0"},
        {"default", "0,,0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_TRUE(WriteWholeFile(dir / "list.bin", c.bytes));
    ASSERT_EQ(
        platform::test::RunTool({"python3", std::string(ZV_TEST_DATA) + "/paperlist_reader.py",
                                 dir / "list.bin", std::to_string(c.version), dir / "parsed.txt"}),
        0);
    std::map<std::string, std::string> parsed;
    std::istringstream lines(ReadWholeFile(dir / "parsed.txt"));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      const std::string key = line.substr(0, equals);
      // Of the embedded form, the lines that tell it is the paper's own.
      if (key.find('.') != std::string::npos && c.expected.count(key) == 0) continue;
      parsed[key] = line.substr(equals + 1);
    }
    EXPECT_EQ(parsed, c.expected);
  }
}

}  // namespace
