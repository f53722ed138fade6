// Text words: format setters and the changed mark, size and scale arithmetic, directions of
// object words, the rectangle to repaint, the drawing format, copies, and object drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "render/FontAttr.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "testsupport/Big5Print.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/FrameNameData.h"
#include "text/tests/TextTestSupport.h"

namespace {

// Size 40 and scale 100 give a square cell of 40 by 40, on which the expected numbers of the tests
// below rest.
BaseWord Word(int code, Object* object = nullptr) {
  return BaseWord(code, 0, 0, 40, 100, 0, 0, 0, object);
}

TEST(BaseWordTest, ObjectWordsStayUprightWhateverDirectionTheyAreGiven) {
  BaseWord image = Word(BaseWord::kImage, new ImageData());
  // 0x5A is an angle of 90. For an object word the angle is dropped on setting, and the stored
  // direction becomes 0 and not just the rotation.
  image.SetDirection(0x005A);
  EXPECT_EQ(image.GetDirection(), 0);
  EXPECT_EQ(image.GetRotation(), 0);
  image.SetDirection(0x0800 | 90);  // the effect flags stay
  EXPECT_EQ(image.GetDirection(), 0x0800);
  image.SetRotation(90);
  EXPECT_EQ(image.GetRotation(), 0);

  BaseWord character = Word('a');
  character.SetDirection(0x005A);
  EXPECT_EQ(character.GetDirection(), 0x005A);
  EXPECT_EQ(character.GetRotation(), 90);
  // The angle 400 is kept as given in the direction, while the rotation is brought into one full
  // turn: 400 - 360 = 40, and -90 below becomes 270.
  character.SetDirection(0x0800 | 400);
  EXPECT_EQ(character.GetDirectionAngle(), 400);
  EXPECT_EQ(character.GetRotation(), 40);
  character.SetRotation(-90);
  EXPECT_EQ(character.GetRotation(), 270);
}

TEST(BaseWordTest, SizeAndScaleArithmetic) {
  struct SizeCase {
    int width, height, size, scale;
  };
  // The size is the longer side and the scale is the shorter side as a percentage of it; the bit
  // 0x80 says that the height is the reduced one. Percentages are rounded: 3 of 200 is 1.5 and
  // gives 2, and 199 of 200 is 99.5 and gives 100. A cell of 0 by 0 gets scale 100, with no
  // division by its size.
  for (const SizeCase& c : {SizeCase{100, 50, 100, 0x80 | 50}, SizeCase{50, 100, 100, 50},
                            SizeCase{0, 0, 0, 100}, SizeCase{100, 100, 100, 100},
                            SizeCase{200, 3, 200, 0x80 | 2}, SizeCase{199, 200, 200, 100}}) {
    BaseWord word = Word('a');
    word.SetSizeWH(c.width, c.height);
    EXPECT_EQ(word.GetSize(), c.size) << c.width << "x" << c.height;
    EXPECT_EQ(word.GetCurrentSize(), c.size);
    EXPECT_EQ(word.GetScale(), c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(word.GetCurrentScale(), c.scale);
  }

  // ApplyScale composes into the current cell: (start scale, applied) -> size, scale.
  struct ApplyCase {
    int scale, applied, size, result;
  };
  // Each case starts from size 100. Scale 50 makes a cell of 50 by 100; applying 0x80 | 50 halves
  // the height, and the resulting 50 by 50 is stored as size 50 with scale 100. Applying 60
  // narrows the width instead, from 50 to 30, so the size stays 100 and the scale becomes 30.
  for (const ApplyCase& c :
       {ApplyCase{100, 50, 100, 50}, ApplyCase{100, 100, 100, 100},
        ApplyCase{50, 0x80 | 50, 50, 100}, ApplyCase{50, 60, 100, 30},
        ApplyCase{0x80 | 50, 50, 50, 100}, ApplyCase{0x80 | 50, 0x80 | 50, 100, 0x80 | 25}}) {
    BaseWord word = Word('a');
    word.SetSize(100);
    word.SetScale(c.scale);
    word.ApplyScale(c.applied);
    EXPECT_EQ(word.GetCurrentSize(), c.size) << c.scale << " " << c.applied;
    EXPECT_EQ(word.GetCurrentScale(), c.result) << c.scale << " " << c.applied;
    // Only the current values change; the word's own scale stays, so the applied scale can be
    // worked out afresh from it.
    EXPECT_EQ(word.GetScale(), c.scale);
  }

  int w = 0, h = 0;
  BaseWord narrow = Word('a');
  narrow.SetScale(0x80 | 75);
  narrow.GetCellSize(w, h);
  // The bit 0x80 leaves the width at 40 and takes 75 percent of the height, which is 30.
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 30);
}

TEST(BaseWordTest, OnlyFormatChangesMarkTheWordChanged) {
  struct Case {
    const char* what;
    void (*change)(BaseWord&);
    bool marks;
  };
  // Size, scale, rotation and position do not set the mark. Setting a code equal to the present
  // one does not set it either.
  const Case cases[] = {
      {"code", [](BaseWord& w) { w.ChangeCode('b'); }, true},
      {"same code", [](BaseWord& w) { w.SetCode('a'); }, false},
      {"colour", [](BaseWord& w) { w.SetColor(5); }, true},
      {"back colour", [](BaseWord& w) { w.SetBackColor(5); }, true},
      {"font", [](BaseWord& w) { w.SetFont(2); }, true},
      {"style", [](BaseWord& w) { w.SetStyle(2); }, true},
      {"direction", [](BaseWord& w) { w.SetDirection(2); }, true},
      {"block attribute", [](BaseWord& w) { w.SetBlockAttr(2); }, true},
      {"shade", [](BaseWord& w) { w.SetShade(2, 0); }, true},
      {"size", [](BaseWord& w) { w.SetSize(2); }, false},
      {"scale", [](BaseWord& w) { w.SetScale(2); }, false},
      {"rotation", [](BaseWord& w) { w.SetRotation(2); }, false},
      {"position", [](BaseWord& w) { w.SetPosition(2, 2); }, false},
  };
  for (const Case& c : cases) {
    BaseWord word = Word('a');
    int x1, y1, x2, y2;
    // Fetching the rectangle clears the changed mark, so whatever IsChanged reports afterwards is
    // due to the one setter called next.
    word.GetDirtyRect(x1, y1, x2, y2);
    c.change(word);
    EXPECT_EQ(word.IsChanged(), c.marks) << c.what;
  }
  // A new code out of range for its font table takes font 0 (no fonts in the tables here).
  BaseWord word = BaseWord('a', 0, 7, 40, 100, 0, 0, 0, nullptr);
  // Font 7 does not exist in the empty table of the new code's kind, so the word falls back to 0.
  word.SetCode(Big5Code("中"));
  EXPECT_EQ(word.GetFont(), 0);
}

TEST(BaseWordTest, DirtyRectangleHoldsTheOldAndTheNewBox) {
  BaseWord word = Word(Big5Code("中"));
  word.SetPosition(10, 20);
  int w = 0, h = 0;
  word.GetBounds(w, h);
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  int x1, y1, x2, y2;
  word.GetDirtyRect(x1, y1, x2, y2);  // never drawn: the new box only
  // The right and bottom edges are inclusive, hence the -1: a box 40 wide at x 10 ends at 49.
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 20, 10 + w - 1, 20 + h - 1}));
  word.GetDirtyRect(x1, y1, x2, y2);
  // An empty rectangle is reported by a left edge greater than the right one, since equal edges
  // would still mean one pixel.
  EXPECT_GT(x1, x2) << "an unchanged word has nothing to repaint";
  word.SetPosition(100, 5);
  word.GetDirtyRect(x1, y1, x2, y2);
  // A move needs both boxes repainted, the old one to erase it and the new one to draw it. For a
  // box of 40 by 40 moved from 10,20 to 100,5 the union runs from 10,5 to 139,59.
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 5, 100 + w - 1, 20 + h - 1}));
  // A change of colour moves nothing, yet the whole box must be repainted. The left edge of 100
  // also shows that the call before has replaced the remembered box with the new one.
  word.SetColor(0xFF);
  word.GetDirtyRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{100, 5, 100 + w - 1, 5 + h - 1}));
  EXPECT_FALSE(word.IsChanged());

  BaseWord mark = Word(BaseWord::kLineEnd);
  mark.GetDirtyRect(x1, y1, x2, y2);
  EXPECT_GT(x1, x2) << "control marks have no box";
}

TEST(BaseWordTest, ExtentsTakeTheAdvanceOfSingleByteCharactersAndTurnWithTheWord) {
  struct Case {
    int code, scale, rotation, width, height;
  };
  // No font is measured here: a single-byte character advances half its cell.
  const Case cases[] = {
      {Big5Code("中"), 100, 0, 40, 40},
      {'a', 100, 0, 20, 40},
      {'a', 50, 0, 10, 40},
      {'a', 100, 90, 40, 20},
      {'a', 100, 180, 20, 40},
      {'a', 100, 44, 20, 40},
      {'a', 100, 45, 40, 20},
      {Big5Code("中"), 0x80 | 50, 270, 20, 40},
      {BaseWord::kLineEnd, 100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BaseWord word = Word(c.code);
    word.SetScale(c.scale);
    word.SetRotation(c.rotation);
    // Starting from -1 shows that a control mark has zeros written for it and does not just leave
    // the values alone.
    int w = -1, h = -1;
    EXPECT_EQ(word.GetExtent(w, h, nullptr, false), 0);
    EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{c.width, c.height}))
        << c.code << " " << c.scale << " " << c.rotation;
  }
  int w = -1, h = -1;
  Word(BaseWord::kTab).GetBounds(w, h);
  EXPECT_EQ((std::vector<int>{w, h}), (std::vector<int>{0, 0}));
}

TEST(BaseWordTest, FontSpecCarriesTheFormatAndTheInversion) {
  // The scale reduces the height, so size 40 gives a font of 40 by 20. The direction is passed on
  // whole, with its effect flag as well as its angle.
  BaseWord word(Big5Code("中"), 0x123456, 3, 40, 0x80 | 50, 0x0A01, 0x0800 | 90, 0, nullptr);
  FontAttr attr;
  word.MakeFontSpec(attr, false);
  EXPECT_EQ(attr[FontAttr::kStyle], 0x0A01);
  EXPECT_EQ(attr[FontAttr::kWidth], 40);
  EXPECT_EQ(attr[FontAttr::kHeight], 20);
  EXPECT_EQ(attr[FontAttr::kDirection], 0x0800 | 90);
  EXPECT_EQ(attr[FontAttr::kFontIndex], 3);
  EXPECT_EQ(attr.Colour(), 0x123456u);
  EXPECT_EQ(attr[FontAttr::kBackLow] | attr[FontAttr::kBackHigh], 0);
  word.MakeFontSpec(attr, true);
  // Inverting flips all 24 colour bits, so 0x123456 becomes 0xEDCBA9. The word's own inverse
  // attribute flips them too, and both together give back the original colour.
  EXPECT_EQ(attr.Colour(), 0x123456u ^ 0xFFFFFF);
  word.SetBlockAttr(BaseWord::kInverse);
  word.MakeFontSpec(attr, true);
  EXPECT_EQ(attr.Colour(), 0x123456u) << "inverse and invert cancel";

  BaseWord letter('a', 0, 1, 40, 100, 0, 0, 0, nullptr);
  letter.MakeFontSpec(attr, false);
  // A single-byte character adds the half-width flag to the direction field; the word's direction
  // is 0, so the flag stands there alone.
  EXPECT_EQ(attr[FontAttr::kDirection], FontAttr::kHalfWidth);
}

TEST(BaseWordTest, CopiesCloneTheirObjectOrBecomeASpace) {
  BaseWord box = Word(BaseWord::kFrameName, new FrameNameData(4, "乙欄"));
  box.SetColor(0xFF);
  // The copy gets its own entry with equal contents, because two words must not hold the same
  // object. The copy starts unchanged even though the source was just given a new colour.
  BaseWord copy(BaseWord::kFrameName, box);
  auto* entry = dynamic_cast<FrameNameData*>(copy.GetObject());
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry, box.GetObject());
  EXPECT_EQ(entry->GetNumber(), 4);
  EXPECT_EQ(Big5(entry->GetName()), Big5("乙欄"));
  EXPECT_EQ(copy.GetColor(), 0xFFu);
  EXPECT_FALSE(copy.IsChanged());

  struct Case {
    int code, becomes;
  };
  // Without an object to clone the copy cannot stay an object word, so it turns into a space: full
  // width for images and OLE objects, single-byte for a field box. The call returns false and sets
  // an error, yet the format is still taken over, as the size 77 shows.
  for (const Case& c :
       {Case{BaseWord::kImage, BaseWord::kFullWidthSpace},
        Case{BaseWord::kOle, BaseWord::kFullWidthSpace}, Case{BaseWord::kFrameName, ' '}}) {
    ClearError();
    BaseWord empty = Word(c.code);  // an object word that lost its object
    empty.SetSize(77);
    BaseWord target = Word('x');
    EXPECT_FALSE(target.CopyFrom(empty));
    EXPECT_EQ(target.GetCode(), c.becomes);
    EXPECT_EQ(target.GetSize(), 77);
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));
  }
}

// Records the lines and characters drawn.
class DrawRecorder : public GDI {
 public:
  DrawRecorder() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 10000, 10000) {}
  // Keeps only the last font set, while the drawing calls append to one string, so their order is
  // checked along with their coordinates.
  void SetFont(const FontAttr& attr, int) override { font = attr; }
  void CharOut(int x, int y, int code) override {
    drawn += std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(code) + " ";
  }
  void DrawLine(int x1, int y1, int x2, int y2, int width, int, Colour colour, int*,
                int*) override {
    drawn += "line " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) +
             "," + std::to_string(y2) + " w" + std::to_string(width) + " c" +
             std::to_string(colour) + " ";
  }
  FontAttr font;
  std::string drawn;
};

TEST(BaseWordTest, MarkersAndFieldBoxesDrawTheirOutline) {
  // The cell of size 8 starts at 10,20, and the outline lies one unit inside it, from 11,21 to
  // 16,26. Its four lines form a closed path that ends where it began.
  const std::string box =
      "line 11,21-16,21 w1 c0 line 16,21-16,26 w1 c0 line 16,26-11,26 w1 c0 "
      "line 11,26-11,21 w1 c0 ";
  BaseWord marker(BaseWord::kOverlayMarker, 0, 0, 8, 100, 0, 0, 0, nullptr);
  marker.SetPosition(5, 15);
  DrawRecorder gdi;
  // The arguments are an offset added to the word's position: 5 + 5 and 15 + 5 give 10,20. The two
  // characters share the cell, each 4 wide and 8 high, so the second starts at 14.
  marker.DrawObject(gdi, 5, 5);
  EXPECT_EQ(gdi.drawn, "10,20:" + std::to_string(Big5Code("套")) +
                           " 14,20:" + std::to_string(Big5Code("表")) + " " + box);
  EXPECT_EQ(gdi.font[FontAttr::kWidth], 4);
  EXPECT_EQ(gdi.font[FontAttr::kHeight], 8);

  DrawRecorder small;
  // At size 3 the marker draws nothing at all, neither characters nor outline.
  marker.SetSize(3);
  marker.DrawObject(small, 5, 5);
  EXPECT_EQ(small.drawn, "");

  BaseWord field(BaseWord::kFrameName, 0, 0, 8, 100, 0, 0, 0, new FrameNameData(1, "甲"));
  field.SetPosition(5, 15);
  DrawRecorder printer;
  printer.SetScreen(false);
  field.DrawObject(printer, 5, 5);
  // The recorder is told that it is not a screen, and the same field that is outlined on the
  // screen below leaves no trace.
  EXPECT_EQ(printer.drawn, "") << "only screens show field boxes";
  DrawRecorder screen;
  screen.SetScreen(true);
  field.DrawObject(screen, 5, 5);
  // The field box has the same geometry as the marker's outline but colour 255 and no characters,
  // so the expected text is made by replacing the colour of each line.
  std::string red = box;
  // Moving on by 4 stays within the inserted text, which contains no " c0 ", so the search cannot
  // find the same place twice.
  for (std::size_t at = 0; (at = red.find(" c0 ", at)) != std::string::npos; at += 4)
    red.replace(at, 4, " c255 ");
  EXPECT_EQ(screen.drawn, red);
}

}  // namespace
