// The file: URI of a path: every byte that a reader of the URI would take for something other
// than a letter of the path is escaped, and only those.
#include "platform/FileUri.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FileUriTest, EscapesEveryByteOutsideTheUnreservedSetAndTheSlash) {
  const struct {
    const char* path;
    const char* uri;
  } cases[] = {
      {"/srv/AZaz09-._~/x", "file:///srv/AZaz09-._~/x"},
      {"/tmp/tmp dir.d/a b", "file:///tmp/tmp%20dir.d/a%20b"},
      // A name in Chinese: its UTF-8 bytes, each escaped, in upper-case hex.
      {"/srv/\xe5\x85\xac\xe6\x96\x87.qel", "file:///srv/%E5%85%AC%E6%96%87.qel"},
      // Left as they are, these would read as an escape, a fragment and a query.
      {"/srv/100%/a#1/why?.qel", "file:///srv/100%25/a%231/why%3F.qel"},
      // The bytes just outside the ranges of letters and digits, and a backslash.
      {"/@[`{/:\\", "file:///%40%5B%60%7B/%3A%5C"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileUri(c.path), c.uri) << c.path;
}

}  // namespace
}  // namespace platform
