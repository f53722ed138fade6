// Frame texts: defaults, the setters that invalidate the layout and those that only set the
// defaults of new words, copying the format, replacement, free placement following the
// rectangle, and the additional words in owner order.
#include <gtest/gtest.h>

#include <vector>

#include "text/Big5Code.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

// The index must name an existing word, because the result of the cast is used without a check.
FrameTextWord& WordAt(FrameText& text, std::int32_t index) {
  return *dynamic_cast<FrameTextWord*>(text.GetWord(index));
}

/// Additional words after the given owners, made pending and committed in this order.
void AddHyphens(FrameText& text, const std::vector<std::int32_t>& owners) {
  // One word serves as the pattern for the additional words, which differ in their owner index
  // alone. The index is not tied to the text: several tests add hyphens to a frame that has no
  // words. The words become visible through GetAdditional after the commit, so a test that wants
  // them pending must call AddPending itself.
  const FrameTextWord owner('a', 0, 0, 41, 100, 0, 0, 0, nullptr, 0, 1);
  for (const std::int32_t index : owners)
    ASSERT_TRUE(text.AddPending(new FrameAdditionalWord(owner, index)));
  ASSERT_TRUE(text.CommitPending());
}

// Lists the owner indexes in stored order, so a test can check the order as well as the content.
std::vector<std::int32_t> Owners(FrameText& text) {
  std::vector<std::int32_t> owners;
  BaseTextStream& additional = text.GetAdditional();
  for (std::int32_t i = 0; i < additional.GetCount(); ++i)
    owners.push_back(dynamic_cast<FrameAdditionalWord*>(additional.GetWord(i))->GetOwnerIndex());
  return owners;
}

TEST(FrameTextTest, DefaultsOfANewFrame) {
  FrameText text;
  int x1, y1, x2, y2;
  text.GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), std::vector<int>(4, FrameText::kNotSet));
  // 13 is 1 + 4 + 8, the bits of the three flags found set on the next line.
  EXPECT_EQ(text.GetFlags(), 13);
  EXPECT_TRUE(text.IsAvoidEdgePunct() && text.IsTurnEnglish() && text.IsShrinkToFit());
  EXPECT_FALSE(text.IsOneLine() || text.IsWidowControl() || text.IsDigitAlign());
  EXPECT_EQ((std::vector<int>{text.GetCharSpacing(), text.GetLineSpacing(),
                              text.GetParagraphSpacing(), text.GetMultiLineSpacing()}),
            (std::vector<int>{2, 25, 25, 0}));
  EXPECT_EQ(text.GetDirection(), 0);
  EXPECT_EQ(text.GetPlacement(), 0);
  EXPECT_EQ(text.GetEnglishBreak(), FrameText::kBreakSyllables);
  EXPECT_EQ(text.GetMultiLineLimit(), 50);
  EXPECT_EQ(text.GetLineAlign(), 0);
  EXPECT_EQ(text.GetSmallAlign(), 1);
  EXPECT_TRUE(text.IsHorizontal());
}

TEST(FrameTextTest, MultiLineLimitKeptWithinItsRange) {
  FrameText text;
  // Values are moved to the nearer end of 10 to 100: 5 and -3 give 10, 150 gives 100, and both
  // ends are kept as they are.
  const int cases[][2] = {{5, 10}, {10, 10}, {70, 70}, {100, 100}, {150, 100}, {-3, 10}};
  for (const auto& c : cases) {
    text.SetMultiLineLimit(c[0]);
    EXPECT_EQ(text.GetMultiLineLimit(), c[1]) << c[0];
  }
}

TEST(FrameTextTest, LayoutSettersInvalidateDefaultSettersDoNot) {
  using Setter = void (*)(FrameText&);
  // The additional words serve as the probe: a setter that invalidates the layout drops them, so
  // the count goes from 1 to 0. The values passed are new ones, for instance 3 against the default
  // character spacing of 2 and 20 against a limit of 50.
  const Setter invalidating[] = {
      [](FrameText& t) { t.SetDirection(2); },
      [](FrameText& t) { t.SetPlacement(1); },
      [](FrameText& t) { t.SetEnglishBreak(0); },
      [](FrameText& t) { t.SetCharSpacing(3); },
      [](FrameText& t) { t.SetLineSpacing(3); },
      [](FrameText& t) { t.SetMultiLineSpacing(3); },
      [](FrameText& t) { t.SetParagraphSpacing(3); },
      [](FrameText& t) { t.SetOneLine(true); },
      [](FrameText& t) { t.SetAvoidEdgePunct(false); },
      [](FrameText& t) { t.SetWidowControl(true); },
      [](FrameText& t) { t.SetDigitAlign(true); },
      [](FrameText& t) { t.SetTurnEnglish(false); },
      [](FrameText& t) { t.SetShrinkToFit(false); },
      [](FrameText& t) { t.SetMultiLineLimit(20); },
  };
  // These leave the committed word in place. Alignment, offset and indents are taken up by words
  // inserted later, and in the default direction a new rectangle does not drop the additional
  // words either.
  const Setter defaultsOnly[] = {
      [](FrameText& t) { t.SetLineAlign(4); },         [](FrameText& t) { t.SetSmallAlign(2); },
      [](FrameText& t) { t.SetLineOffset(1); },        [](FrameText& t) { t.SetFirstIndent(2); },
      [](FrameText& t) { t.SetStartIndent(1); },       [](FrameText& t) { t.SetEndIndent(1); },
      [](FrameText& t) { t.SetRect(1, 2, 300, 400); },
  };
  int n = 0;
  for (const Setter set : invalidating) {
    FrameText text;
    AddHyphens(text, {0});
    set(text);
    EXPECT_EQ(text.GetAdditional().GetCount(), 0) << "setter " << n++;
  }
  n = 0;
  for (const Setter set : defaultsOnly) {
    FrameText text;
    AddHyphens(text, {0});
    set(text);
    EXPECT_EQ(text.GetAdditional().GetCount(), 1) << "setter " << n++;
  }
}

TEST(FrameTextTest, NewWordsTakeTheFrameDefaults) {
  FrameText text;
  text.SetLineAlign(FrameTextWord::kCentred);
  text.SetSmallAlign(0);
  text.SetLineOffset(FrameTextWord::kLowered);
  text.SetFirstIndent(2);
  text.SetStartIndent(-1);
  text.SetEndIndent(3);
  // The defaults have to be set before this call, since the words take them as they are inserted.
  ASSERT_TRUE(text.InsertText("a中", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  for (std::int32_t i = 0; i < 2; ++i) {
    FrameTextWord& word = WordAt(text, i);
    EXPECT_EQ(word.GetLineAlign(), FrameTextWord::kCentred);
    EXPECT_EQ(word.GetSmallAlign(), 0);
    EXPECT_EQ(word.GetLineOffset(), FrameTextWord::kLowered);
    EXPECT_EQ((std::vector<int>{word.GetFirstIndent(), word.GetStartIndent(), word.GetEndIndent()}),
              (std::vector<int>{2, -1, 3}));
  }
  EXPECT_EQ(text.GetLineAlignAt(0), FrameTextWord::kCentred);
  // The default is changed first, so the 1 returned for index 2 cannot come from the two centred
  // words.
  text.SetLineAlign(1);
  EXPECT_EQ(text.GetLineAlignAt(2), 1) << "past the end: the frame's default";
}

TEST(FrameTextTest, ReplacedWordsGiveTheirOffsetAndSmallAlignment) {
  FrameText text;
  ASSERT_TRUE(text.InsertText("abc", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // The last word of the range gets values that the one before it lacks. After the replacement x
  // is raised although b was not, so the offset is taken from c and not word by word.
  WordAt(text, 2).SetLineOffset(FrameTextWord::kRaised);
  WordAt(text, 2).SetSmallAlign(2);
  std::int32_t first = 1, last = 2;
  ASSERT_TRUE(text.ReplaceText(first, last, "xy"));
  EXPECT_EQ(WordAt(text, 1).GetCode(), 'x');
  EXPECT_EQ(WordAt(text, 1).GetLineOffset(), FrameTextWord::kRaised);
  EXPECT_EQ(WordAt(text, 2).GetSmallAlign(), 2);
  EXPECT_EQ(text.GetLineOffset(), 0) << "the frame's defaults come back";
  EXPECT_EQ(text.GetSmallAlign(), 1);
}

TEST(FrameTextTest, CopyFormatLeavesWidowDigitAndLayoutStateFlags) {
  FrameText source;
  source.SetDirection(FrameText::kVertical);
  source.SetPlacement(FrameText::kPlaceSpread);
  source.SetLineAlign(3);
  source.SetEnglishBreak(FrameText::kBreakAnyLetter);
  source.SetSmallAlign(0);
  source.SetCharSpacing(4);
  source.SetLineSpacing(5);
  source.SetMultiLineSpacing(6);
  source.SetParagraphSpacing(7);
  source.SetOneLine(true);
  source.SetShrinkToFit(false);
  source.SetWidowControl(true);
  source.SetDigitAlign(true);
  source.SetMultiLineLimit(80);
  source.SetFirstIndent(1);
  source.SetStartIndent(2);
  source.SetEndIndent(3);
  source.SetLineOffset(FrameTextWord::kRaised);
  source.SetNotPrinted(true);
  source.SetRect(10, 20, 30, 40);

  FrameText target;
  // A committed additional word makes it visible that copying the format invalidates the target's
  // layout.
  AddHyphens(target, {0});
  target.CopyFormat(&source);
  EXPECT_EQ(target.GetAdditional().GetCount(), 0) << "invalidated";
  EXPECT_EQ(target.GetDirection(), FrameText::kVertical);
  EXPECT_EQ(target.GetPlacement(), FrameText::kPlaceSpread);
  EXPECT_EQ(target.GetLineAlign(), 3);
  EXPECT_EQ(target.GetEnglishBreak(), FrameText::kBreakAnyLetter);
  EXPECT_EQ(target.GetSmallAlign(), 0);
  EXPECT_EQ((std::vector<int>{target.GetCharSpacing(), target.GetLineSpacing(),
                              target.GetMultiLineSpacing(), target.GetParagraphSpacing()}),
            (std::vector<int>{4, 5, 6, 7}));
  // One line is taken over and the missing shrink flag clears the target's, which leaves 1 + 2 + 4
  // = 7. The widow and digit flags of the source do not arrive.
  EXPECT_EQ(target.GetFlags(),
            FrameText::kOneLine | FrameText::kAvoidEdgePunct | FrameText::kTurnEnglish);
  EXPECT_EQ(target.GetMultiLineLimit(), 80);
  EXPECT_EQ(
      (std::vector<int>{target.GetFirstIndent(), target.GetStartIndent(), target.GetEndIndent()}),
      (std::vector<int>{1, 2, 3}));
  // The indents are copied but the line offset is not: the source has kRaised and the target keeps
  // 0.
  EXPECT_EQ(target.GetLineOffset(), 0);
  EXPECT_TRUE(target.IsNotPrinted());
  int x1, y1, x2, y2;
  target.GetRect(x1, y1, x2, y2);
  EXPECT_EQ(x1, FrameText::kNotSet) << "the rectangle is not format";

  // The target's own widow and digit flags stay set too.
  FrameText plain;
  // Copying from a new frame brings the other flags back to 13, clearing one line and setting
  // shrink again, while the two set here survive. Together with the check above this shows that
  // the copy neither sets nor clears them.
  target.SetWidowControl(true);
  target.SetDigitAlign(true);
  target.CopyFormat(&plain);
  EXPECT_EQ(target.GetFlags(), 13 | FrameText::kWidowControl | FrameText::kDigitAlign);
}

TEST(FrameTextTest, CopyFromTakesWordsRectangleAndFormat) {
  FrameText source;
  ASSERT_TRUE(source.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  WordAt(source, 1).SetMarks(FrameTextWord::kGenerated);
  source.SetRect(10, 20, 30, 40);
  source.SetLineSpacing(9);
  source.SetWidowControl(true);
  source.SetDigitAlign(true);
  source.SetLineOffset(FrameTextWord::kRaised);
  FrameText target;
  ASSERT_TRUE(target.InsertText("xyz", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // Owner 2 is the last word of "xyz" and has no counterpart among the two words copied, so
  // keeping this additional word would leave it without an owner.
  AddHyphens(target, {2});
  ASSERT_TRUE(target.CopyFrom(source));
  EXPECT_EQ(target.GetCount(), 2);
  EXPECT_EQ(WordAt(target, 1).GetMarks(), FrameTextWord::kGenerated);
  EXPECT_EQ(target.GetAdditional().GetCount(), 0);
  EXPECT_EQ(target.GetLineSpacing(), 9);
  EXPECT_TRUE(target.IsWidowControl() && target.IsDigitAlign()) << "unlike a format copy";
  EXPECT_EQ(target.GetLineOffset(), FrameTextWord::kRaised);
  int x1, y1, x2, y2;
  target.GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 20, 30, 40}));
  // Two words are stored, but the second carries the generated mark, so the count is 1.
  EXPECT_EQ(target.CountCharacters(), 1) << "the generated word does not count";
}

TEST(FrameTextTest, FreePlacementWordsFollowTheRectangle) {
  struct Case {
    int direction;
    bool setBefore;
    int wantX, wantY;
  };
  // The word stands at 100, 200; the origin moves from 10, 20 to 15, 10.
  const Case cases[] = {{FrameText::kFreePlacement, true, 105, 190},
                        {FrameText::kFreePlacement, false, 100, 200},
                        {FrameText::kLeftToRight, true, 100, 200}};
  for (const Case& c : cases) {
    FrameText text;
    text.SetDirection(c.direction);
    ASSERT_TRUE(text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    text.GetWord(1)->SetPosition(100, 200);
    // Selects the first word, not the one that is moved, so that a selection changed while the
    // rectangle is set would be noticed.
    text.Select(0, 0, nullptr, 0, BaseTextStream::kAllVisible);
    // This first rectangle replaces an unset one, so it gives an origin without moving the word;
    // the move comes from the second call.
    if (c.setBefore) text.SetRect(10, 20, 110, 120);
    text.SetRect(15, 10, 115, 110);
    int x = 0, y = 0;
    text.GetWord(1)->GetPosition(x, y);
    EXPECT_EQ(x, c.wantX) << c.direction << c.setBefore;
    EXPECT_EQ(y, c.wantY) << c.direction << c.setBefore;
    std::int32_t start = -1, end = -1;
    text.GetSelection(start, end);
    EXPECT_TRUE(text.HasSelection());
    EXPECT_EQ(end, 0) << "the selection comes back";
  }
}

TEST(FrameTextTest, AdditionalWordsInDecreasingOwnerOrderAndDroppedFromAnIndex) {
  FrameText text;
  // The owners are added out of order and with 5 twice. The commit sorts them from high to low and
  // keeps both fives.
  AddHyphens(text, {3, 9, 0, 5, 5});
  EXPECT_EQ(text.GetPendingCount(), 0);
  EXPECT_EQ(Owners(text), (std::vector<std::int32_t>{9, 5, 5, 3, 0}));
  // The index itself is included: 9 and both fives go, 3 and 0 stay.
  text.DropAdditionalFrom(5);
  EXPECT_EQ(Owners(text), (std::vector<std::int32_t>{3, 0}));
  // Invalidating from word 1 drops the additional words owned by it or later ones, so the 3 goes
  // and the 0 stays.
  text.InvalidateFrom(1);
  EXPECT_EQ(Owners(text), (std::vector<std::int32_t>{0}));
  // Words still pending when the frame goes are deleted with it (the sanitizer watches).
  const FrameTextWord owner('a', 0, 0, 41, 100, 0, 0, 0, nullptr, 0, 1);
  // Added without a commit, so the word is still pending when the test ends and the frame is
  // destroyed.
  ASSERT_TRUE(text.AddPending(new FrameAdditionalWord(owner, 4)));
  EXPECT_EQ(text.GetPendingCount(), 1);
}

}  // namespace
