// The rectangle a frame text asks to repaint after an edit and its layout: it holds the old
// and the new box of every word that moved or changed, the boxes of removed words and of new
// ones, and leaves out the lines the edit did not reach.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace frame_text_dirt_test {

struct Box {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < x1 || y2 < y1; }
  bool operator==(const Box&) const = default;
  bool Inside(const Box& outer) const {
    return Empty() || (outer.x1 <= x1 && x2 <= outer.x2 && outer.y1 <= y1 && y2 <= outer.y2);
  }
  std::string Text() const {
    return std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
           std::to_string(y2);
  }
};

/// What a word shows: its glyph's box and code.
struct Shown {
  Box box;
  int code = 0;
  int size = 0;
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const BaseWord& word) {
  Shown shown;
  int x = 0, y = 0, w = 0, h = 0;
  word.GetPosition(x, y);
  word.GetBounds(w, h);
  if (w > 0 && h > 0) shown.box = {x, y, x + w - 1, y + h - 1};
  shown.code = word.GetCode();
  shown.size = word.GetCurrentSize();
  return shown;
}

std::map<const BaseWord*, Shown> Snapshot(FrameText& frame) {
  std::map<const BaseWord*, Shown> words;
  for (std::int32_t i = 0; i < frame.GetCount(); ++i)
    words[frame.GetWord(i)] = ShownOf(*frame.GetWord(i));
  return words;
}

Box TakeDirt(FrameText& frame) {
  Box dirt;
  frame.TakeDirtyRect(dirt.x1, dirt.y1, dirt.x2, dirt.y2);
  return dirt;
}

class FrameTextDirtTest : public FontTablesFixture {
 protected:
  /// As a view shows a text: laid out and its rectangle taken, after which a layout keeps
  /// each word's drawn record.
  static void Show(FrameText& frame) {
    static_cast<void>(frame.Layout(nullptr, 0));
    static_cast<void>(TakeDirt(frame));
    static_cast<void>(frame.Layout(nullptr, 0));
    static_cast<void>(TakeDirt(frame));
  }

  void SetUp() override {
    FontTablesFixture::SetUp();
    UseHalfCellWidths();
  }

  /// Three paragraphs of nine-character lines (the frame is 400 wide, the size 40).
  static void Make(FrameText& frame, int direction) {
    frame.SetDirection(direction);
    frame.SetLineAlign(FrameTextWord::kJustify);
    frame.SetDefaultSize(40);
    const bool vertical = direction == FrameText::kVertical;
    frame.SetRect(0, 0, vertical ? 900 : 400, vertical ? 400 : 900);
    // The literal is Big5: the source is compiled to it.
    const std::string text =
        "一二三四五六七八九十一二三\n甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己\n子丑寅卯辰巳午未申酉";
    ASSERT_TRUE(frame.InsertText(text.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  }

  static std::int32_t IndexOf(FrameText& frame, int code, int nth) {
    for (std::int32_t i = 0; i < frame.GetCount(); ++i)
      if (frame.GetWord(i)->GetCode() == code && nth-- == 0) return i;
    return -1;
  }
};

TEST_F(FrameTextDirtTest, RepaintHoldsEveryWordThatMovedOrChanged) {
  const int lineEnd = BaseWord::kLineEnd;
  const std::string full = "中";
  struct Case {
    const char* what;
    int direction;
    std::function<void(FrameText&)> edit;
    bool lastParagraphUntouched;
  };
  const auto type = [](std::int32_t at, const std::string& text) {
    return [at, text](FrameText& f) {
      ASSERT_TRUE(f.InsertText(text.c_str(), at, false, 0, 0, 0, BaseWord::kNoShadeColor));
    };
  };
  const Case cases[] = {
      {"a letter at a line start", FrameText::kLeftToRight, type(9, "a"), true},
      {"a letter mid-line", FrameText::kLeftToRight, type(4, "a"), true},
      {"a character pushing a word to the next line", FrameText::kLeftToRight, type(2, full), true},
      {"a character at the end of the text", FrameText::kLeftToRight, type(40, full), false},
      {"a line break deleted", FrameText::kLeftToRight,
       [lineEnd](FrameText& f) { ASSERT_TRUE(f.DeleteWord(IndexOf(f, lineEnd, 0))); }, true},
      {"a character deleted mid-line", FrameText::kLeftToRight,
       [](FrameText& f) { ASSERT_TRUE(f.DeleteWord(15)); }, true},
      {"a letter mid-line in a vertical frame", FrameText::kVertical, type(4, "a"), true},
      {"a line break typed in a vertical frame", FrameText::kVertical, type(2, "\n"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameText frame;
    Make(frame, c.direction);
    Show(frame);
    const auto before = Snapshot(frame);
    c.edit(frame);
    // The field's layout starts over from the frame's first word after every key.
    static_cast<void>(frame.Layout(nullptr, 0));
    const Box dirt = TakeDirt(frame);
    ASSERT_FALSE(dirt.Empty());
    auto after = Snapshot(frame);
    for (const auto& [word, now] : after) {
      const auto was = before.find(word);
      if (was != before.end() && was->second == now) continue;
      EXPECT_TRUE(now.box.Inside(dirt)) << "new box " << now.box.Text() << " in " << dirt.Text();
      if (was != before.end()) {
        EXPECT_TRUE(was->second.box.Inside(dirt))
            << "old box " << was->second.box.Text() << " in " << dirt.Text();
      }
    }
    for (const auto& [word, was] : before) {
      if (after.count(word) == 0) {
        EXPECT_TRUE(was.box.Inside(dirt)) << "removed " << was.box.Text() << " in " << dirt.Text();
      }
    }
    const Shown last = ShownOf(*frame.GetWord(frame.GetCount() - 1));
    const bool lastInside = last.box.Inside(dirt);
    EXPECT_EQ(lastInside, !c.lastParagraphUntouched) << "last word " << last.box.Text();
  }
}

TEST_F(FrameTextDirtTest, UnchangedLayoutRepaintsNothingButAFormatChangeRepaintsItsWord) {
  FrameText frame;
  Make(frame, FrameText::kLeftToRight);
  static_cast<void>(frame.Layout(nullptr, 0));
  static_cast<void>(frame.Layout(nullptr, 0));
  const Shown lastWord = ShownOf(*frame.GetWord(frame.GetCount() - 1));
  EXPECT_TRUE(lastWord.box.Inside(TakeDirt(frame))) << "nobody took it yet: the whole run";
  Show(frame);
  static_cast<void>(frame.Layout(nullptr, 0));
  EXPECT_TRUE(TakeDirt(frame).Empty()) << "nothing moved";

  BaseWord& word = *frame.GetWord(20);
  const Shown shown = ShownOf(word);
  word.SetColor(0xFF);
  frame.InvalidateFrom(20);
  static_cast<void>(frame.Layout(nullptr, 0));
  Box dirt = TakeDirt(frame);
  EXPECT_TRUE(shown.box.Inside(dirt)) << shown.box.Text() << " in " << dirt.Text();
  EXPECT_FALSE(ShownOf(*frame.GetWord(0)).box.Inside(dirt));

  // A size set by an edit changes the glyph's box only: the old, larger box is repainted.
  BaseWord& smaller = *frame.GetWord(frame.GetCount() - 1);
  const Shown large = ShownOf(smaller);
  smaller.SetSize(20);
  frame.InvalidateFrom(frame.GetCount() - 1);
  static_cast<void>(frame.Layout(nullptr, 0));
  dirt = TakeDirt(frame);
  EXPECT_TRUE(large.box.Inside(dirt)) << large.box.Text() << " in " << dirt.Text();
}

}  // namespace frame_text_dirt_test
