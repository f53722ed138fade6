/*
 * Checks how DTD text becomes an ordered list of XMLForm records, and how a content model is split
 * into names. The DtdReaderTest cases write small DTD files into a temporary directory, load them
 * through LoadDtd and compare the list with one-line texts made by Records. Refusals are checked
 * by a null list and, in many cases, by the stored error text as well. The TransFrameNameTest
 * cases call TransFrameName directly, without files. Order matters throughout: an include adds its
 * records where it is referenced, and an attribute list affects only an element declared before
 * it.
 */
#include "exchange/DtdReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "base/StringList.h"
#include "exchange/DtdChoice.h"
#include "exchange/XMLForm.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// A record as one line: kind, name (".attribute" for attribute records), model, default.
std::vector<Big5> Records(LinkList* list) {
  // A null list and an empty one both give no lines, so callers assert that the list is not null
  // before comparing.
  std::vector<Big5> lines;
  if (list == nullptr) return lines;
  for (Object* object = list->First(); object != nullptr; object = list->Next(object)) {
    const auto* record = static_cast<const XMLForm*>(object);
    // Kinds seen in the expected texts: 0 is an element with a model, 2 an entity with a value, 3
    // an entity naming a file, 4 an EMPTY element, 5 an attribute, and 6 an element with text that
    // also has an attribute.
    std::string line = std::to_string(record->GetKind()) + " " + record->GetName();
    if (*record->GetAttrName() != '\0') line += std::string(".") + record->GetAttrName();
    // The blank is written even when the model is empty, while attribute and default appear only
    // when set. A record named 丁(戊) without a model therefore reads "0 丁(戊) " with a trailing
    // blank.
    line += std::string(" ") + record->GetModel();
    if (*record->GetDefault() != '\0') line += std::string(" ") + record->GetDefault();
    lines.emplace_back(line);
  }
  return lines;
}

class DtdReaderTest : public ::testing::Test {
 protected:
  // A failed write ends only this helper, not the calling test. Writing the same name again
  // replaces the DTD of the previous step.
  void Write(const char* name, const std::string& text) {
    ASSERT_TRUE(WriteWholeFile(dir / name, text));
  }
  // The caller owns the list; pointers obtained from it by the Find functions or At are valid only
  // while it lives.
  std::unique_ptr<LinkList> Load(const char* name = "main.dtd") {
    return LoadDtd(XmlKindByFile, DtdModeByName, dir.path().c_str(), name);
  }
  // Whether the load failed with error 11.
  bool RefusedAsBadFormat(const char* name = "main.dtd") {
    // Load first, then read the error text. Comparing the text as well as the null result keeps a
    // failure for another reason, such as a missing main file, from passing as a refusal.
    const std::unique_ptr<LinkList> list = Load(name);
    const std::string expected = ErrorMessage(ERR_BAD_FORMAT);
    return list == nullptr && expected == GetErrorText();
  }

  platform::test::TempDir dir;
};

// One DTD text and the records it must give, in file order and in the format of Records.
struct LineRuleCase {
  const char* title;
  const char* dtd;
  std::vector<Big5> records;
};

// Covers the rules for single declarations. Kind 6 depends on order: 甲 is declared before its
// attribute list and changes from 0 to 6, while 乙 comes after its list and stays 0.
TEST_F(DtdReaderTest, LineRulesMakeTheseRecords) {
  const LineRuleCase cases[] = {
      {"comments on one line and over several",
       "<!-- 一行 -->\n<!ELEMENT 甲 (#PCDATA)>\n<!--\n<!ELEMENT 乙 EMPTY>\n-->\n"
       "<!ELEMENT 丙 EMPTY>\n",
       {"0 甲 (#PCDATA)", "4 丙 EMPTY"}},
      {"entities: SYSTEM gives the file name without quotes; a value keeps its token",
       "<!ENTITY % 共用 SYSTEM \"common.dtd\">\n<!ENTITY % 版本 \"1.0\">\n",
       {"3 共用 common.dtd", "2 版本 \"1.0\">"}},
      {"a model with a blank after each comma is joined",
       "<!ELEMENT 甲 (乙, 丙, 丁)>\n",
       {"0 甲 (乙,丙,丁)"}},
      {"lines of a declaration are joined without a separator",
       "<!ELEMENT 甲 (乙,\n丙)>\n<!ELEMENT 丁\n(戊)>\n",
       {"0 甲 (乙,丙)", "0 丁(戊) "}},
      {"the parties' models are forced",
       "<!ELEMENT 受文者 (機關)>\n<!ELEMENT 正本 (甲*)>\n<!ELEMENT 出席者 EMPTY>\n",
       {"0 受文者 全銜", "0 正本 全銜", "0 出席者 單位名"}},
      {"built-in declarations replace three elements",
       "<!ELEMENT  簽 (甲)>\n<!ELEMENT  簽稿會核單 (乙)>\n<!ELEMENT 檔案目次表 (丙)>\n",
       {"0 簽 (機關,受文者?,主旨,段落*,署名,年月日)",
        "0 簽稿會核單 (全銜,案情摘要,主辦單位,收文字號?,受會單位,會核意見,收會時間,會畢時間)",
        "0 檔案目次表 (丙)"}},
      {"the attachment element and the attribute of its file names",
       "<!ELEMENT 附件 (文字,附件檔名?)>\n<!ATTLIST 附件檔名 附件名 ENTITIES #REQUIRED>\n",
       {"6 附件 (文字,附件檔名?)", "5 附件.附件名 ENTITIES #REQUIRED"}},
      {"an attribute list marks a text element declared before it; first attribute only",
       "<!ELEMENT 甲 (#PCDATA)>\n<!ATTLIST 甲 代碼 CDATA #IMPLIED 名稱 CDATA #REQUIRED>\n"
       "<!ATTLIST 乙 代碼 CDATA #IMPLIED>\n<!ELEMENT 乙 (#PCDATA)>\n"
       "<!ELEMENT 丙 (文字,條列*)>\n<!ATTLIST 丙\n 序號 CDATA #IMPLIED>\n",
       {"6 甲 (#PCDATA)", "5 甲.代碼 CDATA #IMPLIED", "5 乙.代碼 CDATA #IMPLIED", "0 乙 (#PCDATA)",
        "6 丙 (文字,條列*)", "5 丙.序號 CDATA #IMPLIED"}},
      {"a name group declares its first alternative; a second model declares the first's names",
       "<!ELEMENT (甲|乙) EMPTY>\n<!ELEMENT 丙 (丁,戊) EMPTY>\n",
       {"4 甲 EMPTY", "0 丙 (丁,戊)", "4 丁 EMPTY", "4 戊 EMPTY"}},
      {"other declarations, short lines and an unfinished declaration are dropped",
       "<!NOTATION 甲 SYSTEM \"\">\n<!ELEMENT 乙 EMPTY>\n<!NOTATION 丙 SYSTEM \"\">\n>\n"
       "<!ELEMENT 丁 (戊",
       {"4 乙 EMPTY"}},
      {"CR LF line ends",
       "<!ELEMENT 甲 EMPTY>\r\n<!ELEMENT 乙 (甲)>\r\n",
       {"4 甲 EMPTY", "0 乙 (甲)"}},
  };
  for (const LineRuleCase& test : cases) {
    Write("main.dtd", test.dtd);
    const std::unique_ptr<LinkList> list = Load();
    // A null list ends the whole test, since later steps need it; a mismatch in the records is
    // reported and the next case still runs.
    ASSERT_NE(list, nullptr) << test.title;
    EXPECT_EQ(Records(list.get()), test.records) << test.title;
  }
}

TEST_F(DtdReaderTest, AnIncludeInsertsItsDeclarationsAtTheReference) {
  // Two references add nothing and raise no error: one to an entity never declared, one to an
  // entity whose file does not exist. The declaration of the latter still leaves its own record.
  Write("main.dtd",
        "<!ELEMENT 甲 EMPTY>\n<!ENTITY % 共用 SYSTEM \"common.dtd\">\n%共用;\n"
        "%未宣告;\n<!ENTITY % 缺檔 SYSTEM \"missing.dtd\">\n%缺檔;\n<!ELEMENT 乙 EMPTY>\n");
  Write("common.dtd", "<!ELEMENT 丙 (#PCDATA)>\n<!ATTLIST 甲 代碼 CDATA #IMPLIED>\n");
  const std::unique_ptr<LinkList> list = Load();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(HasError());
  EXPECT_EQ(Records(list.get()),
            (std::vector<Big5>{"4 甲 EMPTY", "3 共用 common.dtd", "0 丙 (#PCDATA)",
                               "5 甲.代碼 CDATA #IMPLIED", "3 缺檔 missing.dtd", "4 乙 EMPTY"}));
  // Each lookup searches one sort of record. 甲 is the element at index 0 and also the owner of the
  // attribute at index 3, yet it is no entity; an empty name finds nothing.
  EXPECT_EQ(FindXmlEntity(list.get(), "共用"), list->At(1));
  EXPECT_EQ(FindXmlAttribute(list.get(), "甲"), list->At(3));
  EXPECT_EQ(FindXmlForm(list.get(), "甲"), list->At(0));
  EXPECT_EQ(FindXmlForm(list.get(), ""), nullptr);
  EXPECT_EQ(FindXmlEntity(list.get(), "甲"), nullptr);
}

TEST_F(DtdReaderTest, IncludesThatLoopOrReachOutsideAreRefused) {
  Write("self.dtd", "<!ENTITY % 自己 SYSTEM \"self.dtd\">\n%自己;\n");
  EXPECT_TRUE(RefusedAsBadFormat("self.dtd"));
  // A loop through two files: a.dtd includes B.DTD, which includes a.dtd again.
  Write("a.dtd", "<!ENTITY % 乙 SYSTEM \"B.DTD\">\n%乙;\n");
  Write("B.DTD", "<!ENTITY % 甲 SYSTEM \"a.dtd\">\n%甲;\n");
  EXPECT_TRUE(RefusedAsBadFormat("a.dtd"));
  // None of these files is created by the test. A plain name without a file is passed over, as
  // missing.dtd shows, so here it is the form of the name that refuses the whole DTD.
  for (const char* name : {"../main.dtd", "sub/x.dtd", "sub\\\\x.dtd", "..", "/etc/passwd"}) {
    Write("main.dtd", std::string("<!ENTITY % 外 SYSTEM \"") + name + "\">\n%外;\n");
    EXPECT_TRUE(RefusedAsBadFormat()) << name;
  }
}

TEST_F(DtdReaderTest, IncludesNestEightDeepAndNoDeeper) {
  // level0.dtd includes level1.dtd, and so on; the deepest one declares an element.
  auto writeChain = [this](int levels) {
    // With levels = 2, level0.dtd and level1.dtd each include the next file and level2.dtd
    // declares 底, which makes two nested includes.
    for (int i = 0; i < levels; ++i) {
      const std::string next = "level" + std::to_string(i + 1) + ".dtd";
      Write(("level" + std::to_string(i) + ".dtd").c_str(),
            "<!ENTITY % 下 SYSTEM \"" + next + "\">\n%下;\n");
    }
    Write(("level" + std::to_string(levels) + ".dtd").c_str(), "<!ELEMENT 底 EMPTY>\n");
  };
  writeChain(DtdIncludeDepthMax);
  const std::unique_ptr<LinkList> list = Load("level0.dtd");
  ASSERT_NE(list, nullptr);
  EXPECT_NE(FindXmlForm(list.get(), "底"), nullptr);
  // The file that declared 底 in the first chain is overwritten with one more include, so the same
  // start file now goes one level too deep.
  writeChain(DtdIncludeDepthMax + 1);
  EXPECT_TRUE(RefusedAsBadFormat("level0.dtd"));
}

TEST_F(DtdReaderTest, UnquotedLiteralsAndOverlongDeclarationsAreRefused) {
  // Three broken forms of the file name: no quotes, no closing quote, and no name at all.
  Write("main.dtd", "<!ENTITY % 共用 SYSTEM common.dtd>\n");
  EXPECT_TRUE(RefusedAsBadFormat());
  Write("main.dtd", "<!ENTITY % 共用 SYSTEM \"common.dtd>\n");
  EXPECT_TRUE(RefusedAsBadFormat());
  Write("main.dtd", "<!ENTITY % 共用 SYSTEM>\n");
  EXPECT_TRUE(RefusedAsBadFormat());

  // A declaration of 1023 bytes is read; one byte more refuses the DTD, also when it is
  // collected over several lines.
  const std::string head = "<!ELEMENT 甲 (";
  // The 2 stands for the closing ")>". Head, fill and ending together make exactly 1023 bytes,
  // whatever number of bytes 甲 takes.
  const std::string fill(1023 - head.size() - 2, 'a');
  Write("main.dtd", head + fill + ")>\n");
  const std::unique_ptr<LinkList> list = Load();
  ASSERT_NE(list, nullptr);
  // The complete model must come back, which shows that the longest allowed declaration is not
  // cut.
  EXPECT_EQ(std::string(static_cast<XMLForm*>(list->First())->GetModel()), "(" + fill + ")");
  // The first line has 1021 bytes and the second 4. Neither exceeds the limit alone, but joined
  // they make 1025, so the limit applies to the collected declaration.
  Write("main.dtd", head + fill + "\nab)>\n");
  EXPECT_TRUE(RefusedAsBadFormat());
}

TEST_F(DtdReaderTest, KindsChooseTheirFileAndMissingFilesFail) {
  Write("91_2.dtd", "<!ELEMENT 函 (主旨)>\n");
  // Without a file name the kind selects the file: kind 1 reads 91_2.dtd, the only one in the
  // directory.
  const std::unique_ptr<LinkList> list = LoadDtd(1, 0, dir.path().c_str(), nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Records(list.get()), (std::vector<Big5>{"0 函 (主旨)"}));
  EXPECT_EQ(LoadDtd(0, 0, dir.path().c_str(), nullptr), nullptr);
  EXPECT_TRUE(HasError());
  EXPECT_EQ(LoadDtd(13, 0, dir.path().c_str(), nullptr), nullptr);
  // Kind 13 has its own message, saying that this type of document cannot be saved as an XML
  // exchange file.
  EXPECT_EQ(Big5(GetErrorText()), Big5("本文別無法存成XML交換檔"));
}

TEST_F(DtdReaderTest, AnIncomingFileReadsTheDtdItNamesFromTheSystemDirectory) {
  const std::string data = std::string(ZV_SOURCE_DIR) + "/data";
  const std::string incoming = std::string(ZV_TEST_DATA) + "/instances/91_2.di";
  // In this mode the last argument is the path of the incoming file, and the DTD named in its
  // DOCTYPE is looked up in the directory given before it.
  const std::unique_ptr<LinkList> list =
      LoadDtd(XmlKindByFile, DtdModeFromXmlFile, data.c_str(), incoming.c_str());
  ASSERT_NE(list, nullptr);
  EXPECT_NE(FindXmlForm(list.get(), "函"), nullptr);
  EXPECT_EQ(FindXmlAttribute(list.get(), "附件")->GetKind(), XmlAttribute);

  // A DOCTYPE that reaches out of the system directory reads nothing.
  Write("in.di", "<?xml version=\"1.0\"?>\r\n<!DOCTYPE 函 SYSTEM \"../91_2.dtd/../main.dtd\">\r\n");
  // A readable DTD lies beside in.di, so a reader that dropped the folders and looked there would
  // return a list instead of null.
  Write("main.dtd", "<!ELEMENT 函 EMPTY>\n");
  EXPECT_EQ(LoadDtd(XmlKindByFile, DtdModeFromXmlFile, data.c_str(), (dir / "in.di").c_str()),
            nullptr);
  EXPECT_EQ(std::string(GetErrorText()), ErrorMessage(ERR_BAD_FORMAT));
}

struct SplitCase {
  const char* text;
  std::vector<Big5> names;
};

// Outer parentheses go, commas separate, and ? or * stay with the name. Of alternatives only the
// first name is taken, even from a nested group: ((甲,乙)|丙) gives 甲. A blank after a comma stays in
// the name here, although LoadDtd joins such models.
TEST(TransFrameNameTest, SplitsGroupsIntoNames) {
  const SplitCase cases[] = {
      {"(甲,乙?,丙*)", {"甲", "乙?", "丙*"}},
      {"(甲|乙|丙)", {"甲"}},
      {"((甲,乙)|丙)", {"甲"}},
      {"(機關, 受文者?)>", {"機關", " 受文者?"}},
      {"(#PCDATA)", {"#PCDATA"}},
      {"甲乙", {"甲乙"}},
      {"", {}},
      {"(四,咽)", {"四", "咽"}},  // both end in the byte of "|", inside the character
  };
  // The list is shared by the cases, so each call must replace the former names; the empty text
  // after 甲乙 expects none.
  StringList names;
  for (const SplitCase& test : cases) {
    ASSERT_TRUE(TransFrameName(test.text, names, false));
    std::vector<Big5> got;
    for (int i = 0; i < names.GetCount(); ++i) got.emplace_back(names.GetAt(i));
    EXPECT_EQ(got, test.names) << Big5(test.text).bytes;
  }
}

TEST(TransFrameNameTest, TraceShowsEachStep) {
  std::vector<std::string> shown;
  // With the trace flag set, each step is shown in a message box. The hook collects the texts and
  // answers OK, so the test does not wait for a user.
  const platform::MessageBoxHook previous =
      platform::SetMessageBoxHook([&shown](std::string_view text, std::string_view, unsigned) {
        shown.emplace_back(text);
        return platform::IDOK;
      });
  StringList names;
  ASSERT_TRUE(TransFrameName("(甲,乙)", names, true));
  // The hook holds a reference to the local vector and must be removed before that vector goes out
  // of scope.
  platform::SetMessageBoxHook(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{"1.TransFrameName", "(甲,乙)", "甲", "乙",
                                             "TransFrameName end"}));
}

}  // namespace
