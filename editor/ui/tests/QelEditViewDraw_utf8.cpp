// The document view's page drawing: a two-page letter on screen and a printed page with every
// mark against golden pictures (written afresh with ZV_UPDATE_GOLDEN: look at them before
// committing); which texts the screen, a laid-out page and printed pages carry; and pages
// printed through the file printer read back by poppler (pdftotext, pdftoppm) and zbar
// (zbarimg), programs nobody here wrote.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/ChineseNumber.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/tests/DrawnLetter.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "render/ImageData.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/draw/PdfPages.h"
#include "testsupport/render/FontTestSupport.h"
#include "users/SignatureSettings.h"

namespace editor_test {
namespace {

std::string B5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

/// A drawing interface that keeps the characters drawn, in Big5.
class TextLog : public GDI {
 public:
  TextLog() : GDI(nullptr, 0, 0, 1.0f, 1.0f, -30000, -30000, 30000, 30000) {}
  void CharOut(int x, int y, int code) override {
    if (text.empty()) firstX = x, firstY = y;
    if (code > 0xFF) text += static_cast<char>(code >> 8);
    text += static_cast<char>(code);
  }
  int Count(const char* utf8) const {
    const std::string part = B5(utf8);
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++n;
    return n;
  }
  std::string text;
  int firstX = 0, firstY = 0;  ///< where the first character went
};

/// A drawing interface that notes images ('I') and the frame tints ('T', fills in mask mode)
/// in the order they come.
class LayerLog : public GDI {
 public:
  LayerLog() : GDI(nullptr, 0, 0, 1.0f, 1.0f, -30000, -30000, 30000, 30000) {}
  void DrawImage(int, int, int, int, int, int, ImageData*) override { order += 'I'; }
  void FillRect(int, int, int, int, int, int mode, Colour, Colour) override {
    if (mode == 0 && (order.empty() || order.back() != 'T')) order += 'T';
  }
  std::string order;
};

/// A host that hands out the signed-in user's seals.
class SealHost : public RecordingEditorHost {
 public:
  SealHost() { signature = &seals; }
  SignatureSettings seals;
};

/// A red ring on white, 40 pixels square, shown 3 cm wide.
std::unique_ptr<ImageData> RedSeal() {
  constexpr int kSide = 40;
  std::vector<unsigned char> pixels(kSide * kSide * 3, 0xFF);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int dx = 2 * x - kSide + 1, dy = 2 * y - kSide + 1;
      const int r2 = dx * dx + dy * dy;
      if (r2 > (kSide - 8) * (kSide - 8) && r2 < kSide * kSide) {
        unsigned char* p = &pixels[static_cast<std::size_t>(y * kSide + x) * 3];
        p[1] = p[2] = 0;
      }
    }
  }
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < kSide; ++y) rows.push_back(&pixels[static_cast<std::size_t>(y) * kSide * 3]);
  auto image = std::make_unique<ImageData>();
  if (!image->Create(IMAGE_24BIT, kSide, kSide, rows.data(), 0, nullptr)) return nullptr;
  image->SetSize(300, 300);
  return image;
}

/// A word pdftotext -bbox found, its box in page units (0.1 mm).
struct PdfWord {
  std::string text;  ///< UTF-8
  int x1, y1, x2, y2;
};

double Attribute(const std::string& line, const char* name) {
  const std::size_t at = line.find(std::string(name) + "=\"");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + std::strlen(name) + 2));
}

std::vector<PdfWord> ReadWords(const platform::test::TempDir& dir, const std::string& pdf) {
  const std::string html = dir / "words.html";
  std::vector<PdfWord> words;
  if (platform::test::RunTool({"pdftotext", "-bbox", pdf, html}) != 0) return words;
  std::istringstream lines(platform::test::ReadWholeFile(html));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find("<word ");
    if (open == std::string::npos) continue;
    const std::size_t start = line.find('>', open) + 1;
    const auto units = [&](const char* name) {
      return static_cast<int>(Attribute(line, name) * 254.0 / 72.0 + 0.5);
    };
    words.push_back({line.substr(start, line.find("</word>") - start), units("xMin"), units("yMin"),
                     units("xMax"), units("yMax")});
  }
  return words;
}

/// Whether the word's centre lies in the rectangle.
bool Within(const PdfWord& word, const platform::Rect& rect) {
  const int x = (word.x1 + word.x2) / 2, y = (word.y1 + word.y2) / 2;
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

std::string Where(const PdfWord& word) {
  return word.text + " at " + std::to_string(word.x1) + "," + std::to_string(word.y1) + " - " +
         std::to_string(word.x2) + "," + std::to_string(word.y2);
}

/// The first word holding `utf8`, or null.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const char* utf8) {
  for (const PdfWord& word : words)
    if (word.text.find(utf8) != std::string::npos) return &word;
  return nullptr;
}

class DrawTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    ASSERT_TRUE(UseRealFaces());
    GetFontTables().systemFontHeight = 16;
    EditorHost::Install(&sealHost);
    sealHost.seals.straddle = RedSeal();
    ASSERT_NE(sealHost.seals.straddle, nullptr);
    auto fake = std::make_unique<platform::FakeCatalogue>();
    fake->AddQueue("office", print_test::OfficeCaps(1));
    fake->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
    ResetPrinterTable();
    platform::SetPrintFileHook(
        [this](std::string_view, const platform::PrintFileContext&) { return pdfPath; });
    for (const bool marked : {false, true}) {
      const char* title = marked ? MarkedPaperTitle() : PlainPaperTitle();
      const std::string path = paperDirectory + (marked ? "/marked.qrn" : "/plain.qrn");
      ASSERT_TRUE(SaveDrawPaper(path, title, marked));
    }
  }
  void TearDown() override {
    platform::SetPrintFileHook({});
    EditorHost::Install(&host);
    EditViewTest::TearDown();
  }

  /// The two-page letter on the plain or the marked paper, opened in a view.
  void OpenLetter(bool marked) {
    const std::string letter = temp / "LETTER.qel";
    ASSERT_TRUE(
        SaveTwoPageLetter(letter, paperDirectory, marked ? MarkedPaperTitle() : PlainPaperTitle()));
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = 0;
    request.saveBackType = 0;
    request.sourcePath = letter;
    request.documentPath = letter;
    request.paperListPath.clear();
    OpenView(request);
    ASSERT_TRUE(view->IsOpened());
    ASSERT_EQ(view->GetPageCountShown(), 2);
  }

  /// Every mark on: a page number of `style`, the copy-class stamp of kind 1 (principal
  /// copies: "正本"), the issue number as the first file-name mark and a second mark.
  void AllMarks(int style) {
    view->SetPrintOptions(1, 1, -1, 1, style, 2, 0, 1, 1, 0);
    view->SetFieldText(B5("內定文案卷檔名二").c_str(), "A-2026-0042");
    view->GetPrintPass().secondFileMarkStyle = 1;
    view->GetDocument().RelayoutFields();
  }

  /// The page printed alone through the file printer into `name`.
  std::string PrintToPdf(int page, const std::string& name) {
    pdfPath = temp / name;
    view->GetPrintPass().page = page;
    EXPECT_TRUE(view->BeginPrint("draw", 1, nullptr, false, nullptr));
    EXPECT_TRUE(view->PrintPage(print_test::Paper(print_test::kFile, 0)));
    EXPECT_TRUE(view->EndPrint());
    view->GetPrintPass().page = 0;
    return pdfPath;
  }

  /// The texts one drawing leaves: the screen's (`printing` false) or a printed page's.
  std::string TextOf(bool printing, TextLog* log = nullptr) {
    TextLog own;
    TextLog& gdi = log != nullptr ? *log : own;
    gdi.SetScreen(!printing);
    view->Draw(gdi);
    return gdi.text;
  }

  SealHost sealHost;
  std::string pdfPath;
};

TEST_F(DrawTest, TheLetterOnScreenAtWholePageAndActualSize) {
  OpenLetter(false);
  view->SetZoomMode(1);
  Settle();
  ExpectGoldenView(*view, "letter_whole_1.png");
  view->GotoPage(2, false);
  Settle();
  ExpectGoldenView(*view, "letter_whole_2.png");
  view->GotoPage(1, false);
  view->SetZoomMode(0);
  Settle();
  ExpectGoldenView(*view, "letter_actual_1.png");
}

TEST_F(DrawTest, APrintedPageWithEveryMark) {
  OpenLetter(false);
  AllMarks(11);
  view->SetStraddleSeal(true, 1, 2);
  constexpr int kDpi = 75;
  platform::RasterDevice device(2100 * kDpi / 254, 2970 * kDpi / 254);
  const float scale = kDpi / 254.0f;
  GDI gdi(&device, 0, 0, scale, scale, 0, 0, 2100, 2970);
  gdi.SetScreen(false);
  gdi.SetColor(0xFFFFFF);
  gdi.FillRectangle(0, 0, device.Caps().width, device.Caps().height);
  view->GetPrintPass().page = 1;
  view->Draw(gdi);
  platform::test::ExpectGoldenPicture(device, ZV_TEST_DATA, "letter_printed_1.png");
}

// The screen shows the page as it is edited; a page laid out for print shows what the paper
// holds; only printed pages carry marks, page 1 the stamp and the file-name marks.
TEST_F(DrawTest, OnlyPrintedPagesCarryMarks) {
  OpenLetter(false);
  AllMarks(11);
  char first[128], second[128];
  FormatPageNumber(11, 1, 2, first);
  FormatPageNumber(11, 2, 2, second);
  struct Case {
    const char* name;
    int page;
    bool printing;
    bool layingOut;
    bool stamp;
    const char* number;
  };
  const Case cases[] = {
      {"screen, page 1", 1, false, false, false, nullptr},
      {"screen, page 2", 2, false, false, false, nullptr},
      {"laid out, page 1", 1, false, true, false, nullptr},
      {"printed, page 1", 1, true, false, true, first},
      {"printed, page 2", 2, true, false, false, second},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->GotoPage(c.printing ? 1 : c.page, false);
    view->GetPrintPass().page = c.printing ? c.page : 0;
    view->GetPrintPass().layingOut = c.layingOut;
    TextLog log;
    const std::string text = TextOf(c.printing, &log);
    EXPECT_EQ(log.Count("示範縣政府"), 1) << "the office once: its field, or its frame on page 2";
    EXPECT_EQ(log.Count("十四、"), c.page == 2 ? 1 : 0) << "the description runs on to page 2";
    EXPECT_EQ(log.Count("正本"), c.stamp ? 1 : 0);
    EXPECT_EQ(log.Count("A-2026-0042"), c.stamp ? 1 : 0) << "the second file-name mark";
    if (c.number != nullptr) {
      EXPECT_NE(text.find(c.number), std::string::npos) << platform::Big5ToUtf8(text);
    }
    EXPECT_EQ(text.find(c.printing ? (c.page == 1 ? second : first) : first), std::string::npos);
  }
}

// The printer's offsets for the paper move everything a printed page carries; the screen
// stays where it was.
TEST_F(DrawTest, PrinterOffsetsShiftPrintedPagesOnly) {
  OpenLetter(false);
  QRNPaper* paper = view->GetDocument().GetPaperOfPage(1);
  ASSERT_NE(paper, nullptr);
  int printer, chosen, orientation, bin, code, width, height, turn;
  paper->GetPrinterSettings(printer, chosen, orientation, bin);
  paper->GetPaperSize(code, width, height, turn);
  const auto firstCharacter = [&](bool printing) {
    TextLog log;
    view->GetPrintPass().page = printing ? 1 : 0;
    TextOf(printing, &log);
    return std::pair(log.firstX, log.firstY);
  };
  const auto printed = firstCharacter(true);
  const auto shown = firstCharacter(false);
  ASSERT_TRUE(SetPrintOffset(printer, code, width, height, turn, chosen, orientation, 100, -50));
  EXPECT_EQ(firstCharacter(true), std::pair(printed.first + 100, printed.second - 50));
  EXPECT_EQ(firstCharacter(false), shown);
}

// Images of the page lie under the paper with ImageBackground, over it without; the screen
// tints the field frames over the paper.
TEST_F(DrawTest, ImageBackgroundPutsImagesUnderThePaper) {
  for (const bool under : {false, true}) {
    SCOPED_TRACE(under);
    ASSERT_TRUE(SetSettingBool("ZVQEL", "ImageBackground", under));
    OpenLetter(false);
    DocData* page = view->GetDocument().GetOrAddPageGraphics(1);
    ASSERT_NE(page, nullptr);
    std::unique_ptr<ImageData> image = RedSeal();
    image->SetPosition(300, 700);
    ASSERT_TRUE(page->GetPictureLayer().Append(image.get()));
    image.release();
    LayerLog log;
    view->Draw(log);
    EXPECT_EQ(log.order, under ? "IT" : "TI");
  }
}

TEST_F(DrawTest, NamedCopiesStampTheHolderPrintedForEachTimePageOneIsDrawn) {
  OpenLetter(false);
  view->SetPrintOptions(1, 1, -1, 1, 0, 0, 0, 6, 1, 0);
  PrintPass& pass = view->GetPrintPass();
  pass.page = 1;
  pass.copyClass = 6;
  std::vector<int> stamps;
  for (const char* holder : {"甲", "甲", ""}) {
    pass.holders.copyHolder = B5(holder);
    TextLog log;
    TextOf(true, &log);
    stamps.push_back(log.Count("抄本：甲"));
  }
  EXPECT_EQ(stamps, (std::vector<int>{1, 1, 0})) << "drawing uses no holder up";
}

TEST_F(DrawTest, ARunsDistributionListIsDrawnInTheDocumentsPlace) {
  OpenLetter(false);
  AllMarks(11);
  const std::string listPath = temp / "list.qel";
  ASSERT_TRUE(SaveTwoPageLetter(listPath, paperDirectory, PlainPaperTitle()));
  QELFileData list;
  list.SetPaperPath(paperDirectory.c_str());
  ASSERT_TRUE(list.Load(listPath.c_str(), false));
  ASSERT_TRUE(list.LoadPapers(nullptr, "A001", "clerk"));
  ASSERT_TRUE(list.SetFieldText(B5("主旨").c_str(), B5("發文清單").c_str()));
  list.RelayoutFields();
  view->SetDistributionList(&list);
  view->GetPrintPass().page = 1;
  view->GetPrintPass().distributionCaption = true;
  TextLog log;
  TextOf(true, &log);
  EXPECT_EQ(log.Count("發文清單"), 2) << "the list's subject and the caption";
  EXPECT_EQ(log.Count("公文電子交換抄本暨發文清單"), 1);
  EXPECT_EQ(log.Count("正本"), 0) << "the document's own marks stay off the list";
  view->GetPrintPass().distributionCaption = false;
  view->GetPrintPass().distributionCaptionText = B5("加印清單");
  TextLog given;
  TextOf(true, &given);
  EXPECT_EQ(given.Count("加印清單"), 1);
  view->SetDistributionList(nullptr);
}

// pdftotext finds each mark where it belongs: page numbers in the "頁碼" frames, counting up
// frame by frame, the stamp in its frame; without frames a Western page number centred under
// the content.
TEST_F(DrawTest, PdftotextFindsTheMarksWhereThePaperPutsThem) {
  if (!platform::test::OnPath("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  struct Case {
    bool marked;
    int style;
    int copyClass;
  };
  for (const Case c : {Case{true, 11, 2}, Case{false, 11, 0}}) {
    SCOPED_TRACE(c.marked ? "marked paper" : "plain paper");
    OpenLetter(c.marked);
    view->SetPrintOptions(1, 1, -1, 1, c.style, 0, 0, 1, 1, 0);
    view->GetPrintPass().copyClass = c.copyClass;
    const std::vector<PdfWord> words = ReadWords(temp, PrintToPdf(1, "marks.pdf"));
    ASSERT_FALSE(words.empty());
    // Style 11 prints "第n/t頁"; pdftotext keeps "n/t" a word of its own. A paper with two
    // "頁碼" frames counts two sheets.
    const int total = view->GetDocument().CountAllSheets();
    std::vector<std::string> numbers;
    for (int n : {1, 2}) numbers.push_back(std::to_string(n) + "/" + std::to_string(total));
    const PdfWord* first = FindWord(words, numbers[0].c_str());
    ASSERT_NE(first, nullptr) << numbers[0];
    if (c.marked) {
      const PdfWord* next = FindWord(words, numbers[1].c_str());
      ASSERT_NE(next, nullptr) << numbers[1];
      EXPECT_TRUE(Within(*first, {400, 2400, 900, 2500})) << Where(*first);
      EXPECT_TRUE(Within(*next, {1200, 2400, 1700, 2500})) << Where(*next);
      const PdfWord* stamp = FindWord(words, "副本");
      ASSERT_NE(stamp, nullptr);
      EXPECT_TRUE(Within(*stamp, {1400, 200, 1850, 350})) << Where(*stamp);
    } else {
      EXPECT_NEAR((first->x1 + first->x2) / 2, 1050, 15) << "centred under the content";
      EXPECT_TRUE(Within(*first, {650, 2330, 1450, 2430})) << Where(*first);
      const PdfWord* stamp = FindWord(words, "正");
      ASSERT_NE(stamp, nullptr);
      EXPECT_TRUE(Within(*stamp, {1250, 500, 1650, 2000})) << Where(*stamp);
    }
  }
}

TEST_F(DrawTest, ZbarReadsTheFileNameMark) {
  if (!platform::test::OnPath("zbarimg") || !platform::test::OnPath("pdftoppm"))
    GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
  OpenLetter(false);
  struct Case {
    int style;
    const char* read;
  };
  for (const Case c : {Case{2, "1150000042"}, Case{3, "LETTER"}}) {
    SCOPED_TRACE(c.style);
    view->SetPrintOptions(1, 1, -1, 1, 0, c.style, 0, 0, 1, 0);
    const std::string pdf = PrintToPdf(1, "mark.pdf");
    // Only the corner under the content, where the mark lies, at 200 dots an inch.
    ASSERT_EQ(
        platform::test::RunTool({"pdftoppm", "-r", "200", "-x", "150", "-y", "1780", "-W", "750",
                                 "-H", "220", "-png", "-singlefile", pdf, temp / "mark"}),
        0);
    const std::string out = temp / "zbar.txt";
    platform::test::RunToolTo({"zbarimg", "--raw", "-q", temp / "mark.png"}, out);
    std::string read = platform::test::ReadWholeFile(out);
    while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
    EXPECT_EQ(read, c.read);
  }
  // A name Code 39 cannot carry prints as text.
  view->SetFieldText(B5("內定文案卷檔名").c_str(), B5("府測字檔").c_str());
  view->GetDocument().RelayoutFields();
  view->GetPrintPass().page = 1;
  TextLog log;
  TextOf(true, &log);
  EXPECT_EQ(log.Count("府測字檔"), 1);
}

// The seal's piece at the page's left edge, as the printed page shows it: the same in two
// runs, elsewhere once a character of the text changed.
TEST_F(DrawTest, StraddleSealPiecesFollowTheText) {
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  OpenLetter(false);
  view->SetPrintOptions(1, 1, -1, 1, 0, 0, 0, 0, 1, 0);
  view->SetStraddleSeal(true, 1, 2);
  constexpr int kDpi = 40;
  const auto leftStrip = [&](const char* name) {
    const std::vector<platform::test::Image> pages =
        platform::test::Rasterise(temp, PrintToPdf(1, name), kDpi);
    std::vector<platform::Colour> strip;
    if (pages.size() != 1) return strip;
    for (int y = 0; y < pages[0].height; ++y)
      for (int x = 0; x < 240 * kDpi / 254; ++x) strip.push_back(pages[0].At(x, y));
    return strip;
  };
  const std::vector<platform::Colour> once = leftStrip("seal1.pdf");
  ASSERT_FALSE(once.empty());
  EXPECT_TRUE(std::any_of(once.begin(), once.end(), [](platform::Colour c) {
    return c != 0xFFFFFF;
  })) << "a piece shows at the left edge";
  EXPECT_EQ(leftStrip("seal2.pdf"), once);
  view->SetFieldText(B5("主旨").c_str(), B5("主旨：檢送繪頁測試文件二份，請查照。").c_str());
  view->GetDocument().RelayoutFields();
  EXPECT_NE(leftStrip("seal3.pdf"), once);
  view->SetStraddleSeal(false, 1, 2);
  const std::vector<platform::Colour> none = leftStrip("seal4.pdf");
  EXPECT_TRUE(
      std::all_of(none.begin(), none.end(), [](platform::Colour c) { return c == 0xFFFFFF; }));
}

}  // namespace
}  // namespace editor_test
