// Old table forms converted into form files: the bytes of a golden conversion, the sums and
// fields that a reader written in Python from the converted layout finds in it, and the
// refusals.
#include "exchange/ConvertTableFormFile.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "exchange/tests/FileFixtureSupport.h"
#include "exchange/tests/OldFormFixtures.h"
#include "render/ImageFormats.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

class ConvertTableFormFileTest : public OldFormFixtures {
 protected:
  void SetUp() override {
    OldFormFixtures::SetUp();
    if (IsSkipped()) return;
    LoadImageFormats(nullptr);
  }

  static std::string New(const std::string& name) { return *dir / (name + ".qrn"); }

  /// The fixture converted and read by the Python reader, which checks every sum.
  static std::map<std::string, std::string> Parse(const std::string& name) {
    std::map<std::string, std::string> parsed;
    if (!ConvertTableFormFile(Old(name).c_str(), New(name).c_str())) return parsed;
    const std::string listing = *dir / (name + ".txt");
    if (platform::test::RunTool(
            {"python3", std::string(ZV_TEST_DATA) + "/oldform_sums.py", New(name), listing}) != 0)
      return parsed;
    std::istringstream lines(ReadAll(listing));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      parsed[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return parsed;
  }
};

// The whole file as converted; only the creation date and time (bytes 104-111) may differ.
TEST_F(ConvertTableFormFileTest, GoldenConversionIsPinned) {
  ASSERT_TRUE(ConvertTableFormFile(Old("golden").c_str(), New("golden").c_str()));
  std::string converted = ReadAll(New("golden"));
  std::string golden = ReadAll(std::string(ZV_TEST_DATA) + "/golden.qrn");
  ASSERT_EQ(converted.size(), golden.size());
  converted.replace(104, 8, 8, '\0');
  golden.replace(104, 8, 8, '\0');
  EXPECT_TRUE(converted == golden);
}

TEST_F(ConvertTableFormFileTest, OutsideReaderFindsTheGoldenForm) {
  auto parsed = Parse("golden");
  ASSERT_EQ(parsed["sums"], "ok");
  EXPECT_EQ(parsed["version"], "776");
  EXPECT_EQ(parsed["title"].substr(0, 14), "a4bda4e5aaed00");  // 公文表
  EXPECT_EQ(parsed["fonts"], "40,2");
  EXPECT_EQ(parsed["font0"], "880301:b2d3a9fa");  // 細明
  EXPECT_EQ(parsed["paper"], "5,1,4150,2950");
  EXPECT_EQ(parsed["versions"], "259,258,258,257,257,257,257,-1");
  // Rulings 3 wide from (200, 300) to (1400, 900): only first points lower the least values.
  EXPECT_EQ(parsed["bounds"], "197,297,1403,903");
  // Corner flags 5, radius class 7, the border's style bits 0-1 of line type 15.
  EXPECT_EQ(parsed["table1"], "3,5,160,3,3,1,4");
  // Line types 15, 15, 17; 15, 15 and a hidden 25.
  EXPECT_EQ(parsed["table1.h"], "300/0/3/2 900/0/3/2 600/0/3/80");
  EXPECT_EQ(parsed["table1.v"], "200/0/3/2 1400/0/3/2 800/1/3/19");
  // The rounded table's diagonal runs between its borders.
  EXPECT_EQ(parsed["table1.d0"], "0,0,1,1 None/0/2/0");
  // A named cell: its name, no characters, still its format.
  EXPECT_EQ(parsed["table1.c0"], "0,0,2,2 bef7c3f6 0,0,ffffff 4 5,-3,7,2 -1");
  EXPECT_EQ(parsed["table1.c0.chars"], "");
  EXPECT_EQ(parsed["table1.c0.format"], "5,7,-3,2,0,2,4,1,2,0,0,50,25,0,0,0,12,50,3,1,41,100,0");
  // Codes 0, 1, 2, 0xFF00, 0xFFFF; fonts 'U' and '`'; size words 0x6029 and 0x8029; width
  // classes 3 and 8; italic; an object code (256) that would send a reader looking for an
  // object becomes a blank.
  EXPECT_EQ(parsed["table1.c1.chars"],
            "20/3/41/46/0/270 d/3/41/64/0/0 2d/3/41/64/0/0 103/3/41/64/0/0 103/3/41/64/0/0 "
            "41/19/41/64/0/0 a4a4/30/48/c6/0/0 a4a4/3/48/64/f00/0 20/3/41/64/0/0");
  EXPECT_EQ(parsed["table1.c1.flags"], "8,3,2,1");
  EXPECT_EQ(parsed["table1.c1.format"],
            "5,7,-3,2,2,0,3,1,2,3,10,50,25,0,0,0,12,50,3,1,24617,100,0");
  EXPECT_EQ(parsed["table1.c2"], "0,2,2,1  2,2,0 0 0,0,0,0 0");  // fill 3, mode 2
  EXPECT_EQ(parsed["table1.c3"], "2,2,1,1  0,0,ffffff 0 0,0,0,0 0");
  // A line and the curve continuing it; a circle filled by its own bytes with an ellipse;
  // the record of kind 5 left out; a line filled and closed by bit 6.
  EXPECT_EQ(parsed["figures"], "3");
  EXPECT_EQ(parsed["figure0"], "0,0,ffffff,0 0:100,100,300,150/2/1 1:300,150,400,50,500,150/2/0");
  EXPECT_EQ(parsed["figure1"], "2,1,0,0 6:700,700,760,700/1/0 7:900,900,960,930,0,0/1/0");
  EXPECT_EQ(parsed["figure2"], "3,2,0,-1 0:100,1000,200,1100/3/2");
  // Of "missing.zvi", "x/../dot.zvi", "..", "dot.zvi", "frame.zv" and "notes.txt" only
  // "dot.zvi" is a picture (and "frame.zv" a graph file).
  EXPECT_EQ(parsed["pictures"], "1");
}

TEST_F(ConvertTableFormFileTest, UntitledPageWithoutRulings) {
  auto parsed = Parse("untitled");
  ASSERT_EQ(parsed["sums"], "ok");
  EXPECT_EQ(parsed["title"], std::string(160, '0'));
  EXPECT_EQ(parsed["bounds"], "10000,10000,0,0");
  EXPECT_EQ(parsed["paper"], "5,0,2950,4150");
  EXPECT_EQ(parsed["tables"], "0");
  EXPECT_EQ(parsed["figures"], "0");
  EXPECT_EQ(parsed["pictures"], "0");
}

// The body and its two frames below are named 本文1 to 本文3 from the top, all with the
// body's margins and format.
TEST_F(ConvertTableFormFileTest, BodyFramesAreNumbered) {
  auto parsed = Parse("body3");
  ASSERT_EQ(parsed["sums"], "ok");
  // No rounded corner, no special border: the header values are 0.
  EXPECT_EQ(parsed["table1"], "0,0,0,4,2,0,3");
  EXPECT_EQ(parsed["table1.c0"], "0,0,1,2 a5bba4e531 0,0,ffffff 0 8,8,6,6 -1");
  EXPECT_EQ(parsed["table1.c1"], "0,2,1,3 a5bba4e532 0,0,ffffff 0 8,8,6,6 -1");
  EXPECT_EQ(parsed["table1.c2"], "0,3,1,1 a5bba4e533 0,0,ffffff 0 8,8,6,6 -1");
  for (const char* cell : {"table1.c0", "table1.c1", "table1.c2"}) {
    EXPECT_EQ(parsed[std::string(cell) + ".chars"], "");
    EXPECT_EQ(parsed[std::string(cell) + ".format"],
              "8,6,8,6,0,2,2,1,2,0,0,50,25,0,0,0,12,50,3,1,41,100,0");
  }
}

// Two records name the same borders: the first table keeps no ruling and is left out, the
// second holds everything; rulings of no table are left out too.
TEST_F(ConvertTableFormFileTest, OnlyTablesWithTheirBordersAreWritten) {
  auto parsed = Parse("high");
  ASSERT_EQ(parsed["sums"], "ok");
  EXPECT_EQ(parsed["tables"], "1");
  EXPECT_EQ(parsed["table1"], "0,0,0,3,3,0,4");
}

TEST(MapOldLineStyleTest, LineTypes) {
  const int cases[][2] = {{0, 0},     {1, 4},     {14, 17},   {15, 2},  {16, 3},
                          {17, 0x80}, {18, 0x40}, {19, 0xC0}, {20, 20}, {25, 25}};
  for (const auto& c : cases) EXPECT_EQ(MapOldLineStyle(c[0]), c[1]) << c[0];
}

TEST_F(ConvertTableFormFileTest, BrokenFilesAreRefused) {
  // Unreadable old files: nothing is written.
  for (const char* name : {"bad-link", "truncated", "none"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ConvertTableFormFile(Old(name).c_str(), New(name).c_str()));
    EXPECT_FALSE(FileExists(New(name).c_str()));
  }
  // A ruling that ends on another table's ruling: bad table data.
  ClearError();
  EXPECT_FALSE(ConvertTableFormFile(Old("cross").c_str(), New("cross").c_str()));
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_DATA, "表格"));
  // A new file that cannot be made.
  EXPECT_FALSE(ConvertTableFormFile(Old("golden").c_str(), (*dir / "no/such.qrn").c_str()));
}

}  // namespace
