// An exported page judged by programs written elsewhere: the validator finds no errors in
// it, a browser builds from it the table grid the export meant, nesting, spans and all, and
// loads and decodes every picture it refers to. With ZV_SCREENSHOT_DIR set the browser's
// pictures of the pages are kept for a person.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "exchange/ExportHTML.h"
#include "exchange/tests/HtmlPageChecks.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

using exchange_test::Browser;
using exchange_test::GridOf;

void AddText(Table& table, const char* chars) {
  LinkList& cells = table.GetCells();
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* text = new FrameText;
    ASSERT_TRUE(text->InsertText(chars, 0, false, 0, 0, 0, 0xFFFFFF));
    static_cast<TableFrame*>(o)->SetText(text);
  }
}

class HTMLBrowserScreenshotTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    UseHalfCellWidths();
    LoadImageFormats(nullptr);
  }
  // Two tables whose left edges lie 25 units apart; the second has a cell across the
  // width of its lower half.
  std::string WritePage() {
    DocData page;
    Table* top = Table::Create(1000, 0, 3000, 500, 1, 0, 0);
    EXPECT_TRUE(page.GetTables().Append(top));
    EXPECT_TRUE(top->RebuildCells());
    AddText(*top, "a < b & c\r\nd");
    Table* lower = Table::Create(1025, 500, 3000, 1000, 1, 0, 0);
    EXPECT_TRUE(page.GetTables().Append(lower));
    TableVLine* left;
    TableHLine* upper;
    TableVLine* right;
    TableHLine* bottom;
    lower->GetBorderLines(left, upper, right, bottom);
    EXPECT_TRUE(lower->AddHLine(750, left, right, 1, 0, 0, nullptr));
    auto* middle = static_cast<TableHLine*>(lower->GetHLines().Next(bottom));
    EXPECT_TRUE(middle != nullptr && middle->GetPosition() == 750);
    EXPECT_TRUE(lower->AddVLine(2000, upper, middle, 1, 0, 0, nullptr));
    EXPECT_TRUE(lower->RebuildCells());
    AddText(*lower, "x");
    const std::string path = dir.path() + "/page.html";
    EXPECT_TRUE(ExportPageToHTML(path.c_str(), "a < b", &page));
    return path;
  }
  // One table whose cell holds a line of text and a picture of 40 x 30 pixels, red on the
  // left and blue on the right, saved beside the page as JPEG.
  std::string WritePictureAndPage() {
    std::ofstream(programs.path() + "/" + kImageConverterName) << "not a program";
    std::ofstream(programs.path() + "/" + kImageConverterFormats) << "jpg 1 JPEG\n";
    LoadImageFormats(programs.path().c_str());
    DocData page;
    Table* table = Table::Create(0, 0, 2000, 1000, 1, 0, 0);
    EXPECT_TRUE(page.GetTables().Append(table));
    EXPECT_TRUE(table->RebuildCells());
    AddText(*table, "picture: ");
    auto* picture = new ImageData;
    EXPECT_TRUE(picture->Create(IMAGE_24BIT, 40, 30, nullptr, 0, nullptr));
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        unsigned char* pixel = picture->GetRows()[y] + 3 * x;
        pixel[0] = x < 20 ? 230 : 0;
        pixel[2] = x < 20 ? 0 : 230;
      }
    }
    FrameText* text = static_cast<TableFrame*>(table->GetCells().First())->GetText();
    BaseWord* word = text->NewWord(BaseWord::kImage, 0, 0, 200, 100, 0, 0, 0, picture, 0, 0,
                                   BaseWord::kNoShadeColor);
    EXPECT_TRUE(word != nullptr && text->InsertWordAtEnd(word, nullptr));
    const std::string path = pictures.path() + "/page.html";
    EXPECT_TRUE(ExportPageToHTML(path.c_str(), "picture", &page)) << GetErrorText();
    return path;
  }
  platform::test::TempDir programs;
  platform::test::TempDir pictures;
};

// A frame around the page that, once the page is loaded, lists every picture of it as
// "source:complete:widthxheight", the size being the one the browser decoded.
constexpr const char* kPictureProbe = R"(<html><body><iframe id="page" src="page.html"></iframe>
<script>
document.getElementById("page").onload = function () {
  var found = [], images = this.contentDocument.images;
  for (var i = 0; i < images.length; ++i)
    found.push(images[i].getAttribute("src") + ":" + images[i].complete + ":" +
               images[i].naturalWidth + "x" + images[i].naturalHeight);
  var result = document.createElement("pre");
  result.id = "result";
  result.textContent = found.join(" ");
  document.body.appendChild(result);
};
</script></body></html>
)";

constexpr const char* kGrid =
    "table[tr[td(2,1)[table[tr[td(1,1)[]]]]]tr[td[]td(1,1)[table[tr[td(1,1)[]td(1,1)[]]"
    "tr[td(2,1)[]]]]]]";

TEST_F(HTMLBrowserScreenshotTest, TheValidatorFindsNoErrors) {
  if (!platform::test::OnPath("tidy")) GTEST_SKIP() << "tidy is not installed";
  const std::string path = WritePage();
  EXPECT_EQ(GridOf(platform::test::ReadWholeFile(path)), kGrid);
  for (const std::string& page : {path, WritePictureAndPage()}) {
    SCOPED_TRACE(page);
    const platform::test::ToolRun run =
        platform::test::RunToolCapturing({"/usr/bin/tidy", "-e", "-q", page});
    EXPECT_NE(run.status, 2) << run.err;
    EXPECT_EQ(run.err.find("Error:"), std::string::npos) << run.err;
  }
}

TEST_F(HTMLBrowserScreenshotTest, ABrowserBuildsTheGridOfThePage) {
  if (!platform::test::OnPath("chromium")) GTEST_SKIP() << "chromium is not installed";
  const std::string path = WritePage();
  std::vector<std::string> args = Browser(dir.path() + "/profile");
  std::vector<std::string> dump = args;
  dump.push_back("--dump-dom");
  dump.push_back("file://" + path);
  platform::test::ToolOptions options;
  options.timeoutSeconds = 60;
  const platform::test::ToolRun run = platform::test::RunToolCapturing(dump, options);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(GridOf(run.out), kGrid) << run.out;
  const std::string picture = testsupport::ScreenshotPath("html-export-page.png");
  if (!picture.empty()) {
    args.push_back("--screenshot=" + picture);
    args.push_back("file://" + path);
    EXPECT_EQ(platform::test::RunToolCapturing(args, options).status, 0);
  }
}

TEST_F(HTMLBrowserScreenshotTest, ABrowserLoadsEveryPictureOfThePage) {
  if (!platform::test::OnPath("chromium")) GTEST_SKIP() << "chromium is not installed";
  const std::string path = WritePictureAndPage();
  std::ofstream(pictures.path() + "/probe.html") << kPictureProbe;
  // Pages of files may look into the page they frame.
  std::vector<std::string> probe = Browser(dir.path() + "/profile");
  probe.insert(probe.end(), {"--allow-file-access-from-files", "--dump-dom",
                             "file://" + pictures.path() + "/probe.html"});
  platform::test::ToolOptions options;
  options.timeoutSeconds = 60;
  const platform::test::ToolRun run = platform::test::RunToolCapturing(probe, options);
  ASSERT_EQ(run.status, 0) << run.err;
  std::smatch found;
  ASSERT_TRUE(std::regex_search(run.out, found, std::regex("<pre id=\"result\">([^<]*)</pre>")))
      << run.out;
  EXPECT_EQ(found[1].str(), "img1.jpg:true:40x30");
  const std::string picture = testsupport::ScreenshotPath("html-export-picture.png");
  if (!picture.empty()) {
    std::vector<std::string> shot = Browser(dir.path() + "/profile");
    shot.insert(shot.end(), {"--window-size=800,400", "--screenshot=" + picture, "file://" + path});
    EXPECT_EQ(platform::test::RunToolCapturing(shot, options).status, 0);
  }
}

}  // namespace
