// The kind of an XML exchange file: the root from the DOCTYPE or the first element, the
// letter kind of a "函", in Big5 and UTF-8 files, checked against xmllint's reading.
#include "editor/XmlDocumentKind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "testsupport/TempDir.h"
#include "testsupport/Xmllint.h"

namespace {

// Each case's text is written to a temporary file in Big5 or UTF-8, read with ReadXmlDocumentKind,
// and the result compared with the table and, where xmllint is installed, with that tool's answer.
// Write makes the file and Xpath asks the tool. Case texts and expected names are kept in Big5, so
// whatever meets UTF-8 data goes through Big5ToUtf8 first. The last test covers a path that cannot
// be opened.
void Write(const std::string& path, const std::string& bytes) {
  const int handle = platform::OpenFile(path, platform::kOpenCreate);
  // The ASSERT macros leave the function with a plain return, so Write has to stay void.
  ASSERT_GE(handle, 0);
  ASSERT_EQ(platform::WriteFile(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())),
            static_cast<std::int64_t>(bytes.size()));
  ASSERT_TRUE(platform::CloseFile(handle));
}

// A row with `found` false expects `{}`: a failed read must hand back an empty kind.
struct Case {
  const char* name;
  std::string big5Text;  // the file's text, in Big5; written as UTF-8 when `utf8`
  bool utf8;
  bool found;
  XmlDocumentKind expected;
};

// 206 characters with the quotes and ".dtd". It has to stand above kCases, whose initialiser
// copies it, because these objects are built in order of definition.
const std::string kLongSystem = "\"" + std::string(200, 'd') + ".dtd\"";

const Case kCases[] = {
    {"big5 letter",
     "<?xml version=\"1.0\" encoding=\"Big5\"?>\n<!DOCTYPE 函 SYSTEM \"104_2_utf8.dtd\">\n"
     "<函><發文機關>市府</發文機關><函類別 代碼=\"令\"/></函>\n",
     false,
     true,
     {"函", "令"}},
    {"utf-8 letter",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE 函 SYSTEM \"a.dtd\">\n"
     "<函><函類別 代碼=\"書函\"/></函>\n",
     true,
     true,
     {"函", "書函"}},
    {"long doctype line",
     "<?xml version=\"1.0\" encoding=\"big5\"?>\n<!DOCTYPE 公告 SYSTEM " + kLongSystem +
         ">\n<公告><主旨>公告事項</主旨></公告>\n",
     false,
     true,
     {"公告", ""}},
    // The second byte of "加" is '[', which must not end the DOCTYPE's name.
    {"trail byte like a bracket",
     "<?xml version=\"1.0\" encoding=\"Big5\"?>\n<!DOCTYPE 加班通知 SYSTEM \"a.dtd\">\n"
     "<加班通知/>\n",
     false,
     true,
     {"加班通知", ""}},
    {"root without doctype",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<簽><主旨>x</主旨></簽>\n",
     true,
     true,
     {"簽", ""}},
    {"letter kind only under a letter",
     "<?xml version=\"1.0\" encoding=\"Big5\"?>\n"
     "<開會通知單><函類別 代碼=\"令\"/></開會通知單>\n",
     false,
     true,
     {"開會通知單", ""}},
    {"public doctype",
     "<?xml version=\"1.0\" encoding=\"Big5\"?>\n<!DOCTYPE 函 PUBLIC \"-//x\" \"a.dtd\">\n"
     "<函/>\n",
     false,
     false,
     {}},
    {"plain root",
     "<?xml version=\"1.0\" encoding=\"Big5\"?>\n<letter><a/></letter>\n",
     false,
     false,
     {}},
    {"not xml", "no markup here\n", false, false, {}},
};

// xmllint's names, in UTF-8, for the file's root and its letter kind.
std::string Xpath(const std::string& path, const char* expression) {
  const platform::test::ToolRun run =
      platform::test::RunXmllint({"--xpath", platform::Big5ToUtf8(expression)}, path);
  // The tool ends its output with a newline, which would break the comparison.
  std::string out = run.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(XmlDocumentKind, FixturesMatchXmllint) {
  platform::test::TempDir dir;
  const bool haveXmllint = platform::test::XmllintInstalled();
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / ("f" + std::to_string(n++) + ".xml");
    Write(path, c.utf8 ? platform::Big5ToUtf8(c.big5Text) : c.big5Text);
    // Filled beforehand so that a reader that leaves old values in place, on success or failure,
    // is caught.
    XmlDocumentKind kind{"stale", "stale"};
    EXPECT_EQ(ReadXmlDocumentKind(path, kind), c.found);
    EXPECT_EQ(kind, c.expected);
    // A rejected file may still be well-formed XML with a root that xmllint reports, as in "plain
    // root", so only accepted files are compared.
    if (!c.found || !haveXmllint) continue;
    EXPECT_EQ(Xpath(path, "name(/*)"), platform::Big5ToUtf8(c.expected.root));
    if (c.expected.root == "函") {
      EXPECT_EQ(Xpath(path, "string(//函類別/@*[1])"), platform::Big5ToUtf8(c.expected.letterKind));
    }
  }
}

TEST(XmlDocumentKind, MissingFileFails) {
  XmlDocumentKind kind;
  EXPECT_FALSE(ReadXmlDocumentKind("/nonexistent/zv/a.xml", kind));
  EXPECT_EQ(kind, XmlDocumentKind{});
}

}  // namespace
