// The programs without windows as a person first tries them at a terminal: asked how they
// are called, each prints its usage on standard output and ends with 0.
#include <gtest/gtest.h>

#include <string>

#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

TEST(ProgramUsageTest, EachProgramAskedHowItIsCalledPrintsItsUsageAndEndsWithZero) {
  platform::test::TempDir work;  // where a program that ignored the question would work
  for (const char* program : {"qeltrans", "imgtake32", "txbridge", "dirqel"}) {
    for (const char* asking : {"--help", "-h", "/?", "--HELP"}) {
      SCOPED_TRACE(std::string(program) + " " + asking);
      platform::test::ToolOptions options;
      options.directory = work.path();
      const platform::test::ToolRun run = platform::test::RunToolCapturing(
          {std::string(ZV_BIN_DIR) + "/" + program, asking}, options);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      const std::string out = platform::Utf8ToBig5(run.out);
      EXPECT_TRUE(out.starts_with("用法：" + std::string(program) + " ")) << run.out;
      EXPECT_TRUE(out.ends_with("\n")) << run.out;
    }
  }
}

}  // namespace
