// The converter's request: its items from the arguments and the parameter file, and the
// checks that refuse it before anything is touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batchconv/ConvertRequest.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/NotesNames.h"

namespace {

class ConvertRequestTest : public ::testing::Test {
 protected:
  ConvertRequest Read(const std::string& lines, const std::vector<const char*>& args) {
    EXPECT_TRUE(WriteWholeFile(paramPath, lines));
    ConvertRequest request;
    request.Read(paramPath.c_str(), static_cast<int>(args.size()), args.data());
    return request;
  }

  platform::test::TempDir work;
  std::string paramPath = work / "req.par";
};

TEST_F(ConvertRequestTest, TheFileWinsOverTheArgumentsAndEveryKeyFindsItsField) {
  const ConvertRequest request =
      Read("in_file = from-file.txt\nOUT_FORMAT=12\nUNKNOWN=1\nSGML_TEXT=0\n",
           {"/IN_FILE=from-argument.txt", "OUT_FILE=out.di", "IN_FORMAT=1", "PRELOAD=1",
            "USE_PAPER=paper.ppf", "DOC_NAME=書函", "INI_DATA=ini.txt", "TXT_XML_TAB=list.tab",
            "NOTES_DIVIDER=;x"});
  EXPECT_EQ(request.InFile, "from-file.txt");
  EXPECT_EQ(request.OutFile, "out.di");
  EXPECT_EQ(request.InFormat, 1);
  EXPECT_EQ(request.OutFormat, 12);
  EXPECT_EQ(request.UsePaper, "paper.ppf");
  EXPECT_EQ(Big5(request.DocName), Big5("書函"));
  EXPECT_EQ(request.IniData, "ini.txt");
  EXPECT_EQ(request.TxtXmlTab, "list.tab");
  EXPECT_FALSE(request.SgmlText);
  EXPECT_TRUE(request.Preload);
  EXPECT_EQ(GetNotesSeparator(), ';');
  EXPECT_EQ(request.ParameterFile, paramPath);
  EXPECT_EQ(request.PreloadDocument(), "from-file.qel");
}

TEST_F(ConvertRequestTest, DefaultsAndWidths) {
  const ConvertRequest none = Read("", {});
  EXPECT_TRUE(none.SgmlText);
  EXPECT_FALSE(none.Preload);
  EXPECT_EQ(none.InFormat, 0);

  // A missing parameter file leaves the arguments alone to make the request.
  ConvertRequest arguments;
  const std::string longArgument = "IN_FILE=" + std::string(100, 'a');
  const std::vector<const char*> args = {longArgument.c_str(), "OUT_FILE=o"};
  arguments.Read((work / "none.par").c_str(), 2, args.data());
  EXPECT_EQ(arguments.ParameterFile, "");
  EXPECT_EQ(arguments.InFile, std::string(79 - 8, 'a'));  // an argument holds 79 bytes
  // The cut name is never used: the request is refused.
  EXPECT_EQ(Big5(arguments.Check()),
            Big5("命令列參數 IN_FILE 超過 79 個字元（中文字每字算兩個）：請改寫在參數檔中"));

  const ConvertRequest lines =
      Read("IN_FILE=" + std::string(300, 'b') + "\nTXT_XML_TAB=" + std::string(100, 'c') +
               "\nDOC_NAME=" + std::string(77, 'd') + "名稱\n",
           {});
  EXPECT_EQ(lines.InFile, std::string(255 - 8, 'b'));  // a line holds 255 bytes
  EXPECT_EQ(lines.TxtXmlTab, std::string(79, 'c'));
  EXPECT_EQ(lines.DocName, std::string(77, 'd') + "名");  // cut on a character boundary
  // The first fault read refuses the request.
  EXPECT_EQ(Big5(lines.Check()),
            Big5("參數檔中 IN_FILE 這一行超過 255 個字元（中文字每字算兩個）"));

  // A later item of the key takes the place of the one that was cut, and of its fault.
  const ConvertRequest replaced =
      Read("IN_FILE=short.txt\nOUT_FILE=" + (work / "o.txt") +
               "\nDOC_NAME=" + std::string(80, 'd') + "\nDOC_NAME=書函\n",
           {longArgument.c_str()});
  EXPECT_EQ(replaced.InFile, "short.txt");
  EXPECT_EQ(replaced.Check(), "");
}

TEST_F(ConvertRequestTest, ARequestThatWouldOverwriteAnInputIsRefused) {
  const std::string in = work / "in.txt";
  ASSERT_TRUE(WriteWholeFile(in, "text"));
  ASSERT_TRUE(platform::test::MakeHardLink(in, work / "link.txt"));
  ASSERT_TRUE(platform::test::MakeSymlink(in, work / "symlink.txt"));
  struct Case {
    const char* name;
    std::string lines;
    const char* refusal;  // null: accepted
  };
  const std::string request = "IN_FILE=" + in + "\nIN_FORMAT=1\n";
  const Case cases[] = {
      {"no input", "OUT_FILE=out.txt\n", "未指明輸入檔名"},
      {"no output", request, "未指明輸出檔名"},
      {"another file", request + "OUT_FILE=" + (work / "out.txt"), nullptr},
      {"the same path", request + "OUT_FILE=" + in, ConvertRequest::kSameFileText},
      {"another spelling",
       request + "OUT_FILE=" + work.path() + "/../" +
           work.path().substr(work.path().rfind('/') + 1) + "/./in.txt",
       ConvertRequest::kSameFileText},
      {"a hard link", request + "OUT_FILE=" + (work / "link.txt"), ConvertRequest::kSameFileText},
      {"a symbolic link", request + "OUT_FILE=" + (work / "symlink.txt"),
       ConvertRequest::kSameFileText},
      {"the preloaded document", request + "PRELOAD=1\nOUT_FILE=" + (work / "in.qel"),
       ConvertRequest::kSameFileText},
      {"the document is not preloaded", request + "OUT_FILE=" + (work / "in.qel"), nullptr},
      {"the initial data",
       request + "INI_DATA=" + (work / "o.txt") + "\nOUT_FILE=" + (work / "o.txt"),
       ConvertRequest::kSameFileText},
      {"the recipient list of a package",
       request + "OUT_FORMAT=12\nTXT_XML_TAB=" + (work / "o.tab") +
           "\nOUT_FILE=" + (work / "o.tab"),
       ConvertRequest::kSameFileText},
  };
  for (const Case& c : cases) {
    const std::string refusal = Read(c.lines + "\n", {}).Check();
    EXPECT_EQ(Big5(refusal), Big5(c.refusal != nullptr ? c.refusal : "")) << c.name;
  }
}

}  // namespace
