// Old table forms loaded through the conversion: every converted file reads back with the
// table, text, figure, picture and graph-file readers and their check sums, and draws.
// The old files come from exchange/tests/data/oldform_gen.py.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/QRNFileData.h"
#include "exchange/InstallExchangeHooks.h"
#include "exchange/tests/OldFormFixtures.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "render/ImageFormats.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/draw/PixelArt.h"
#include "testsupport/render/ImageTestUtil.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

class OldTableFormLoadTest : public OldFormFixtures {
 protected:
  void SetUp() override {
    OldFormFixtures::SetUp();
    if (IsSkipped()) return;
    InstallExchangeHooks();
    LoadImageFormats(nullptr);
    SetTempDirectory(temporary.path().c_str());
  }

  static std::vector<TableFrame*> Cells(QRNFileData& form) {
    std::vector<TableFrame*> cells;
    TableList& tables = form.GetTables();
    for (Table* t = tables.FirstTable(); t != nullptr; t = tables.NextTable(t))
      for (Object* o = t->GetCells().First(); o != nullptr; o = t->GetCells().Next(o))
        cells.push_back(static_cast<TableFrame*>(o));
    return cells;
  }

  static std::vector<std::string> CellNames(QRNFileData& form) {
    std::vector<std::string> names;
    for (TableFrame* cell : Cells(form)) names.push_back(cell->GetName());
    return names;
  }

  platform::test::TempDir temporary;  ///< where the loader puts the converted file
};

// Whatever converts, loads: the converted file satisfies every reader of the form. Loaded
// or refused (the last one after part of its file was written), no temporary file stays.
TEST_F(OldTableFormLoadTest, EveryConversionLoads) {
  const char* converting[] = {"v161", "v191",      "blank",  "high",     "three",
                              "loop", "diagonals", "rows",   "columns",  "twobodies",
                              "many", "name-79",   "golden", "untitled", "body3"};
  for (const char* name : converting) {
    SCOPED_TRACE(name);
    ClearError();
    QRNFileData form;
    EXPECT_TRUE(form.Load(Old(name).c_str())) << GetErrorText();
    platform::RasterDevice device(100, 100);
    GDI gdi(&device, 0, 0, 0.05f, 0.05f, 0, 0, 2000, 2000);
    form.DrawPaper(gdi, 0, 0);
  }
  for (const char* name : {"v160", "bad-link", "long-name", "paper-9", "cross"}) {
    SCOPED_TRACE(name);
    QRNFileData form;
    EXPECT_FALSE(form.Load(Old(name).c_str()));
  }
  EXPECT_TRUE(temporary.List().empty());
}

// A file that fails to convert leaves no temporary file beside the loader's.
TEST(OldTableFormRefusalTest, LeavesNoTemporaryFile) {
  InstallExchangeHooks();
  platform::test::TempDir dir;
  platform::test::TempDir temporary;
  SetTempDirectory(temporary.path().c_str());
  const std::string old = dir / "old.dat";
  ASSERT_TRUE(WriteWholeFile(old, Le32(0x10210101) + std::string(100, 'x')));
  QRNFileData form;
  ClearError();
  EXPECT_FALSE(form.Load(old.c_str()));
  EXPECT_EQ(Big5(GetErrorText()),
            Big5(old + "：\n" + ErrorMessage(ERR_BAD_DATA, "表格") + "，不予讀入"));
  EXPECT_TRUE(temporary.List().empty());
}

TEST_F(OldTableFormLoadTest, GoldenFormReadsBackAndDraws) {
  QRNFileData form;
  ASSERT_TRUE(form.Load(Old("golden").c_str())) << GetErrorText();
  EXPECT_STREQ(form.GetName(), "公文表");
  int code = 0, width = 0, height = 0, orientation = 0;
  form.GetPaperSize(code, width, height, orientation);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(orientation, 1);
  ASSERT_EQ(form.GetTables().GetCount(), 1);
  // The fourth cell, with neither name, fill nor text, is dropped by the table reader.
  EXPECT_EQ(CellNames(form), (std::vector<std::string>{"機關", "", ""}));
  // The text of the second cell, its codes unmixed by the text reader.
  TableFrame* text = Cells(form)[1];
  ASSERT_NE(text->GetOwnText(), nullptr);
  std::string codes;
  for (int i = 0; i < text->GetOwnText()->GetCount(); ++i)
    codes += std::to_string(text->GetOwnText()->GetWord(i)->GetCode()) + " ";
  EXPECT_EQ(codes, "32 13 45 259 259 65 42148 42148 32 ");
  int left = 0, right = 0, top = 0, bottom = 0;
  text->GetMargins(left, right, top, bottom);
  EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({5, -3, 7, 2}));
  EXPECT_EQ(form.GetGraphData().GetList().GetCount(), 3);
  EXPECT_EQ(form.GetPictureLayer().GetCount(), 1);
  EXPECT_EQ(form.GetGraphFiles().GetCount(), 1);

  // One pixel for 10 units: the table's frame, its inner horizontal at y = 60 and the
  // diagonal from corner to corner.
  platform::RasterDevice device(160, 120);
  GDI gdi(&device, 0, 0, 0.1f, 0.1f, 0, 0, 1600, 1200);
  form.DrawPaper(gdi, 0, 0);
  const std::string art = platform::test::Art(device);
  const auto at = [&](int x, int y) { return art[static_cast<std::size_t>(y * 161 + x)]; };
  SCOPED_TRACE(art);
  EXPECT_EQ(std::string({at(50, 60), at(110, 60), at(20, 75), at(140, 75), at(50, 45)}), "#####");
  EXPECT_EQ(at(100, 80), '.');
}

TEST_F(OldTableFormLoadTest, BodyFramesLoadWithTheBodysMargins) {
  QRNFileData form;
  ASSERT_TRUE(form.Load(Old("body3").c_str())) << GetErrorText();
  EXPECT_EQ(CellNames(form), (std::vector<std::string>{"本文1", "本文2", "本文3"}));
  for (TableFrame* cell : Cells(form)) {
    int left = 0, right = 0, top = 0, bottom = 0;
    cell->GetMargins(left, right, top, bottom);
    EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({8, 8, 6, 6}));
    ASSERT_NE(cell->GetOwnText(), nullptr);
    EXPECT_EQ(cell->GetOwnText()->GetCount(), 0);
  }
}

}  // namespace
