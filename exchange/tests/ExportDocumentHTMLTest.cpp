// Document pages exported as HTML: each cell of a field shows the part of the field that the
// layout put into it on that page, other cells their own text; a whole document goes into
// one file page by page; a page that does not exist writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/DocumentBuilder.h"
#include "exchange/ExportHTML.h"
#include "render/ImageFormats.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

std::string Chars(int n, const char* c) {
  std::string text;
  for (int i = 0; i < n; ++i) text += c;
  return text;
}

// The texts of the cells of the page's tables in the order written, tags left out.
std::vector<std::string> CellTexts(const std::string& html) {
  static const std::regex cell(R"re(valign="[a-z]+" WIDTH="\d+%">\r\n([^]*?)</TD>)re");
  static const std::regex tag("<[^>]*>|\r\n");
  std::vector<std::string> texts;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), cell); it != std::sregex_iterator();
       ++it) {
    texts.push_back(std::regex_replace((*it)[1].str(), tag, ""));
  }
  return texts;
}

class ExportDocumentHTMLTest : public FontTablesFixture {
 protected:
  // Page 1 on the first paper: 主旨, 20 characters of 說明, a cell of the empty field 備註
  // and a cell of no name, both with text of their own on the paper, which only the cell of
  // no name shows. Pages 2 and 3 on the continuation paper: 20 and 5 characters of 說明.
  void SetUp() override {
    FontTablesFixture::SetUp();
    UseHalfCellWidths();
    LoadImageFormats(nullptr);
    QRNPaper& first = build.FirstPaper();
    build.Cell(first, "主旨", 0, 0);
    build.Cell(first, "說明", 0, 1);
    OwnText(build.Cell(first, "備註", 0, 2), "own");
    OwnText(build.CellAt(first, "", 0, 600, 450, 730), "free");
    build.Cell(build.ContinuationPaper(), "說明", 0, 0);
    build.Field("主旨", "a  <b");
    build.Field("說明", Chars(20, "甲") + Chars(20, "乙") + Chars(5, "丙"));
    build.Bind();
    ASSERT_EQ(doc.CountPages(), 3);
    ClearError();
  }
  static void OwnText(TableFrame* cell, const char* text) {
    ASSERT_TRUE(cell->GetText()->InsertText(text, 0, false, 0, 0, 0, 0xFFFFFF));
  }
  std::string Out() const { return exported / "doc.html"; }

  platform::test::TempDir exported;
  QELFileData doc;
  DocumentBuilder build{doc};
};

TEST_F(ExportDocumentHTMLTest, EachCellShowsItsPartOfTheFieldOnThePage) {
  const struct {
    int page;
    std::vector<std::string> cells;
  } cases[] = {
      {1, {"a&nbsp;&nbsp;&lt;b", Chars(20, "甲"), "", "free"}},
      {2, {Chars(20, "乙")}},
      {3, {Chars(5, "丙")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(ExportDocumentPageToHTML(Out().c_str(), "doc", c.page, doc)) << GetErrorText();
    EXPECT_EQ(CellTexts(platform::test::ReadWholeFile(Out())), c.cells);
  }
}

TEST_F(ExportDocumentHTMLTest, TheWholeDocumentGoesIntoOneFilePageByPage) {
  ASSERT_TRUE(ExportDocumentToHTML(Out().c_str(), "doc", doc)) << GetErrorText();
  const std::string html = platform::test::ReadWholeFile(Out());
  const std::vector<std::string> cells = {"a&nbsp;&nbsp;&lt;b", Chars(20, "甲"), "", "free",
                                          Chars(20, "乙"),      Chars(5, "丙")};
  EXPECT_EQ(CellTexts(html), cells);
  EXPECT_EQ(html.find("<BODY>"), html.rfind("<BODY>"));
  const std::string tail = "</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(html.substr(html.size() - tail.size()), tail);
  // The paper is left as it was: a second export writes the same.
  ASSERT_TRUE(ExportDocumentToHTML(Out().c_str(), "doc", doc));
  EXPECT_EQ(platform::test::ReadWholeFile(Out()), html);
}

TEST_F(ExportDocumentHTMLTest, APageOutsideTheDocumentWritesNothing) {
  for (const int page : {0, 4}) {
    SCOPED_TRACE(page);
    ClearError();
    EXPECT_FALSE(ExportDocumentPageToHTML(Out().c_str(), "doc", page, doc));
    EXPECT_TRUE(HasError());
    EXPECT_TRUE(exported.List().empty());
  }
}

}  // namespace
