// The desktop's recently-used list, read back by Python's own XML parser: our entry is there
// with its address, type and use count, another program's entries pass through, and a list
// we cannot read is never overwritten.
#include "platform/RecentDocuments.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/FileUri.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

// One line per bookmark: its address, the MIME type and each program's "name=count".
constexpr const char* kListBookmarks = R"(
import sys, xml.etree.ElementTree as ET
ns = {'b': 'http://www.freedesktop.org/standards/desktop-bookmarks',
      'm': 'http://www.freedesktop.org/standards/shared-mime-info'}
for mark in ET.parse(sys.argv[1]).getroot().findall('bookmark'):
    mime = mark.find('info/metadata/m:mime-type', ns)
    apps = ['%s=%s' % (a.get('name'), a.get('count'))
            for a in mark.findall('info/metadata/b:applications/b:application', ns)]
    print(mark.get('href'), mime.get('type') if mime is not None else '-', *apps)
)";

class RecentDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::SetEnv("XDG_DATA_HOME", data.path() + "/share"));
    SetTestClock({2026, 12, 16, 10, 30, 0, 0, 0});
    if (!test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  }
  void TearDown() override { ResetTestClock(); }

  std::string List() const { return data.path() + "/share/recently-used.xbel"; }

  // The bookmarks as Python reads them.
  std::string Bookmarks() const {
    const test::ToolRun run =
        test::RunToolCapturing({"/usr/bin/python3", "-c", kListBookmarks, List()});
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  std::string MakeFile(const std::string& name) const {
    const std::string path = data.path() + "/" + name;
    test::WriteText(path, "x");
    return path;
  }

  test::TempDir data;
  const std::string program = "platform_tests";
};

TEST_F(RecentDocumentsTest, AddsTheFileOnceAndCountsEachUse) {
  // "a b\xa4\xbd\xa4\xe5.qel": a blank and two Big5 characters, escaped as UTF-8 bytes.
  const std::string file = MakeFile("a b\xe5\x85\xac\xe6\x96\x87.qel");
  const std::string big5 = data.path() + "/a b\xa4\xbd\xa4\xe5.qel";
  ASSERT_TRUE(AddRecentDocument(big5));
  // The test's own folder holds a blank too: its part of the address is escaped alike.
  const std::string href = FileUri(data.path()) + "/a%20b%E5%85%AC%E6%96%87.qel";
  EXPECT_EQ(Bookmarks(), href + " application/x-zavon-qel " + program + "=1\n");
  EXPECT_NE(test::ReadText(List()).find("2026-12-16T"), std::string::npos);

  ASSERT_TRUE(AddRecentDocument(big5));
  EXPECT_EQ(Bookmarks(), href + " application/x-zavon-qel " + program + "=2\n");
  EXPECT_EQ(test::ModeOf(data.path() + "/share") & 0777, 0700u);
}

TEST_F(RecentDocumentsTest, KeepsAnotherProgramsEntries) {
  ASSERT_TRUE(test::RunTool({"/bin/mkdir", "-p", data.path() + "/share"}) == 0);
  test::WriteText(List(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<xbel version=\"1.0\" "
                  "xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
                  "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                  "<bookmark href=\"file:///srv/other.txt\" added=\"2026-01-01T00:00:00Z\">"
                  "<info><metadata owner=\"http://freedesktop.org\">"
                  "<mime:mime-type type=\"text/plain\"/><bookmark:applications>"
                  "<bookmark:application name=\"gedit\" exec=\"'gedit %u'\" count=\"3\"/>"
                  "</bookmark:applications></metadata></info></bookmark></xbel>\n");
  ASSERT_TRUE(AddRecentDocument(MakeFile("form.qrn")));
  EXPECT_EQ(Bookmarks(), "file:///srv/other.txt text/plain gedit=3\n" + FileUri(data.path()) +
                             "/form.qrn application/x-zavon-qrn " + program + "=1\n");
}

TEST_F(RecentDocumentsTest, LeavesAListItCannotReadAndAMissingFileOut) {
  ASSERT_TRUE(test::RunTool({"/bin/mkdir", "-p", data.path() + "/share"}) == 0);
  const std::string damaged = "<?xml version=\"1.0\"?><xbel><bookmark href=";
  test::WriteText(List(), damaged);
  EXPECT_FALSE(AddRecentDocument(MakeFile("letter.qel")));
  EXPECT_EQ(test::ReadText(List()), damaged);

  test::WriteText(List(), "<?xml version=\"1.0\"?><html/>");
  EXPECT_FALSE(AddRecentDocument(MakeFile("letter.qel")));
  EXPECT_EQ(test::ReadText(List()), "<?xml version=\"1.0\"?><html/>");

  ASSERT_EQ(::unlink(List().c_str()), 0);
  EXPECT_FALSE(AddRecentDocument(data.path() + "/gone.qel"));
  EXPECT_EQ(test::ReadText(List()), "<missing>");
}

}  // namespace
}  // namespace platform
