// The built programs on a clerk's second day, driven from outside through the X server alone
// by tests/data/second-day.sh: "/I" on an empty folder, a letter made on the sample paper the
// installation put into the paper folder, saved, closed, opened again from the document
// manager on its paper under its name and saved in place; then qelview prints it to a PDF
// through the file printer and refuses a document that does not exist. Only under a virtual
// X server (QT_QPA_PLATFORM=xcb) with a screen of 1280x1024, where the script's clicks find
// the fields and the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docfile/QELFileData.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "shell/ui/tests/XServerDay.h"
#include "testsupport/base/StreamTestSupport.h"

namespace apptest {
namespace {

constexpr int kPrintLimitSeconds = 150;
// What the clerk types into the subject on each visit (Latin keys, no input method).
constexpr char kFirstWords[] = "second day";
constexpr char kMoreWords[] = " again";

class Zvqel32SecondDay : public XServerDay {
 protected:
  void SetUp() override { SetUpDay({"xdotool", "xclip", "pdftotext"}); }

  /// qelview's print request without asking (EXECUTE=4) of `document` into `pdf`.
  platform::test::ToolRun PrintWithViewer(const std::string& document, const std::string& pdf) {
    const std::string request = dir / "print.par";
    EXPECT_TRUE(WriteWholeFile(
        request,
        "IN_FILE=" + document + "\r\nIN_FORMAT=0\r\nEXECUTE=4\r\nPRINT_FILENAME=" + pdf + "\r\n"));
    return RunInMachine({ZV_BIN_DIR "/qelview", "/F", request}, kPrintLimitSeconds);
  }

  std::string document = dir / "second.qel";
};

TEST_F(Zvqel32SecondDay, ReopensOnItsPaperUnderItsNameThenQelviewPrintsItAndRefusesAMissingOne) {
  const platform::test::ToolRun day =
      RunInMachine({"/bin/sh", ZV_TEST_DATA "/second-day.sh", ZV_BIN_DIR "/zvqel32", fresh,
                    "second.qel", kFirstWords, kMoreWords, std::to_string(kStepLimitSeconds)});
  ASSERT_FALSE(day.timedOut) << day.err;
  // A box nobody expected, the paper asked again or Save asking for a new file stop the
  // script with its reason.
  ASSERT_EQ(0, day.status) << day.err;

  // One file, saved twice in place, on the installed paper.
  std::vector<platform::FileInfo> saved;
  ASSERT_TRUE(platform::ListDirectory(dir.path(), "*.qel", saved));
  ASSERT_EQ(1u, saved.size());
  QELFileData letter;
  ASSERT_TRUE(letter.Load(document.c_str(), false));
  char subject[256] = {};
  letter.GetFieldText(platform::Utf8ToBig5("主旨").c_str(), subject, sizeof subject, false, false);
  EXPECT_EQ(std::string(kFirstWords) + kMoreWords, subject);
  std::string first, continuation, last;
  (void)letter.GetPaperNames(first, continuation, last);
  EXPECT_EQ(platform::Utf8ToBig5("示範函用紙"), first);

  // qelview finds the paper where zvqel32 did and prints on the file printer.
  const std::string pdf = dir / "second.pdf";
  const platform::test::ToolRun printed = PrintWithViewer(document, pdf);
  ASSERT_FALSE(printed.timedOut) << printed.err;
  EXPECT_EQ(0, printed.status) << printed.err;
  const std::string text = PrintedText(pdf);
  EXPECT_NE(std::string::npos, text.find("seconddayagain")) << text;
  // The paper's own printed label beside the receiver's cell.
  EXPECT_NE(std::string::npos, text.find("受文者")) << text;

  // A document that is not there is refused: a failure status and nothing printed.
  const std::string none = dir / "none.pdf";
  const platform::test::ToolRun refused = PrintWithViewer(dir / "missing.qel", none);
  ASSERT_FALSE(refused.timedOut) << refused.err;
  EXPECT_NE(0, refused.status);
  EXPECT_FALSE(FileExists(none.c_str()));
}

}  // namespace
}  // namespace apptest
