// The shipped basic dictionary: the build's file opens by its title from the dictionary
// directory beside the programs, and exports to exactly the text it was made from, which
// iconv reads as code page 950.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

TEST(BasicDictionaryTest, OpensByItsTitleAndExportsTheTextItWasMadeFrom) {
  ClearError();
  const std::string directory = std::string(ZV_BIN_DIR) + "/dic";
  DictionFile* file = OpenDictionFile(directory.c_str(), "公文基本詞庫");
  ASSERT_NE(file, nullptr) << GetErrorText();
  EXPECT_STREQ(file->GetTitle(), "公文基本詞庫");
  for (const char* name : {"期望語", "引述語", "附件用語", "稱謂語", "結束語"}) {
    const DictionField* field = file->FindField(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_GT(field->GetCount(), 3) << name;
  }
  ASSERT_NE(file->FindField("期望語")->FindWord("請查照"), nullptr);

  platform::test::TempDir dir;
  const std::string exported = dir / "basic.txt";
  ASSERT_TRUE(file->ExportText(exported.c_str()));
  const std::string source =
      ReadWholeFile(std::string(ZV_SOURCE_DIR) + "/data/dictionaries/公文基本詞庫.txt");
  EXPECT_TRUE(SameBytes(ReadWholeFile(exported), source));
  EXPECT_EQ(platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", exported},
                                      dir / "utf8.txt"),
            0);
  // Let go without the save of a last release: the build's file stays as the build made it.
  ResetOpenDictionFiles();
}

}  // namespace
