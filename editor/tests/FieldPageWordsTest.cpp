// The page of a field repainted whole when a layout moved words across its edges, and left to
// the layout's own repaint when only the edit's words came and went.
#include "editor/FieldPageWords.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "docfile/tests/FieldTestSupport.h"

namespace field_page_words_test {

constexpr const char* kName = "說明";

class FieldPageWordsTest : public FieldFixture {
 protected:
  /// Each page one cell of two lines of ten characters; each paragraph one short line.
  void Make(QRNPaperList& papers, LinkTextStream& field) {
    auto* paper = new QRNPaper;
    papers.SetDefaultPaper(paper);
    form.AddCell(*paper, kName, 0, 0, 450, 130);
    papers.SetPageCount(4);
    std::string text;
    for (int i = 0; i < 8; ++i) text += "字字字\n";
    ASSERT_TRUE(field.InsertText(text.c_str(), 0, false, 0, 0, 0, 0xFFFFFF));
    field.LayoutAll(nullptr);
  }

  FormBuilder form;
};

TEST_F(FieldPageWordsTest, PageRepaintedWholeOnlyWhenWordsCrossedItsEdges) {
  struct Case {
    const char* what;
    std::function<void(LinkTextStream&)> edit;
    bool whole;
  };
  const auto insert = [](std::int32_t at, const char* text) {
    return [at, text](LinkTextStream& f) {
      ASSERT_TRUE(f.InsertText(text, at, false, 0, 0, 0, 0xFFFFFF));
    };
  };
  // Page 2 holds words 8..15: the paragraphs starting at 8 and 12.
  const Case cases[] = {
      {"a character in a line with room", insert(9, "中"), false},
      {"a character on the page before", insert(1, "中"), false},
      {"a line too long pushes the next paragraph on", insert(9, "中中中中中中中中"), true},
      {"a line break deleted on the page before pulls a line back",
       [](LinkTextStream& f) { ASSERT_TRUE(f.DeleteWord(3)); }, true},
      {"the page's first word deleted", [](LinkTextStream& f) { ASSERT_TRUE(f.DeleteWord(8)); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QRNPaperList papers;
    LinkTextStream field(kName, &papers);
    Make(papers, field);
    std::int32_t first = 0, last = -1;
    field.GetPageRange(2, first, last);
    ASSERT_EQ(first, 8);
    ASSERT_EQ(last, 15);
    FieldPageWords words;
    words.Check(field, 2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    field.TakeDirtyRect(x1, y1, x2, y2);
    EXPECT_LE(x1, x2) << "a page checked the first time is repainted whole";
    c.edit(field);
    field.LayoutToPage(2, nullptr);
    field.TakeDirtyRect(x1, y1, x2, y2);
    words.Check(field, 2);
    field.TakeDirtyRect(x1, y1, x2, y2);
    EXPECT_EQ(x1 <= x2, c.whole);
  }
}

}  // namespace field_page_words_test
