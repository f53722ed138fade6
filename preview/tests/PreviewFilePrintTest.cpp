// qelview on the document program's print road to the file printer: a request with nobody at
// the screen writes the file it names, or the document's name with ".pdf", read back by
// pdftotext; a file that cannot be written is named with why, and the request fails. A
// document that cannot be loaded is refused with its error: nothing is printed and the
// request fails.
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/ui/FileDialog.h"
#include "preview/tests/PreviewFixture.h"

namespace previewtest {
namespace {

// The sample letter's document number, as its printed first page shows it.
constexpr char kLetterNumber[] = "1150001234";

class PreviewFilePrint : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    // The file printer is the default, whatever queues the machine has.
    ASSERT_TRUE(WriteWholeFile(dir / "win/zvnux.ini", "[ZVNUX]\r\nDefault=FILE: PDF\r\n"));
  }

  /// The boxes shown, as UTF-8 for a failure's message.
  std::string BoxesText() const {
    std::string text;
    for (const std::string& box : boxes) text += platform::Big5ToUtf8(box) + "|";
    return text;
  }
};

TEST_F(PreviewFilePrint, APrintRequestWritesTheFileItNamesOrTheDocumentsName) {
  if (!platform::test::OnPath("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string pdf;
    std::size_t copies;
  };
  // Each copy in the one file: a copy of its own would replace the one before.
  const Case cases[] = {
      {"PRINT_FILENAME, two copies",
       {"PRINT_FILENAME=" + dir / "out.pdf", "COPY_NO=2"},
       dir / "out.pdf",
       2},
      {"the document's name", {}, dir / "letter.pdf", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    std::vector<std::string> lines = {"IN_FILE=" + document, "EXECUTE=4"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(0, Run({"/F", Request(lines)})) << BoxesText();
    EXPECT_TRUE(boxes.empty()) << BoxesText();
    EXPECT_TRUE(dialogs.empty());
    const std::string text =
        platform::test::RunToolCapturing({"/usr/bin/pdftotext", c.pdf, "-"}).out;
    std::size_t copies = 0;
    for (std::size_t at = text.find(kLetterNumber); at != std::string::npos;
         at = text.find(kLetterNumber, at + 1))
      ++copies;
    EXPECT_EQ(c.copies, copies) << text;
  }
}

// A form request asks nobody either: the file it names is written.
TEST_F(PreviewFilePrint, AFormRequestWritesTheFileItNames) {
  int asked = 0;
  platform::FileDialog::SetExecuteHook([&asked](platform::FileDialog&) {
    ++asked;
    return int{platform::IDCANCEL};
  });
  const std::string pdf = dir / "form.pdf";
  EXPECT_EQ(0, Run({"/F", Request({"IN_FILE=" + system + "/letter.qrn", "IN_FORMAT=100",
                                   "EXECUTE=4", "PRINT_FILENAME=" + pdf})}))
      << BoxesText();
  platform::FileDialog::SetExecuteHook({});
  EXPECT_EQ(0, asked);
  EXPECT_TRUE(FileExists(pdf.c_str()));
}

TEST_F(PreviewFilePrint, AFileThatCannotBeWrittenIsNamedWithWhy) {
  const std::string readOnly = dir / "read-only.pdf";
  ASSERT_TRUE(WriteWholeFile(readOnly, "old"));
  ASSERT_EQ(0, chmod(readOnly.c_str(), 0444));
  ASSERT_TRUE(WriteWholeFile(dir / "plain", "a file, not a folder"));
  ASSERT_TRUE(MakeDirectory((dir / "folder.pdf").c_str()));
  struct Case {
    const char* what;
    std::string pdf;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder that does not exist", dir / "missing/out.pdf", "資料夾不存在"},
      {"a file in the folder's place", dir / "plain/out.pdf", "資料夾不存在"},
      {"a read-only file", readOnly, "沒有寫入的權限"},
      {"a folder in the file's place", dir / "folder.pdf", "該名稱是一個資料夾"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    EXPECT_EQ(
        1, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=4", "PRINT_FILENAME=" + c.pdf})}));
    ASSERT_EQ(1u, boxes.size()) << BoxesText();
    EXPECT_NE(std::string::npos, boxes[0].find(c.pdf)) << BoxesText();
    EXPECT_NE(std::string::npos, boxes[0].find(c.reason)) << BoxesText();
  }
  EXPECT_EQ("old", ReadWholeFile(readOnly));
}

// Asked to show, print or load a document it cannot read, the program says why, prints
// nothing and ends with 1: never an empty untitled document in its place.
TEST_F(PreviewFilePrint, ADocumentThatCannotBeLoadedIsRefused) {
  const std::string folder = dir / "folder.qel";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string missing = dir / "missing.qel";
  struct Case {
    const char* what;
    std::vector<std::string> request;  ///< the request's lines; none: the file argument
    std::string file;
  };
  const Case cases[] = {
      {"print a missing file", {"IN_FILE=" + missing, "EXECUTE=4"}, missing},
      {"print a folder", {"IN_FILE=" + folder, "EXECUTE=4"}, folder},
      {"load and close with a paper",
       {"IN_FILE=" + missing, "EXECUTE=5", "USE_PAPER=" + paperHeader},
       missing},
      {"the file argument", {}, missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    const std::vector<std::string> arguments =
        c.request.empty() ? std::vector<std::string>{c.file}
                          : std::vector<std::string>{"/F", Request(c.request)};
    EXPECT_EQ(1, Run(arguments));
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(std::string::npos, boxes[0].find(c.file)) << BoxesText();
    EXPECT_FALSE(FileExists((dir / "missing.pdf").c_str()));
    EXPECT_FALSE(FileExists((dir / "folder.pdf").c_str()));
  }
}

}  // namespace
}  // namespace previewtest
