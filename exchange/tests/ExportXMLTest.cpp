/*
 * Exports letters to XML exchange files and compares the bytes written, the files copied beside
 * them and the errors left pending with fixed expectations. Each test starts from a fixture
 * holding one document and separate directories for the DTDs, the attachments' sources and the
 * output, so a listing of the output directory shows exactly what an export left there. The tests
 * fill in fields and attachments, run the export, then check the DOCTYPE text, validate the file
 * against its DTD or read it back. The last part drives the attachment element's writer directly,
 * without a whole export.
 */
#include "exchange/ExportXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/XmlReader.h"
#include "testsupport/Big5Print.h"

namespace {

// A letter's DTD whose root holds only the attachment element.
constexpr const char* kLetterDtd =
    "<?xml version=\"1.0\" encoding=\"BIG5\"?>\n"
    "<!ELEMENT 函 (附件?)>\n"
    "<!ELEMENT 附件 (文字,附件檔名?)>\n"
    "<!ELEMENT 文字 (#PCDATA)>\n"
    "<!ELEMENT 附件檔名 EMPTY>\n"
    "<!ATTLIST 附件檔名 附件名 ENTITIES #REQUIRED>\n";

// Members are destroyed in reverse order, so the document, declared last, goes before the
// directories its attachments point into.
class ExportXMLTest : public ::testing::Test {
 protected:
  // The document type set last must match the root element of kLetterDtd, 函; a test that changes
  // the type also changes which DTD and root the export looks for.
  void SetUp() override {
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    // The expected file comments hold the date 2026.03.05, so the export must run on a set clock
    // and not on the day of the test run.
    SetExportClock(9);
    ASSERT_TRUE(WriteWholeFile(system / "dtddi.nam", "函附件 附件\n"));
    // All these names hold the same DTD, so validation alone would not notice a wrong choice among
    // them. The DOCTYPE comparisons, which spell out 91_2.dtd, are what pin the choice for a 函.
    for (const char* dtd : {"91_1.dtd", "91_2.dtd", "91_3.dtd", "91_9.dtd", "91_A.dtd"}) {
      ASSERT_TRUE(WriteWholeFile(system / dtd, kLetterDtd));
    }
    doc.SetSystemPath(system.path().c_str());
    SetFields(doc, {{"公文文別", "函"}});
  }
  // The clock setting is not part of the fixture object, so it has to be undone here or it would
  // reach tests that run later.
  void TearDown() override { platform::ResetTestClock(); }

  // An attachment with a file in the source directory holding `content`.
  AdditionalDoc* Attach(const char* description, const std::string& fileName,
                        const std::string& content = "bytes") {
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns a pointer.
    EXPECT_TRUE(WriteWholeFile(source / fileName, content));
    // The list takes the attachment over on Append and the fixture never deletes it. The returned
    // pointer is for changing the attachment while it is still in the list; DeleteAll ends its
    // use.
    auto* attachment = new AdditionalDoc(doc.GetAttachments().GetFolder());
    EXPECT_TRUE(attachment->Assign(description, (source / fileName).c_str(), true, true));
    EXPECT_TRUE(doc.GetAttachments().Append(attachment));
    return attachment;
  }
  std::string Target() const { return out / "公文.di"; }
  // The argument order differs from ExportXML, which takes writeList before the roster; here it
  // comes last so that it can default to false.
  bool Export(bool withAttachments, const char* roster, bool writeList = false) {
    return ExportXML(doc, Target().c_str(), withAttachments, writeList, roster);
  }
  // The lines between the comment and the root element.
  std::string Doctype() {
    // When either marker is missing the whole text is returned, so a failed comparison shows what
    // was really written. The search for the root relies on a start tag without attributes; the
    // DOCTYPE line cannot match it, having no "<" directly before 函.
    const std::string text = ReadWholeFile(Target());
    const std::size_t from = text.find("<!DOCTYPE");
    const std::size_t to = text.find("<函>");
    return from == std::string::npos || to == std::string::npos ? text
                                                                : text.substr(from, to - from);
  }
  std::string Serialised() {
    return Captured([&](BaseFileIO& file) { return doc.Write(file, false, false, true); });
  }

  platform::test::TempDir system;
  platform::test::TempDir source;
  platform::test::TempDir out;
  QELFileData doc;
};

// Attachments are asked for but the document has none, so the DOCTYPE carries no bracketed
// declarations at all. The empty root is still valid because the DTD makes 附件 optional.
TEST_F(ExportXMLTest, LetterWithoutAttachmentsOrRoster) {
  ASSERT_TRUE(Export(true, nullptr));
  EXPECT_EQ(Big5(ReadWholeFile(Target())), Big5("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
                                                "<!--   公文.di   2026.03.05  -->\r\n"
                                                "<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n"
                                                "<函>\r\n"
                                                "\r\n"  // after the root's one child, 附件
                                                "\r\n"
                                                "</函>\r\n"));
  EXPECT_TRUE(XmlChecks::Valid(Target(), system.path()));
  EXPECT_TRUE(XmlChecks::WellFormed(Target()));
  EXPECT_EQ(out.List(), std::vector<std::string>{"公文.di"});
}

TEST_F(ExportXMLTest, EnvelopeForms) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> attachments;  // description, file
    const char* roster;
    const char* doctype;
  };
  // The entity names case traces as follows: 1號 starts with a digit and becomes 附件1, 甲 乙 holds a
  // space and becomes 附件2, and 名單 belongs to the roster and gives 附件3. The first 同 keeps its name,
  // the second becomes 附件4, and the description 附件1, by now taken, ends as 附件5. A notation follows
  // the first entity that uses it and is not repeated, since XML allows one declaration per
  // notation name; with old.di the roster reuses the attachment's DI.
  const Case cases[] = {
      {"roster only",
       {},
       "roster.di",
       "<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
       "<!ENTITY 名單 SYSTEM \"roster.di\" NDATA DI>\r\n"
       "<!NOTATION DI SYSTEM \"\">\r\n"
       "]>\r\n"},
      {"ranks 1, 1, 2",
       {{"公文", "a.doc"}, {"照片", "b.jpg"}, {"說明", "c.doc"}},
       nullptr,
       "<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
       "<!ENTITY 公文 SYSTEM \"a.doc\" NDATA Word>\r\n"
       "<!NOTATION Word SYSTEM \"\">\r\n"
       "<!ENTITY 說明 SYSTEM \"c.doc\" NDATA Word>\r\n"
       "<!ENTITY 照片 SYSTEM \"b.jpg\" NDATA JPEG>\r\n"
       "<!NOTATION JPEG SYSTEM \"\">\r\n"
       "]>\r\n"},
      {"rank 7 with roster",
       {{"前案", "old.di"}},
       "roster.di",
       "<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
       "<!ENTITY 前案 SYSTEM \"old.di\" NDATA DI>\r\n"
       "<!NOTATION  DI SYSTEM \"Program Files\\TextViewer.exe\">\r\n"
       "<!ENTITY 名單 SYSTEM \"roster.di\" NDATA DI>\r\n"
       "]>\r\n"},
      // Alternating types declare each notation once; odd extensions get valid names.
      {"notations once",
       {{"表一", "a.xls"},
        {"文字", "b.txt"},
        {"表二", "c.xls"},
        {"壓縮", "d.7z"},
        {"無副檔名", "e"}},
       nullptr,
       "<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
       "<!ENTITY 表一 SYSTEM \"a.xls\" NDATA xls>\r\n"
       "<!NOTATION xls SYSTEM \"\">\r\n"
       "<!ENTITY 文字 SYSTEM \"b.txt\" NDATA txt>\r\n"
       "<!NOTATION txt SYSTEM \"\">\r\n"
       "<!ENTITY 表二 SYSTEM \"c.xls\" NDATA xls>\r\n"
       "<!ENTITY 壓縮 SYSTEM \"d.7z\" NDATA _7z>\r\n"
       "<!NOTATION _7z SYSTEM \"\">\r\n"
       "<!ENTITY 無副檔名 SYSTEM \"e\" NDATA OTHER>\r\n"
       "<!NOTATION OTHER SYSTEM \"\">\r\n"
       "]>\r\n"},
      // Descriptions that are no name, or a name taken, become unique valid names.
      {"entity names",
       {{"1號", "a.doc"},
        {"甲 乙", "b.doc"},
        {"名單", "c.doc"},
        {"同", "d.doc"},
        {"同", "e.doc"},
        {"附件1", "f.doc"}},
       "roster.di",
       "<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
       "<!ENTITY 附件1 SYSTEM \"a.doc\" NDATA Word>\r\n"
       "<!NOTATION Word SYSTEM \"\">\r\n"
       "<!ENTITY 附件2 SYSTEM \"b.doc\" NDATA Word>\r\n"
       "<!ENTITY 附件3 SYSTEM \"c.doc\" NDATA Word>\r\n"
       "<!ENTITY 同 SYSTEM \"d.doc\" NDATA Word>\r\n"
       "<!ENTITY 附件4 SYSTEM \"e.doc\" NDATA Word>\r\n"
       "<!ENTITY 附件5 SYSTEM \"f.doc\" NDATA Word>\r\n"
       "<!ENTITY 名單 SYSTEM \"roster.di\" NDATA DI>\r\n"
       "<!NOTATION DI SYSTEM \"\">\r\n"
       "]>\r\n"},
  };
  for (const Case& c : cases) {
    // Only the attachments are reset; the output directory keeps the copies of earlier cases.
    // a.doc comes up in more than one case and keeps its name because Attach writes the same
    // default content each time; different content would give a_1.doc and break the expected text.
    doc.GetAttachments().DeleteAll();
    for (const auto& [description, file] : c.attachments) Attach(description, file);
    // No file called roster.di is ever created: the roster is declared by name, and the export
    // succeeds without it.
    ASSERT_TRUE(Export(true, c.roster)) << c.name << ": " << Big5(GetErrorText()).bytes;
    EXPECT_EQ(Big5(Doctype()), Big5(std::string(c.doctype) + "")) << c.name;
    EXPECT_TRUE(XmlChecks::Valid(Target(), system.path())) << c.name;
    EXPECT_TRUE(XmlChecks::WellFormed(Target())) << c.name;
    // The platform's reader gives back one unparsed entity per declaration, each naming its copy.
    platform::XmlReader reader;
    ASSERT_TRUE(reader.Open(Target(), out.path()));
    platform::XmlEvent event;
    platform::XmlReader::Result result;
    std::size_t entities = 0;
    while ((result = reader.Next(event)) == platform::XmlReader::Result::kEvent) {
      if (event.kind != platform::XmlEventKind::kUnparsedEntity || event.name == "名單") continue;
      // Stops the test at the first surplus entity; the equality after the loop catches the
      // opposite case, too few.
      ASSERT_LT(entities, c.attachments.size()) << c.name;
      // Name and file are looked up as a pair, so the check does not depend on the order of the
      // declarations, which can differ from the order of attaching.
      EXPECT_NE(Doctype().find("<!ENTITY " + event.name + " SYSTEM \"" + event.text + "\""),
                std::string::npos)
          << c.name << " " << Big5(event.name).bytes;
      EXPECT_EQ(ReadWholeFile(out / event.text), "bytes") << c.name;
      ++entities;
    }
    // The loop also ends on a reader error, so the last result must be told apart from a proper
    // end of file.
    EXPECT_EQ(result, platform::XmlReader::Result::kEnd) << c.name << reader.Message();
    EXPECT_EQ(entities, c.attachments.size()) << c.name;
    // Looks the copies up under their source names, which also shows that no copy was renamed.
    for (const auto& [description, file] : c.attachments) {
      EXPECT_EQ(ReadWholeFile(out / file), "bytes") << c.name << " " << file;
    }
  }
}

TEST_F(ExportXMLTest, AttachmentsWithoutFilesOrNotExported) {
  AdditionalDoc* paper = Attach("紙本", "p.doc");
  // The file exists in the source directory all the same; it is this flag that keeps the
  // attachment out of the declarations.
  paper->SetHasFile(false);
  ASSERT_TRUE(Export(true, "roster.di"));
  EXPECT_EQ(Big5(Doctype()), Big5("<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
                                  "<!ENTITY 名單 SYSTEM \"roster.di\" NDATA DI>\r\n"
                                  "<!NOTATION DI SYSTEM \"\">\r\n"
                                  "]>\r\n"));
  ASSERT_TRUE(Export(true, nullptr));
  // An attachment without a file still opens the bracketed part and leaves it empty, unlike the
  // export without attachments further down, whose DOCTYPE has no brackets.
  EXPECT_EQ(Big5(Doctype()), Big5("<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n]>\r\n"));
  EXPECT_TRUE(XmlChecks::Valid(Target(), system.path()));
  // Without attachments asked for, a file-carrying attachment is neither declared nor copied.
  Attach("公文", "a.doc");
  ASSERT_TRUE(Export(false, nullptr));
  EXPECT_EQ(Big5(Doctype()), Big5("<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n"));
  EXPECT_EQ(out.List(), std::vector<std::string>{"公文.di"});
}

// A copy takes a numbered name only when the name is held by different content: a.doc holds
// "unrelated", so "mine" goes to a_1.doc, while b.doc already holds "same" and is used as it is. 丙
// matches the c.doc put there beforehand, and 丁, with "second", has to move on to c_1.doc.
TEST_F(ExportXMLTest, CopiesNeverOverwriteAnotherFile) {
  ASSERT_TRUE(WriteWholeFile(out / "a.doc", "unrelated"));
  ASSERT_TRUE(WriteWholeFile(out / "b.doc", "same"));
  Attach("甲", "a.doc", "mine");
  Attach("乙", "b.doc", "same");
  ASSERT_TRUE(WriteWholeFile(out / "c.doc", "first"));
  Attach("丙", "c.doc", "first");
  // A second attachment of the same name from elsewhere.
  ASSERT_TRUE(platform::MakeDirectory(source / "sub"));
  Attach("丁", "sub/c.doc", "second");
  ASSERT_TRUE(Export(true, nullptr)) << Big5(GetErrorText()).bytes;
  EXPECT_EQ(Big5(Doctype()), Big5("<!DOCTYPE 函 SYSTEM \"91_2.dtd\" [\r\n"
                                  "<!ENTITY 甲 SYSTEM \"a_1.doc\" NDATA Word>\r\n"
                                  "<!NOTATION Word SYSTEM \"\">\r\n"
                                  "<!ENTITY 乙 SYSTEM \"b.doc\" NDATA Word>\r\n"
                                  "<!ENTITY 丙 SYSTEM \"c.doc\" NDATA Word>\r\n"
                                  "<!ENTITY 丁 SYSTEM \"c_1.doc\" NDATA Word>\r\n"
                                  "]>\r\n"));
  EXPECT_EQ(ReadWholeFile(out / "a.doc"), "unrelated");
  EXPECT_EQ(ReadWholeFile(out / "a_1.doc"), "mine");
  EXPECT_EQ(ReadWholeFile(out / "c.doc"), "first");
  EXPECT_EQ(ReadWholeFile(out / "c_1.doc"), "second");
  // Exported again: every copy is found identical and reused, and nothing is left pending.
  ASSERT_TRUE(Export(true, nullptr));
  // The six are the exchange file, a.doc, a_1.doc, b.doc, c.doc and c_1.doc. A copy made anew on
  // the second run would show up as a seventh.
  EXPECT_EQ(out.List().size(), 6u);
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
}

// Every failure leaves no file at the target, the old file as it was, no copies and the
// reason pending.
TEST_F(ExportXMLTest, FailuresLeaveTheOldFile) {
  struct Case {
    const char* name;
    const char* docType;
    const char* attachment;  // a second one, named in the error; null: none
    bool attachmentGone;     // its file is gone
    bool dtdWithoutRoot;
    const char* error;
  };
  // The name with the control byte is split into two literals because a hex escape takes in all
  // hex digits after it, and the c of c.doc is one. That file does exist on disk, so it is the
  // name that makes the export fail.
  const Case cases[] = {
      {"kind 8", "公文欄位轉換格式", nullptr, false, false, "本文別無法存成XML交換檔"},
      {"kind 9", "檔案目錄傳輸格式表", nullptr, false, false, "本文別無法存成XML交換檔"},
      {"no XML form", "呈", nullptr, false, false, "本文別無法存成XML交換檔"},
      {"missing attachment", "函", "gone.doc", true, false, nullptr},
      {"control byte in an attachment's name", "函",
       "b\x01"
       "c.doc",
       false, false, nullptr},
      {"DTD without the root", "函", nullptr, false, true, nullptr},
  };
  for (const Case& c : cases) {
    doc.GetAttachments().DeleteAll();
    SetFields(doc, {{"公文文別", c.docType}});
    // The good attachment goes first, so a failure over the second one must also leave no copy of
    // a.doc behind.
    if (c.attachment != nullptr) {
      Attach("甲", "a.doc");
      Attach("乙", c.attachment);
    }
    // Deleted only after attaching, so the attachment is set up normally and the loss is first met
    // by the export.
    if (c.attachmentGone) {
      ASSERT_TRUE(platform::DeleteFile(source / c.attachment));
    }
    // Written anew for each case, so a DTD without the root cannot carry over to another case.
    ASSERT_TRUE(WriteWholeFile(system / "91_2.dtd",
                               c.dtdWithoutRoot ? "<!ELEMENT 信 EMPTY>\n" : kLetterDtd));
    ASSERT_TRUE(WriteWholeFile(Target(), "old"));
    // An error still pending from the case before would satisfy the HasError check below.
    ClearError();
    EXPECT_FALSE(Export(true, nullptr)) << c.name;
    EXPECT_EQ(ReadWholeFile(Target()), "old") << c.name;
    EXPECT_EQ(out.List(), std::vector<std::string>{"公文.di"}) << c.name;
    EXPECT_TRUE(HasError()) << c.name;
    if (c.error != nullptr) {
      EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.name;
    }
    if (c.attachment != nullptr) {
      EXPECT_NE(std::string(GetErrorText()).find(source / c.attachment), std::string::npos)
          << Big5(GetErrorText()).bytes;
    }
  }
}

TEST_F(ExportXMLTest, ReadOnlyTargetIsNotReplaced) {
  ASSERT_TRUE(WriteWholeFile(Target(), "old"));
  ASSERT_TRUE(platform::SetReadOnly(Target(), true));
  Attach("甲", "a.doc");
  EXPECT_FALSE(Export(true, nullptr));
  EXPECT_EQ(ReadWholeFile(Target()), "old");
  EXPECT_EQ(out.List(), std::vector<std::string>{"公文.di"});  // the copy went again
}

// The file's own name goes into its comment: never two hyphens in a row, and never a byte
// that no parser takes.
TEST_F(ExportXMLTest, CommentNeverHoldsTwoHyphens) {
  // A space goes between neighbouring hyphens, so three in a row become "- - -"; XML forbids "--"
  // inside a comment. The bytes 0x01, 0x7F and the tab each become an underscore. Only the comment
  // changes: the file is read back under its original name. The literals are split because b and c
  // would otherwise be read as part of the hex escapes.
  const struct {
    std::string file;
    std::string comment;
  } cases[] = {
      {"a--b---.di", "<!--   a- -b- - -.di   2026.03.05  -->"},
      {"a\x01"
       "b\x7F"
       "c\td.di",
       "<!--   a_b_c_d.di   2026.03.05  -->"},
  };
  for (const auto& c : cases) {
    const std::string path = out / c.file;
    ASSERT_TRUE(ExportXML(doc, path.c_str(), false, false, nullptr));
    const std::string text = ReadWholeFile(path);
    EXPECT_NE(text.find(c.comment), std::string::npos) << text;
    EXPECT_TRUE(XmlChecks::WellFormed(path)) << c.comment;
  }
}

TEST_F(ExportXMLTest, ExportLeavesTheDocumentAsItWas) {
  Attach("公文", "b.doc");
  Attach("照片", "a.jpg");
  Attach("前案", "c.di");
  // The ampersand and the line break are text that serves to show a change: the export has to
  // escape "&" in its output, and the document's own text must not pick that up.
  SetFields(doc, {{"本文", "主旨：（甲）&乙\n說明：第二次"}});
  (void)Serialised();  // the first write records the revision
  const std::string before = Serialised();
  // Attachments, roster and recipient list are all switched on, so the comparison covers the side
  // effects of each.
  ASSERT_TRUE(Export(true, "roster.di", true));
  EXPECT_TRUE(SameBytes(Serialised(), before));
  EXPECT_EQ(Big5(doc.GetAttachments().GetAt(0)->GetDescription()), Big5("公文"));
}

// A name is listed once, under the first heading that has it: 甲機關 stands under 受文機關 and is dropped
// from 正本, and 乙機關 is then dropped from 副本. The enumeration comma, the full-width comma and the
// line break all separate names.
TEST_F(ExportXMLTest, RecipientListBesideTheFile) {
  SetFields(doc, {{"行文單位正本", "甲機關、乙機關"},
                  {"行文單位副本", "乙機關，丙機關"},
                  {"受文機關", "丁機關\n甲機關"}});
  ASSERT_TRUE(Export(false, nullptr, true));
  EXPECT_EQ(Big5(ReadWholeFile(out / "公文.lst")), Big5("受文機關：\r\n丁機關\r\n甲機關\r\n"
                                                        "行文單位正本：\r\n乙機關\r\n"
                                                        "行文單位副本：\r\n丙機關\r\n"));
  // Not for one recipient's file, and not when the export fails.
  ASSERT_TRUE(platform::DeleteFile(out / "公文.lst"));
  doc.SetSingleRecipient("甲機關");
  ASSERT_TRUE(Export(false, nullptr, true));
  // Cleared again so that the next export has a list to write and the failure alone is what
  // prevents it.
  doc.SetSingleRecipient("");
  SetFields(doc, {{"公文文別", "公文欄位轉換格式"}});
  EXPECT_FALSE(Export(false, nullptr, true));
  // One look covers both exports above, since the list was deleted before them; "<missing>" is
  // what ReadWholeFile gives for a file that is not there.
  EXPECT_EQ(ReadWholeFile(out / "公文.lst"), "<missing>");
}

// The heading 列席單位 is written even when there is no name to put under it. With neither field
// present an empty line follows it; with a host and an empty 列席單位 field the text ends right after
// the heading.
TEST_F(ExportXMLTest, RecipientListOfADocumentWithoutNames) {
  const std::string path = out / "名單.lst";
  ASSERT_TRUE(WriteXmlRecipientList(doc, path.c_str()));
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("列席單位：\r\n\r\n"));
  SetFields(doc, {{"主持人", "王一"}, {"列席單位", ""}});
  ASSERT_TRUE(WriteXmlRecipientList(doc, path.c_str()));
  EXPECT_EQ(Big5(ReadWholeFile(path)), Big5("主持人：\r\n王一\r\n列席單位：\r\n"));
}

class AttachmentElementTest : public ExportXMLTest {
 protected:
  std::string Element(XmlExportState& state) {
    (void)state;
    const std::unique_ptr<LinkList> dtd =
        LoadDtd(XmlKindByFile, DtdModeByName, system.path().c_str(), "91_2.dtd");
    EXPECT_TRUE(LoadXmlFieldMap(system.path().c_str(), "dtddi.nam"));
    // The writer gets a plain pointer to the DTD list, which stays valid because the capture
    // finishes before this function returns and frees the list.
    return Captured([&](BaseFileIO& file) {
      return WriteAttachmentElement(doc, file, dtd.get(), "函", "附件?", "函附件");
    });
  }
};

TEST_F(AttachmentElementTest, NamesTheDeclaredEntities) {
  SetFields(doc, {{"附件", "如文&附"}});
  XmlExportState state;
  EXPECT_EQ(Element(state), "");  // no attachments exported
  Attach("甲", "a.doc");
  state.exportAttachments = true;
  EXPECT_EQ(Big5(Element(state)), Big5("<附件><文字>如文&amp;附</文字></附件>"));
  state.entityNames = {"甲", "附件1"};
  // Each name is followed by a space, the last one too. An ENTITIES value is a list separated by
  // white space, and a parser that knows the type drops the trailing space.
  EXPECT_EQ(
      Big5(Element(state)),
      Big5("<附件><文字>如文&amp;附</文字><附件檔名 附件名=\"甲 附件1 \"></附件檔名></附件>"));
}

}  // namespace
