// Inserting at the caret: the seal and the signature as words the size of what they show,
// their use logged; and the copy sent to the typing room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/ImageDPISelector.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/InsertSupport.h"
#include "editor/ui/tests/MouseDrive.h"
#include "platform/ui/FileDialog.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ZVFile.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "users/SealUsageLog.h"
#include "users/SignatureSettings.h"

namespace editor_test {
namespace {

constexpr int kSeal = 1404;
constexpr int kSignature = 1403;
constexpr int kTypingRoom = 1744;
constexpr int kPrivate = 1;

class QelEditViewInsertTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    host.signature = &signature;
    CreateSealUsageLog(systemDirectory.c_str());
    logPath = GetSealUsageLogPath();
  }

  /// The word just before the caret.
  BaseWord* WordBeforeCaret() {
    if (view->GetCaretStream() == nullptr || view->GetCaretIndex() == 0) return nullptr;
    return view->GetCaretStream()->GetWord(view->GetCaretIndex() - 1);
  }

  std::size_t LogSize() const { return ReadWholeFile(logPath).size(); }

  SignatureSettings signature;
  std::string logPath;
};

TEST_F(QelEditViewInsertTest, SealsAreWordsOfTheirShownSizeAndLogged) {
  OpenView(SampleLetterRequest());
  // The word takes the larger side as its size and the smaller as a percentage of it, with
  // bit 7 set when the height is the smaller.
  const struct {
    int width, height, size, scale;
  } cases[] = {{300, 300, 300, 100}, {300, 150, 300, 0x80 | 50}, {120, 480, 480, 25}};
  view->CmEditText();
  ASSERT_NE(view->GetCaretStream(), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    signature.seal = SealImage(c.width, c.height);
    const std::int32_t caret = view->GetCaretIndex();
    const std::size_t logged = LogSize();
    ASSERT_TRUE(view->RouteCommand(kSeal));
    EXPECT_EQ(view->GetCaretIndex(), caret + 1);
    BaseWord* word = WordBeforeCaret();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetCode(), BaseWord::kImage);
    EXPECT_NE(word->GetObject(), signature.seal.get());  // a copy: the user's stays his
    EXPECT_EQ(word->GetSize(), c.size);
    EXPECT_EQ(word->GetScale(), c.scale);
    EXPECT_GT(LogSize(), logged);
  }
  EXPECT_TRUE(view->IsModified());
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing);
}

TEST_F(QelEditViewInsertTest, NothingWithoutASealOrInAModeThatLocks) {
  OpenView(SampleLetterRequest());
  view->CmEditText();
  const std::int32_t count = view->GetCaretStream()->GetCount();
  ASSERT_TRUE(view->RouteCommand(kSeal));       // no seal image
  ASSERT_TRUE(view->RouteCommand(kSignature));  // no signature text
  EXPECT_EQ(view->GetCaretStream()->GetCount(), count);
  EXPECT_FALSE(view->IsModified());
}

TEST_F(QelEditViewInsertTest, SignatureIsRecordedAndInsertedAsAGraphicFile) {
  UseRealFaces();
  OpenView(SampleLetterRequest());
  std::snprintf(signature.text, sizeof signature.text, "%s", B5("王小明").c_str());
  view->CmEditText();
  const std::size_t logged = LogSize();
  ASSERT_TRUE(view->RouteCommand(kSignature));
  BaseWord* word = WordBeforeCaret();
  ASSERT_NE(word, nullptr);
  ASSERT_EQ(word->GetCode(), BaseWord::kGraphFile);
  int width = 0, height = 0;
  static_cast<ZVFile*>(word->GetObject())->GetSize(width, height);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  EXPECT_EQ(word->GetSize(), std::max(width, height));
  EXPECT_GT(LogSize(), logged);
  // The page record was a temporary file: none is left.
  std::vector<platform::FileInfo> left;
  ASSERT_TRUE(platform::ListDirectory(tempDirectory, "*.tmp", left));
  EXPECT_TRUE(left.empty());
}

// Images and graphic files chosen in the desktop's file dialog wait for the mouse when no
// text has the caret: a hover picks them up, a drag places them where it is let go, and one
// undo takes them away again.
class InsertPlacedTest : public MouseDriveTest {
 protected:
  void SetUp() override {
    MouseDriveTest::SetUp();
    dialogtest::RegisterDialog(ImageDPISelector::IDD_IMAGE_DPI);
    dialogtest::RegisterDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS);
    LoadImageFormats(nullptr);
    Set("ZVOpenSave", "OpenSaveFlag", "1");
    OpenAtShownPoint();
    view->EndTextEditing();
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    MouseDriveTest::TearDown();
  }

  /// The resolution dialog answered with `dpi`.
  void AnswerResolution(const char* dpi) {
    ExpectDialog(ImageDPISelector::IDD_IMAGE_DPI, [dpi](platform::TDialog& dialog) {
      dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, dpi);
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
  /// A page record of one filled box, 300 by 200, in the temporary directory.
  std::string RecordPage() { return RecordBoxPage(temp / "box.zv"); }
  /// Picked up at the shown point, let go `dx`, `dy` further on.
  void PlaceBy(int dx, int dy) {
    Hover(px, py);
    Press(px, py);
    Move(px + dx / 2, py + dy / 2);
    Release(px + dx, py + dy);
  }
  DocData& Page() { return *view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage()); }
};

TEST_F(InsertPlacedTest, AnImageIsPlacedWhereTheDragLeavesIt) {
  const std::string picture = temp / "pic.bmp";
  ASSERT_TRUE(WriteWholeFile(
      picture, ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/render/tests/data/bmp24.bmp")));
  DesktopFileAnswer(picture, 1);  // BMP
  AnswerResolution("127");
  const std::int32_t before = Page().GetPictureLayer().GetCount();
  ASSERT_TRUE(view->RouteCommand(1401));
  EXPECT_EQ(Page().GetPictureLayer().GetCount(), before);  // it waits for the mouse

  PlaceBy(AtX(px + 300) - px, AtY(py + 200) - py);
  EXPECT_EQ(view->GetMode(), 1501);
  ASSERT_EQ(Page().GetPictureLayer().GetCount(), before + 1);
  auto* image = Page().GetPictureLayer().LastElement();
  int left = 0, top = 0, right = 0, bottom = 0;
  image->GetRect(left, top, right, bottom);
  EXPECT_EQ(left, AtX(px + 300));
  EXPECT_EQ(top, AtY(py + 200));
  EXPECT_EQ(right - left, 74);  // 37 × 23 pixels at 127 dpi
  EXPECT_EQ(bottom - top, 46);

  ASSERT_TRUE(view->RouteCommand(1901));
  EXPECT_EQ(Page().GetPictureLayer().GetCount(), before);
}

TEST_F(InsertPlacedTest, AGraphicFileIsPlacedWhereTheDragLeavesIt) {
  DesktopFileAnswer(RecordPage(), 0);
  const std::int32_t before = Page().GetGraphFiles().GetCount();
  ASSERT_TRUE(view->RouteCommand(1402));
  EXPECT_EQ(Page().GetGraphFiles().GetCount(), before);

  PlaceBy(AtX(px - 200) - px, AtY(py + 100) - py);
  EXPECT_EQ(view->GetMode(), 1501);
  ASSERT_EQ(Page().GetGraphFiles().GetCount(), before + 1);
  auto* file = Page().GetGraphFiles().LastElement();
  int left = 0, top = 0, right = 0, bottom = 0;
  file->GetRect(left, top, right, bottom);
  EXPECT_EQ(left, AtX(px - 200));
  EXPECT_EQ(top, AtY(py + 100));
  EXPECT_EQ(right - left, 300);
  EXPECT_EQ(bottom - top, 200);

  ASSERT_TRUE(view->RouteCommand(1901));
  EXPECT_EQ(Page().GetGraphFiles().GetCount(), before);
}

// The start of a print run drops what waits for the mouse: afterwards a hover picks nothing
// up and nothing is placed. A drawing in progress keeps the run from starting at all.
TEST_F(InsertPlacedTest, APrintRunDropsWhatWaitsToBePlaced) {
  DesktopFileAnswer(RecordPage(), 0);
  ASSERT_TRUE(view->RouteCommand(1402));
  {
    DocData source;
    ASSERT_TRUE(source.GetTables().Append(Table::Create(100, 100, 300, 300, 0, Table::kSingle, 0)));
    int x1 = 0, y1 = 0, x2 = 5000, y2 = 5000;
    ASSERT_TRUE(source.CopySelectionToClipboard(x1, y1, x2, y2));
  }
  ASSERT_TRUE(view->RouteCommand(1742));
  ASSERT_NE(view->GetPendingContent(), nullptr);
  const std::int32_t files = Page().GetGraphFiles().GetCount();
  const std::int32_t tables = Page().GetTables().GetCount();

  view->GetPrintRun().preview = true;
  ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  view->PrintAndDispatch();
  ASSERT_TRUE(view->GetPrintRun().previewShown);
  view->EndPrintSession();
  EXPECT_EQ(view->GetPendingContent(), nullptr);
  PlaceBy(AtX(px + 100) - px, AtY(py + 100) - py);
  EXPECT_EQ(view->GetMode(), 1501);
  EXPECT_EQ(Page().GetGraphFiles().GetCount(), files);
  EXPECT_EQ(Page().GetTables().GetCount(), tables);

  // A free polygon being drawn holds the run off instead: its next side is the active
  // tracker, and the polygon stays to be finished. The press above started text editing at
  // the typing scale: the drawing goes where the view shows now.
  TakeShownPoint();
  view->SetMode(1331);
  DragFromTo(px, py, px + 80, py);
  ASSERT_NE(view->GetPendingPolygon(), nullptr);
  view->PrintAndDispatch();  // no dialog
  EXPECT_FALSE(view->GetPrintRun().active);
  EXPECT_NE(view->GetPendingPolygon(), nullptr);
}

class QelEditViewTypingRoomTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(DirectorySelector::IDD_DIRECTORY_SELECTOR);
    ASSERT_TRUE(MakeDirectory(ownDirectory.c_str()));
    ASSERT_TRUE(MakeDirectory(typingRoom.c_str()));
  }

  /// The sample letter saved as its own document, private when asked, and opened from there.
  void OpenSavedLetter(bool isPrivate) {
    OpenView(SampleLetterRequest());
    QELFileData& letter = view->GetDocument();
    letter.SetAttributes(isPrivate ? kPrivate : 0);
    ASSERT_TRUE(letter.Save(documentFile.c_str(), false, false, false, true));
    delete view;
    view = nullptr;
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_QEL;
    request.sourcePath = request.documentPath = documentFile;
    request.paperListPath.clear();
    request.typingRoomDirectories = typingRoom + ";" + ownDirectory;
    OpenView(request);
    ASSERT_TRUE(view->IsOpened());
    ASSERT_EQ(view->GetDocument().GetAttributes() & kPrivate, isPrivate ? kPrivate : 0);
  }

  void ChooseDirectory(const std::string& directory) {
    ExpectDialog(DirectorySelector::IDD_DIRECTORY_SELECTOR, [directory](platform::TDialog& d) {
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, directory.c_str());
      dialogtest::Click(d, platform::IDOK);
    });
  }

  static int AttributesOf(const std::string& path) {
    QELFileData copy;
    return copy.ReadHeader(path.c_str()) ? copy.GetAttributes() : -1;
  }

  std::string ownDirectory = temp / "own";
  std::string typingRoom = temp / "typing";
  std::string documentFile = ownDirectory + "/letter.qel";
  std::string sent = typingRoom + "/letter.qel";
};

TEST_F(QelEditViewTypingRoomTest, APrivateDocumentLosesItsBitInTheCopyOnly) {
  OpenSavedLetter(true);
  ChooseDirectory(typingRoom);
  ExpectMessageBox(B5("傳送前是否先解除私人文案卷的保密措施"), platform::IDOK);
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));
  EXPECT_EQ(AttributesOf(sent) & kPrivate, 0);
  EXPECT_EQ(view->GetDocument().GetAttributes() & kPrivate, kPrivate);
  EXPECT_EQ(AttributesOf(documentFile) & kPrivate, kPrivate);
}

TEST_F(QelEditViewTypingRoomTest, AProtectedDocumentIsCopiedAsItIs) {
  OpenSavedLetter(true);
  ChooseDirectory(typingRoom);
  ExpectMessageBox(B5("傳送前是否先解除私人文案卷的保密措施"), platform::IDCANCEL);
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));
  EXPECT_EQ(ReadWholeFile(sent), ReadWholeFile(documentFile));
}

// The typing room's file of the document's name may hold another document: the question
// names that file and the title it holds; Cancel keeps its bytes, OK replaces it.
TEST_F(QelEditViewTypingRoomTest, AnExistingCopyIsReplacedOnlyAfterOk) {
  OpenSavedLetter(false);
  std::string older("ZAVON\0\0\0\0\0\0\0", 12);
  older += B5("其他公文丙");
  older.resize(12 + 80, '\0');
  older += "older";
  ASSERT_TRUE(WriteWholeFile(sent, older));
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    ChooseDirectory(typingRoom);
    ExpectMessageBox(B5("檔案：<letter.qel>（內部檔名：其他公文丙）已存在"), answer);
    ASSERT_TRUE(view->RouteCommand(kTypingRoom));
    EXPECT_EQ(ReadWholeFile(sent) == older, answer == platform::IDCANCEL);
  }
  EXPECT_EQ(AttributesOf(sent), 0);
}

TEST_F(QelEditViewTypingRoomTest, NothingIsSentToTheDocumentsOwnDirectory) {
  OpenSavedLetter(false);
  const std::string before = ReadWholeFile(documentFile);
  ChooseDirectory(ownDirectory);
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));
  EXPECT_EQ(ReadWholeFile(documentFile), before);
  EXPECT_FALSE(FileExists(sent.c_str()));
}

TEST_F(QelEditViewTypingRoomTest, AnEditedDocumentIsSavedFirstAndAFailedSaveStops) {
  OpenSavedLetter(false);
  view->CmEditText();
  view->InsertTextAtCaret("x");
  ASSERT_TRUE(view->IsModified());
  ChooseDirectory(typingRoom);
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));
  EXPECT_FALSE(view->IsModified());
  EXPECT_NE(ReadWholeFile(documentFile).find('x'), std::string::npos);
  EXPECT_EQ(ReadWholeFile(sent), ReadWholeFile(documentFile));

  // The document's directory gone: the save fails, its error shows, nothing is sent.
  ASSERT_TRUE(RemoveFile(sent.c_str(), true));
  view->InsertTextAtCaret("y");
  ASSERT_TRUE(RemoveFile(documentFile.c_str(), true));
  // The first save kept the previous version beside the document.
  const std::string previous = documentFile.substr(0, documentFile.size() - 4) + ".qe#";
  ASSERT_TRUE(RemoveFile(previous.c_str(), true));
  ASSERT_TRUE(platform::RemoveDirectory(ownDirectory));
  ExpectMessageBox("", platform::IDOK);
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));
  EXPECT_TRUE(view->IsModified());
  EXPECT_FALSE(FileExists(sent.c_str()));
}

TEST_F(QelEditViewTypingRoomTest, ADocumentWithoutAPathIsNotSent) {
  OpenView(SampleLetterRequest());
  ASSERT_TRUE(view->GetDocumentPath().empty());
  ASSERT_TRUE(view->RouteCommand(kTypingRoom));  // no dialog comes
}

}  // namespace
}  // namespace editor_test
