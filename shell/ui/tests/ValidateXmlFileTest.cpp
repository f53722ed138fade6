// The check of an XML exchange file: a missing file, a valid one and a broken one, and the
// outside validator (xmllint) agreeing; the messages of a failed check go to a fresh log in
// the private temporary directory.
#include "shell/ui/ValidateXmlFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "shell/RunContext.h"
#include "testsupport/TempDir.h"
#include "testsupport/Xmllint.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

constexpr char kDtd[] =
    "<?xml version=\"1.0\" encoding=\"BIG5\"?>\n"
    "<!ELEMENT 函 (主旨,說明?)>\n<!ELEMENT 主旨 (#PCDATA)>\n"
    "<!ELEMENT 說明 (#PCDATA)>\n";
constexpr char kHead[] =
    "<?xml version=\"1.0\" encoding=\"BIG5\"?>\n"
    "<!DOCTYPE 函 SYSTEM \"letter.dtd\">\n";

class ValidateXmlFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentRun().info.SystemPath = dir.path();
    ASSERT_TRUE(WriteWholeFile(dir / "letter.dtd", kDtd));
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return 1;
    });
  }
  // What the outside validator says, when it is there: 1 valid, 0 not, -1 not run.
  int Xmllint(const std::string& path) const {
    if (!platform::test::XmllintInstalled()) return -1;
    return platform::test::RunXmllint({"--valid", "--noout"}, path, dir.path()).status == 0;
  }

  platform::test::TempDir dir;
  std::vector<std::string> boxes;
};

TEST_F(ValidateXmlFileTest, AgreesWithTheOutsideValidatorAndLogsWhatFailed) {
  struct Case {
    const char* name;
    std::string body;
    bool valid;
  } cases[] = {
      {"good.di", "<函><主旨>請查照。</主旨><說明>一、依據。</說明></函>\n", true},
      {"order.di", "<函><說明>一、依據。</說明><主旨>請查照。</主旨></函>\n", false},
      {"open.di", "<函><主旨>請查照。</主旨>\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.name;
    ASSERT_TRUE(WriteWholeFile(path, kHead + c.body));
    boxes.clear();
    EXPECT_EQ(c.valid, ValidateXmlFile(path.c_str()));
    const int outside = Xmllint(path);
    if (outside >= 0) {
      EXPECT_EQ(c.valid, outside == 1);
    }
    if (c.valid) {
      EXPECT_TRUE(boxes.empty());
      continue;
    }
    // "檢查有誤,請參考[<log>]檔": a log of its own in the private temporary directory.
    ASSERT_EQ(1u, boxes.size());
    const std::string& box = boxes[0];
    const std::size_t open = box.find('[');
    const std::size_t close = box.rfind(']');
    ASSERT_TRUE(open != std::string::npos && close > open) << box;
    EXPECT_EQ("檢查有誤,請參考", box.substr(0, open));
    const std::string log = box.substr(open + 1, close - open - 1);
    EXPECT_EQ(0u, log.rfind(platform::TempDirectory() + "/", 0)) << log;
    EXPECT_FALSE(ReadWholeFile(log).empty());
  }
  boxes.clear();
  EXPECT_FALSE(ValidateXmlFile((dir / "none.di").c_str()));
  EXPECT_EQ(std::vector<std::string>{"找不到[" + dir / "none.di" + "]檔案"}, boxes);
}

}  // namespace
