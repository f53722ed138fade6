// Tests of the validator: the DTD that the DOCTYPE names, found only in the given directory;
// the messages; entities kept to that directory; agreement with xmllint.
#include "platform/XmlValidator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/tests/FileTestSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/Xmllint.h"

namespace platform {
namespace {

using test::WriteText;

std::string Joined(const std::vector<std::string>& messages) {
  std::string text;
  for (const auto& message : messages) text += message + "\n";
  return text;
}

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n";
// The root is a Big5 name (two characters); its attribute names an unparsed entity.
const std::string kRoot = "\xA4\xA4\xA4\xE5";
const std::string kDtd = kDecl + "<!ELEMENT " + kRoot +
                         " (title, item*)>\r\n"
                         "<!ATTLIST " +
                         kRoot +
                         " file ENTITY #IMPLIED>\r\n"
                         "<!ELEMENT title (#PCDATA)>\r\n"
                         "<!ELEMENT item (#PCDATA)>\r\n";

std::string Document(const std::string& literal, const std::string& body,
                     const std::string& subset = "") {
  return kDecl + "<!DOCTYPE " + kRoot + " SYSTEM \"" + literal + "\"" +
         (subset.empty() ? "" : " [\r\n" + subset + "]") + ">\r\n" + body + "\r\n";
}

class XmlValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dtds = root / "dtds";
    ASSERT_EQ(mkdir(dtds.c_str(), 0700), 0);
    WriteText(dtds + "/t.dtd", kDtd);
    // A DTD that allows anything, outside the directory.
    WriteText(root / "any.dtd", "<!ELEMENT " + kRoot + " ANY>");
  }
  bool Check(const std::string& document) {
    WriteText(root / "doc.di", document);
    return ValidateXml(root / "doc.di", dtds, messages);
  }

  test::TempDir root;
  std::string dtds;
  std::vector<std::string> messages;
};

TEST_F(XmlValidatorTest, ValidDocumentWithUserDefinedCharactersPasses) {
  const std::string subset =
      "<!NOTATION DI SYSTEM \"\">\r\n<!ENTITY f1 SYSTEM \"a.doc\" NDATA DI>\r\n";
  EXPECT_TRUE(Check(Document(
      "t.dtd",
      "<" + kRoot + " file=\"f1\"><title>\xFA\x40\x8E\x40</title>" + "<item/></" + kRoot + ">",
      subset)))
      << Joined(messages);
  EXPECT_TRUE(messages.empty()) << Joined(messages);
}

TEST_F(XmlValidatorTest, InvalidDocumentsGiveMessagesWithTheirLines) {
  struct Case {
    const char* what;
    std::string body;
    std::string expected;  // a piece of some message
  };
  const Case cases[] = {
      {"missing child", "<" + kRoot + ">\r\n<item/></" + kRoot + ">", "doc.di:3:"},
      {"undeclared element", "<" + kRoot + "><title/>\r\n\r\n<other/></" + kRoot + ">", "other"},
      {"unknown entity", "<" + kRoot + " file=\"nothing\"><title/></" + kRoot + ">", "nothing"},
      {"not well-formed", "<" + kRoot + ">\r\n<title></" + kRoot + ">", "doc.di:4:"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Check(Document("t.dtd", c.body))) << c.what;
    EXPECT_NE(Joined(messages).find(c.expected), std::string::npos) << c.what << "\n"
                                                                    << Joined(messages);
  }
}

TEST_F(XmlValidatorTest, TheDtdIsLookedForInTheDirectoryOnly) {
  const std::string good = "<" + kRoot + "><title/></" + kRoot + ">";
  const std::string loose = "<" + kRoot + "><anything/></" + kRoot + ">";
  // Whatever directory the literal names, the name is looked for among the DTDs.
  EXPECT_TRUE(Check(Document("C:\\somewhere\\t.dtd", good))) << Joined(messages);
  EXPECT_TRUE(Check(Document("/etc/t.dtd", good))) << Joined(messages);
  // The permissive DTD beside the DTD directory is never reached.
  for (const std::string& literal :
       std::vector<std::string>{"../any.dtd", root / "any.dtd", "..\\any.dtd"}) {
    EXPECT_FALSE(Check(Document(literal, loose))) << literal;
    EXPECT_NE(Joined(messages).find("any.dtd: cannot read"), std::string::npos) << Joined(messages);
  }
  EXPECT_FALSE(Check(kDecl + good));
  EXPECT_NE(Joined(messages).find("names no DTD"), std::string::npos) << Joined(messages);
  EXPECT_FALSE(Check(Document("..", good)));
}

TEST_F(XmlValidatorTest, EntitiesComeOnlyByBaseNameFromTheDirectory) {
  // A DTD that takes its item declaration from a parameter entity.
  WriteText(dtds + "/item.ent", "<!ELEMENT item (#PCDATA)>");
  WriteText(root / "evil.ent", "<!ELEMENT item ANY>");
  auto dtdWith = [](const std::string& literal) {
    return kDecl + "<!ELEMENT " + kRoot + " (title, item*)>\r\n<!ELEMENT title (#PCDATA)>\r\n" +
           "<!ENTITY % items SYSTEM \"" + literal + "\">\r\n%items;\r\n";
  };
  const std::string body = "<" + kRoot + "><title/><item>x</item></" + kRoot + ">";
  WriteText(dtds + "/p.dtd", dtdWith("item.ent"));
  EXPECT_TRUE(Check(Document("p.dtd", body))) << Joined(messages);
  // The absolute path is written as a URI path: a blank in the temporary folder's name would
  // otherwise make libxml2 drop the declaration as no URI at all, before our loader refuses it.
  for (const std::string& literal :
       std::vector<std::string>{"../evil.ent", test::PercentEncodedPath(root / "evil.ent"),
                                "sub/item.ent", "http://127.0.0.1:9/item.ent", "file:item.ent"}) {
    WriteText(dtds + "/p.dtd", dtdWith(literal));
    EXPECT_FALSE(Check(Document("p.dtd", body))) << literal;
    EXPECT_NE(Joined(messages).find("entity refused"), std::string::npos) << literal << "\n"
                                                                          << Joined(messages);
  }
  // Those of the document's internal subset are not read: the loose declaration outside
  // does not make an invalid document pass.
  WriteText(dtds + "/p.dtd", dtdWith("item.ent"));
  const std::string loose = "<" + kRoot + "><title/><item><title/></item></" + kRoot + ">";
  EXPECT_FALSE(Check(Document("p.dtd", loose, "<!ENTITY % up SYSTEM \"../evil.ent\">%up;")));
}

TEST_F(XmlValidatorTest, FilesOverTheSizeLimitAreRefused) {
  WriteText(root / "doc.di", Document("t.dtd", "<" + kRoot + "><title/></" + kRoot + ">"));
  EXPECT_FALSE(ValidateXml(root / "doc.di", dtds, messages, 40));
  EXPECT_NE(Joined(messages).find("too large"), std::string::npos) << Joined(messages);
}

// xmllint, reading the DTD beside the file by the same name, judges the same way; also in a
// folder whose name a URI made of it unescaped would misread (a blank, '#', '%', '?', ':').
TEST_F(XmlValidatorTest, AgreesWithXmllint) {
  if (!test::XmllintInstalled()) GTEST_SKIP() << "xmllint is not installed";
  const std::string odd = root / "a b#1%20?x;y:z.d";
  ASSERT_EQ(mkdir(odd.c_str(), 0700), 0);
  const std::string bodies[] = {
      "<" + kRoot + "><title>x</title><item/><item>y</item></" + kRoot + ">",
      "<" + kRoot + "><item/></" + kRoot + ">",
      "<" + kRoot + "><title/><title/></" + kRoot + ">",
      "<" + kRoot + " file=\"f\"><title/></" + kRoot + ">",
  };
  for (const std::string& folder : {dtds, odd}) {
    WriteText(folder + "/t.dtd", kDtd);
    for (const std::string& body : bodies) {
      WriteText(folder + "/doc.di", Document("t.dtd", body));
      const bool ours = ValidateXml(folder + "/doc.di", folder, messages);
      const test::ToolRun lint = test::RunXmllint({"--noout", "--valid"}, folder + "/doc.di");
      EXPECT_EQ(ours, lint.status == 0) << folder << "\n"
                                        << body << "\n"
                                        << Joined(messages) << lint.err;
    }
  }
}

}  // namespace
}  // namespace platform
