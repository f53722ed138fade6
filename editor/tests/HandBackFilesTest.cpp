/*
 * Checks the text helpers that hand document paths, a page number and a word number back through
 * KEY=value lines. Rewriting works on lists of lines, while splitting and joining turn text into
 * such lists and back; a separate helper swaps a path's extension.
 */
#include "base/StringUtil.h"
#include "editor/HandBackFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// kFour spells out kValues in the order the lines must be written, so a change to one needs the
// same change in the other.
const HandBackValues kValues{"C:/doc/a.qel", "C:/doc/a.ppf", 3, 1234};
const Lines kFour{"MAINFILE=C:/doc/a.qel", "PAPERFILE=C:/doc/a.ppf", "PAGE_NO=3", "WORD_NO=1234"};

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(HandBackFilesTest, ParameterLinesGetTheFourKeysAfterEachDocumentSection) {
  const std::string longPath = "IN_FILE=" + std::string(300, 'x');
  struct Case {
    const char* name;
    Lines in;
    Lines out;
  };
  // Old keys are dropped wherever they stand and whatever their case, but new ones are written
  // only below a section line. So page_no=9 vanishes from the first row with nothing in its place,
  // while in the second WORD_NO=1 gives way to WORD_NO=1234 above OUT_FORMAT=0.
  const Case cases[] = {
      {"no section: old keys still dropped",
       {"IN_FILE=a.txt", "MAINFILE=old", "page_no=9", "USER_ID=7"},
       {"IN_FILE=a.txt", "USER_ID=7"}},
      {"one section",
       {"[DOCUMENT]", "WORD_NO=1", "OUT_FORMAT=0"},
       Join({{"[DOCUMENT]"}, kFour, {"OUT_FORMAT=0"}})},
      {"two sections, one written in small letters",
       {"[DOCUMENT]", "PAPERFILE=x", "[document] 2", "IN_FILE=b"},
       Join({{"[DOCUMENT]"}, kFour, {"[document] 2"}, kFour, {"IN_FILE=b"}})},
      {"a 300-byte line stays whole",
       {longPath, "[DOCUMENT]"},
       Join({{longPath, "[DOCUMENT]"}, kFour})},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RewriteParameterLines(c.in, kValues), c.out);
  }
}

// The form view hands back only the word count: the document view's other keys stay.
TEST(HandBackFilesTest, TheWordCountAloneReplacesOnlyWordNo) {
  // WORD_NO=5 stands before any section and is simply removed; each of the two sections then gets
  // its own WORD_NO=12, though only the first held an old count.
  const Lines in{"WORD_NO=5", "[DOCUMENT]", "MAINFILE=a", "word_no=1", "[DOCUMENT]"};
  const Lines out{"[DOCUMENT]", "WORD_NO=12", "MAINFILE=a", "[DOCUMENT]", "WORD_NO=12"};
  EXPECT_EQ(RewriteWordCountLines(in, 12), out);
}

TEST(HandBackFilesTest, LinesSplitWholeAndJoinWithCrLf) {
  const std::string longLine(300, 'y');
  // A line end closes a line and opens no new one, so "a\r\n" is one line, yet a blank line in the
  // middle is kept. Joining ends the last line too.
  EXPECT_EQ(SplitTextLines("a\r\nb\n\r\n" + longLine), (Lines{"a", "b", "", longLine}));
  EXPECT_EQ(SplitTextLines("a\r\n"), (Lines{"a"}));
  EXPECT_TRUE(SplitTextLines("").empty());
  EXPECT_EQ(JoinCrLfLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinCrLfLines({}), "");
}

TEST(HandBackFilesTest, PathWithExtensionChangesOnlyTheFileName) {
  struct Case {
    std::string path;
    std::string out;
  };
  // Only a dot after the last separator counts: a.b is a directory, so letter gains .qel, and
  // x.tar.txt loses just .txt.
  const Case cases[] = {
      {"C:\\doc\\letter.edi", "C:\\doc\\letter.qel"},
      {"/srv/a.b/letter", "/srv/a.b/letter.qel"},
      {"/srv/x.tar.txt", "/srv/x.tar.qel"},
      // "許" ends in a backslash byte: it is no separator.
      {"/srv/許.d/nm.txt", "/srv/許.d/nm.qel"},
      {"/srv/許", "/srv/許.qel"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathWithExtension(c.path, "qel"), c.out) << c.path;
}

}  // namespace
