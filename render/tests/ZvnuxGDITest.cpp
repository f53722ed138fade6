// Station job files written by hand and read back record by record: names and header, the
// landscape turn, fill levels, dashes running on, arrows, bitmap bands, station fonts and
// characters sent as bitmaps.
#include "render/ZvnuxGDI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "platform/FileSystem.h"
#include "render/BaseImage.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/StationFonts.h"
#include "render/StationPrinters.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

constexpr int kStation = 3;  // the station's index in the printer table

/// One record of a job file: its code and values; a bitmap record's rows apart.
struct Record {
  int code = 0;
  std::vector<int> values;
  std::vector<std::uint8_t> bytes;
};

struct Job {
  int magic = 0;
  std::string name;
  std::vector<int> header;  // copies, paper, job number, bin, reserved, version
  std::vector<Record> records;
  bool ended = false;
};

int ValueCount(int code) {
  switch (code) {
    case 0:
      return 3;
    case 1:
      return 6;
    case 2:
      return 8;
    case 3:
      return 11;
    case 4:
      return 6;
    case 5:
      return 12;
    case 11:
      return 1;
    case 19:
      return 5;
    case 21:
      return 2;
    case 39:
      return 6;
    case 53:
      return 4;
    default:
      return 0;
  }
}

Job ReadJob(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
  std::size_t at = 0;
  const auto next = [&]() {
    if (at + 2 > b.size()) return -32768;
    const auto value = static_cast<std::int16_t>(b[at] | b[at + 1] << 8);
    at += 2;
    return static_cast<int>(value);
  };
  Job job;
  job.magic = next();
  if (b.size() < 27) return job;
  job.name.assign(reinterpret_cast<const char*>(&b[2]));
  at = 27;
  for (int i = 0; i < 6; ++i) job.header.push_back(next());
  while (at + 2 <= b.size()) {
    Record r;
    r.code = next();
    if (r.code == -1) {
      job.ended = at == b.size();
      break;
    }
    for (int i = 0; i < ValueCount(r.code); ++i) r.values.push_back(next());
    if (r.code == 19) {
      const std::size_t n = static_cast<std::size_t>(r.values[3] * ((r.values[2] + 7) / 8));
      r.bytes.assign(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
      at += n;
    }
    job.records.push_back(r);
  }
  return job;
}

std::vector<int> Codes(const Job& job) {
  std::vector<int> codes;
  for (const Record& r : job.records) codes.push_back(r.code);
  return codes;
}

class ZvnuxGDITest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(platform::MakeDirectory(stations / "prn012"));
    SetStationDirectory(stations.path());
    StationRecord record;
    record.slot = 12;
    record.dpiX = 300;
    record.dpiY = 300;
    record.chineseCodes = {4, 0, 3};  // 明, 細明, 楷
    record.englishCodes = {0};
    record.papers = {0, 5};  // A4, A3
    SetStationPrinter(kStation, record);
  }

  /// The finished job files of the slot, in the order they were written.
  std::vector<std::string> Finished() const {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    EXPECT_TRUE(platform::ListDirectory(stations / "prn012", "*", entries));
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }

  /// A job of one page: `draw` plays into it; the job read back.
  template <typename Draw>
  Job OnePage(ZvnuxGDI& gdi, Draw draw) {
    EXPECT_TRUE(gdi.OpenJob());
    draw();
    const std::string path = gdi.GetJobPath();
    EXPECT_TRUE(gdi.CloseJob());
    return ReadJob(path.substr(0, path.size() - 4) + ".tmp");
  }

  platform::test::TempDir stations;
};

TEST_F(ZvnuxGDITest, ThreePagesBecomeThreeFinishedJobs) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup("公文草稿-一份很長很長的文件名稱", kStation, 1, 0, 1, 0, 0, 0, 0, 2));
  std::vector<Job> jobs;
  for (int page = 0; page < 3; ++page) {
    if (page == 2) {
      ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 1, 0, 0, 0, 0, 0, 0));
    }
    jobs.push_back(
        OnePage(gdi, [&] { gdi.DrawLine(100, 300, 500, 300, 5, 0, 0, nullptr, nullptr); }));
  }
  const std::vector<std::string> names = Finished();
  ASSERT_EQ(names.size(), 3u);
  for (const std::string& name : names) EXPECT_EQ(name.substr(name.size() - 4), ".tmp") << name;
  for (int page = 0; page < 3; ++page) {
    const Job& job = jobs[static_cast<std::size_t>(page)];
    EXPECT_EQ(job.magic, 4129);
    EXPECT_TRUE(job.ended);
    // The name is cut to at most 24 bytes on a character boundary; copies stay at 2.
    EXPECT_EQ(job.name, "公文草稿-一份很長很長的");
    const std::vector<int> paperAndBin = page < 2 ? std::vector<int>{5, 2} : std::vector<int>{0, 1};
    EXPECT_EQ(job.header, (std::vector<int>{2, paperAndBin[0], page, paperAndBin[1], 0, 337}));
    ASSERT_EQ(job.records.size(), 1u);
    // Landscape on A4 (printable width 2000): (x, y) becomes (2000 - y, x).
    const std::vector<int> line = page < 2 ? std::vector<int>{100, 300, 500, 300, 5, 1, 1, 0}
                                           : std::vector<int>{1700, 100, 1700, 500, 5, 1, 1, 0};
    EXPECT_EQ(job.records[0].values, line) << page;
  }
}

TEST_F(ZvnuxGDITest, LandscapeTurnsEveryShape) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 1, 0, 0, 0, 0, 0, 0));  // A4: width 2000
  const Job job = OnePage(gdi, [&] {
    gdi.FillBox(100, 200, 30, 40, 0, 1, 0, 0);
    gdi.FillRect(100, 200, 130, 240, 8, 1, 0, 0);
    gdi.SetClip(100, 200, 130, 240);
    gdi.DrawArc(500, 600, 50, 50, 10, 80, 30, 2, 0, 0, nullptr, nullptr);
    gdi.DrawArc(500, 600, 50, 20, 10, 80, 30, 2, 0, 0, nullptr, nullptr);
    gdi.DrawArc(500, 600, 50, 20, 300, -30, 0, 2, 0, 0, nullptr, nullptr);
    gdi.DrawBezier(0, 0, 10, 0, 0, 10, 10, 10, 2, 0, 0, nullptr, nullptr);
  });
  std::vector<std::vector<int>> written;
  for (const Record& r : job.records) written.push_back(r.values);
  const std::vector<std::vector<int>> expected = {
      {1760, 100, 40, 30, 1, 1},      // (W - y - h, x, h, w)
      {1760, 100, 1800, 130, 10, 1},  // (W - y2, x1, W - y1, x2); hatch 8 turned is 9
      {1760, 100, 1800, 130},
      {1400, 500, 50, 50, 100, 170, 0, 2, 1, 1, 1},   // a circle: the angles turn
      {1400, 500, 50, 20, 10, 80, 120, 2, 1, 1, 1},   // an ellipse: its rotation turns
      {1400, 500, 50, 20, 660, 330, 90, 2, 1, 1, 1},  // both raised while one is negative
      {2000, 0, 2000, 10, 1990, 0, 1990, 10, 2, 1, 1, 1},
  };
  EXPECT_EQ(written, expected);
}

TEST_F(ZvnuxGDITest, RefusesOtherPrintersAndKeepsNoUnfinishedFile) {
  ClearError();
  ZvnuxGDI other;
  EXPECT_FALSE(other.Setup(nullptr, kStation + 1, 0, 0, 0, 0, 2000, 2700, 0, 1));
  EXPECT_STREQ(GetErrorText(), "列印印表機不是Zavon網路印表機");
  EXPECT_FALSE(other.OpenJob());

  // A station whose slot directory is missing gets no job.
  StationRecord missing;
  missing.slot = 13;
  SetStationPrinter(kStation + 1, missing);
  ClearError();
  ZvnuxGDI lost;
  ASSERT_TRUE(lost.Setup(nullptr, kStation + 1, -1, 0, 0, 0, 2000, 2700, 0, 1));
  EXPECT_FALSE(lost.OpenJob());
  EXPECT_STREQ(GetErrorText(), "無法建立列印資料檔");
  EXPECT_TRUE(lost.CloseJob());  // nothing open

  // A job still open when the writer goes is finished, not left half-named.
  {
    ZvnuxGDI gdi;
    ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(gdi.OpenJob());
    ASSERT_TRUE(gdi.OpenJob());  // the first job is closed first
  }
  const std::vector<std::string> names = Finished();
  ASSERT_EQ(names.size(), 2u);
  for (const std::string& name : names) EXPECT_EQ(name.substr(name.size() - 4), ".tmp");
}

TEST_F(ZvnuxGDITest, GreyLevels) {
  struct Case {
    int pattern;
    std::uint32_t colour;
    bool landscape;
    int level;
  };
  const Case cases[] = {
      {0, 0xFFFFFF, false, 0}, {5, 0xFFFFFF, false, 0},  // white whatever the pattern
      {0, 0x000000, false, 1}, {3, 0x0000FF, false, 4},  // a hatch: pattern + 1
      {0, 0x0000FF, false, 7},                           // pure red: darkness 70
      {0, 0xFEFEFE, false, 2}, {0, 0xF0F0F0, false, 3}, {0, 0x808080, false, 6}, {8, 0, false, 9},
      {8, 0, true, 10},        {11, 0, true, 11},       {12, 0, true, 13},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZvnuxGDI::GreyLevel(c.pattern, c.colour, c.landscape), c.level)
        << c.pattern << " " << std::hex << c.colour << " " << c.landscape;
  }
}

TEST_F(ZvnuxGDITest, DashPatternRunsOnAcrossLines) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  int index = 0;
  int rest = 0;
  const Job job = OnePage(gdi, [&] {
    gdi.DrawLine(0, 0, 100, 0, 3, 12, 0, &index, &rest);
    gdi.DrawLine(100, 0, 100, 13, 3, 12, 0, &index, &rest);
  });
  // Style 12: dashes of 5 with gaps of 5. The first line ends on a gap; the second starts
  // with a whole dash and ends 3 into its second.
  std::vector<std::vector<int>> expected;
  for (int x = 0; x < 100; x += 10) expected.push_back({x, 0, x + 5, 0, 3, 1, 1, 0});
  expected.push_back({100, 0, 100, 5, 3, 1, 1, 0});
  expected.push_back({100, 10, 100, 13, 3, 1, 1, 0});
  std::vector<std::vector<int>> written;
  for (const Record& r : job.records) written.push_back(r.values);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(rest, 3);
}

TEST_F(ZvnuxGDITest, ArrowsDoubleLinesDotsAndPaths) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  const Job arrow = OnePage(gdi, [&] { gdi.DrawLine(0, 0, 200, 0, 4, 0x40, 0, nullptr, nullptr); });
  // The head (tip at the end, 24 long, 12 wide) as a filled path, then the line shortened
  // by 5 x width.
  EXPECT_EQ(Codes(arrow), (std::vector<int>{21, 2, 2, 21, 2}));
  EXPECT_EQ(arrow.records[1].values, (std::vector<int>{200, 0, 176, -6, 0, 0, 1, 0}));
  EXPECT_EQ(arrow.records[2].values, (std::vector<int>{176, -6, 176, 6, 0, 0, 1, 0}));
  EXPECT_EQ(arrow.records[3].values, (std::vector<int>{1, 1}));
  EXPECT_EQ(arrow.records[4].values, (std::vector<int>{0, 0, 180, 0, 4, 1, 1, 0}));

  const Job twin = OnePage(gdi, [&] { gdi.DrawLine(0, 0, 0, 100, 9, 1, 0, nullptr, nullptr); });
  ASSERT_EQ(twin.records.size(), 2u);
  EXPECT_EQ(twin.records[0].values, (std::vector<int>{3, 0, 3, 100, 3, 1, 1, 0}));
  EXPECT_EQ(twin.records[1].values, (std::vector<int>{-3, 0, -3, 100, 3, 1, 1, 0}));

  // Style 2: dots of the line's width, each a filled circle.
  const Job dots = OnePage(gdi, [&] { gdi.DrawLine(0, 0, 30, 0, 4, 2, 0, nullptr, nullptr); });
  ASSERT_GE(dots.records.size(), 3u);
  EXPECT_EQ(Codes(dots)[0], 21);
  EXPECT_EQ(dots.records[1].values, (std::vector<int>{2, 0, 2, 2, 0, 360, 0, 0, 0, 0, 0}));

  const Job path = OnePage(gdi, [&] {
    gdi.BeginPath();
    gdi.DrawLine(0, 0, 10, 0, 0, 0, 0, nullptr, nullptr);
    gdi.BeginPath();
    gdi.CloseFigure();
    gdi.FillPath(0, 1, 0x0000FF, 0);
    gdi.CloseFigure();  // outside a path: nothing
    gdi.SetClip(1, 2, 3, 4);
    gdi.ResetClip();
    gdi.FillRect(1, 2, 3, 4, 0, 0, 0, 0);
  });
  EXPECT_EQ(Codes(path), (std::vector<int>{21, 2, 48, 21, 14, 21, 53, 54, 39}));
  EXPECT_EQ(path.records[5].values, (std::vector<int>{7, 1}));
}

TEST_F(ZvnuxGDITest, BitmapsSendOnlyTheirBand) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  const auto image = [](BaseImage& out, int width, int rows,
                        std::vector<std::pair<int, int>> black) {
    ASSERT_TRUE(out.Create(IMAGE_1BIT, width, rows, nullptr, 0, nullptr));
    for (const auto& [x, y] : black) {
      out.GetRows()[y][x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  };
  BaseImage narrow, wide, blank, edge;
  image(narrow, 8, 4, {{1, 1}});
  image(wide, 40, 6, {{20, 2}, {22, 3}});
  image(blank, 40, 6, {});
  image(edge, 20, 2, {{19, 1}});
  const Job job = OnePage(gdi, [&] {
    gdi.WriteBitmap(narrow, 0, 0, 0);
    gdi.WriteBitmap(wide, 254, 508, 0);
    gdi.WriteBitmap(blank, 0, 0, 1);
    gdi.WriteBitmap(edge, 0, 0, 0);
  });
  EXPECT_EQ(Codes(job), (std::vector<int>{11, 11, 11, 19, 11, 11, 4, 11, 11, 19, 11}));
  // (254, 508) in 0.1 mm is (300, 600) dots; the one-byte band is widened to the left.
  EXPECT_EQ(job.records[3].values, (std::vector<int>{300 + 8, 600 + 2, 16, 2, 0}));
  EXPECT_EQ(job.records[3].bytes, (std::vector<std::uint8_t>{0, 0x08, 0, 0x02}));
  EXPECT_EQ(job.records[6].values, (std::vector<int>{0, 0, 40, 6, 0, 1}));
  // A band reaching the last byte of the row carries only the image's own bits.
  EXPECT_EQ(job.records[9].values, (std::vector<int>{8, 1, 12, 1, 0}));
}

TEST_F(ZvnuxGDITest, ImagesAreDitheredToOneBitOverAWhiteBox) {
  ImageData element;
  // Black on the left, white on the right.
  const unsigned char row[6] = {0, 0, 0, 255, 255, 255};
  const unsigned char* rows[2] = {row, row};
  ASSERT_TRUE(element.Create(IMAGE_24BIT, 2, 2, rows, 0, nullptr));
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  const Job job = OnePage(gdi, [&] {
    gdi.DrawImage(254, 0, 254, 127, 0, 0, &element);  // 300 x 150 dots at (300, 0)
    gdi.DrawImage(0, 0, 5, 100, 0, 0, &element);      // 5 dots wide: the box alone
    gdi.DrawImage(0, 0, 0, 100, 0, 0, &element);      // no pixels: nothing
  });
  ASSERT_EQ(Codes(job), (std::vector<int>{11, 4, 19, 11, 11, 4, 11}));
  EXPECT_EQ(job.records[1].values, (std::vector<int>{300, 0, 300, 150, 0, 1}));
  // The black part, set bits black, from the image's left edge.
  const Record& bits = job.records[2];
  EXPECT_EQ(bits.values[0], 300);
  EXPECT_EQ(bits.values[3], 150);
  EXPECT_EQ(bits.values[4], 0);
  EXPECT_EQ(bits.bytes[0], 0xFF);
  // Only the black part is sent: the white half is the background.
  EXPECT_GT(bits.values[2], 8);
  EXPECT_LT(bits.values[2], 300);
  EXPECT_EQ(job.records[5].values, (std::vector<int>{0, 0, 5, 118, 0, 1}));
}

TEST_F(ZvnuxGDITest, LargeBitmapsGoRowByRow) {
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  BaseImage big;
  ASSERT_TRUE(big.Create(IMAGE_1BIT, 800, 700, nullptr, 0, nullptr));  // 70,000 bytes
  big.GetRows()[10][5] = 0x01;
  big.GetRows()[10][60] = 0x80;
  big.GetRows()[600][99] = 0xFF;
  const Job job = OnePage(gdi, [&] { gdi.WriteBitmap(big, 0, 0, 0); });
  ASSERT_EQ(Codes(job), (std::vector<int>{11, 19, 19, 11}));
  EXPECT_EQ(job.records[1].values, (std::vector<int>{40, 10, 56 * 8, 1, 0}));
  EXPECT_EQ(job.records[2].values, (std::vector<int>{98 * 8, 600, 16, 1, 0}));
}

TEST_F(ZvnuxGDITest, StationFontsByNameFragment) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> codes;
    int code;
  };
  const Case cases[] = {
      {"細明體", {4, 0}, 0},                                  // the longest fragment wins
      {"粗明體", {4, 0}, 4},         {"標楷體", {4, 0}, -1},  // the station lacks 楷
      {"華康外字明體", {4}, -1},                              // user-defined characters never
      {"細明體", {-5, 46, 200}, -1},  // codes outside the list and the unused one
  };
  for (const Case& c : cases) EXPECT_EQ(FindChineseStationFont(c.name, c.codes), c.code) << c.name;
  EXPECT_EQ(StationFontCount(), 127);
  EXPECT_STREQ(StationFontFragment(126), "流書");
  EXPECT_EQ(FindEnglishStationFont("標楷體", {0}), 0);
  EXPECT_EQ(FindEnglishStationFont("Arial", {0}), -1);
  EXPECT_EQ(FindEnglishStationFont("細明體", {3}), -1);
}

FontAttr Format(int width, int height, int direction = 0, std::uint32_t colour = 0) {
  FontAttr attr;
  attr[FontAttr::kWidth] = width;
  attr[FontAttr::kHeight] = height;
  attr[FontAttr::kDirection] = direction;
  attr[FontAttr::kColourLow] = static_cast<std::int32_t>(colour & 0xFFFF);
  attr[FontAttr::kColourHigh] = static_cast<std::int32_t>(colour >> 16);
  return attr;
}

TEST_F(ZvnuxGDITest, CharactersInStationFontsOrAsBitmaps) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體")}));
  const int ming = FindChineseFontPart("細明體", -1);
  const int kai = FindChineseFontPart("標楷體", -1);
  ASSERT_GE(ming, 0);
  ASSERT_GE(kai, 0);
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  const Job job = OnePage(gdi, [&] {
    gdi.SetFont(Format(50, 60, FontAttr::kEnlargeLarge), ming);
    gdi.SetFont(Format(50, 60, FontAttr::kEnlargeLarge), ming);  // the same: no record
    gdi.CharOut(100, 200, 0xA4A4);
    gdi.CharOut(130, 200, 0xA140);  // a space: nothing
    gdi.CharOut(160, 200, 0xC8A1);  // user-defined: no station glyph
  });
  ASSERT_GE(job.records.size(), 3u);
  EXPECT_EQ(job.records[0].code, 1);
  // Width and height in station dots; the enlarge flag becomes the station's bold flag.
  EXPECT_EQ(job.records[0].values, (std::vector<int>{1, 59, 70, 0x1000 | 0x0800, 0, 0}));
  EXPECT_EQ(job.records[1].code, 0);
  EXPECT_EQ(job.records[1].values, (std::vector<int>{100, 200, std::int16_t(0xA4A4)}));
  EXPECT_EQ(job.records[2].code, 11);
  EXPECT_EQ(job.records.back().code, 11);
}

// With the installed fonts: a bold character is never sent as a character, and its bitmap
// holds ink; turned paper turns where it lands.
class ZvnuxGDIRasterTest : public ZvnuxGDITest {
 protected:
  void SetUp() override {
    ZvnuxGDITest::SetUp();
    ASSERT_TRUE(InitGraphics());
    ming = FindChineseFontPart("細明體", -1);
    ASSERT_GE(ming, 0);
  }
  int ming = 0;
};

TEST_F(ZvnuxGDIRasterTest, BoldCharactersAreBitmaps) {
  for (const int orientation : {0, 1}) {
    ZvnuxGDI gdi;
    ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, orientation, 0, 0, 0, 0, 0, 0));
    const Job job = OnePage(gdi, [&] {
      gdi.SetFont(Format(50, 50, FontAttr::kBold), ming);
      gdi.CharOut(100, 200, 0xA4A4);
    });
    const std::vector<int> codes = Codes(job);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 0);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 0);
    ASSERT_EQ(codes, (std::vector<int>{11, 19, 11})) << orientation;
    int ink = 0;
    for (const std::uint8_t byte : job.records[1].bytes) ink += __builtin_popcount(byte);
    EXPECT_GT(ink, 100) << orientation;
    // Within the cell of 50 x 50 (59 dots) that starts at the point: (100, 200), turned
    // to (2000 - 200 - 50, 100).
    const int x = orientation == 0 ? 118 : 2066;
    const int y = orientation == 0 ? 236 : 118;
    const std::vector<int>& v = job.records[1].values;
    EXPECT_GE(v[0], x - 8) << orientation;
    EXPECT_LE(v[0] + v[2], x + 60 + 8) << orientation;
    EXPECT_GE(v[1], y) << orientation;
    EXPECT_LE(v[1] + v[3], y + 60) << orientation;
  }
}

TEST_F(ZvnuxGDIRasterTest, ColouredAndWhiteCharactersAndHalfWidthOnes) {
  const int arial = GetDefaultEnglishFont();
  ZvnuxGDI gdi;
  ASSERT_TRUE(gdi.Setup(nullptr, kStation, 0, 0, 0, 0, 0, 0, 0, 0));
  const auto modes = [](const Job& job) {
    std::vector<int> found;
    for (const Record& r : job.records) {
      if (r.code == 19) found.push_back(r.values[4]);
    }
    return found;
  };
  // Red: the black rendering over mode 2, then the colour over mode 0. White: only the
  // first, which clears the paper under the character.
  const Job red = OnePage(gdi, [&] {
    gdi.SetFont(Format(50, 50, FontAttr::kBold, 0x0000FF), ming);
    gdi.CharOut(100, 200, 0xA4A4);
  });
  EXPECT_EQ(modes(red), (std::vector<int>{2, 0}));
  const Job white = OnePage(gdi, [&] {
    gdi.SetFont(Format(50, 50, 0, 0xFFFFFF), ming);  // no station font for white text
    gdi.CharOut(100, 200, 0xA4A4);
  });
  EXPECT_EQ(modes(white), (std::vector<int>{2}));
  // A half-width character of a font the station lacks is drawn at its own advance.
  const Job half = OnePage(gdi, [&] {
    gdi.SetFont(Format(50, 50, FontAttr::kHalfWidth), arial);
    gdi.CharOut(100, 200, 'W');
    gdi.CharOut(150, 200, ' ');
  });
  ASSERT_EQ(Codes(half), (std::vector<int>{11, 19, 11}));
  EXPECT_LE(half.records[1].values[2], 60 + 8);
}

}  // namespace
