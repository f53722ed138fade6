// The preview program's command line and request file, without a window: the cases of the
// command line, the request keys as arguments and file lines, and the view modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/MessageBox.h"
#include "preview/QelEditView.h"
#include "preview/ViewRequest.h"
#include "shell/RunContext.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace viewrequest_test {
namespace {

using qelview::StartCase;

std::vector<const char*> Argv(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return argv;
}

class ViewRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    (void)ReplaceCurrentRun(nullptr);
    qelview::ResetViewRequest();
    CurrentRun().info.SystemPath = dir.path();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }
  void TearDown() override { platform::SetMessageBoxHook({}); }

  bool Read(const std::string& lines, const std::vector<std::string>& arguments) {
    const std::string file = dir / "view.par";
    EXPECT_TRUE(WriteWholeFile(file, lines));
    const std::vector<const char*> argv = Argv(arguments);
    return qelview::ReadViewRequest(file.c_str(), static_cast<int>(argv.size()), argv.data());
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

TEST(ViewCommandLine, SortsTheCases) {
  struct Case {
    std::vector<std::string> arguments;
    StartCase start;
    int format;
  } cases[] = {
      {{}, StartCase::kEmptyFrame, 0},
      {{"letter.qel"}, StartCase::kOpenFile, 0},
      {{"LETTER.QEL"}, StartCase::kOpenFile, 0},
      {{"form.qrn"}, StartCase::kOpenFile, 100},
      {{"a.ofm"}, StartCase::kOpenFile, 2},
      // A file of another kind opens nothing and says nothing.
      {{"a.txt"}, StartCase::kEmptyFrame, 0},
      {{"/F"}, StartCase::kBadArguments, 0},
      {{"ab"}, StartCase::kBadArguments, 0},
      {{"a.qel", "b.qel"}, StartCase::kBadArguments, 0},
      {{"/F", "view.par"}, StartCase::kParameterFile, 0},
      // Only the first two characters count, in either case.
      {{"/fxyz", "view.par", "EXECUTE=5"}, StartCase::kParameterFile, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), "qelview");
    SCOPED_TRACE(arguments.size() > 1 ? arguments[1] : "(none)");
    const std::vector<const char*> argv = Argv(arguments);
    const qelview::CommandLine line =
        qelview::ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(c.start, line.start);
    EXPECT_EQ(c.format, line.format);
    if (c.start == StartCase::kParameterFile) {
      EXPECT_EQ(3, line.restFrom);
    }
  }
}

TEST(ViewCommandLine, ExecuteGivesTheViewMode) {
  const int modes[][2] = {{0, 2}, {1, 3}, {2, 0}, {3, 4}, {4, 5},
                          {5, 6}, {6, 8}, {7, 2}, {8, 9}, {99, 2}};
  for (const auto& mode : modes) EXPECT_EQ(mode[1], qelview::ViewModeOfExecute(mode[0]));
}

TEST_F(ViewRequestTest, FileLinesWinOverArgumentsAndKeysReadLoosely) {
  ASSERT_TRUE(Read("  in_file =  /docs/Letter.qel\r\nEXECUTE=5\r\nDATE_TYPE=3\r\nUNKNOWN=1\r\n",
                   {"/IN_FILE=/other.qel", "PAGE_TYPE=2", "COPY_NO=3"}));
  const RunContext& run = CurrentRun();
  EXPECT_EQ("/docs/Letter.qel", run.info.InFile);  // the value keeps its case
  EXPECT_EQ(6, run.UserRights);
  EXPECT_EQ(2, run.info.PageType);
  EXPECT_EQ(3, run.info.DateType);
  EXPECT_EQ(3, run.info.CopyNo);
  EXPECT_TRUE(run.OutsideCaller);
  EXPECT_EQ(dir.path(), run.UserTableDirectory);  // the table directory is the system path
  EXPECT_EQ(dir / "view.par", run.info.ParameterFile);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ViewRequestTest, DefaultsAndTheRequestsWithoutAFile) {
  // Without an input file the request is refused, but a form of format 110 needs none.
  EXPECT_FALSE(Read("EXECUTE=1\r\n", {}));
  EXPECT_EQ(std::vector<std::string>{qelview::kNoInputFileText}, boxes);
  EXPECT_FALSE(CurrentRun().OutsideCaller);
  boxes.clear();
  ASSERT_TRUE(Read("IN_FORMAT=110\r\n", {}));
  EXPECT_TRUE(boxes.empty());
  const StaticInfo& info = CurrentRun().info;
  EXPECT_EQ(-1, info.PageType);
  EXPECT_EQ(-1, info.DateType);
  EXPECT_EQ(1, info.CopyNo);
  EXPECT_TRUE(info.SgmlText);
  EXPECT_EQ(2, CurrentRun().UserRights);  // no EXECUTE: show
}

TEST_F(ViewRequestTest, OverLongValuesAreCutToTheirFields) {
  // Each line within the 255 bytes a line may hold; the fields of 79 cut the values.
  const std::string longName(240, 'n');
  ASSERT_TRUE(Read("IN_FILE=a.qel\r\nQEL_NAME=" + longName + "\r\nSTART_BAR=" + longName +
                       "\r\nDOC_NAME=" + longName + "\r\n",
                   {}));
  const StaticInfo& info = CurrentRun().info;
  EXPECT_EQ(240u, info.QelName.size());
  EXPECT_EQ(79u, info.StartBar.size());
  EXPECT_EQ(79u, info.DocName.size());
}

// A line or an argument longer than the reader takes would be read cut, and a cut file name
// names another file: the request is refused with the reader's message, as the document
// program and the converter refuse it. An item met again replaces the cut one.
TEST_F(ViewRequestTest, OverLongLinesAndArgumentsRefuseTheRequest) {
  const std::string path = "/docs/" + std::string(250, 'n') + ".qel";
  struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> arguments;
    const char* refusal;  ///< null: accepted
  } cases[] = {
      {"a line",
       "IN_FILE=" + path + "\r\nEXECUTE=4\r\n",
       {},
       "參數檔中 IN_FILE 這一行超過 255 個字元（中文字每字算兩個）"},
      {"an argument",
       "",
       {"IN_FILE=" + path},
       "命令列參數 IN_FILE 超過 79 個字元（中文字每字算兩個）：請改寫在參數檔中"},
      {"an argument a line replaces", "IN_FILE=/docs/a.qel\r\n", {"IN_FILE=" + path}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    (void)ReplaceCurrentRun(nullptr);
    qelview::ResetViewRequest();
    EXPECT_EQ(c.refusal == nullptr, Read(c.lines, c.arguments));
    EXPECT_EQ(
        c.refusal == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.refusal},
        boxes);
    EXPECT_EQ(c.refusal == nullptr, CurrentRun().OutsideCaller);
  }
}

TEST(ViewPrintDate, OnlyTypesOneToNineteenPrintADate) {
  for (int type : {-1, 0, 20}) EXPECT_EQ("", qelview::QelEditView::PrintDateText(type));
  for (int type : {1, 19}) EXPECT_NE("", qelview::QelEditView::PrintDateText(type));
}

}  // namespace
}  // namespace viewrequest_test
