// The graph-file element: page records of each version loaded into the newest layout, bad
// records refused, the element record of each document version, playback scaled and into a
// second recorder, copies, and the old form converted.
#include "render/ZVFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ZVGDI.h"
#include "render/tests/ZVRecordBytes.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

using zvtest::Bytes;
using zvtest::Header;
using zvtest::Long;
using zvtest::Words;
using zvtest::operator+;

void Fill(Memory& memory, const Bytes& bytes) { ASSERT_TRUE(zvtest::Fill(memory, bytes)); }

Bytes Contents(Memory& memory) {
  EXPECT_TRUE(memory.Open("r"));
  Bytes bytes(static_cast<std::size_t>(memory.GetSize()));
  if (!bytes.empty()) {
    EXPECT_EQ(memory.Read(bytes.data(), static_cast<std::int32_t>(bytes.size())),
              static_cast<std::int32_t>(bytes.size()));
  }
  static_cast<void>(memory.Close());
  return bytes;
}

// Records of each layout: a font, a line, an arc, a curve and an image, then the end. The
// dash values and the rotation appear only in the layouts that hold them.
struct Extras {
  int dashIndex = 0;
  int dashRest = 0;
  int rotation = 0;
};
Bytes FontRecord() { return Words({1, 0, 40, 50, 0, 3, 0x2211, 0x33, 0, 0}); }
Bytes Dash(bool dash, const Extras& e) { return dash ? Words({e.dashIndex, e.dashRest}) : Bytes{}; }
Bytes LineRecord(bool dash, const Extras& e = {}) {
  return Words({2, 10, 20, 110, 70, 5, 0, 0x0203, 1}) + Dash(dash, e);
}
Bytes ArcRecord(bool dash, const Extras& e) {
  return Words({3, 60, 45, 40, 20, 0, 90, 0, 2, 0, 5, 0}) + Dash(dash, e);
}
Bytes BezierRecord(bool dash, const Extras& e) {
  return Words({5, 10, 20, 110, 20, 30, 60, 90, 60, 3, 1, 0, 4}) + Dash(dash, e);
}
Bytes ImageRecord(bool rotation, const Extras& e) {
  return Words({19, 10, 20, 100, 50, 1, 0, 16, 2}) + (rotation ? Words({e.rotation}) : Bytes{}) +
         Words({2}) + Bytes{0, 0, 0, 255, 255, 255} + Long(4) + Bytes{0x80, 1, 0xFF, 0xFE};
}
Bytes Records(int version, const Extras& e = {}) {
  return FontRecord() + LineRecord(version >= 353, e) + ArcRecord(version >= 353, e) +
         BezierRecord(version >= 353, e) + ImageRecord(version >= 352, e) + Words({-1});
}
// The body: the newest layout, the font record with its tenth value (-1 from a file).
Bytes Body(const Extras& e = {}) {
  return Words({1, 0, 40, 50, 0, 3, 0x2211, 0x33, 0, 0, -1}) + LineRecord(true, e) +
         ArcRecord(true, e) + BezierRecord(true, e) + ImageRecord(true, e) + Words({-1});
}

bool Load(ZVFile& graph, const Bytes& bytes) {
  Memory memory;
  Fill(memory, bytes);
  return graph.Read(memory, false);
}

TEST(ZVFileTest, EveryVersionLoadsIntoTheNewestLayout) {
  for (const int version : {353, 352, 336}) {
    ZVFile graph;
    ASSERT_TRUE(Load(graph, Header(version, 100, 50, 10, 20) + Records(version))) << version;
    EXPECT_EQ(Contents(graph.GetBody()), Body()) << version;
    int w, h, x, y;
    graph.GetNaturalSize(w, h);
    graph.GetPosition(x, y);
    EXPECT_EQ((std::vector<int>{w, h, x, y}), (std::vector<int>{100, 50, 10, 20}));
    graph.GetSize(w, h);
    graph.GetOrigin(x, y);
    EXPECT_EQ((std::vector<int>{w, h, x, y}), (std::vector<int>{100, 50, 10, 20}));
  }
  EXPECT_FALSE(HasError());
}

TEST(ZVFileTest, OtherFilesAreRefused) {
  const struct {
    Bytes bytes;
    std::string error;
  } cases[] = {
      {Header(354, 0, 0, 0, 0) + Words({-1}), ErrorMessage(ERR_NEWER_VERSION)},
      {Header(319, 0, 0, 0, 0) + Words({-1}), ErrorMessage(ERR_BAD_FORMAT, "圖檔")},
      {Bytes{'Z', 'W'} + Words({353, 0, 0, 0, 0, 0, 0, 0, 0, -1}),
       ErrorMessage(ERR_BAD_FORMAT, "圖檔")},
  };
  for (const auto& c : cases) {
    ClearError();
    ZVFile graph;
    EXPECT_FALSE(Load(graph, c.bytes));
    EXPECT_EQ(GetErrorText(), c.error);
  }
}

// Each misfit is refused with "圖檔資料不正確" and leaves the body empty; none is misread.
TEST(ZVFileTest, BadRecordsAreRefused) {
  const Bytes image = Words({19, 0, 0, 8, 8, 0, 0, 8});  // type 0, 8 pixels wide
  const Bytes cases[] = {
      LineRecord(true),                                                   // no end record
      Words({2, 1, 2}),                                                   // arguments cut short
      image + Words({0, 0, 0}) + Long(0) + Words({-1}),                   // no rows
      image + Words({2, 0, 0}) + Long(3) + Bytes{1, 2, 3} + Words({-1}),  // 2 rows of 1 byte
      image + Words({1, 0, 300}) + Words({-1}),                           // palette count
      image + Words({1, 0, -1}) + Long(1) + Bytes{1} + Words({-1}),       // negative palette
      Words({-2, 0}) + Long(100) + Words({-1}),                           // block past the end
      Words({-3, 0, 0, 1, 1}) + Long(-5) + Words({-1}),                   // negative size
  };
  for (const Bytes& records : cases) {
    ClearError();
    ZVFile graph;
    EXPECT_FALSE(Load(graph, Header(353, 10, 10, 0, 0) + records));
    EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_DATA, "圖檔"));
    EXPECT_EQ(graph.GetBodySize(), 0);
  }
}

// The element record of each document version: the type word, geometry, flags, the extra
// value of version 256, the size and the records in that version's layout.
TEST(ZVFileTest, DocumentElementsFollowTheDocumentVersion) {
  ZVFile graph;
  // Dash values and a rotation, which older layouts drop.
  const Extras extras{3, 4, 90};
  ASSERT_TRUE(Load(graph, Header(353, 100, 50, 10, 20) + Records(353, extras)));
  graph.SetPosition(7, 8);
  graph.SetSize(200, 100);
  graph.SetOpaque(true);
  const struct {
    int documentVersion;
    int layout;
  } cases[] = {{256, 336}, {257, 336}, {258, 352}, {259, 353}, {260, 353}};
  for (const auto& c : cases) {
    const Bytes records = Records(c.layout, extras);
    const Bytes expected = Words({0, 10, 20, 100, 50, 7, 8, 200, 100, 1}) +
                           (c.documentVersion == 256 ? Words({0}) : Bytes{}) +
                           Long(static_cast<std::int32_t>(records.size())) + records;
    Memory memory;
    ASSERT_TRUE(memory.Open("c"));
    ASSERT_TRUE(graph.WriteToDocument(memory, c.documentVersion));
    EXPECT_EQ(Contents(memory), expected) << c.documentVersion;

    ASSERT_TRUE(memory.Open("r"));
    EXPECT_EQ(memory.ReadShort(), 0);
    ZVFile back;
    int extra = -1;
    ASSERT_TRUE(
        back.ReadFromDocument(memory, 0, nullptr, 0, nullptr, c.documentVersion, true, &extra));
    EXPECT_EQ(extra, 0);
    const Extras kept{c.layout >= 353 ? 3 : 0, c.layout >= 353 ? 4 : 0, c.layout >= 352 ? 90 : 0};
    EXPECT_EQ(Contents(back.GetBody()), Body(kept)) << c.documentVersion;
    EXPECT_TRUE(back.IsOpaque());
  }
}

TEST(ZVFileTest, DocumentElementEndsAtItsEndRecord) {
  ClearError();
  // A size larger than the records: the next element begins right after the end record.
  const Bytes first = Words({0, 0, 0, 10, 10, 0, 0, 10, 10, 0}) + Long(500) +
                      Words({4, 0, 0, 10, 10, 0, 1, 0, 0, 0, 0}) + Words({-1});
  const Bytes second = Words({1, 2, 3, 4, 5, 6, 7, 8, 0}) + Long(2) + Words({-1});
  Memory memory;
  Fill(memory, first + second);
  ASSERT_EQ(memory.ReadShort(), 0);
  ZVFile a, b;
  ASSERT_TRUE(a.ReadFromDocument(memory, 0, nullptr, 0, nullptr, 259, false));
  ASSERT_TRUE(b.ReadFromDocument(memory, 0, nullptr, 0, nullptr, 259, false));
  int x, y;
  b.GetPosition(x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(memory.GetRemaining(), 0);

  // A size smaller than the records cuts them: refused.
  Memory cut;
  Fill(cut, Words({0, 0, 10, 10, 0, 0, 10, 10, 0}) + Long(4) + Words({14, 14, -1}));
  ZVFile c;
  EXPECT_FALSE(c.ReadFromDocument(cut, 0, nullptr, 0, nullptr, 259, false));
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_DATA, "圖檔"));
}

TEST(ZVFileTest, FontIndexesAreMappedAndKeepTheStoredOne) {
  const std::uint32_t chinese[] = {0x10005, 7};
  const std::uint32_t all[] = {9};
  const Bytes records = Words({1, 0, 40, 50, 0, 1, 0, 0, 0, 0}) +               // Chinese 1
                        Words({1, 0, 20, 50, 0x8000, 0, 0, 0, 0, 0}) +          // all-fonts 0
                        Words({1, 0, 40, 50, 0, 2, 0, 0, 0, 0}) + Words({-1});  // outside
  Memory memory;
  Fill(memory, Words({0, 0, 10, 10, 0, 0, 10, 10, 0}) +
                   Long(static_cast<std::int32_t>(records.size())) + records);
  ZVFile graph;
  ASSERT_TRUE(graph.ReadFromDocument(memory, 2, chinese, 1, all, 259, false));
  EXPECT_EQ(Contents(graph.GetBody()),
            Words({1, 0, 40, 50, 0, 7, 0, 0, 0, 0, 1}) +
                Words({1, 0, 20, 50, 0x8000, 9, 0, 0, 0, 0, 0}) +
                Words({1, 0, 40, 50, 0, GetDefaultChineseFont(), 0, 0, 0, 0, 2}) + Words({-1}));

  // A file without font tables: every stored index becomes the default font.
  GetFontTables().defaultChinese = 21;
  Memory file;
  Fill(file, Header(353, 10, 10, 0, 0) + Words({1, 0, 40, 50, 0, 4, 0, 0, 0, 0, -1}));
  ZVFile loaded;
  ASSERT_TRUE(loaded.Read(file, true));
  EXPECT_EQ(Contents(loaded.GetBody()), Words({1, 0, 40, 50, 0, 21, 0, 0, 0, 0, -1, -1}));
}

FontAttr Font(int width, int height, int direction, int index) {
  FontAttr attr;
  attr[FontAttr::kWidth] = width;
  attr[FontAttr::kHeight] = height;
  attr[FontAttr::kDirection] = direction;
  attr[FontAttr::kFontIndex] = index;
  attr[FontAttr::kColourLow] = 0x2211;
  return attr;
}

// Every drawing call the recorder writes.
void DrawEverything(GDI& gdi, ImageData& image) {
  gdi.SetFont(Font(40, 50, 0, 0), 0);
  gdi.SetFont(Font(20, 50, FontAttr::kHalfWidth | 30, 0), 0);
  gdi.CharOut(100, 200, 0xA4A4);
  gdi.CharOut(140, 200, 'A');
  gdi.FillBox(10, 20, 30, 40, 3, 1, 0x654321, 0xFFFFFF);
  gdi.FillRect(1, 2, 300, 400, 0, 2, 0x0000FF, 0);
  int dashIndex = 2, dashRest = 7;
  gdi.DrawLine(0, 0, 100, 50, 5, 4, 0x010203, &dashIndex, &dashRest);
  gdi.DrawLine(100, 50, 100, 150, 5, 4, 0x010203, &dashIndex, &dashRest);
  gdi.DrawBezier(0, 0, 90, 0, 30, 40, 60, 40, 3, 1, 0x040000, nullptr, nullptr);
  gdi.DrawArc(500, 600, 100, 60, 10, 200, 30, 2, 3, 5, nullptr, nullptr);
  gdi.DrawImage(50, 60, 300, 150, 1, 90, &image);
  gdi.SetClip(0, 0, 1000, 1000);
  gdi.BeginPath();
  gdi.DrawLine(1, 1, 90, 9, 0, 0, 0x070809, nullptr, nullptr);
  gdi.DrawArc(50, 50, 40, 40, 0, 180, 0, 0, 0, 0, nullptr, nullptr);
  gdi.CloseFigure();
  gdi.FillPath(4, 1, 0xABCDEF, 0x123456);
  gdi.ResetClip();
  gdi.DrawOleObject(100, 200, 300, 400, nullptr);
}

void MakeImage(ImageData& image) {
  const unsigned char row0[3] = {1, 2, 3};
  const unsigned char row1[3] = {4, 5, 6};
  const unsigned char* rows[2] = {row0, row1};
  ASSERT_TRUE(image.Create(IMAGE_24BIT, 1, 2, rows, 0, nullptr));
}

TEST(ZVFileTest, PlayedIntoARecorderGivesTheSameBytes) {
  ImageData image;
  MakeImage(image);
  Memory first;
  ZVGDI recorder;
  ASSERT_TRUE(recorder.Open(&first));
  DrawEverything(recorder, image);
  ASSERT_TRUE(recorder.Close());

  ZVFile graph;
  ASSERT_TRUE(first.Open("r"));
  ASSERT_TRUE(graph.Read(first, false));
  Memory second;
  ZVGDI player;
  ASSERT_TRUE(player.Open(&second));
  graph.Draw(player, 0, 0);
  ASSERT_TRUE(player.Close());
  const Bytes want = Contents(first), got = Contents(second);
  EXPECT_EQ(got, want);
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
    if (want[i] != got[i]) {
      ADD_FAILURE() << "first difference at " << i;
      break;
    }
  }
  EXPECT_FALSE(HasError());
}

// The page record of the element drawn into a recorder at the offset.
Bytes Played(ZVFile& graph, int dx, int dy) {
  Memory memory;
  ZVGDI gdi;
  EXPECT_TRUE(gdi.Open(&memory));
  graph.Draw(gdi, dx, dy);
  EXPECT_TRUE(gdi.Close());
  return Contents(memory);
}

// Display size twice the natural size: every point doubled about the position, sizes
// doubled; the opaque box lies exactly under the records.
TEST(ZVFileTest, DrawScalesFromTheNaturalToTheDisplaySize) {
  ZVFile graph;
  ASSERT_TRUE(Load(graph, Header(353, 100, 50, 10, 20) +
                              Words({4, 20, 30, 10, 5, 0, 1, 0, 0, 0, 0}) +
                              Words({2, 10, 20, 110, 70, 5, 0, 0, 0, 1, 2}) +
                              Words({53, 110, 70, 10, 20}) + Words({-1})));
  graph.SetPosition(200, 300);
  graph.SetSize(200, 100);
  graph.SetOpaque(true);
  const Bytes all = Played(graph, 5, 6);
  EXPECT_EQ(Bytes(all.begin() + 20, all.end()),
            Words({39, 205, 306, 405, 406, 0, 1, 0xFFFF, 0xFF, 0xFFFF, 0xFF}) +
                Words({4, 225, 326, 20, 10, 0, 1, 0, 0, 0, 0}) +
                Words({2, 205, 306, 405, 406, 5, 0, 0, 0, 1, 2}) + Words({53, 205, 306, 405, 406}) +
                Words({-1}));
}

TEST(ZVFileTest, NothingIsDrawnWithoutASize) {
  ZVFile graph;
  ASSERT_TRUE(Load(graph, Header(353, 100, 50, 0, 0) + Words({54, -1})));
  graph.SetSize(0, 50);
  graph.SetOpaque(true);
  EXPECT_EQ(Played(graph, 0, 0), Header(353, 0, 0, 0, 0) + Words({-1}));
}

TEST(ZVFileTest, CopiesTakeGeometryAndBody) {
  ZVFile graph;
  ASSERT_TRUE(Load(graph, Header(353, 100, 50, 10, 20) + Records(353)));
  graph.SetOpaque(true);
  ZVFile copy;
  ASSERT_TRUE(copy.CopyFrom(graph));
  EXPECT_EQ(Contents(copy.GetBody()), Body());
  EXPECT_TRUE(copy.IsOpaque());
  int w, h;
  copy.GetNaturalSize(w, h);
  EXPECT_EQ(w, 100);

  // An empty body copied leaves the copy's own body as it was.
  ZVFile empty;
  empty.SetPosition(3, 4);
  ASSERT_TRUE(copy.CopyFrom(empty));
  EXPECT_EQ(Contents(copy.GetBody()), Body());
  int x, y;
  copy.GetPosition(x, y);
  EXPECT_EQ(x, 3);
}

TEST(ZVFileTest, ScaleFontAttrFollowsTheStretchedCell) {
  const struct {
    int natural[2], display[2];
    int width, height, direction, style;
    int newWidth, newHeight, newDirection, newStyle;
  } cases[] = {
      {{100, 50}, {100, 50}, 40, 50, 30, 0, 40, 50, 30, 0},            // same size
      {{100, 50}, {0, 50}, 40, 50, 0, 0, 0, 0, 0, 0},                  // no size
      {{100, 50}, {200, 50}, 40, 50, 0x0800, 0, 80, 50, 0x0800, 0},    // wider
      {{100, 50}, {200, 50}, 40, 50, 90, 0, 40, 100, 90, 0},           // turned: taller
      {{100, 100}, {300, 300}, 10, 20, 0x8000, 0, 30, 60, 0x8000, 0},  // both ways
      {{100, 50}, {200, 50}, 40, 0, 0, 0, 40, 0, 0, 0},                // no height
  };
  for (const auto& c : cases) {
    FontAttr attr = Font(c.width, c.height, c.direction, 0);
    attr[FontAttr::kStyle] = c.style;
    ScaleFontAttr(c.natural[0], c.natural[1], c.display[0], c.display[1], attr);
    EXPECT_EQ((std::vector<int>{attr[FontAttr::kWidth], attr[FontAttr::kHeight],
                                attr[FontAttr::kDirection], attr[FontAttr::kStyle]}),
              (std::vector<int>{c.newWidth, c.newHeight, c.newDirection, c.newStyle}))
        << c.width << "x" << c.height << " " << c.direction;
  }
}

TEST(ZVFileTest, ScaleFontAttrLeansAnUprightCellUnderShear) {
  // Turned 45 degrees and stretched across: the cell's upright edge now leans.
  FontAttr attr = Font(40, 40, 45, 0);
  ScaleFontAttr(100, 100, 200, 100, attr);
  EXPECT_NE(attr.Slant(), 0);
  EXPECT_NE(attr.Rotation(), 45);
  EXPECT_GT(attr[FontAttr::kWidth], 40);
}

// Old-form records: a one-byte opcode and int16 values.
Bytes Old(int opcode, std::initializer_list<int> values) {
  return Bytes{static_cast<std::uint8_t>(opcode)} + Words(values);
}

Bytes OldName(const char* name) {
  Bytes bytes(13, 0);
  for (int i = 0; name[i] != '\0' && i < 13; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(name[i]);
  return bytes;
}

// The old form converted: the same records as the calls of today played into the recorder.
TEST(ZVFileTest, OldFormIsConvertedThroughTheRecorder) {
  ClearError();
  const Bytes old = Bytes{'Z', 'V'} + Words({320, 1, 2, 3}) +
                    Old(1, {0x0103, 40, 50, 0x8105, 0x0207, 99}) +  // half-width font 3
                    Old(0, {100, 200, 'A'}) + Old(2, {0, 0, 100, 50, 5}) +
                    Old(3, {300, 300, 50, 30, 0, 90, 0, 4}) + Old(4, {10, 20, 30, 40, 3, 1}) +
                    Old(5, {0, 0, 90, 0, 45, 40, 3}) + Old(21, {2, 0, 1}) +
                    Old(2, {0, 0, 10, 10, 0}) + Old(14, {}) + Old(21, {0, 0, 2}) +
                    Old(39, {1, 2, 30, 40, 0, 1}) + Old(7, {}) + Old(19, {0, 0, 10, 10}) +
                    OldName("missing.pcx") + Bytes{255, 1, 2};

  Memory expectedFile;
  ZVGDI gdi;
  ASSERT_TRUE(gdi.Open(&expectedFile));
  FontAttr font = Font(40, 50, 0x8000 | 0x2000 | 0x1000 | 97, 3);
  font[FontAttr::kStyle] = 0x0102;
  font[FontAttr::kColourLow] = 0;
  gdi.SetFont(font, 3);
  gdi.DrawChar(100, 200, 'A');
  gdi.DrawLine(0, 0, 100, 50, 5, 0, 0, nullptr, nullptr);
  gdi.DrawArc(300, 300, 50, 30, 0, 90, 0, 4, 0, 0, nullptr, nullptr);
  gdi.FillBox(10, 20, 30, 40, 2, 1, 0, 0);
  gdi.DrawBezier(0, 0, 90, 0, 45, 40, 45, 40, 3, 0, 0, nullptr, nullptr);
  gdi.BeginPath();
  gdi.DrawLine(0, 0, 10, 10, 0, 0, 0, nullptr, nullptr);
  gdi.CloseFigure();
  gdi.FillPath(0, 2, 0xFFFFFF, 0);
  gdi.FillRect(1, 2, 30, 40, 0, 1, 0, 0);
  ASSERT_TRUE(gdi.Close());
  ASSERT_TRUE(expectedFile.Open("r"));
  ZVFile expected;
  ASSERT_TRUE(expected.Read(expectedFile, false));

  platform::test::TempDir dir;
  const std::string path = dir / "old.zv";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
  ZVFile graph;
  ASSERT_TRUE(graph.LoadOld(path.c_str()));
  EXPECT_EQ(Contents(graph.GetBody()), Contents(expected.GetBody()));
  int w, h, expectedW, expectedH;
  graph.GetNaturalSize(w, h);
  expected.GetNaturalSize(expectedW, expectedH);
  EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{expectedW, expectedH}));
  EXPECT_FALSE(HasError());

  // A file of today is not an old one.
  const Bytes current = Header(353, 0, 0, 0, 0) + Words({-1});
  std::ofstream(dir / "new.zv", std::ios::binary)
      .write(reinterpret_cast<const char*>(current.data()),
             static_cast<std::streamsize>(current.size()));
  EXPECT_FALSE(graph.LoadOld((dir / "new.zv").c_str()));
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_FORMAT, "圖檔"));
}

using ZVFileFontTest = FontTablesFixture;

// Old font numbers name fonts of the old lists, found among this machine's fonts by name.
TEST_F(ZVFileFontTest, OldFontNumbersMapThroughTheOldNames) {
  ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("中楷"), WesternFace("Arial"),
                                WesternFace("Times New Roman")}));
  const Bytes old = Bytes{'Z', 'V'} + Words({320, 0, 0, 0}) +
                    Old(1, {3, 40, 50, 0, 0, 0}) +       // Chinese number 3: 中楷
                    Old(1, {1, 20, 50, 0x8000, 0, 0}) +  // English number 1: Times New Roman
                    Old(1, {77, 40, 60, 0, 0, 0}) +      // beyond the list: the default
                    Bytes{255};
  Memory memory;
  Fill(memory, old);
  ZVFile graph;
  ASSERT_TRUE(graph.Read(memory, false));  // the old form always maps
  const Bytes body = Contents(graph.GetBody());
  ASSERT_EQ(body.size(), 3 * 22u + 2);
  auto index = [&](std::size_t record) {
    const std::size_t at = 22 * record + 10;
    return static_cast<int>(body[at] | body[at + 1] << 8);
  };
  EXPECT_STREQ(GetChineseFontName(index(0)), "中楷");
  EXPECT_STREQ(GetFontName(index(1)), "Times New Roman");
  EXPECT_EQ(index(2), GetDefaultChineseFont());
}

// An old image record names its file by its base name only, in the directory of the file
// being read; a name that is not there drops the record. The format list must hold its format.
TEST(ZVFileTest, OldImageIsTakenFromTheFilesOwnDirectory) {
  LoadImageFormats(nullptr);
  platform::test::TempDir dir;
  {
    std::ifstream in(std::string(ZV_TEST_DATA) + "/pcx8.pcx", std::ios::binary);
    std::ofstream out(dir / "pic.pcx", std::ios::binary);
    out << in.rdbuf();
  }
  const Bytes old = Bytes{'Z', 'V'} + Words({320, 0, 0, 0}) + Old(19, {10, 20, 300, 200}) +
                    OldName("../a/pic.pcx") + Old(19, {0, 0, 5, 5}) + OldName("gone.pcx") +
                    Bytes{255};
  const std::string path = dir / "old.zv";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
  ZVFile graph;
  ASSERT_TRUE(graph.Load(path.c_str()));
  const Bytes body = Contents(graph.GetBody());
  ASSERT_GT(body.size(), 22u);
  EXPECT_EQ(Bytes(body.begin(), body.begin() + 20), Words({19, 10, 20, 300, 200, 0, 3, 37, 23, 0}));
  EXPECT_EQ(Bytes(body.end() - 2, body.end()), Words({-1}));
  int w, h;
  graph.GetNaturalSize(w, h);
  EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{300, 200}));
}

}  // namespace
