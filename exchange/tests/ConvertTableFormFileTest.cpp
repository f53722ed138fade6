// The old table-form conversion refuses with the format error naming the old file, and
// writes nothing.
#include "exchange/ConvertTableFormFile.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "testsupport/TempDir.h"

namespace {

TEST(ConvertTableFormFileTest, RefusesWithTheFormatErrorAndWritesNothing) {
  platform::test::TempDir dir;
  const std::string target = dir / "converted.tmp";
  ClearError();
  EXPECT_FALSE(ConvertTableFormFile("/srv/forms/old.tbl", target.c_str()));
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_BAD_FORMAT, "/srv/forms/old.tbl"));
  EXPECT_FALSE(FileExists(target.c_str()));
}

}  // namespace
