// A page's content: its record by hand in every page-content version, the order in which
// each page operation reaches the five lists, the page list, the nearest element, copies
// within and between pages, and the clipboard block.
#include "content/DocData.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/Clipboard.h"
#include "base/Error.h"
#include "base/Memory.h"
#include "content/DocDataList.h"
#include "content/GroupGraph.h"
#include "content/tests/FigureTestSupport.h"
#include "content/tests/TableTestSupport.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "testsupport/draw/PixelArt.h"
#include "text/OleObject.h"

namespace {

// Twelve zero bytes that follow the last table record. They are there even when the layer has no
// table, so a case that puts its own records together has to add them itself.
const std::string kClosing = Le32(0) + Le32(0) + Le32(0);

// The layers' records, each holding the elements given (empty strings: no element).
std::string TableLayer(const std::vector<std::array<int, 4>>& rects) {
  // The count comes first, so a case can join two layers by cutting these four bytes off the
  // second and writing a common count.
  std::string layer = Le32(static_cast<std::int64_t>(rects.size()));
  for (const auto& [x1, y1, x2, y2] : rects) {
    TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 0);
    // Horizontal rulings come before vertical ones: a rectangle {100, 100, 300, 200} gives the
    // positions 100, 200 (y) and then 100, 300 (x).
    for (int position : {y1, y2, x1, x2}) r.Ruling(position, 0, 2, 0, 0);
    // Each ruling runs between the first and the second ruling of the other direction, which
    // closes the four into a rectangle. No cell is written, so a query inside such a table can
    // report rulings but no cell.
    for (int i = 0; i < 4; ++i) r.Indices({0, 1});
    layer += r.Finish();
  }
  return layer + kClosing;
}

// Builds the figure layer from lines, each given by its end points. Each line adds its record to
// the layer and its share to a running sum, which must follow the last record.
std::string FigureLayer(const std::vector<std::array<int, 4>>& lines) {
  std::string layer = Le32(static_cast<std::int64_t>(lines.size()));
  std::int32_t sum = 0;
  for (const auto& [x1, y1, x2, y2] : lines) {
    layer += LineFigure(x1, y1, x2, y2);
    sum += LineFigureSum(x1, y1, x2, y2);
  }
  // The sum exists only when there are figures; an empty layer is its zero count and nothing more,
  // so callers write it as Le32(0).
  return lines.empty() ? layer : layer + Le32(sum);
}

// Images of one pixel with a palette of black and white, shown 20 x 20.
std::string ImageLayer(const std::vector<std::array<int, 2>>& places) {
  std::string layer = Le32(static_cast<std::int64_t>(places.size()));
  for (const auto& [x, y] : places)
    layer += Le16(x) + Le16(y) + Le16(20) + Le16(20) + Le16(1) + Le16(0) + Le16(1) + Le16(1) +
             Le16(2) + Bytes({0, 0, 0, 255, 255, 255, 0x80});
  return layer;
}

// Graph files of natural size 10 x 10 shown 20 x 20, holding one record.
std::string GraphFileLayer(const std::vector<std::array<int, 2>>& places) {
  std::string layer = Le32(static_cast<std::int64_t>(places.size()));
  for (const auto& [x, y] : places)
    layer += Le16(0) + Le16(0) + Le16(0) + Le16(10) + Le16(10) + Le16(x) + Le16(y) + Le16(20) +
             Le16(20) + Le16(0) + Le32(4) + Le16(54) + Le16(-1);
  return layer;
}

// Embedded objects holding one stored byte each.
std::string OleLayer(const std::vector<std::array<int, 4>>& rects) {
  // An object is stored as corner, width and height, not as two corners. A right edge beyond int16
  // can therefore still be written: 32560 to 44896 is stored as 32560 and 12336.
  std::string layer = Le32(static_cast<std::int64_t>(rects.size()));
  for (const auto& [x1, y1, x2, y2] : rects)
    layer += Le16(x1) + Le16(y1) + Le16(x2 - x1) + Le16(y2 - y1) + Le32(1) + "o" + Le32('o');
  return layer;
}

// One element of each layer, all inside kRect.
const std::string kTables = TableLayer({{100, 100, 300, 200}});
// A line's bounds reach one unit past it on each side, so this one is described as
// (399,99,601,101).
const std::string kFigures = FigureLayer({{400, 100, 600, 100}});
const std::string kImages = ImageLayer({{100, 400}});
const std::string kGraphFiles = GraphFileLayer({{400, 400}});
const std::string kOle = OleLayer({{600, 600, 700, 650}});
// The order of the current page record: page number, tables, figures, images, graph files,
// objects. The tests compare written bytes with this string, so a changed layer order shows here
// first.
const std::string kFull = Le16(7) + kTables + kFigures + kImages + kGraphFiles + kOle;
// The tables' part is 16 bytes long, its count and the closing zeros, while the other four layers
// are bare counts.
const std::string kEmptyPage = Le16(0) + TableLayer({}) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
// Encloses the joint bounds (100, 99, 700, 650) with a margin of 10 on three sides and 4 at the
// top. A new element in kFull must stay within it, or the operations on a rectangle would miss
// that element.
constexpr int kRect[] = {90, 95, 710, 660};

// Changes the page version alone; the other components keep their default versions, so the layers'
// own records are read as current ones.
ContentVersions WithPageVersion(int version) {
  ContentVersions versions;
  versions.page = version;
  return versions;
}

// Reads one page record with no document context. The result tells only whether reading succeeded;
// a test that needs the record used up must check the bytes left itself.
bool ReadPage(DocData& page, const std::string& bytes, const ContentVersions& versions = {}) {
  Memory in;
  LoadMemory(in, bytes);
  return page.Read(in, 0, nullptr, 0, nullptr, versions, false);
}

// Writes through WriteRegion with the widest rectangle, so elements far off the paper are in the
// result too. The bytes start with the page number and can be given to ReadPage again.
std::string Written(DocData& page) {
  Memory out;
  EXPECT_TRUE(out.Open("c"));
  EXPECT_TRUE(
      page.WriteRegion(out, -DocData::kWhole, -DocData::kWhole, DocData::kWhole, DocData::kWhole));
  return MemoryBytes(out);
}

// Built by appending: a literal in front of a temporary string trips a false warning of
// g++ 12 at -O3.
std::string Rect(int x1, int y1, int x2, int y2) {
  std::string out = "(";
  for (int v : {x1, y1, x2, y2}) {
    // The opening bracket alone has size 1, so the comma is left out before the first number and
    // put before the other three.
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  return out + ')';
}

// Each layer's elements by their rectangles: "T(..) G(..) I(..) F(..) O(..)".
std::string Describe(DocData& page) {
  // The layers follow in the order of the record, not in the order of any operation, so one
  // expected string serves whichever operation came before. Within a layer the elements keep their
  // list order, which shows where copies were put.
  std::string out = "p";
  out += std::to_string(page.GetPage());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  TableList& tables = page.GetTables();
  for (Table* t = tables.FirstTable(); t != nullptr; t = tables.NextTable(t)) {
    t->GetRect(x1, y1, x2, y2);
    out += " T";
    out += Rect(x1, y1, x2, y2);
  }
  LinkList& figures = page.GetGraphData().GetList();
  for (Object* o = figures.First(); o != nullptr; o = figures.Next(o)) {
    // A figure is described by its bounds, not by its end points, so the expected rectangles are
    // one unit wider than the lines they come from.
    static_cast<GroupGraph*>(o)->GetBounds(x1, y1, x2, y2);
    out += " G";
    out += Rect(x1, y1, x2, y2);
  }
  ImageList& images = page.GetPictureLayer();
  for (ImageData* e = images.FirstElement(); e != nullptr; e = images.NextElement(e)) {
    e->GetRect(x1, y1, x2, y2);
    out += " I";
    out += Rect(x1, y1, x2, y2);
  }
  GraphFileList& graphFiles = page.GetGraphFiles();
  for (ZVFile* e = graphFiles.FirstElement(); e != nullptr; e = graphFiles.NextElement(e)) {
    e->GetRect(x1, y1, x2, y2);
    out += " F";
    out += Rect(x1, y1, x2, y2);
  }
  OleObjectList& ole = page.GetOleObjects();
  for (Object* o = ole.First(); o != nullptr; o = ole.Next(o)) {
    static_cast<OleObject*>(o)->GetRect(x1, y1, x2, y2);
    out += " O";
    out += Rect(x1, y1, x2, y2);
  }
  return out;
}

// What HitTest reports: each output that is set, "nothing" when it finds nothing. A figure is
// reported as the figure that owns the nearest piece.
std::string Nearest(DocData& page, int x, int y) {
  // All five start as null so that an output HitTest leaves alone stays out of the text, and one
  // it sets by mistake is seen.
  Table* table = nullptr;
  GroupGraph* figure = nullptr;
  OleObject* object = nullptr;
  ImageData* image = nullptr;
  ZVFile* graphFile = nullptr;
  const bool found = page.HitTest(x, y, table, figure, object, image, graphFile);
  std::string out;
  if (table != nullptr) out += "table";
  if (figure != nullptr)
    out += figure == page.GetGraphData().GetList().First() ? "figure" : "another figure";
  if (object != nullptr) out += "object";
  if (image != nullptr) out += "image";
  if (graphFile != nullptr) out += "graph file";
  // The return value and the outputs must agree. True with five nulls gives "found, none
  // reported"; false with a table set gives "not found, table". Two outputs set at once run
  // together, as in "figureobject", and match no expected text.
  if (found != !out.empty()) return found ? "found, none reported" : "not found, " + out;
  return found ? out : "nothing";
}

// What Describe gives for kFull; the page list test compares against it as well, so it must change
// together with the layer constants.
const char kFullDescription[] =
    "p7 T(100,100,300,200) G(399,99,601,101) I(100,400,120,420) F(400,400,420,420) "
    "O(600,600,700,650)";

class DocDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never the user's real clipboard: the store lives under XDG_RUNTIME_DIR.
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    // The error state lives outside the fixture, so one left by an earlier test would upset the
    // checks on HasError.
    ClearError();
  }

  // One directory for each test, since the fixture is built anew for each; what one test puts on
  // the clipboard is not there for the next.
  platform::test::TempDir dir;
};

TEST_F(DocDataTest, PageRecordOfEachVersionReadsAndWritesBackAsTheCurrentOne) {
  // Elements off the paper, as far as their int16 fields reach, are written back all the same.
  const std::string farOff = Le16(7) + TableLayer({{-32000, 31000, -31000, 32767}}) +
                             FigureLayer({{-32700, 30500, 32700, 30500}}) +
                             ImageLayer({{32760, -32768}}) + GraphFileLayer({{-32768, 32767}}) +
                             OleLayer({{32560, 12336, 44896, 24672}});
  // Each older version lacks one more part: 258 has no page number, 257 also no graph files, 256
  // also no objects. What is missing reads as page 0 or an empty layer and is written as Le16(0)
  // or Le32(0), so the output has the current form whatever came in.
  const struct {
    int version;
    std::string bytes;
    const char* read;
    std::string written;
  } cases[] = {
      {259, kFull, kFullDescription, kFull},
      {258, kTables + kFigures + kImages + kGraphFiles + kOle,
       "p0 T(100,100,300,200) G(399,99,601,101) I(100,400,120,420) F(400,400,420,420) "
       "O(600,600,700,650)",
       Le16(0) + kTables + kFigures + kImages + kGraphFiles + kOle},
      {257, kTables + kFigures + kImages + kOle,
       "p0 T(100,100,300,200) G(399,99,601,101) I(100,400,120,420) O(600,600,700,650)",
       Le16(0) + kTables + kFigures + kImages + Le32(0) + kOle},
      {256, kTables + kFigures + kImages,
       "p0 T(100,100,300,200) G(399,99,601,101) I(100,400,120,420)",
       Le16(0) + kTables + kFigures + kImages + Le32(0) + Le32(0)},
      {259, farOff,
       "p7 T(-32000,31000,-31000,32767) G(-32701,30499,32701,30501) I(32760,-32768,32780,-32748) "
       "F(-32768,32767,-32748,32787) O(32560,12336,44896,24672)",
       farOff},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    // Starts with number 3 so that the expected "p0" proves that reading a record without a number
    // resets the page's own.
    DocData page(3);
    Memory in;
    LoadMemory(in, c.bytes);
    ASSERT_TRUE(page.Read(in, 0, nullptr, 0, nullptr, WithPageVersion(c.version), false));
    // The whole record must be used up: bytes left over would mean that a layer was skipped or
    // read in the wrong version's form.
    EXPECT_EQ(in.GetRemaining(), 0);
    EXPECT_EQ(Describe(page), c.read);
    const std::string written = Written(page);
    EXPECT_EQ(written, c.written);
    // Reading the written bytes with the default versions and writing once more must change
    // nothing, which shows that the output is a full current record.
    DocData again;
    ASSERT_TRUE(ReadPage(again, written));
    EXPECT_EQ(Written(again), written);
  }
  DocData empty;
  EXPECT_EQ(Written(empty), kEmptyPage);
}

// A component version from outside this program is refused before anything is read.
TEST_F(DocDataTest, VersionsOutsideWhatIsReadAreRefusedBeforeAnyLayer) {
  // Takes the seven versions one at a time, once one above the current value and once one below
  // the oldest, with the other six left valid. A component whose check is missing therefore fails
  // by itself, and the trace names it.
  for (int which = 0; which < 7; ++which) {
    for (int step : {1, -1}) {
      ContentVersions versions;
      int* const fields[] = {&versions.page,     &versions.table, &versions.text,
                             &versions.graphics, &versions.image, &versions.graphFile,
                             &versions.ole};
      *fields[which] = step > 0 ? *fields[which] + 1 : ContentVersions::kOldest - 1;
      SCOPED_TRACE(testing::Message() << "version " << which << " = " << *fields[which]);
      ClearError();
      DocData page;
      Memory in;
      LoadMemory(in, kFull);
      EXPECT_FALSE(page.Read(in, 0, nullptr, 0, nullptr, versions, false));
      // The position has not moved and the page is empty, so even a bad version of the last layer
      // is found before the first layer is read.
      EXPECT_EQ(in.Tell(), 0);
      EXPECT_FALSE(page.HasContent());
      EXPECT_EQ(Big5(GetErrorText()),
                Big5(ErrorMessage(step > 0 ? ERR_NEWER_VERSION : ERR_BAD_FORMAT)));
    }
  }
}

// Each operation reaches the lists in its own order; the layers whose records changed show
// that every list was given the rectangle (all elements lie just inside it).
TEST_F(DocDataTest, EachOperationReachesTheListsInItsOrder) {
  const auto [x1, y1, x2, y2] = kRect;
  CharLog gdi;
  // The two strings have different orders. "calls" lists the lists as the operation reached them,
  // while "changed" is put together in record order; DeleteInRect thus has "TGOIF" and "TGIFO"
  // though both name the same five.
  const struct {
    const char* name;
    std::function<void(DocData&)> op;
    const char* calls;
    const char* changed;
  } cases[] = {
      {"Clear", [](DocData& d) { d.Clear(); }, "TGIOF", "TGIFO"},
      {"MoveBy", [](DocData& d) { d.MoveBy(5, 5, nullptr); }, "TGIFO", "TGIFO"},
      {"DeleteInRect", [&](DocData& d) { d.DeleteInRect(x1, y1, x2, y2); }, "TGOIF", "TGIFO"},
      {"MoveInRect", [&](DocData& d) { d.MoveInRect(x1, y1, x2, y2, 10, 0, nullptr); }, "TGIFO",
       "TGIFO"},
      {"ScaleInRect", [&](DocData& d) { d.ScaleInRect(x1, y1, x2, y2, 2.0, 1.0, 0, 0, nullptr); },
       "TGOIF", "TGIFO"},
      {"ResizeInRect", [&](DocData& d) { d.ResizeInRect(x1, y1, x2, y2, 2.0, nullptr); }, "TGOIF",
       "TGIFO"},
      {"SetSizeInRect", [&](DocData& d) { d.SetSizeInRect(x1, y1, x2, y2, 50, 50, nullptr); },
       "TGOIF", "TGIFO"},
      {"SetDPIInRect", [&](DocData& d) { d.SetDPIInRect(x1, y1, x2, y2, 254); }, "IF", "IF"},
      {"ToggleOpaqueInRect", [&](DocData& d) { d.ToggleOpaqueInRect(x1, y1, x2, y2); }, "TF", "TF"},
      {"CopyRegion",
       [&](DocData& d) {
         EXPECT_TRUE(d.CopyRegion(x1, y1, x2, y2, 1000, 0, nullptr, nullptr, false));
       },
       "TGIFO", "TGIFO"},
      {"AddObjects",
       [](DocData& d) {
         EXPECT_TRUE(d.AddObjects(d.GetTables().FirstTable(),
                                  static_cast<GroupGraph*>(d.GetGraphData().GetList().First()),
                                  static_cast<OleObject*>(d.GetOleObjects().First()),
                                  d.GetPictureLayer().FirstElement(),
                                  d.GetGraphFiles().FirstElement(), 1000, 0, nullptr));
       },
       "TGIFO", "TGIFO"},
      {"CopyFrom",
       [](DocData& d) {
         // The source is empty, so the page must lose its elements and take over the number 3. The
         // ten expected letters are two passes: TGIOF, the order of Clear, and then TGIFO for the
         // copying.
         DocData blank(3);
         EXPECT_TRUE(d.CopyFrom(blank, nullptr));
         EXPECT_EQ(d.GetPage(), 3);
       },
       "TGIOFTGIFO", "TGIFO"},
      {"GetBoundsInRect",
       [&](DocData& d) {
         // The rectangle goes in as the area to search and comes back as the bounds of what lies
         // inside: 100 from the table and the image, 99 from the figure's line, 700 and 650 from
         // the object.
         int l = x1, t = y1, r = x2, b = y2;
         EXPECT_TRUE(d.GetBoundsInRect(l, t, r, b));
         EXPECT_EQ(Rect(l, t, r, b), Rect(100, 99, 700, 650));
       },
       "TGIFO", ""},
      {"WriteRegion",
       [&](DocData& d) {
         Memory out;
         EXPECT_TRUE(out.Open("c") && d.WriteRegion(out, x1, y1, x2, y2));
       },
       "TGIFO", ""},
      {"Draw", [&](DocData& d) { d.Draw(gdi, 0, 0); }, "IFOGT", ""},
      {"HitTest", [](DocData& d) { EXPECT_EQ(Nearest(d, 500, 90), "figure"); }, "TGOIF", ""},
      // A table keeps its outline.
      {"DeleteLinesInRect", [&](DocData& d) { d.DeleteLinesInRect(x1, y1, x2, y2, nullptr); }, "TG",
       "G"},
      {"SetLineAttributesInRect",
       [&](DocData& d) { d.SetLineAttributesInRect(x1, y1, x2, y2, 7, 1, 0x123456); }, "TG", "TG"},
      {"SetLineWidthInRect", [&](DocData& d) { d.SetLineWidthInRect(x1, y1, x2, y2, 7); }, "TG",
       "TG"},
      {"SetLineStyleInRect", [&](DocData& d) { d.SetLineStyleInRect(x1, y1, x2, y2, 1); }, "TG",
       "TG"},
      {"SetLineColorInRect", [&](DocData& d) { d.SetLineColorInRect(x1, y1, x2, y2, 0x123456); },
       "TG", "TG"},
      {"SetFillInRect", [&](DocData& d) { d.SetFillInRect(x1, y1, x2, y2, 1, 1, 0x123456, 0); },
       "GT", "T"},
      {"AfterLoad", [](DocData& d) { d.AfterLoad(nullptr); }, "TG", ""},
      {"CountTextWords", [](DocData& d) { EXPECT_EQ(d.CountTextWords(), 0); }, "TG", ""},
      {"ConvertTexts", [](DocData& d) { EXPECT_FALSE(d.ConvertTexts(0)); }, "TG", ""},
      {"ClearTextSelections", [](DocData& d) { d.ClearTextSelections(); }, "TG", ""},
  };
  // Writes each layer into its own buffer, so that a difference can be laid to one list. The index
  // follows "TGIFO", and the comparison below relies on that order.
  const auto records = [](DocData& d) {
    std::array<std::string, 5> out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      Memory m;
      EXPECT_TRUE(m.Open("c"));
      const int w = DocData::kWhole;
      bool ok = false;
      switch (i) {
        case 0:
          ok = d.GetTables().WriteInRect(m, -w, -w, w, w);
          break;
        case 1:
          ok = d.GetGraphData().WriteInRect(m, -w, -w, w, w);
          break;
        case 2:
          ok = d.GetPictureLayer().WriteInRect(m, -w, -w, w, w);
          break;
        case 3:
          ok = d.GetGraphFiles().WriteInRect(m, -w, -w, w, w);
          break;
        default:
          ok = d.GetOleObjects().WriteInRect(m, -w, -w, w, w);
          break;
      }
      EXPECT_TRUE(ok);
      out[i] = MemoryBytes(m);
    }
    return out;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DocData page;
    ASSERT_TRUE(ReadPage(page, kFull));
    const auto before = records(page);
    std::string log;
    // The log is attached after the page is read and the first records are taken, so it holds the
    // letters of the operation alone.
    page.SetCallLog(&log);
    c.op(page);
    // Detached before the records are taken again, which would otherwise add letters. It also
    // matters at the end of the loop body: the string is declared after the page and is destroyed
    // before it.
    page.SetCallLog(nullptr);
    EXPECT_EQ(log, c.calls);
    const auto after = records(page);
    std::string changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
      // The index of the layer picks its letter: a difference at 3 adds 'F', for the graph files.
      if (before[i] != after[i]) changed += "TGIFO"[i];
    }
    EXPECT_EQ(changed, c.changed);
  }
}

TEST_F(DocDataTest, BoundsOfAnEmptyPageAreZeroAndScalingGoesAboutTheBoundsCorner) {
  DocData page;
  // The ones are there to show that an empty page does write its zeros and does not leave the
  // variables as they were.
  int x1 = 1, y1 = 1, x2 = 1, y2 = 1;
  page.GetBounds(x1, y1, x2, y2);
  EXPECT_EQ(Rect(x1, y1, x2, y2), Rect(0, 0, 0, 0));
  ASSERT_TRUE(ReadPage(page, Le16(1) + TableLayer({}) + Le32(0) + ImageLayer({{100, 400}}) +
                                 GraphFileLayer({{400, 400}}) + Le32(0)));
  page.GetBounds(x1, y1, x2, y2);
  EXPECT_EQ(Rect(x1, y1, x2, y2), Rect(100, 400, 420, 420));
  // The fixed point is the bounds' corner (100, 400). The image stays at 100 and grows to 140; the
  // graph file's left edge goes to 100 + (400 - 100) * 2 = 700 and its width from 20 to 40. The y
  // factor of 1 leaves the heights alone.
  page.Scale(2.0, 1.0, nullptr);
  EXPECT_EQ(Describe(page), "p1 I(100,400,140,420) F(700,400,740,420)");
}

TEST_F(DocDataTest, GetInsertsInPageOrderAfterDroppingEmptyPages) {
  // Gives the page numbers in list order, with a plus after those that have content, so "1+ 3 5+ "
  // means that page 3 is there but empty.
  const auto numbers = [](DocDataList& list) {
    std::string out;
    for (DocData* p = list.FirstPage(); p != nullptr; p = list.NextPage(p))
      out += std::to_string(p->GetPage()) + (p->HasContent() ? "+ " : " ");
    return out;
  };
  // An assertion that fails in here leaves the lambda, not the test; the list checks that follow
  // would then fail too.
  const auto fill = [](DocData* page) {
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetGraphData().AddShape(NewLine(0, 0, 10, 0), nullptr));
  };
  DocDataList list;
  // Page 5 is made before page 1, so the order 1, 3, 5 below comes from the insertion and not from
  // the order of the calls.
  fill(list.Get(5));
  fill(list.Get(1));
  DocData* three = list.Get(3);
  EXPECT_EQ(numbers(list), "1+ 3 5+ ");
  // Asking for an empty page that is already there gives back the same object, so the pointer from
  // the first call still holds.
  EXPECT_EQ(list.Get(3), three);
  EXPECT_EQ(list.GetLastPage(), 5);

  list.Find(5)->Clear();
  // The last page is the highest one with content: pages 3 and 5 are still in the list at this
  // point but do not count.
  EXPECT_EQ(list.GetLastPage(), 1);
  list.Get(4);  // the empty 3 and 5 go first
  EXPECT_EQ(numbers(list), "1+ 4 ");
  list.DropEmpty();
  EXPECT_EQ(numbers(list), "1+ ");

  list.Find(1)->Clear();
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  // Writing drops empty pages too. Page 1 was just cleared, so the record is a bare zero count and
  // the list itself is empty afterwards.
  ASSERT_TRUE(list.Write(out));
  EXPECT_EQ(MemoryBytes(out), Le32(0));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetLastPage(), 0);
}

// The two impossible counts fail without a page being made, so a huge count costs no memory. A
// record cut short in the second page also fails, yet the first page, read in full, stays in the
// list.
TEST_F(DocDataTest, PageListReadsItsPagesAndBoundsItsCountByTheBytesLeft) {
  const struct {
    const char* what;
    std::string bytes;
    bool ok;
    int pages;
  } cases[] = {
      {"two pages", Le32(2) + kFull + kEmptyPage, true, 2},
      {"a count the bytes cannot hold", Le32(0x7fffffff) + kFull, false, 0},
      {"a negative count", Le32(-1) + kFull, false, 0},
      {"the second page cut short", Le32(2) + kFull + kFull.substr(0, 40), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    DocDataList list;
    // The list is not empty before the read; the page counts expected below leave no room for page
    // 9, whether the read succeeds or fails.
    ASSERT_NE(list.Get(9), nullptr);
    Memory in;
    LoadMemory(in, c.bytes);
    EXPECT_EQ(list.Read(in, 0, nullptr, 0, nullptr, ContentVersions{}, false), c.ok);
    EXPECT_EQ(list.GetCount(), c.pages);
    // An error is set exactly when the read fails, so a caller can rely on either sign.
    EXPECT_EQ(HasError(), !c.ok);
    if (c.pages > 0) {
      EXPECT_EQ(Describe(*list.FirstPage()), kFullDescription);
    }
  }
  DocDataList list;
  Memory in;
  // Both pages carry the number 7. Reading keeps them as two pages in their order and does not
  // merge them, and writing gives the same bytes back.
  LoadMemory(in, Le32(2) + kFull + kFull);
  ASSERT_TRUE(list.Read(in, 0, nullptr, 0, nullptr, ContentVersions{}, false));
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  ASSERT_TRUE(list.Write(out));
  EXPECT_EQ(MemoryBytes(out), Le32(2) + kFull + kFull);
  DocDataList copy;
  ASSERT_TRUE(copy.CopyFrom(list, nullptr));
  EXPECT_EQ(Written(*copy.FirstPage()), kFull);
}

// The point (50, 10) lies 10 from the figure's line along y = 0; each other element's top
// edge sets its distance. A later list wins only when strictly nearer.
TEST_F(DocDataTest, TheNearestElementWinsAndTiesGoToTheEarlierList) {
  // The lists are asked in the order figure, object, image, graph file. With tops at 15 the object
  // and the image are both 5 away and the object wins; a graph file at 14 is 4 away and beats an
  // image at 5. The images and graph files span x from 40 to 60, so the point at x = 50 has a
  // purely vertical distance to them.
  const struct {
    const char* what;
    int oleTop, imageTop, graphFileTop;
    const char* found;
  } cases[] = {
      {"an object as near as the figure", 20, 40, 40, "figure"},
      {"an object nearer by one", 19, 40, 40, "object"},
      {"an image as near as the object", 15, 15, 40, "object"},
      {"a graph file as near as the image", 40, 15, 15, "image"},
      {"a graph file nearer by one", 40, 15, 14, "graph file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DocData page;
    ASSERT_TRUE(ReadPage(page, Le16(0) + TableLayer({}) + FigureLayer({{0, 0, 100, 0}}) +
                                   ImageLayer({{40, c.imageTop}}) +
                                   GraphFileLayer({{40, c.graphFileTop}}) +
                                   OleLayer({{0, c.oleTop, 100, 100}})));
    EXPECT_EQ(Nearest(page, 50, 10), c.found);
  }
  DocData page;
  ASSERT_TRUE(ReadPage(page, Le16(0) + TableLayer({}) + FigureLayer({{0, 0, 100, 0}}) + Le32(0) +
                                 Le32(0) + Le32(0)));
  // With no table on the page, the nearest line must come back as a piece of the figure, 10 below
  // zero height difference from the point at y = 10.
  TableHLine* h = nullptr;
  TableVLine* v = nullptr;
  TableDLine* d = nullptr;
  BaseGraph* piece = nullptr;
  int distance = 0;
  EXPECT_TRUE(page.HitTestTableLine(50, 10, h, v, d, piece, &distance));
  EXPECT_NE(piece, nullptr);
  EXPECT_EQ(distance, 10);
  DocData empty;
  EXPECT_EQ(Nearest(empty, 50, 10), "nothing");
}

// What the three point queries report on a page: the nearest element; the nearest line and
// its distance; the cell (or the rulings around the point) or the text figure that holds it.
// Every output that is set is named, so a loser left set shows.
std::string PointQueries(DocData& page, int x, int y) {
  std::string out = Nearest(page, x, y);
  TableHLine* h = nullptr;
  TableVLine* v = nullptr;
  TableDLine* d = nullptr;
  BaseGraph* piece = nullptr;
  // If a line is found but its distance is not written, the text shows -1 and matches nothing
  // expected.
  int distance = -1;
  const bool line = page.HitTestTableLine(x, y, h, v, d, piece, &distance);
  out += " /";
  if (h != nullptr) out += " horizontal";
  if (v != nullptr) out += " vertical";
  if (d != nullptr) out += " diagonal";
  if (piece != nullptr) out += " piece";
  out += ' ';
  out += line ? std::to_string(distance) : "none";
  Table* table = nullptr;
  TableFrame* cell = nullptr;
  TableVLine *left = nullptr, *right = nullptr;
  TableHLine *top = nullptr, *bottom = nullptr;
  GroupGraph* figure = nullptr;
  // One call answers in two ways: for a table it gives the cell or, where there is none, the
  // rulings around the point; for a text figure it gives the figure. The text names both kinds, so
  // an answer that mixes them does not pass.
  const bool inside =
      page.FindCellOrTextFigure(x, y, table, cell, left, top, right, bottom, figure);
  out += " /";
  if (table != nullptr) out += " table";
  if (cell != nullptr) out += " cell";
  if (left != nullptr || top != nullptr || right != nullptr || bottom != nullptr) out += " rulings";
  if (figure != nullptr) out += " figure";
  if (!inside) out += " none";
  return out;
}

// A table against a figure: on equal terms the table wins, a figure wins only when strictly
// nearer, and around a point the smaller of cell and text figure wins. The points off the
// table lie straight above its corner, where each distance is exact.
TEST_F(DocDataTest, TableAgainstFigureTiesGoToTheTable) {
  // In the first case both are 10 away and the table wins; moving its top from 20 to 21 makes it
  // 11 and the line wins. Around (50, 50) the small square's sides are 10 away against 50 for the
  // rulings, the equal square ties at 50, and the large one's sides are 60 away. These tables have
  // no cells, hence "table rulings".
  const struct {
    const char* what;
    std::array<int, 4> table;
    std::array<int, 4> figure;  // a square when closed, else a line
    bool closed;
    int x, y;
    const char* found;
  } cases[] = {
      {"a line as near as the table's corner",
       {0, 20, 100, 120},
       {0, 0, 100, 0},
       false,
       0,
       10,
       "table / horizontal 10 / none"},
      {"a line nearer by one",
       {0, 21, 100, 121},
       {0, 0, 100, 0},
       false,
       0,
       10,
       "figure / piece 10 / none"},
      {"a text figure smaller than the table",
       {0, 0, 100, 100},
       {40, 40, 60, 60},
       true,
       50,
       50,
       "figure / piece 10 / figure"},
      {"a text figure as large as the table",
       {0, 0, 100, 100},
       {0, 0, 100, 100},
       true,
       50,
       50,
       "table / horizontal 50 / table rulings"},
      {"a text figure larger than the table",
       {0, 0, 100, 100},
       {-10, -10, 110, 110},
       true,
       50,
       50,
       "table / horizontal 50 / table rulings"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DocData page;
    ASSERT_TRUE(
        ReadPage(page, Le16(0) + TableLayer({c.table}) + Le32(0) + Le32(0) + Le32(0) + Le32(0)));
    const auto [l, t, r, b] = c.figure;
    if (c.closed) {
      // The corners go round the square: top left, top right, bottom right, bottom left. Listed in
      // another order the sides would cross.
      const int xs[] = {l, r, r, l};
      const int ys[] = {t, t, b, b};
      ASSERT_TRUE(page.GetGraphData().AddPolygon(4, xs, ys, 0, 0, 0, nullptr));
    } else {
      ASSERT_TRUE(page.GetGraphData().AddShape(NewLine(l, t, r, b), nullptr));
    }
    SCOPED_TRACE(Describe(page));
    EXPECT_EQ(PointQueries(page, c.x, c.y), c.found);
  }
}

// A red line across a table's black rulings: where they cross, the table is on top.
TEST_F(DocDataTest, TablesArePaintedOverFigures) {
  DocData page;
  ASSERT_TRUE(ReadPage(page, Le16(0) + TableLayer({{5, 5, 25, 25}}) +
                                 FigureLayer({{0, 15, 30, 15}}) + Le32(0) + Le32(0) + Le32(0)));
  platform::RasterDevice device(30, 30);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 30, 30);
  page.Draw(gdi, 0, 0);
  const std::string art = platform::test::Art(device);
  SCOPED_TRACE(art);
  // A row of the picture takes 31 characters, 30 pixels and a line end, so the pixel (x, y) is at
  // y * 31 + x.
  const auto at = [&](int x, int y) { return art[static_cast<std::size_t>(y * 31 + x)]; };
  // The middle point lies inside the table but off its rulings; red there shows that the table
  // does not paint over its interior.
  EXPECT_EQ(std::string({at(2, 15), at(15, 15), at(28, 15)}), "RRR");  // the line alone
  EXPECT_EQ(std::string({at(5, 10), at(25, 20)}), "##");               // the rulings alone
  EXPECT_EQ(std::string({at(5, 15), at(25, 15)}), "##");               // the crossings
}

TEST_F(DocDataTest, AppendingACopyOfItselfDoublesThePageAtTheOffset) {
  DocData page;
  ASSERT_TRUE(ReadPage(page, kFull));
  // Source and target are the same page, so the copying has to stop at the elements that were
  // there at the start. Each layer ends up with exactly one copy for each original, 100 to the
  // right and after it in the list.
  ASSERT_TRUE(page.AppendCopyOf(page, 100, 0, nullptr));
  EXPECT_EQ(Describe(page),
            "p7 T(100,100,300,200) T(200,100,400,200) G(399,99,601,101) G(499,99,701,101) "
            "I(100,400,120,420) I(200,400,220,420) F(400,400,420,420) F(500,400,520,420) "
            "O(600,600,700,650) O(700,600,800,650)");
  DocData other(2);
  ASSERT_TRUE(other.AppendCopyOf(page, 0, 5, nullptr));
  // Appending leaves the target's own number alone, unlike CopyFrom, which takes over the
  // source's.
  EXPECT_EQ(other.GetPage(), 2);
  EXPECT_EQ(other.GetGraphData().GetList().GetCount(), 2);
}

// Copies go to the top-left corner of every numbered cell; a table that is exactly the
// rectangle stays out, and copies placed inside the rectangle are not copied again.
TEST_F(DocDataTest, CellContentsGoIntoEveryNumberedCell) {
  // 300 x 100 at (1000, 1000), split at x = 1150 into two cells.
  TableRecordBuilder r(0, 0, 100, 0, 2, 3, 0, 2);
  // Two horizontal positions, then three vertical ones. The dividing ruling at 1150 comes last and
  // so has index 2, although it lies between the other two.
  for (int position : {1000, 1100, 1000, 1300, 1150}) r.Ruling(position, 0, 2, 0, 0);
  for (int i = 0; i < 5; ++i) r.Indices({0, 1});
  // The indices name the left, top, right and bottom ruling: this cell runs from vertical 0 (1000)
  // to vertical 2 (1150), and the next from vertical 2 to vertical 1 (1300).
  r.Indices({0, 0, 2, 1});
  r.Cell(260, "a1", "", 0, 0, 0xFFFFFF, 0, 10, nullptr);  // named: an empty cell is dropped
  r.Indices({2, 0, 1, 1});
  r.Cell(260, "a2", "", 0, 0, 0xFFFFFF, 0, 10, nullptr);
  const std::string numbered = r.Finish();
  // Copies move by the cell's corner minus the rectangle's. From (0, 0) that is 1000 and 1150
  // across, so the figure at 9 appears at 1009 and 1159. In the second case the first cell's shift
  // is zero and the copy lands on the original; only one figure reaches the second cell, as that
  // copy is not copied on.
  const struct {
    const char* what;
    std::string tables;
    std::string figures;
    std::array<int, 4> rect;
    const char* after;
  } cases[] = {
      {"a template table outside the numbered one",
       Le32(2) + numbered + TableLayer({{0, 0, 100, 50}}).substr(4),
       FigureLayer({{10, 25, 60, 25}}),
       {0, 0, 100, 50},
       "p0 T(1000,1000,1300,1100) T(0,0,100,50) G(9,24,61,26) G(1009,1024,1061,1026) "
       "G(1159,1024,1211,1026)"},
      {"the numbered table itself",
       Le32(1) + numbered + kClosing,
       FigureLayer({{1010, 1050, 1100, 1050}}),
       {1000, 1000, 1300, 1100},
       "p0 T(1000,1000,1300,1100) G(1009,1049,1101,1051) G(1009,1049,1101,1051) "
       "G(1159,1049,1251,1051)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DocData page;
    ASSERT_TRUE(ReadPage(page, Le16(0) + c.tables + c.figures + Le32(0) + Le32(0) + Le32(0)));
    Table* table = page.GetTables().FirstTable();
    // The order numbers are set after reading, and they are what makes the two cells targets for
    // CopyCellContents.
    static_cast<TableFrame*>(table->GetCells().At(0))->SetOrderNumber(1);
    static_cast<TableFrame*>(table->GetCells().At(1))->SetOrderNumber(2);
    const auto [x1, y1, x2, y2] = c.rect;
    ASSERT_TRUE(page.CopyCellContents(x1, y1, x2, y2, nullptr));
    EXPECT_EQ(Describe(page), c.after);
  }
}

TEST_F(DocDataTest, CopyAndPasteThroughTheClipboard) {
  DocData page;
  ASSERT_TRUE(ReadPage(page, kFull));
  int x1 = 0, y1 = 0, x2 = 650, y2 = 500;  // the table, the figure, the image, the graph file
  ASSERT_TRUE(page.CopySelectionToClipboard(x1, y1, x2, y2));
  // The rectangle comes back shrunk to the bounds of what was copied. The object starts at y =
  // 600, below the selection, and so counts neither here nor in the block.
  EXPECT_EQ(Rect(x1, y1, x2, y2), Rect(100, 99, 601, 420));
  // The block opens with seven versions, the page's first and the table's second, and then holds
  // an ordinary page record. The layer of the object left out is still written, as a zero count.
  const std::string versions =
      Le16(259) + Le16(260) + Le16(263) + Le16(260) + Le16(257) + Le16(259) + Le16(257);
  EXPECT_EQ(ClipboardBytes(DocData::kClipboardFormat),
            versions + Le16(7) + kTables + kFigures + kImages + kGraphFiles + Le32(0));

  // The block holds the number 7, but the pasted page comes out with number 0.
  std::unique_ptr<DocData> pasted = DocData::PasteFromClipboard();
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(Describe(*pasted),
            "p0 T(100,100,300,200) G(399,99,601,101) I(100,400,120,420) F(400,400,420,420)");

  // A rectangle holding nothing leaves the clipboard as it was.
  PutOnClipboard("Text", "kept");
  // Copying nothing counts as success: the call returns true, sets no error and gives the
  // rectangle back unchanged.
  int e1 = 2000, f1 = 2000, e2 = 3000, f2 = 3000;
  EXPECT_TRUE(page.CopySelectionToClipboard(e1, f1, e2, f2));
  EXPECT_EQ(Rect(e1, f1, e2, f2), Rect(2000, 2000, 3000, 3000));
  EXPECT_EQ(ClipboardBytes("Text"), "kept");
  EXPECT_FALSE(ClipboardHasFormat(DocData::kClipboardFormat));
  EXPECT_FALSE(HasError());
}

TEST_F(DocDataTest, PasteRefusesAMissingOrForeignBlock) {
  const std::string current =
      Le16(259) + Le16(260) + Le16(263) + Le16(260) + Le16(257) + Le16(259) + Le16(257);
  // In the second case the table version is 261, one above the current 260, and substr(4) supplies
  // the five versions after it. Nine bytes in the third case are four versions and half of the
  // fifth.
  const struct {
    const char* what;
    std::string block;  // none: nothing of the format on the clipboard
    std::string error;
  } cases[] = {
      {"no block", "", ErrorMessage(ERR_CLIP_FORMAT)},
      {"a newer table version", Le16(259) + Le16(261) + current.substr(4) + kEmptyPage,
       ErrorMessage(ERR_NEWER_VERSION)},
      {"versions cut short", current.substr(0, 9), ErrorMessage(ERR_READ)},
      {"a layer cut short", current + kFull.substr(0, 30), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    // Text is put there in each round, so the first case meets a clipboard that is not empty but
    // lacks the page format.
    PutOnClipboard("Text", "text only");
    if (!c.block.empty()) PutOnClipboard(DocData::kClipboardFormat, c.block);
    EXPECT_EQ(DocData::PasteFromClipboard(), nullptr);
    EXPECT_TRUE(HasError());
    // For the layer cut short the case asks only that some error is set, not which one.
    if (!c.error.empty()) {
      EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    }
  }
}

}  // namespace
