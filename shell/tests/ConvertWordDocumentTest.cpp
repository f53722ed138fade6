// The outside Word converter, played by a stand-in script that records the arguments it got,
// and the names of an exchange-failure list.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "shell/ConvertWordDocument.h"
#include "shell/MakeFailureListNames.h"
#include "shell/WordConversionWindow.h"
#include "shell/tests/WordConverterStandIn.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class ConvertWordDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    InstallWordConverter(programDir.path(), kTagged);
    ASSERT_TRUE(WriteWholeFile(docPath, "word document"));
  }
  bool Convert(const std::string& doc, const std::string& txt) {
    return ConvertWordDocument(programDir.path().c_str(), doc.c_str(), txt.c_str());
  }
  std::string ArgsLog() { return ReadWholeFile(programDir / "args.log"); }

  const std::string kTagged = "<公文文別>函\r\n<主旨>測試\r\n";
  platform::test::TempDir programDir;
  platform::test::TempDir documents;
  std::string converter = programDir / kWordConverterName;
  // Blanks, Big5 and what a shell would expand or split at.
  std::string docPath = documents / "我的 公文 $HOME;'.doc";
  std::string txtPath = documents / "我的 公文 $HOME;'.txt";
};

TEST_F(ConvertWordDocumentTest, TheConverterGetsTwoWholeArgumentsAndWritesTheText) {
  ASSERT_TRUE(Convert(docPath, txtPath));
  EXPECT_FALSE(HasError());
  // The paths reach it intact, as UTF-8, in two arguments.
  EXPECT_EQ(ArgsLog(),
            "2\n" + platform::Big5ToUtf8(docPath) + "\n" + platform::Big5ToUtf8(txtPath) + "\n");
  EXPECT_EQ(Big5(ReadWholeFile(txtPath)), Big5(kTagged));
  // Named in another case (by a caller, say), it is handed on as the file system spells it:
  // the converter resolves no name.
  ASSERT_TRUE(Convert(documents / "我的 公文 $HOME;'.DOC", txtPath));
  EXPECT_EQ(ArgsLog(),
            "2\n" + platform::Big5ToUtf8(docPath) + "\n" + platform::Big5ToUtf8(txtPath) + "\n");
}

TEST_F(ConvertWordDocumentTest, AFailedConversionPostsAnErrorWithTheConvertersName) {
  struct Case {
    const char* name;
    const char* exitCode;  // null: the stand-in ends with 0
    bool writesText;
    int error;
    bool documentThere = true;  // else the error names the document, not the converter
  };
  const Case cases[] = {
      {"converter fails", "3", true, ERR_EXECUTE},
      {"no text written", nullptr, false, ERR_EXECUTE},
      {"converter missing", nullptr, true, ERR_FILE_NOT_FOUND},
      {"document missing", nullptr, true, ERR_FILE_NOT_FOUND, false},
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_TRUE(WriteWholeFile(txtPath, "an earlier text"));
    if (c.exitCode != nullptr) {
      ASSERT_TRUE(WriteWholeFile(programDir / "exit.txt", c.exitCode));
    }
    if (!c.writesText) {
      ASSERT_TRUE(platform::DeleteFile(programDir / "tagged.txt"));
    }
    if (!c.documentThere) {
      ASSERT_TRUE(platform::DeleteFile(docPath));
    } else if (c.error == ERR_FILE_NOT_FOUND) {
      ASSERT_TRUE(platform::DeleteFile(converter));
    }
    const std::string expected =
        ErrorMessage(c.error, (c.documentThere ? converter : docPath).c_str());

    EXPECT_FALSE(Convert(docPath, txtPath)) << c.name;
    EXPECT_EQ(Big5(GetErrorText()), Big5(expected)) << c.name;
    // An earlier text never passes for the converter's output.
    if (!c.writesText) {
      EXPECT_EQ(ReadWholeFile(txtPath), "<missing>") << c.name;
    }
    static_cast<void>(platform::DeleteFile(programDir / "exit.txt"));
  }
}

TEST_F(ConvertWordDocumentTest, TheTextMustNotBeTheDocumentItself) {
  ASSERT_TRUE(platform::test::MakeHardLink(platform::NativePath(docPath), documents / "link.txt"));
  const std::string expected = ErrorMessage(ERR_EXECUTE, converter.c_str());
  for (const std::string& txt :
       {docPath, documents / "我的 公文 $HOME;'.DOC", documents / "link.txt",
        documents.path() + "/./我的 公文 $HOME;'.doc"}) {
    ClearError();
    EXPECT_FALSE(Convert(docPath, txt)) << platform::Big5ToUtf8(txt);
    EXPECT_EQ(Big5(GetErrorText()), Big5(expected));
    EXPECT_EQ(ArgsLog(), "<missing>");  // never started
    EXPECT_EQ(ReadWholeFile(docPath), "word document");
  }
  // A text path that merely begins the document's path is another file.
  const std::string longer = documents / "a.txt.doc";
  ASSERT_TRUE(WriteWholeFile(longer, "word"));
  ClearError();
  EXPECT_TRUE(Convert(longer, documents / "a.txt")) << Big5(GetErrorText()).bytes;
}

// A window that records what the conversion did with it; its clerk cancels once the
// converter has begun to write the text.
class RecordedWindow : public WordConversionWindow {
 public:
  explicit RecordedWindow(std::string watched) : watched(std::move(watched)) {}
  void Open(bool* flag) override {
    cancel = flag;
    ++opened;
  }
  void Pump() override {
    ++pumped;
    if (cancels && ReadWholeFile(watched) != "<missing>") *cancel = true;
  }
  void Close(bool cancelled) override { closed.push_back(cancelled); }

  std::string watched;
  bool cancels = false;
  bool* cancel = nullptr;
  int opened = 0;
  int pumped = 0;
  std::vector<bool> closed;
};

// The window is shown while the converter runs and closed when it ends; a Cancel ends the
// converter while it has written half its text and waits for more, and the half is gone.
TEST_F(ConvertWordDocumentTest, TheWindowShowsTheRunAndItsCancelEndsTheConverter) {
  for (const bool cancels : {false, true}) {
    SCOPED_TRACE(cancels);
    SetUp();
    // The stand-in writes its text, then waits to read its exit code from a pipe that nobody
    // writes: it runs until it is ended.
    const std::string pipe = programDir / "exit.txt";
    static_cast<void>(platform::DeleteFile(pipe));
    if (cancels) {
      ASSERT_TRUE(platform::test::MakeFifo(pipe));
    }
    RecordedWindow window(txtPath);
    window.cancels = cancels;
    WordConversionWindow* previous = SetWordConversionWindow(&window);
    const bool converted = Convert(docPath, txtPath);
    SetWordConversionWindow(previous);
    EXPECT_EQ(converted, !cancels);
    EXPECT_EQ(window.opened, 1);
    EXPECT_EQ(window.closed, std::vector<bool>{cancels});
    if (!cancels) {
      EXPECT_EQ(Big5(ReadWholeFile(txtPath)), Big5(kTagged));
      EXPECT_FALSE(HasError());
      continue;
    }
    EXPECT_GT(window.pumped, 0);
    EXPECT_EQ(ReadWholeFile(txtPath), "<missing>");
    EXPECT_EQ(Big5(GetErrorText()), Big5(kWordConversionCancelled));
    // Nobody reads the pipe any more: the converter and the reader it started are gone.
    EXPECT_FALSE(platform::test::FifoHasReader(pipe));
    static_cast<void>(platform::DeleteFile(pipe));
  }
}

TEST(MakeFailureListNames, TheDocumentAndTheListBesideTheGivenFile) {
  struct Case {
    const char* path;
    const char* document;
    const char* list;
  };
  const Case cases[] = {
      {"C:\\A\\X.odm", "C:\\A\\X.qel", "C:\\A\\X.odm"},
      {"/srv/a.b/list.v1.odm", "/srv/a.b/list.v1.qel", "/srv/a.b/list.v1.odm"},
      {"/srv/a.b/list", "/srv/a.b/list.qel", "/srv/a.b/list.odm"},
      {"C:X.odm", "C:X.qel", "C:X.odm"},
      {"資料\\功.odm", "資料\\功.qel", "資料\\功.odm"},  // the second byte of 功 is a backslash
  };
  for (const Case& c : cases) {
    std::string document, list;
    EXPECT_TRUE(MakeFailureListNames(c.path, document, list));
    EXPECT_EQ(Big5(document), Big5(c.document));
    EXPECT_EQ(Big5(list), Big5(c.list));
  }
}

}  // namespace
