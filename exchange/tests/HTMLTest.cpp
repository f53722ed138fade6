// Pages of tables exported as HTML: the page grid and the table grids, the cell texts with
// their fonts, entities and paragraphs, pictures saved beside the file, and the file left
// alone when an export fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/DocDataList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "exchange/ExportHTML.h"
#include "exchange/HTML.h"
#include "exchange/tests/FileFixtureSupport.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

// The name holds an ampersand, a blank and quotes, so the FACE attribute is right only when the
// export escapes it to A&amp;B &quot;x&quot;.
constexpr const char* kWestern = "A&B \"x\"";
// Ends before the title, which differs from test to test. A std::string, not a char pointer, so
// that literals can be joined to it with +.
const std::string kHead =
    "<HTML>\r\n<HEAD>\r\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=big5\">\r\n";
const std::string kTail = "</BODY>\r\n</HTML>\r\n";

struct Rect {
  int x1, y1, x2, y2;
};

// RebuildCells has to run here because CellText takes the table's first cell. The returned pointer
// is for filling that cell; the table itself is in the page's list, and no test deletes it.
Table* AddTable(DocData& page, const Rect& r) {
  Table* table = Table::Create(r.x1, r.y1, r.x2, r.y2, 1, 0, 0);
  EXPECT_TRUE(page.GetTables().Append(table));
  EXPECT_TRUE(table->RebuildCells());
  return table;
}

// The text of the table's first cell, made when it has none.
FrameText& CellText(Table& table) {
  auto* cell = static_cast<TableFrame*>(table.GetCells().First());
  if (cell->GetText() == nullptr) cell->SetText(new FrameText);
  return *cell->GetText();
}

// The default size of 40 comes out as SIZE=3 in the expected cells, while 27 gives SIZE=1 and 80
// gives SIZE=7.
struct Words {
  const char* chars;
  int size = 40;
  int style = 0;
  int direction = 0;
};

// Each character becomes a word of its own. Two of them are marks and cannot be used as text: a
// newline is stored as code 13, which ends a paragraph, and '@' becomes the picture word. Thus
// "a@b" gives three words, and only the middle one carries the object.
void AddWords(FrameText& text, const Words& words, int font, Object* object = nullptr) {
  for (const char* p = words.chars; *p != '\0'; ++p) {
    const int code = *p == '\n' ? 13 : (*p == '@' ? BaseWord::kImage : *p);
    BaseWord* word =
        text.NewWord(code, 0, font, words.size, 100, words.style, words.direction, 0,
                     code == BaseWord::kImage ? object : nullptr, 0, 0, BaseWord::kNoShadeColor);
    ASSERT_NE(word, nullptr);
    ASSERT_TRUE(text.InsertWordAtEnd(word, nullptr));
  }
}

// The lines of the page-level grid: the head, the tail and every inner table left out.
std::string PageGrid(const std::string& html) {
  std::istringstream in(html);
  std::string line;
  std::string grid;
  // Depth 1 is the page-level table and 2 or more a table inside one of its cells. This counts
  // right only while opening and closing table tags start lines of their own, as they do in the
  // export.
  int depth = 0;
  bool body = false;
  while (std::getline(in, line)) {
    // getline drops only the line feed, and with the carriage return left on no comparison below
    // would match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "<BODY>") {
      body = true;
      continue;
    }
    if (!body || line == "</BODY>") continue;
    // Counting up before the test and down after it keeps both tags of an inner table at depth 2,
    // so they are skipped with its content. The outer table's own two tags are at depth 1 and need
    // the explicit exclusions.
    if (line.rfind("<TABLE", 0) == 0) ++depth;
    if (depth == 1 && line.rfind("<TABLE", 0) != 0 && line != "</TABLE>")
      grid += (grid.empty() ? "" : " ") + line;
    if (line == "</TABLE>") --depth;
  }
  return grid;
}

class HTMLTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("Ming"), WesternFace(kWestern)}));
    // The format list outlives a test, and one test below loads its own; this call brings back the
    // built-in formats.
    LoadImageFormats(nullptr);
    // Some tests check HasError after an export, so an error left from earlier must not count.
    ClearError();
    // The fonts are searched by name, so the tests do not depend on the order in which the faces
    // were registered.
    for (int i = 0; i < GetFontCount(); ++i) {
      if (std::string(GetFontName(i)) == kWestern) western = i;
    }
    ASSERT_GE(western, 0);
  }
  std::string Out(const char* name = "page.html") const { return dir.path() + "/" + name; }
  int western = -1;
};

TEST_F(HTMLTest, TablesArePlacedOnTheGridOfTheirEdges) {
  struct Case {
    const char* what;
    std::vector<Rect> tables;
    const char* grid;
  };
  // The lines of the grid are joined by blanks, so "> </TD>" is a cell with a table left out of
  // it, while "></TD>" is a cell written empty on one line. Percentages are cut, not rounded:
  // edges at 1000, 1025 and 3000 give columns of 25 and 1975 out of 2000, that is 1.25 and 98.75,
  // written as 1% and 98%.
  const Case cases[] = {
      {"left edges 15 units apart share a column",
       {{1000, 0, 3000, 500}, {1015, 500, 3000, 1000}},
       "<TR> <TD COLSPAN=1 ROWSPAN=1 WIDTH=\"100%\"> </TD> </TR> <TR>"
       " <TD COLSPAN=1 ROWSPAN=1 WIDTH=\"100%\"> </TD> </TR>"},
      {"left edges 25 units apart make two columns",
       {{1000, 0, 3000, 500}, {1025, 500, 3000, 1000}},
       "<TR> <TD COLSPAN=2 ROWSPAN=1 WIDTH=\"100%\"> </TD> </TR> <TR> <TD WIDTH=\"1%\"></TD>"
       " <TD COLSPAN=1 ROWSPAN=1 WIDTH=\"98%\"> </TD> </TR>"},
      {"a later table over an earlier one is cut from the left",
       {{0, 0, 1000, 1000}, {0, 0, 2000, 2000}},
       "<TR> <TD COLSPAN=1 ROWSPAN=1 WIDTH=\"50%\"> </TD>"
       " <TD COLSPAN=1 ROWSPAN=2 WIDTH=\"50%\"> </TD> </TR>"},
      {"a free cell left of a later row is written empty",
       {{0, 0, 2000, 1000}, {1000, 1000, 2000, 2000}},
       "<TR> <TD COLSPAN=2 ROWSPAN=1 WIDTH=\"100%\"> </TD> </TR> <TR> <TD WIDTH=\"50%\"></TD>"
       " <TD COLSPAN=1 ROWSPAN=1 WIDTH=\"50%\"> </TD> </TR>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new page for each case keeps the tables of the previous one out of the grid; the output
    // file is simply written over.
    DocData page;
    for (const Rect& r : c.tables) AddTable(page, r);
    ASSERT_TRUE(ExportPageToHTML(Out().c_str(), "t", &page));
    EXPECT_EQ(PageGrid(ReadAll(Out())), c.grid);
  }
}

TEST_F(HTMLTest, APageWithoutTablesIsHeadAndTailWithTheTitleEscaped) {
  DocData page;
  ASSERT_TRUE(ExportPageToHTML(Out().c_str(), "a<b & \"c\"", &page));
  EXPECT_EQ(ReadAll(Out()), kHead +
                                "<TITLE>a&lt;b &amp; &quot;c&quot;</TITLE>\r\n</HEAD>\r\n"
                                "<BODY>\r\n" +
                                kTail);
  // Without a title the path names the page.
  ASSERT_TRUE(ExportPageToHTML(Out().c_str(), nullptr, nullptr));
  EXPECT_NE(ReadAll(Out()).find("<TITLE>" + Out() + "</TITLE>"), std::string::npos);
  // A long title keeps 255 bytes at most, and no half character.
  std::string wide;
  // 128 characters of two bytes make 256 bytes. A cut at 255 would split the last one, so 127
  // characters or 254 bytes remain.
  for (int i = 0; i < 128; ++i) wide += "\xA4\xA4";
  ASSERT_TRUE(ExportPageToHTML(Out().c_str(), wide.c_str(), nullptr));
  EXPECT_NE(ReadAll(Out()).find("<TITLE>" + wide.substr(0, 254) + "</TITLE>"), std::string::npos);
}

TEST_F(HTMLTest, CellTextsKeepTheirFontsRunsAndParagraphs) {
  struct Case {
    const char* what;
    std::vector<Words> words;
    int align;
    const char* cell;
  };
  const std::string face = "<FONT FACE=\"A&amp;B &quot;x&quot;\" ";
  // An '@' in an expected cell stands for a new FONT tag up to its SIZE attribute, which is
  // written again whenever the size changes. Bold and italic are closed in the reverse order of
  // their opening, before the FONT tag.
  const Case cases[] = {
      {"entities and blanks",
       {{"a<b  &>\""}},
       0,
       "SIZE=3><P>a&lt;b&nbsp;&nbsp;&amp;&gt;&quot;</FONT></P>"},
      {"size classes at both ends",
       {{"a", 27}, {"b", 80}},
       0,
       "SIZE=1><P>a</FONT>@SIZE=7>b</FONT></P>"},
      {"bold and italic runs closed at the end",
       {{"a"}, {"b", 40, 0x100, 0x800}},
       0,
       "SIZE=3><P>a<I><B>b</B></I></FONT></P>"},
      {"paragraphs take their alignment",
       {{"a\nb"}},
       4,
       "SIZE=3><P align=\"center\">a</P>\r\n<P align=\"center\">b</FONT></P>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DocData page;
    FrameText& text = CellText(*AddTable(page, {0, 0, 1000, 1000}));
    text.SetLineAlign(c.align);
    for (const Words& w : c.words) AddWords(text, w, western);
    ASSERT_TRUE(ExportPageToHTML(Out().c_str(), "t", &page));
    std::string expected = face + c.cell;
    // Ends because the inserted text holds no '@' itself.
    for (std::size_t at; (at = expected.find('@')) != std::string::npos;) {
      expected.replace(at, 1, face);
    }
    const std::string html = ReadAll(Out());
    // Matching from the opening TD to its end leaves no room for stray markup around the text.
    EXPECT_NE(html.find("<TD COLSPAN=1 ROWSPAN=1 valign=\"top\" WIDTH=\"100%\">\r\n" + expected +
                        "</TD>\r\n"),
              std::string::npos)
        << html;
  }
}

TEST_F(HTMLTest, APictureThatCannotBeSavedIsLeftOutAndReported) {
  // The built-in formats hold no JPEG writer.
  DocData page;
  FrameText& text = CellText(*AddTable(page, {0, 0, 1000, 1000}));
  auto* picture = new ImageData;
  // Only a source path is set and no raster is created. The word "secret" in it lets the check
  // below show whether the path reaches the page.
  ASSERT_TRUE(picture->SetSource(0, "/home/author/secret.bmp"));
  AddWords(text, {"a@b"}, western, picture);
  // A lost picture makes the export return false, yet the page is still written with the text on
  // both sides of the gap.
  EXPECT_FALSE(ExportPageToHTML(Out().c_str(), "t", &page));
  EXPECT_TRUE(HasError());
  const std::string html = ReadAll(Out());
  EXPECT_NE(html.find("<P>a</FONT>"), std::string::npos) << html;
  EXPECT_NE(html.find(">b</FONT></P></TD>"), std::string::npos) << html;
  EXPECT_EQ(html.find("secret"), std::string::npos);
  EXPECT_EQ(html.find("<IMG"), std::string::npos);
}

TEST_F(HTMLTest, PicturesTakeTheFirstFreeNumberBesideThePage) {
  // JPEG is written without the conversion program, which is listed but cannot run.
  platform::test::TempDir programs;
  // Each unnamed stream is closed at the end of its statement, so both files are complete on disk
  // before LoadImageFormats is given the folder.
  std::ofstream(programs.path() + "/" + kImageConverterName) << "not a program";
  std::ofstream(programs.path() + "/" + kImageConverterFormats)
      << "bmp 4 Windows Bitmap\njpg 1 JPEG\n";
  LoadImageFormats(programs.path().c_str());
  // These two names are taken, so numbering has to go on at 3.
  std::ofstream(Out("img1.jpg")) << "first";
  std::ofstream(Out("img2.jpg")) << "second";

  DocData page;
  FrameText& text = CellText(*AddTable(page, {0, 0, 1000, 1000}));
  auto* picture = new ImageData;
  ASSERT_TRUE(picture->Create(IMAGE_24BIT, 4, 3, nullptr, 0, nullptr));
  AddWords(text, {"@"}, western, picture);
  // A picture whose raster waits in a temporary file, as those of pages not in view do.
  auto* swapped = new ImageData;
  ASSERT_TRUE(swapped->Create(IMAGE_24BIT, 4, 3, nullptr, 0, nullptr));
  swapped->SwapOut(true);
  // Without this check a swap that did nothing would leave the second picture no different from
  // the first.
  ASSERT_FALSE(swapped->GetTempPath().empty());
  AddWords(text, {"@"}, western, swapped);
  ASSERT_TRUE(ExportPageToHTML(Out().c_str(), "t", &page)) << GetErrorText();
  EXPECT_NE(ReadAll(Out()).find("<IMG SRC=\"img3.jpg\" WIDTH=16 HEIGHT=16>"
                                "<IMG SRC=\"img4.jpg\" WIDTH=16 HEIGHT=16>"),
            std::string::npos);
  EXPECT_EQ(ReadAll(Out("img1.jpg")), "first");
  // FF D8 are the two bytes that begin every JPEG file.
  EXPECT_EQ(ReadAll(Out("img3.jpg")).substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(ReadAll(Out("img4.jpg")).substr(0, 2), "\xFF\xD8");
}

TEST_F(HTMLTest, EveryPageUpToTheLastGoesIntoOneFile) {
  DocDataList pages;
  // Page 2 gets no table, so the export has to go past it to reach page 3.
  AddTable(*pages.Get(1), {0, 0, 1000, 1000});
  AddTable(*pages.Get(3), {0, 0, 2000, 1000});
  ASSERT_TRUE(ExportPagesToHTML(Out().c_str(), "t", pages));
  const std::string html = ReadAll(Out());
  const std::size_t first = html.find("<TABLE NOBORDER");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(html.find("<TABLE NOBORDER", first + 1), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - kTail.size()), kTail);
  // The first and the last BODY tag being the same one shows that the pages share a single body.
  EXPECT_EQ(html.find("<BODY>"), html.rfind("<BODY>"));
}

TEST_F(HTMLTest, AnUnfinishedExportLeavesTheTargetAlone) {
  std::ofstream(Out()) << "old";
  {
    HTML html(Out().c_str(), "t");
    DocData page;
    AddTable(page, {0, 0, 1000, 1000});
    // The object goes out of scope without Close, so even a page written successfully must not
    // replace the old file.
    ASSERT_TRUE(html.WritePage(&page, nullptr, 1));
  }
  EXPECT_EQ(ReadAll(Out()), "old");
  HTML failed(Out().c_str(), "t");
  // Here Close is called, but after a reported failure it must return false and keep the old
  // content.
  failed.SetFailed();
  EXPECT_FALSE(failed.Close());
  EXPECT_EQ(ReadAll(Out()), "old");
  // A folder that does not exist: nothing can be created there.
  DocData page;
  EXPECT_FALSE(ExportPageToHTML((dir.path() + "/missing/page.html").c_str(), "t", &page));
  EXPECT_TRUE(HasError());
}

}  // namespace
