// The converter's command line: "/F", the parameter file and the items, or a refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batchconv/ConvertMain.h"
#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

TEST(ConvertMainTest, TheCommandLineIsSlashFAndAParameterFile) {
  platform::test::TempDir work;
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", work.path()));
  ASSERT_TRUE(WriteWholeFile(work / "in.txt", "＠主旨\r\n請查照。\r\n"));
  const std::string good = work / "good.par";
  ASSERT_TRUE(WriteWholeFile(good, "IN_FILE=" + (work / "in.txt") +
                                       "\nIN_FORMAT=1\nOUT_FILE=" + (work / "out.qel") + "\n"));
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
    const char* message;  // on standard error; null: nothing
  };
  const Case cases[] = {
      {"no arguments", {}, -1, "呼叫參數不正確"},
      {"/F alone", {"/F"}, -1, "呼叫參數不正確"},
      {"another option", {"/X", good}, -1, "呼叫參數不正確"},
      {"no option", {good, good}, -1, "呼叫參數不正確"},
      {"a request without an input", {"/F", work / "none.par"}, -1, "未指明輸入檔名"},
      {"a good request", {"/F", good}, 0, nullptr},
      {"/f and more letters count as /F", {"/fx", good, "SGML_TEXT=1"}, 0, nullptr},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const int code = ConvertMain(work / "qeltrans", c.args);
    const std::string errors = platform::Utf8ToBig5(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(code, c.code) << c.name;
    // Qt may add notes of its own; the converter's messages are the lines captioned "注意".
    if (c.message == nullptr) {
      EXPECT_EQ(errors.find("注意"), std::string::npos) << c.name << ": " << Big5(errors).bytes;
    } else {
      EXPECT_NE(errors.find(std::string("注意: ") + c.message + "\n"), std::string::npos)
          << c.name << ": " << Big5(errors).bytes;
    }
  }
}

}  // namespace
