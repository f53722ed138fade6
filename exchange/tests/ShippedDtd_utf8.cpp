// The shipped DTDs against tools nobody here wrote: libxml2's own model of each DTD against
// our reader's records, xmllint validating a hand-written instance of each, and expat checking
// that the same instances are well-formed. Texts are compared as UTF-8 (this file compiles
// without the Big5 execution charset).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XMLForm.h"
#include "platform/Big5.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/Xmllint.h"
#include "testsupport/xml/DtdModel.h"

namespace {

const char* const kShipped[] = {"91_1.dtd",   "91_2.dtd",     "91_3.dtd", "91_4.dtd", "91_5.dtd",
                                "91_6.dtd",   "91_7.dtd",     "91_8.dtd", "91_9.dtd", "91_A.dtd",
                                "91_B.dtd",   "9.dtd",        "A.dtd",    "10.dtd",   "30.dtd",
                                "Roster.dtd", "91_Roster.dtd"};

std::string DataDir() { return std::string(ZV_SOURCE_DIR) + "/data"; }
std::string InstanceDir() { return std::string(ZV_TEST_DATA) + "/instances"; }

// Where our reader departs from the DTD on purpose; nothing else may differ.
//  - The parties' elements get the model of the name their look-ups fill.
const std::map<std::string, std::string> kForcedModels = {
    {"發文機關", "全銜"}, {"受文者", "全銜"},   {"正本", "全銜"},
    {"副本", "全銜"},     {"出席者", "單位名"}, {"列席者", "單位名"}};
//  - Three elements take the reader's built-in declarations (the shipped ones allow repeated
//    rows, or a repeated 機關, which the built-in ones do not).
const std::map<std::string, std::string> kBuiltInModels = {
    {"簽", "(機關,受文者?,主旨,段落*,署名,年月日)"},
    {"簽稿會核單", "(全銜,案情摘要,主辦單位,收文字號?,受會單位,會核意見,收會時間,會畢時間)"},
    {"檔案目次表",
     "(全銜,目次,收文字號,來文字號,發文字號,公文類別,來文者,受文者,主旨,附件數,銷燬,續存)"}};
//  - The attribute of the attachment names is recorded on 附件, which is always a text
//    element; an element with an attribute list and a text model is a text element too.
//  - Only the first attribute of an <!ATTLIST> is read: the shipped DTDs give one each.

bool HasTextModel(const std::string& model) {
  for (const char* prefix : {"#PCDATA", "(#PCDATA", "#pcdata", "(#pcdata", "(文字,"}) {
    if (model.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

std::string Utf8(const char* big5) { return platform::Big5ToUtf8(big5); }

// One line per record, as our reader has it and as libxml2's model says it should be.
std::vector<std::string> OurRecords(LinkList& list) {
  std::vector<std::string> lines;
  for (Object* object = list.First(); object != nullptr; object = list.Next(object)) {
    const auto* record = static_cast<const XMLForm*>(object);
    std::string line = std::to_string(record->GetKind()) + " " + Utf8(record->GetName());
    if (record->GetKind() == XmlAttribute) line += "." + Utf8(record->GetAttrName());
    line += " " + Utf8(record->GetModel());
    if (record->GetKind() == XmlAttribute) line += " " + Utf8(record->GetDefault());
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ExpectedRecords(const platform::test::DtdModel& model) {
  std::set<std::string> withAttributes;
  for (const auto& attribute : model.attributes) {
    withAttributes.insert(attribute.element == "附件檔名" ? "附件" : attribute.element);
  }
  // The shipped DTDs declare each element before its attribute list, so the records follow
  // libxml2's declaration order: each element, then the attributes declared up to the next.
  std::vector<std::string> lines;
  for (const auto& element : model.elements) {
    std::string text = element.model;
    if (auto forced = kForcedModels.find(element.name); forced != kForcedModels.end()) {
      text = forced->second;
    } else if (auto builtIn = kBuiltInModels.find(element.name); builtIn != kBuiltInModels.end()) {
      text = builtIn->second;
    }
    int kind = text.rfind("EMPTY", 0) == 0 ? XmlEmptyElement : XmlElement;
    if (element.name == "附件" || (withAttributes.count(element.name) && HasTextModel(text))) {
      kind = XmlTextElement;
    }
    lines.push_back(std::to_string(kind) + " " + element.name + " " + text);
  }
  for (const auto& attribute : model.attributes) {
    const std::string owner = attribute.element == "附件檔名" ? "附件" : attribute.element;
    lines.push_back(std::to_string(XmlAttribute) + " " + owner + "." + attribute.name + " " +
                    attribute.type + " " + attribute.defaultDecl);
  }
  return lines;
}

// Our records in the same grouping: elements in order, then attributes in order.
std::vector<std::string> Grouped(const std::vector<std::string>& records) {
  std::vector<std::string> elements;
  std::vector<std::string> attributes;
  for (const std::string& line : records) {
    (line.rfind(std::to_string(XmlAttribute) + " ", 0) == 0 ? attributes : elements)
        .push_back(line);
  }
  elements.insert(elements.end(), attributes.begin(), attributes.end());
  return elements;
}

// The records that differ, as readable lines: "-" ours, "+" libxml2's.
std::string Difference(const std::vector<std::string>& ours,
                       const std::vector<std::string>& expected) {
  std::string text;
  const std::size_t n = std::max(ours.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string a = i < ours.size() ? ours[i] : "(none)";
    const std::string b = i < expected.size() ? expected[i] : "(none)";
    if (a != b) text += "\n- " + a + "\n+ " + b;
  }
  return text;
}

TEST(ShippedDtdTest, OurReaderAgreesWithLibxml2OnEveryShippedDtd) {
  for (const char* name : kShipped) {
    SCOPED_TRACE(name);
    ClearError();
    const std::unique_ptr<LinkList> list =
        LoadDtd(XmlKindByFile, DtdModeByName, DataDir().c_str(), name);
    ASSERT_NE(list, nullptr) << platform::Big5ToUtf8(GetErrorText());
    platform::test::DtdModel model;
    std::string error;
    ASSERT_TRUE(platform::test::ReadDtdModel(DataDir() + "/" + name, model, error)) << error;
    ASSERT_FALSE(model.elements.empty());
    const std::vector<std::string> ours = Grouped(OurRecords(*list));
    const std::vector<std::string> expected = ExpectedRecords(model);
    EXPECT_TRUE(ours == expected) << Difference(ours, expected);
  }
}

TEST(ShippedDtdTest, EveryDtdBeginsWithTheBig5Declaration) {
  for (const char* name : kShipped) {
    const std::string text = platform::test::ReadWholeFile(DataDir() + "/" + name);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"BIG5\"?>\n", 0), 0u) << name;
  }
}

// The instances, each beside its DTD in a directory of their own.
class ShippedInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kShipped) Copy(DataDir() + "/" + name, dir / name);
  }
  static void Copy(const std::string& from, const std::string& to) {
    const std::string bytes = platform::test::ReadWholeFile(from);
    ASSERT_FALSE(bytes.empty()) << from;
    std::FILE* file = std::fopen(to.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
  }
  // The instances: one per DTD, both roots of 30.dtd.
  static std::vector<std::string> Instances() {
    std::vector<std::string> names;
    for (const char* name : kShipped) {
      const std::string dtd = name;
      names.push_back(dtd.substr(0, dtd.size() - 4) + ".di");
    }
    names.push_back("30-case.di");
    return names;
  }

  platform::test::TempDir dir;
};

TEST_F(ShippedInstanceTest, XmllintValidatesAnInstanceOfEachDtd) {
  if (!platform::test::XmllintInstalled()) GTEST_SKIP() << "xmllint is not installed";
  for (const std::string& name : Instances()) {
    Copy(InstanceDir() + "/" + name, dir / name);
    const platform::test::ToolRun run =
        platform::test::RunXmllint({"--noout", "--valid"}, dir / name);
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
  }
  // A stray element is refused, so the validation above is real.
  Copy(InstanceDir() + "/91_2.di", dir / "bad.di");
  std::string bytes = platform::test::ReadWholeFile(dir / "bad.di");
  bytes.insert(bytes.rfind("</"), "<bogus/>");
  std::FILE* file = std::fopen((dir / "bad.di").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  EXPECT_NE(platform::test::RunXmllint({"--noout", "--valid"}, dir / "bad.di").status, 0);
}

TEST_F(ShippedInstanceTest, ExpatFindsEachInstanceWellFormed) {
  if (!platform::test::OnPath("xmlwf")) GTEST_SKIP() << "xmlwf is not installed";
  // expat reads no Big5: each instance goes to it as UTF-8 with the declaration to match.
  const std::string big5Declaration = "encoding=\"BIG5\"";
  for (const std::string& name : Instances()) {
    std::string text =
        platform::Big5ToUtf8(platform::test::ReadWholeFile(InstanceDir() + "/" + name));
    const std::size_t at = text.find(big5Declaration);
    ASSERT_NE(at, std::string::npos) << name;
    text.replace(at, big5Declaration.size(), "encoding=\"UTF-8\"");
    const std::string path = dir / (name + ".utf8");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    const platform::test::ToolRun run = platform::test::RunToolCapturing({"/usr/bin/xmlwf", path});
    // xmlwf reports problems on standard output and exits 0 or 2 depending on its version.
    EXPECT_EQ(run.out, "") << name;
    EXPECT_EQ(run.err, "") << name;
    EXPECT_EQ(run.status, 0) << name;
  }
}

}  // namespace
