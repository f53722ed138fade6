// The printed marks: which page number, stamp and file-name texts a copy carries and where
// they go on a paper without frames of their own.
#include "editor/PrintMarks.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/Big5Print.h"

namespace {

using platform::Rect;

// Content bounds of an A4 paper with 10 mm and 15 mm margins.
constexpr Rect kContent{1000, 1500, 20000, 28200};

TEST(PrintMarks, PageNumbers) {
  struct Case {
    int style, sheet, first, number;
  };
  const Case cases[] = {
      {0, 3, 1, 0},  // no page numbers
      {10, 1, 1, 1},  {10, 3, 5, 7},
      {10, 1, 0, 0},  // numbering starting at 0 leaves the first sheet bare
      {10, 1, -4, 0}, {10, 6, -4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.sheet) + " " +
                 std::to_string(c.first));
    EXPECT_EQ(PrintedPageNumber(c.style, c.sheet, c.first), c.number);
  }
  // Chinese numerals stand upright left of the content's lower corner; Western numbers are
  // centred under the content.
  EXPECT_EQ(PageNumberRect(1, kContent), (Rect{870, 27390, 970, 28190}));
  EXPECT_EQ(PageNumberRect(12, kContent), (Rect{10100, 28230, 10900, 28330}));
}

TEST(PrintMarks, CopyClassStamps) {
  struct Case {
    int kind, copyClass;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, ""},     {1, 0, "正本"}, {1, 2, "副本"}, {1, 1, ""},     {1, 5, "抄本"},
      {4, 7, "抄本"}, {2, 4, "正本"}, {2, 5, "抄本"}, {3, 0, "副本"}, {3, 6, "抄本"},
      {5, 0, "抄本"}, {6, 0, ""},     {6, 7, ""},     {8, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.copyClass));
    const StampHolders holders{true, "甲", "乙"};
    EXPECT_EQ(Big5(CopyClassStampText(c.kind, c.copyClass, holders)), Big5(c.text));
  }
}

TEST(PrintMarks, NamedStampsNameTheHolderPrintedForWithoutUsingItUp) {
  const StampHolders holders{true, "人事室", "檔案室"};
  // Drawing page 1 twice (a preview, then the print) names the same holder both times.
  EXPECT_EQ(Big5(CopyClassStampText(6, 6, holders)), Big5("抄本：人事室"));
  EXPECT_EQ(Big5(CopyClassStampText(6, 6, holders)), Big5("抄本：人事室"));
  EXPECT_EQ(Big5(CopyClassStampText(6, 7, holders)), Big5("")) << "kind 6 names no file holder";
  EXPECT_EQ(Big5(CopyClassStampText(7, 7, holders)), Big5("存卷：檔案室"));
  EXPECT_EQ(Big5(CopyClassStampText(7, 6, StampHolders{true, "", "檔案室"})), Big5(""))
      << "a used-up list names nobody";
  EXPECT_EQ(Big5(CopyClassStampText(7, 6, StampHolders{false, "人事室", ""})), Big5(""))
      << "nobody is named while the first list has names";
}

TEST(PrintMarks, FileMarkTexts) {
  struct Case {
    int style;
    bool namePath, externName;
    const char* path;
    const char* field;
    const char* text;
  };
  const Case cases[] = {
      {0, true, false, "/doc/Note.qel", "", ""},
      {1, true, false, "/doc/Note.qel", "", "/doc/Title"},
      {1, false, false, "/doc/Note.qel", "", "Title"},
      {1, true, false, "", "", "Title"},
      {1, true, true, "/doc/Note.qel", "", "/doc/Note.qel"},
      {1, false, true, "/doc/Note.qel", "", "Note.qel"},
      {2, true, false, "/doc/Note.qel", "", "府人字第1130001234號"},
      {3, true, false, "/doc/v1.2/Note.Draft.qel", "", "Note.Draft"},
      {3, true, false, "/doc/Note.qel", "A-17", "A-17"},  // the field's text wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + c.path);
    FileMarkSource source{c.field,    c.path,      "Title", "府人字第1130001234號",
                          c.namePath, c.externName};
    EXPECT_EQ(Big5(FileMarkText(c.style, source)), Big5(c.text));
  }
}

TEST(PrintMarks, RectanglesWithoutFrames) {
  EXPECT_EQ(CopyClassStampRect(kContent), (Rect{19400, 1800, 19800, 3300}));
  EXPECT_EQ(DistributionCaptionRect(kContent), (Rect{19950, 1700, 20100, 3300}));
  EXPECT_EQ(FileMarkRect(1, kContent, 21000, 29700), (Rect{1010, 28220, 20950, 29700}));
  EXPECT_EQ(FileMarkRect(2, kContent, 21000, 29700), (Rect{1010, 28220, 1760, 28340}));
  EXPECT_EQ(SecondFileMarkRect(1, kContent, 29700), (Rect{0, 28220, 19990, 29700}));
  EXPECT_EQ(SecondFileMarkRect(3, kContent, 29700), (Rect{19490, 28220, 19990, 28360}));
  const int sizes[] = {150, 150, 0, 80, 80};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CopyClassStampCharacterSize(i), sizes[i]) << i;
}

}  // namespace
