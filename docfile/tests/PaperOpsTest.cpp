// Papers and paper lists at work: cells in flow order and renamed, the tab order of the
// fields, field frames marked, the background-edit paper, papers assigned by title or file
// name and loaded together, page papers walked, and changes of the files on disk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "docfile/tests/PaperTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/Big5Print.h"
#include "text/FrameText.h"

namespace {

/// Cells for in-memory papers: each a cell over the four borders of its own table.
struct CellSource {
  // Owns the tables for as long as the source lives. The tests declare it before the list or paper
  // that uses its cells, so it is destroyed after them and the raw cell pointers stay valid.
  std::vector<std::unique_ptr<Table>> tables;

  // The pointer returned is the cell that AddBorderCell puts into the new table. Each call makes a
  // table of its own, so no two cells share one.
  TableFrame* Cell(int x1 = 0, int y1 = 0, int x2 = 100, int y2 = 100) {
    tables.emplace_back(Table::Create(x1, y1, x2, y2, 0, 0, 0));
    return AddBorderCell(*tables.back());
  }
};

/// A frame list of one cell with the field number, added to the paper.
void AddField(QRNPaper& paper, CellSource& cells, const char* name, int fieldNumber) {
  // The list is handed to the paper and not deleted here. A failed ASSERT leaves only this helper,
  // not the calling test, which then goes on with the field missing.
  auto* list = new TextFrameList(name);
  ASSERT_TRUE(paper.AddFrameList(list));
  TableFrame* cell = cells.Cell();
  cell->SetFieldNumber(fieldNumber);
  // As the only cell of its list, it alone decides the lowest field number by which the paper
  // orders this field.
  ASSERT_TRUE(list->InsertOrdered(1, cell));
}

TEST(PaperOpsTest, FrameListKeepsFlowOrderAndRenamesItsCells) {
  CellSource cells;
  TextFrameList list("說明");
  TableFrame* c[4] = {cells.Cell(), cells.Cell(), cells.Cell(), cells.Cell()};
  for (int i = 0; i < 3; ++i) c[i]->SetName(("說明" + std::to_string(i + 1)).c_str());
  // Inserted as 2, 1, 3, so the order expected below can only come from the position passed in,
  // not from the order of the calls.
  ASSERT_TRUE(list.InsertOrdered(2, c[1]));
  ASSERT_TRUE(list.InsertOrdered(1, c[0]));
  ASSERT_TRUE(list.InsertOrdered(3, c[2]));
  EXPECT_EQ(Big5(CellNames(&list)), Big5("說明1|說明2|說明3"));
  // A second cell numbered 2 goes before the first one.
  c[3]->SetName("說明2b");
  ASSERT_TRUE(list.InsertOrdered(2, c[3]));
  EXPECT_EQ(Big5(CellNames(&list)), Big5("說明1|說明2b|說明2|說明3"));
  // A null cell is refused even at position 4, which would follow the last cell.
  EXPECT_FALSE(list.InsertOrdered(4, nullptr));

  // Renaming numbers the cells afresh by their place in the flow: 說明2b stands second and becomes
  // 辦法2, and the former 說明2 moves on to 辦法3.
  list.Rename("辦法");
  EXPECT_EQ(Big5(list.GetName()), Big5("辦法"));
  EXPECT_EQ(Big5(CellNames(&list)), Big5("辦法1|辦法2|辦法3|辦法4"));

  // 0 is the answer while no cell has a number.
  EXPECT_EQ(list.LowestFieldNumber(), 0);
  // Only positive numbers count. Of 5, 0, 3 and -2 the lowest is therefore 3, not -2 or 0.
  const int numbers[4] = {5, 0, 3, -2};
  for (int i = 0; i < 4; ++i) c[i]->SetFieldNumber(numbers[i]);
  EXPECT_EQ(list.LowestFieldNumber(), 3);
}

TEST(PaperOpsTest, TabOrderFollowsTheLowestFieldNumbers) {
  CellSource cells;
  QRNPaper paper;
  EXPECT_FALSE(paper.HasNumberedFrames());
  const char* alone = "three";
  // With no numbered field to go to, the very pointer passed in comes back; EXPECT_EQ on two char
  // pointers compares addresses, not text.
  EXPECT_EQ(paper.NextNumberedField(alone), alone);
  // Added in an order that differs from the numbers, so that walking by number and walking by
  // insertion give different answers.
  AddField(paper, cells, "three", 3);
  AddField(paper, cells, "one", 1);
  AddField(paper, cells, "seven", 7);
  AddField(paper, cells, "none", 0);
  AddField(paper, cells, "seven2", 7);  // ties go to the field met first
  EXPECT_TRUE(paper.HasNumberedFrames());

  struct Case {
    const char* from;
    const char* next;
    const char* previous;
  };
  // The numbers are one 1, three 3, seven 7 and seven2 7. A step goes to the next strictly higher
  // or lower number, so seven never leads to seven2: next from either is one, previous from either
  // is three. Going back from one reaches the highest number, 7, where seven wins the tie.
  const Case cases[] = {
      {"three", "seven", "one"},   {"seven", "one", "three"},  // wraps round to the lowest
      {"seven2", "one", "three"},  {"one", "three", "seven"},  // wraps round to the highest
      {"none", "one", "seven"},  // an unnumbered field starts from either end
      {"unknown", "one", "seven"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(paper.NextNumberedField(c.from), c.next) << c.from;
    EXPECT_STREQ(paper.PreviousNumberedField(c.from), c.previous) << c.from;
  }

  StringList names;
  paper.GetFieldNames(names);
  std::string joined;
  for (int i = 0; i < names.GetCount(); ++i) joined += std::string(names.GetAt(i)) + "|";
  // The names come out in alphabetical order with the unnumbered field among them. By field
  // number, three would stand before seven.
  EXPECT_EQ(joined, "none|one|seven|seven2|three|");
}

TEST(PaperOpsTest, FieldFramesAreFilledWhereTheCellsLie) {
  CellSource cells;
  QRNPaper paper;
  auto* list = new TextFrameList("主旨");
  ASSERT_TRUE(paper.AddFrameList(list));
  // At 0.4 dots a unit and moved right by 50 units, this cell covers dots 60 to 140 across and 40
  // to 80 down. The second covers 60 to 100 across and 120 to 160 down.
  ASSERT_TRUE(list->InsertOrdered(1, cells.Cell(100, 100, 300, 200)));
  ASSERT_TRUE(list->InsertOrdered(2, cells.Cell(100, 300, 200, 400)));

  platform::RasterDevice raster(200, 200, 72);
  // 500 units at 0.4 make 200 dots, the full side of the raster, so nothing probed below is
  // clipped.
  GDI gdi(&raster, 0, 0, 0.4f, 0.4f, 0, 0, 500, 500);
  constexpr std::uint32_t kBlue = 0xFF0000;
  paper.DrawFieldFrames(gdi, kBlue, 50, 0);
  struct Probe {
    int x, y;  // dots: 0.4 a document unit
    bool inside;
  };
  // The probes at 62 and 58 stand two dots either side of the left edge, (100 + 50) * 0.4 = 60.
  // The one at x 100 lies exactly on the second cell's right edge, (200 + 50) * 0.4 = 100.
  const Probe probes[] = {
      {100, 60, true},                     // the first cell moved right by 50 units
      {62, 60, true},    {58, 60, false},  // its left edge at 150 units
      {80, 140, true},                     // the second cell
      {100, 140, false},                   // right edge excluded
      {100, 100, false},                   // between the two
      {30, 60, false},                     // where the first cell lay before the move
  };
  for (const Probe& p : probes)
    EXPECT_EQ(raster.GetPixel(p.x, p.y), p.inside ? kBlue : 0xFFFFFFu) << p.x << "," << p.y;
}

TEST(PaperOpsTest, BackgroundEditPaperIsOnePageSizedFrameInMemory) {
  // Nothing is assigned or loaded here: a new list already holds the background paper as its first
  // paper.
  QELPaperList papers;
  ASSERT_TRUE(papers.IsBackgroundPaperSet());
  QRNPaper* paper = papers.GetFirstPaper();
  ASSERT_NE(paper, nullptr);
  EXPECT_TRUE(paper->IsLoaded());
  EXPECT_TRUE(paper->IsLocked());
  EXPECT_EQ(paper->GetSheetCount(), 1);
  TextFrameList* list = paper->FindFrameList("＠幕後編輯");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 1);
  auto* cell = static_cast<TableFrame*>(list->First());
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  cell->GetRect(x1, y1, x2, y2);
  // Compared as vectors, so that a failure prints all four coordinates at once. The -1 start
  // values show up if GetRect leaves one unset.
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 2050, 2950}));
  FrameText* text = cell->GetText();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetCount(), 0);
  EXPECT_FALSE(text->IsShrinkToFit());
  EXPECT_EQ(std::vector<int>({text->GetCharSpacing(), text->GetParagraphSpacing(),
                              text->GetLineSpacing(), text->GetMultiLineSpacing()}),
            std::vector<int>({0, 0, 0, 0}));
  EXPECT_EQ(papers.PaperOfPage(1), paper);

  // Held in memory only: a reload keeps it, and no file stands behind it to change.
  ClearError();
  EXPECT_TRUE(paper->Reload(nullptr, "A123", "王小明", true));
  EXPECT_FALSE(HasError());
  EXPECT_NE(paper->FindFrameList("＠幕後編輯"), nullptr);
  EXPECT_FALSE(paper->ChangedOnDisk());
}

TEST(PaperOpsTest, PapersAfterAnEmptyNameAreNotUsed) {
  struct Case {
    const char* first;
    const char* continuation;
    const char* last;
    bool hasContinuation;
    bool hasLast;
    const char* names;
  };
  // The names form a chain of first, continuation and last paper, and the first empty one ends it.
  // In the third case 丙表 is given, but the empty continuation before it drops it, so its name
  // reads back empty and HasLastPaper is false.
  const Case cases[] = {
      {"甲表", "乙表", "丙表", true, true, "甲表|乙表|丙表"},
      {"甲表", "乙表", "", true, false, "甲表|乙表|"},
      {"甲表", "", "丙表", false, false, "甲表||"},
      {"", "乙表", "丙表", false, false, "||"},
  };
  for (const Case& c : cases) {
    QELPaperList papers;
    // What a former assignment left must go.
    ASSERT_TRUE(papers.AssignByName("舊甲", "舊乙", "舊丙"));
    // Empty names are no failure: the call returns true even when all three are empty.
    ASSERT_TRUE(papers.AssignByName(c.first, c.continuation, c.last));
    EXPECT_EQ(papers.HasContinuation(), c.hasContinuation) << platform::Big5ToUtf8(c.names);
    EXPECT_EQ(papers.HasLastPaper(), c.hasLast) << platform::Big5ToUtf8(c.names);
    std::string first, continuation, last;
    papers.GetPaperNames(first, continuation, last);
    EXPECT_EQ(Big5(first + "|" + continuation + "|" + last), Big5(c.names));
  }
}

TEST(PaperOpsTest, PageCountHintCountsTheContinuationPage) {
  struct Case {
    bool continuation;
    int pageCount;
    int hint;
  };
  // With a continuation paper the hint is at least 2, so counts 0 and 1 both give 2 while 5 stays
  // 5. Without one the count is passed on as it is, 0 included.
  const Case cases[] = {{false, 0, 0}, {true, 0, 2}, {true, 1, 2}, {true, 5, 5}, {false, 5, 5}};
  for (const Case& c : cases) {
    QELPaperList papers;
    papers.SetHasContinuation(c.continuation);
    papers.SetPageCount(c.pageCount);
    EXPECT_EQ(papers.PageCountHint(), c.hint) << c.continuation << " " << c.pageCount;
  }
}

class PaperFilesTest : public PaperFormsFixture {
 protected:
  /// Gives the file the last-write time of that day of March 2026.
  void Touch(const std::string& file, int day) {
    // Times are set outright rather than left to the clock, so two saves close together cannot end
    // up with the same time. Only the day varies between calls.
    ASSERT_TRUE(platform::SetModifiedTime(dir / file, {2026, 3, day, 8, 0, 0, 0, 0}));
  }
};

TEST_F(PaperFilesTest, SetFileTakesTheFileInTheFirstDirectory) {
  SaveForm("a.qrn", "甲表", {"主旨1"});
  SaveForm("b.qrn", "乙表", {"說明1"});
  // A directory list is separated by semicolons; the second entry need not exist.
  const std::string directories = dir.path() + ";/nowhere";
  QRNPaper paper;
  EXPECT_TRUE(paper.SetFile(directories.c_str(), "a.qrn"));
  EXPECT_EQ(std::string(paper.GetPath()), dir / "a.qrn");
  std::string directory, name;
  paper.GetFileNames(directory, name);
  EXPECT_EQ(directory, dir.path());
  EXPECT_EQ(name, "a.qrn");
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true));
  // A paper set by file keeps the file name as its name, even after loading a form titled 甲表.
  EXPECT_EQ(paper.GetName(), std::string("a.qrn"));

  // The result tells whether the paper now stands for another file. For the same file it is false,
  // and the loaded form is kept rather than thrown away.
  EXPECT_FALSE(paper.SetFile(directories.c_str(), "a.qrn"));
  EXPECT_TRUE(paper.IsLoaded());
  // Made the background paper, the same file again reads it from disk.
  ASSERT_TRUE(paper.MakeBackgroundEditPaper());
  EXPECT_TRUE(paper.SetFile(directories.c_str(), "a.qrn"));
  EXPECT_FALSE(paper.IsLocked());
  EXPECT_FALSE(paper.IsLoaded());
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true));
  EXPECT_NE(paper.FindFrameList("主旨"), nullptr);

  // Another file drops the loaded form at once, and the paper must be loaded again. An empty name
  // also counts as a change and leaves an empty path.
  EXPECT_TRUE(paper.SetFile(directories.c_str(), "b.qrn"));
  EXPECT_FALSE(paper.IsLoaded());
  EXPECT_TRUE(paper.SetFile(directories.c_str(), ""));
  EXPECT_STREQ(paper.GetPath(), "");
}

TEST_F(PaperFilesTest, ChangeOnDiskComparesTheLastWriteTime) {
  SaveForm("a.qrn", "甲表", {"主旨1"});
  SaveForm("?b.qrn", "乙表", {"主旨1"});
  // Both times are set before loading, because the time found at the load is what later checks
  // compare with.
  Touch("a.qrn", 1);
  Touch("?b.qrn", 1);
  QRNPaper paper, marked;
  ASSERT_TRUE(paper.SetFile(dir.path().c_str(), "a.qrn"));
  ASSERT_TRUE(marked.SetFile(dir.path().c_str(), "?b.qrn"));
  EXPECT_FALSE(paper.ChangedOnDisk()) << "not loaded";
  ASSERT_TRUE(paper.Load(nullptr, "A123", "王小明", true));
  ASSERT_TRUE(marked.Load(nullptr, "A123", "王小明", true));
  EXPECT_FALSE(paper.ChangedOnDisk());
  Touch("a.qrn", 2);
  Touch("?b.qrn", 2);
  EXPECT_TRUE(paper.ChangedOnDisk());
  EXPECT_FALSE(marked.ChangedOnDisk()) << "a name starting with '?'";
  // Reloading takes over the file's new time, day 2, and so ends the reported change.
  ASSERT_TRUE(paper.Reload(nullptr, "A123", "王小明", true));
  EXPECT_FALSE(paper.ChangedOnDisk());
  Touch("a.qrn", 1);
  EXPECT_TRUE(paper.ChangedOnDisk()) << "an older time is a change too";

  ClearError();
  // The file's last time, day 1, still differed from the loaded day 2, so the false below comes
  // from the file being gone. That is neither a change nor an error.
  ASSERT_TRUE(RemoveFile((dir / "a.qrn").c_str(), false));
  EXPECT_FALSE(paper.ChangedOnDisk()) << "a file that cannot be examined";
  EXPECT_FALSE(HasError());
}

TEST_F(PaperFilesTest, FormListLoadsAndWalksItsPagePapers) {
  SaveForm("a.qrn", "甲表", {"主旨1"});
  SaveForm("b.qrn", "乙表", {});
  SaveForm("c.qrn", "丙表", {"說明1"});
  const char* directories = dir.path().c_str();
  QRNPaperList papers;
  // Finding a form by its title succeeds although b.qrn has no fields; the lack of them shows only
  // when the default paper is loaded.
  EXPECT_TRUE(papers.SetDefaultByName(directories, "乙表"));
  ClearError();
  EXPECT_FALSE(papers.LoadDefault(nullptr, "A123", "王小明")) << "fields are required";
  EXPECT_EQ(Big5(GetErrorText()), Big5("格式用紙中沒有任何串字欄位"));
  EXPECT_TRUE(papers.SetDefaultFile(directories, "a.qrn"));
  ASSERT_TRUE(papers.LoadDefault(nullptr, "A123", "王小明"));
  std::string directory, name;
  papers.GetDefaultFileNames(directory, name);
  EXPECT_EQ(directory + "|" + name, dir.path() + "|a.qrn");

  // The papers are handed to the list and not deleted here. No saved form has the title 丁表, so
  // page 3 gets a paper without a file.
  papers.SetPagePaper(2, new QRNPaper(2, directories, "乙表"));
  papers.SetPagePaper(3, new QRNPaper(3, directories, "丁表"));
  papers.SetPagePaper(4, new QRNPaper(4, directories, "丙表"));
  papers.SetPageCount(4);
  EXPECT_EQ(papers.FindPagePaper(3)->GetPageNumber(), 3);
  // A page without a paper of its own gives null here, not the default paper.
  EXPECT_EQ(papers.FindPagePaper(1), nullptr);

  std::string labels;
  for (bool more = papers.FirstPageLabel(name); more; more = papers.NextPageLabel(name))
    labels += name + "|";
  EXPECT_EQ(Big5(labels), Big5("第2頁 乙表|第3頁 丁表|第4頁 丙表|"));
  int page = 0;
  std::string entries;
  for (bool more = papers.FirstPageEntry(page, directory, name); more;
       more = papers.NextPageEntry(page, directory, name))
    entries += std::to_string(page) + ":" + (directory == dir.path() ? "dir" : directory) + "|";
  // Page 3 is still walked, but with an empty directory, since its title was found nowhere.
  EXPECT_EQ(entries, "2:dir|3:|4:dir|");

  // Page papers need no fields; the one without a file stops the loading there.
  ClearError();
  EXPECT_FALSE(papers.LoadPagePapers(nullptr, "A123", "王小明"));
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到表格檔：\n丁表\n用紙目錄：" + dir.path()));
  EXPECT_TRUE(papers.FindPagePaper(2)->IsLoaded());
  EXPECT_FALSE(papers.FindPagePaper(4)->IsLoaded());
  // A null paper removes the page's entry. The reload then gets past page 3 and also loads page 4,
  // which had never been loaded.
  papers.SetPagePaper(3, nullptr);
  ASSERT_TRUE(papers.ReloadPagePapers(nullptr, "A123", "王小明"));
  EXPECT_TRUE(papers.FindPagePaper(4)->IsLoaded());

  EXPECT_FALSE(papers.AnyPaperChanged());
  Touch("c.qrn", 3);
  EXPECT_TRUE(papers.AnyPaperChanged());
  ASSERT_TRUE(papers.ReloadPagePapers(nullptr, "A123", "王小明"));
  EXPECT_FALSE(papers.AnyPaperChanged());
  // a.qrn belongs to the default paper alone, so this change is cleared by ReloadDefault, as the
  // one of c.qrn was by ReloadPagePapers.
  Touch("a.qrn", 3);
  EXPECT_TRUE(papers.AnyPaperChanged());
  ASSERT_TRUE(papers.ReloadDefault(nullptr, "A123", "王小明"));
  EXPECT_FALSE(papers.AnyPaperChanged());

  papers.Clear();
  EXPECT_EQ(papers.FirstPagePaper(), nullptr);
  EXPECT_EQ(papers.GetPageCount(), 0);
  EXPECT_FALSE(papers.GetDefaultPaper()->IsLoaded());
  papers.GetDefaultFileNames(directory, name);
  EXPECT_EQ(name, "a.qrn") << "the default paper stays located";
}

TEST_F(PaperFilesTest, DocumentPapersLoadTogether) {
  SaveForm("a.qrn", "甲表", {"主旨1"});
  SaveForm("b.qrn", "乙表", {"說明1"});
  SaveForm("c.qrn", "丙表", {"辦法1"});
  QELPaperList papers;
  // Set before the papers are assigned, since titles and bare file names are looked up in this
  // directory.
  papers.SetPaperPath(dir.path().c_str());
  EXPECT_EQ(std::string(papers.GetPaperPath()), dir.path());

  // Assigning succeeds although no form is titled 丁表; only LoadAll reports it.
  ASSERT_TRUE(papers.AssignByName("甲表", "乙表", "丁表"));
  ClearError();
  EXPECT_FALSE(papers.LoadAll(nullptr, "A123", "王小明"));
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到表格檔：\n丁表\n用紙目錄：" + dir.path()));
  EXPECT_TRUE(papers.GetFirstPaper()->IsLoaded()) << "papers loaded before the failure stay";
  // The default paper serves as the continuation paper, here 乙表. It loads before the last paper
  // fails.
  EXPECT_TRUE(papers.GetDefaultPaper()->IsLoaded());

  ASSERT_TRUE(papers.AssignAt("a.qrn", "b.qrn", "c.qrn"));
  EXPECT_STREQ(papers.GetLastPaper()->GetPath(), (dir / "c.qrn").c_str());
  ASSERT_TRUE(papers.LoadAll(nullptr, "A123", "王小明"));
  EXPECT_NE(papers.GetLastPaper()->FindFrameList("辦法"), nullptr);
  EXPECT_FALSE(papers.AnyPaperChanged());
  // Each file is reloaded before the next is touched, so a change of the first and of the last
  // paper is each noticed by itself.
  for (const char* file : {"a.qrn", "c.qrn"}) {
    Touch(file, 5);
    EXPECT_TRUE(papers.AnyPaperChanged()) << file;
    ASSERT_TRUE(papers.ReloadAll(nullptr, "A123", "王小明"));
    EXPECT_FALSE(papers.AnyPaperChanged()) << file;
  }

  // Clearing resets the flags, but the three paper objects remain and can still be asked for; they
  // are merely unloaded.
  papers.Clear();
  EXPECT_FALSE(papers.HasContinuation());
  EXPECT_FALSE(papers.HasLastPaper());
  for (QRNPaper* paper : {papers.GetFirstPaper(), papers.GetDefaultPaper(), papers.GetLastPaper()})
    EXPECT_FALSE(paper->IsLoaded());
}

}  // namespace
