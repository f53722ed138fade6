// Merging a new-document template: host fields as text dumps, the formats by the versions
// of document and template, the document-type fields, and templates embedded, found or
// missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/tests/HeaderBytes.h"
#include "docfile/tests/PaperTestSupport.h"
#include "docfile/tests/TemplateBuilder.h"
#include "docfile/tests/WarningCapture.h"
#include "testsupport/Big5Print.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/FrameTextWord.h"

namespace {

/// A template field: its name, its text, and what is done to it before the template is
/// written.
struct TemplateField {
  std::string name;
  std::string text;
  std::function<void(LinkTextStream&)> shape = nullptr;
};

/// The paragraph settings of a word as "offset align small first,start,end".
std::string ParagraphOf(const BaseWord* word) {
  const auto* w = dynamic_cast<const FrameTextWord*>(word);
  if (w == nullptr) return "none";
  return std::to_string(w->GetLineOffset()) + " " + std::to_string(w->GetLineAlign()) + " " +
         std::to_string(w->GetSmallAlign()) + " " + std::to_string(w->GetFirstIndent()) + "," +
         std::to_string(w->GetStartIndent()) + "," + std::to_string(w->GetEndIndent());
}

/// Character, line, multi-line and paragraph spacing.
std::string SpacingsOf(const FrameText& text) {
  return std::to_string(text.GetCharSpacing()) + "/" + std::to_string(text.GetLineSpacing()) + "/" +
         std::to_string(text.GetMultiLineSpacing()) + "/" +
         std::to_string(text.GetParagraphSpacing());
}

void SetSpacings(FrameText& text, int spacing) {
  text.SetCharSpacing(spacing);
  text.SetLineSpacing(spacing + 1);
  text.SetMultiLineSpacing(spacing + 2);
  text.SetParagraphSpacing(spacing + 3);
}

/// Gives the word at the index a paragraph format of its own.
void ShapeWord(LinkTextStream& field, std::int32_t index, int offset, int align, int indent) {
  auto* word = dynamic_cast<FrameTextWord*>(field.GetWord(index));
  ASSERT_NE(word, nullptr);
  word->SetLineOffset(offset);
  word->SetLineAlign(align);
  word->SetIndents(indent, indent + 1, indent + 2);
}

/// How many of the field's words the layout put on page 1.
std::int32_t WordsOnPage1(LinkTextStream& field) {
  std::int32_t first = 0, last = -1;
  field.GetPageRange(1, first, last);
  return last - first + 1;
}

/// The host fields of the document.
std::vector<LinkTextStream*> Hosts(QELFileData& doc) {
  std::vector<LinkTextStream*> hosts;
  for (Object* o = doc.GetMainFields().First(); o != nullptr; o = doc.GetMainFields().Next(o))
    if (static_cast<LinkTextStream*>(o)->IsImported())
      hosts.push_back(static_cast<LinkTextStream*>(o));
  return hosts;
}

class TemplateMergeTest : public PaperFormsFixture {
 protected:
  void SetUp() override {
    PaperFormsFixture::SetUp();
    SetTempDirectory(dir.path().c_str());
    SaveForm("paper.qrn", "樣版用紙", {"主旨", "說明", "公文文別"});
    doc.SetPaperPath(dir.path().c_str());
  }

  /// A template titled `title` in the file, on the paper 樣版用紙, with the fields; its
  /// version patched to 788 (the layout of that version) when asked.
  void SaveTemplate(const std::string& file, const char* title,
                    const std::vector<TemplateField>& fields, bool version788 = false) {
    QELFileData made;
    made.SetName(title);
    made.SetPaperPath(dir.path().c_str());
    ASSERT_TRUE(made.GetMainPapers().AssignByName("樣版用紙", "", ""));
    // A table on page 1 of the template's own content, for the template layer.
    ASSERT_TRUE(made.GetGraphicLayer().Get(1)->GetTables().Append(
        Table::Create(100, 100, 900, 300, 2, 0, 0)));
    for (const TemplateField& f : fields) {
      ASSERT_TRUE(made.GetMainFields().SetFieldText(f.name.c_str(), f.text.c_str()));
      if (f.shape) f.shape(*made.GetMainFields().Find(f.name.c_str()));
    }
    {
      File out((dir / file).c_str());
      ASSERT_TRUE(out.Open("c"));
      ASSERT_TRUE(made.Write(out, false, false, true));
      ASSERT_TRUE(out.Close());
    }
    if (!version788) return;
    // Version 788 keeps a 10-byte agency code and a 40-byte name and has no seal bytes.
    std::string bytes = ReadWholeFile(dir / file);
    bytes[10] = static_cast<char>(788 & 0xFF);
    bytes[11] = static_cast<char>(788 >> 8);
    const std::size_t body = 96 + static_cast<std::size_t>(At32(bytes, 92));
    bytes.replace(body, 20 + 128 + 1 + 1 + 2 + 2, std::string(50, ' '));
    ASSERT_TRUE(WriteWholeFile(dir / file, bytes));
  }

  /// The document's only host.
  LinkTextStream& Host() {
    const std::vector<LinkTextStream*> hosts = Hosts(doc);
    EXPECT_EQ(hosts.size(), 1u);
    return *hosts.at(0);
  }

  std::string Text(const char* field) {
    LinkTextStream* stream = doc.GetMainFields().Find(field);
    return stream != nullptr ? TextOf(*stream) : "(none)";
  }

  void Put(const char* name, const char* text, int size = 30) {
    LinkTextStream* field = doc.GetMainFields().Get(name);
    ASSERT_NE(field, nullptr);
    field->SetDefaultSize(size);
    ASSERT_TRUE(doc.GetMainFields().SetFieldText(name, text));
  }

  /// `doc`, made from the template of that title, written to doc.qel, the template
  /// embedded when asked.
  void SaveDocument(const char* templateTitle, bool embed) {
    doc.SetTemplate(true, templateTitle);
    File out((dir / "doc.qel").c_str());
    ASSERT_TRUE(out.Open("c"));
    ASSERT_TRUE(doc.Write(out, embed, false, true));
    ASSERT_TRUE(out.Close());
  }

  /// doc.qel loaded into the document over the paper directory.
  void LoadInto(QELFileData& back) {
    back.SetPaperPath(dir.path().c_str());
    ASSERT_TRUE(back.Load((dir / "doc.qel").c_str(), false)) << Big5(GetErrorText()).bytes;
  }

  QELFileData doc;
};

TEST_F(TemplateMergeTest, ReferenceBecomesAHostShowingTheFieldAfterItsFixedWords) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}, {"說明", "只有固定文字"}});
  Put("主旨", "請查照");
  doc.AssignPapers(true, "函稿", "", "");
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;

  LinkTextStream& host = Host();
  EXPECT_EQ(Big5(HostDump(host)), Big5("主旨：{請查照}<主旨>"));
  EXPECT_EQ(host.GetName()[0], '@');
  EXPECT_FALSE(host.HasSourceName());
  EXPECT_EQ(Big5(Text("主旨")), Big5("請查照"));
  EXPECT_STREQ(doc.GetMainFields().Find("主旨")->GetSourceName(), host.GetName());
  EXPECT_EQ(doc.GetMainFields().Find("說明"), nullptr) << "a field without references is dropped";
  EXPECT_EQ(doc.GetTemplateFields().GetCount(), 0);
  ASSERT_EQ(doc.GetTemplateLayer().GetCount(), 1);
  EXPECT_EQ(doc.GetTemplateLayer().Find(1)->GetTables().GetCount(), 1);
  EXPECT_EQ(doc.GetGraphicLayer().GetCount(), 0);

  // The host flows through the cells that bore its template field's name.
  QRNPaper* paper = doc.GetMainPapers().GetFirstPaper();
  ASSERT_NE(paper, nullptr);
  EXPECT_EQ(paper->FindFrameList("主旨"), nullptr);
  EXPECT_EQ(Cells(paper->FindFrameList(host.GetName())), std::string(host.GetName()) + "1");
  doc.RebindPapers();
  doc.Layout();
  EXPECT_EQ(WordsOnPage1(host), host.GetCount());
  EXPECT_EQ(doc.CountPages(), 1);
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
}

TEST_F(TemplateMergeTest, TaggedTextNamingATemplateMergesIt) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}});
  ASSERT_TRUE(WriteWholeFile(dir / "in.txt", "＠\r\n公文用紙：函稿\r\n＠主旨\r\n開會\r\n"));
  ASSERT_TRUE(doc.ImportText((dir / "in.txt").c_str(), false)) << Big5(GetErrorText()).bytes;
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
  EXPECT_TRUE(doc.HasTemplate());
  EXPECT_EQ(Big5(HostDump(Host())), Big5("主旨：{開會}<主旨>"));
  EXPECT_EQ(doc.GetTemplateLayer().GetCount(), 1);

  // A header naming papers drops the template with its hosts and its layer.
  ASSERT_TRUE(WriteWholeFile(dir / "papers.txt", "＠\r\n首頁用紙：樣版用紙\r\n＠主旨\r\n開會\r\n"));
  ASSERT_TRUE(doc.ImportText((dir / "papers.txt").c_str(), false)) << Big5(GetErrorText()).bytes;
  EXPECT_FALSE(doc.HasTemplate());
  EXPECT_TRUE(Hosts(doc).empty());
  EXPECT_EQ(doc.GetTemplateLayer().GetCount(), 0);
  EXPECT_EQ(Big5(Text("主旨")), Big5("開會"));
}

TEST_F(TemplateMergeTest, SeveralReferencesInOneFieldAndMissingFieldsMade) {
  SaveTemplate("t.nod", "函稿", {{"說明", "說明：[＠說明＠]\n[＠附件＠]止"}});
  Put("說明", "一、");
  doc.AssignPapers(true, "函稿", "", "");
  EXPECT_EQ(Big5(HostDump(Host())), Big5("說明：{一、}<說明>\n<附件>止"));
  ASSERT_NE(doc.GetMainFields().Find("附件"), nullptr);
  EXPECT_STREQ(doc.GetMainFields().Find("附件")->GetSourceName(), Host().GetName());
}

// Names are cut on a character boundary; a mark left open or a reference without a name
// costs no word.
TEST_F(TemplateMergeTest, ReferencesBoundedByTheirMarks) {
  std::string longName;
  for (int i = 0; i < 45; ++i) longName += "欄";
  std::string cut;
  for (int i = 0; i < 39; ++i) cut += "欄";
  struct Case {
    const char* label;
    std::string text;
    std::string dump;  // empty: no host
  };
  const Case cases[] = {
      {"long name", "[＠" + longName + "＠]", "<" + cut + ">"},
      {"open mark after a reference", "[＠主旨＠]後[＠未完", "{甲}<主旨>後[＠未完"},
      {"open mark alone", "前[＠未完", ""},
      {"empty name", "[＠＠]字", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QELFileData one;
    one.SetPaperPath(dir.path().c_str());
    SaveTemplate("t.nod", "函稿", {{"說明", c.text}});
    LinkTextStream* own = one.GetMainFields().Get("主旨");
    own->SetDefaultSize(30);
    ASSERT_TRUE(one.GetMainFields().SetFieldText("主旨", "甲"));
    one.AssignPapers(true, "函稿", "", "");
    const std::vector<LinkTextStream*> hosts = Hosts(one);
    if (c.dump.empty()) {
      EXPECT_TRUE(hosts.empty());
      continue;
    }
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(Big5(HostDump(*hosts[0])), Big5(c.dump));
  }
}

// The template field's "＠" word gives the referenced field its format; the paragraph
// settings and spacings go one way or the other by the versions and whether the document
// is new and its field holds text.
TEST_F(TemplateMergeTest, FormatsFollowTheVersions) {
  const auto shape = [](LinkTextStream& field) {
    ShapeWord(field, 1, FrameTextWord::kRaised, FrameTextWord::kCentred, 2);  // the "＠"
    field.GetWord(1)->SetSize(48);
    SetSpacings(field, 10);
  };
  struct Case {
    const char* label;
    bool version788;
    bool isNew;
    const char* text;   // the document's 主旨 before the merge
    std::string field;  // the paragraph of 主旨's first word and its spacings after
    std::string host;   // the paragraph of the host's marker and its spacings after
  };
  const std::string atFormat = std::to_string(FrameTextWord::kRaised) + " " +
                               std::to_string(FrameTextWord::kCentred) + " 1 2,3,4";
  const std::string ownFormat = "0 0 1 5,6,7";
  const std::string plain = "0 0 1 0,0,0";
  const Case cases[] = {
      {"788: the field takes the template's", true, false, "甲乙", atFormat + " 10/11/12/13",
       plain + " 10/11/12/13"},
      {"new, empty: the field takes the template's", false, true, "", "none 10/11/12/13",
       plain + " 10/11/12/13"},
      {"held text: the template takes the field's", false, false, "甲乙",
       ownFormat + " 20/21/22/23", ownFormat + " 20/21/22/23"},
      {"new with text: each keeps its own", false, true, "甲乙", ownFormat + " 20/21/22/23",
       plain + " 20/21/22/23"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    SaveTemplate("t.nod", "函稿", {{"主旨", "[＠主旨＠]", shape}}, c.version788);
    QELFileData one;
    one.SetPaperPath(dir.path().c_str());
    if (!c.isNew) one.SetDocumentPath((dir / "doc.qel").c_str());
    LinkTextStream* own = one.GetMainFields().Get("主旨");
    own->SetDefaultSize(30);
    SetSpacings(*own, 20);
    if (*c.text != '\0') {
      ASSERT_TRUE(own->InsertText(c.text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
      for (std::int32_t i = 0; i < own->GetCount(); ++i) ShapeWord(*own, i, 0, 0, 5);
    }
    one.AssignPapers(true, "函稿", "", "");
    const std::vector<LinkTextStream*> hosts = Hosts(one);
    ASSERT_EQ(hosts.size(), 1u);
    LinkTextStream& host = *hosts[0];
    const std::int32_t marker = MarkerIndex(host, "主旨");
    ASSERT_GE(marker, 0);
    LinkTextStream* field = one.GetMainFields().Find("主旨");
    EXPECT_EQ(
        ParagraphOf(field->GetCount() > 0 ? field->GetWord(0) : nullptr) + " " + SpacingsOf(*field),
        c.field);
    EXPECT_EQ(ParagraphOf(host.GetWord(marker)) + " " + SpacingsOf(host), c.host);
    // The field's character format for new words is the "＠" word's.
    int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
    std::uint32_t color = 0, back = 0;
    field->GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
    EXPECT_EQ(size, 48);
  }
}

TEST_F(TemplateMergeTest, DocumentTypeKeptUnlessForced) {
  SaveTemplate("t.nod", "函稿",
               {{"公文文別", "函"}, {"公文性質", "普通"}, {"主旨", "主旨：[＠主旨＠]"}});
  struct Case {
    const char* label;
    const char* own;  // null: no such field
    bool force;
    const char* type;
    const char* nature;
  };
  const Case cases[] = {
      {"kept", "簽", false, "簽", "普通"},
      {"forced", "簽", true, "函", "普通"},
      {"empty takes the template's", "", false, "函", "普通"},
      {"missing is made", nullptr, false, "函", "普通"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QELFileData one;
    one.SetPaperPath(dir.path().c_str());
    one.SetDocumentPath((dir / "doc.qel").c_str());
    if (c.own != nullptr) {
      ASSERT_TRUE(one.GetMainFields().SetFieldText("公文文別", c.own));
    }
    if (c.force) one.SetForceTemplateFields();
    one.AssignPapers(true, "函稿", "", "");
    EXPECT_FALSE(one.IsForceTemplateFields());
    char text[40] = {};
    one.GetMainFields().GetFieldText("公文文別", text, sizeof text, false);
    EXPECT_EQ(Big5(text), Big5(c.type));
    one.GetMainFields().GetFieldText("公文性質", text, sizeof text, false);
    EXPECT_EQ(Big5(text), Big5(c.nature));
    EXPECT_FALSE(one.GetMainFields().Find("公文文別")->IsImported());
  }
}

TEST_F(TemplateMergeTest, TemplateNeitherEmbeddedNorFound) {
  Put("主旨", "請查照");
  doc.GetMainFields().Find("主旨")->SetSourceName("@舊");
  doc.AssignPapers(true, "不存在", "", "");
  const std::string error = GetErrorText();
  EXPECT_EQ(error.rfind("無法開啟用紙：", 0), 0u) << Big5(error).bytes;
  EXPECT_NE(error.find("不存在"), std::string::npos);
  EXPECT_TRUE(Hosts(doc).empty());
  EXPECT_FALSE(doc.GetMainFields().Find("主旨")->HasSourceName());
  EXPECT_STREQ(doc.GetTemplateName(), "不存在");
  ClearError();

  // Loaded, the document has its own fields, no hosts, no template layer and no error.
  SaveDocument("不存在", false);
  QELFileData back;
  LoadInto(back);
  EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
  EXPECT_TRUE(back.HasTemplate());
  EXPECT_TRUE(Hosts(back).empty());
  EXPECT_EQ(back.GetTemplateLayer().GetCount(), 0);
  EXPECT_FALSE(back.GetMainFields().Find("主旨")->HasSourceName());
  char text[20] = {};
  back.GetMainFields().GetFieldText("主旨", text, sizeof text, false);
  EXPECT_EQ(Big5(text), Big5("請查照"));
}

// A document that carries its template merges it from its own copy, whatever became of
// the template's file; the copy goes with the document.
TEST_F(TemplateMergeTest, EmbeddedTemplateOutlivesItsFile) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}});
  Put("主旨", "請查照");
  SaveDocument("函稿", true);
  ASSERT_TRUE(RemoveFile((dir / "t.nod").c_str(), false));
  std::string copy;
  {
    QELFileData back;
    LoadInto(back);
    EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
    const std::vector<LinkTextStream*> hosts = Hosts(back);
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(Big5(HostDump(*hosts[0])), Big5("主旨：{請查照}<主旨>"));
    copy = back.GetEmbeddedTemplatePath();
    EXPECT_TRUE(FileExists(copy.c_str()));
  }
  EXPECT_FALSE(copy.empty());
  EXPECT_FALSE(FileExists(copy.c_str()));
}

TEST_F(TemplateMergeTest, PapersWithoutTemplateReleaseTheCopy) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}});
  SaveDocument("函稿", true);
  QELFileData back;
  LoadInto(back);
  ASSERT_EQ(Hosts(back).size(), 1u);
  const std::string copy = back.GetEmbeddedTemplatePath();
  ASSERT_TRUE(FileExists(copy.c_str()));

  back.AssignPapers(false, "樣版用紙", "", "");
  EXPECT_FALSE(back.HasTemplate());
  EXPECT_TRUE(Hosts(back).empty());
  EXPECT_EQ(back.GetEmbeddedTemplate(), nullptr);
  EXPECT_FALSE(FileExists(copy.c_str()));
  std::string first, continuation, last;
  EXPECT_FALSE(back.GetPaperNames(first, continuation, last));
  EXPECT_EQ(Big5(first), Big5("樣版用紙"));
}

TEST_F(TemplateMergeTest, TemplateByFileNameShowsWhatWentWrong) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}});
  {
    WarningCapture warnings;
    EXPECT_TRUE(doc.AssignPapersAt(true, "t.nod", "", ""));
    EXPECT_TRUE(warnings.texts.empty());
  }
  EXPECT_EQ(Hosts(doc).size(), 1u);
  WarningCapture warnings;
  EXPECT_FALSE(doc.AssignPapersAt(true, "none.nod", "", ""));
  EXPECT_EQ(warnings.texts.size(), 1u);
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(Hosts(doc).empty());
}

// Reloading the papers of a document made from a template merges it again: one host, and
// what the user typed inside it kept.
TEST_F(TemplateMergeTest, ReloadingPapersMergesAgainAndKeepsTypedText) {
  SaveTemplate("t.nod", "函稿", {{"主旨", "主旨：[＠主旨＠]"}});
  Put("主旨", "請查照");
  doc.AssignPapers(true, "函稿", "", "");
  LinkTextStream& host = Host();
  ASSERT_TRUE(
      host.InsertText("改", MarkerIndex(host, "主旨"), false, 0, 0, 0, BaseWord::kNoShadeColor));
  EXPECT_TRUE(doc.ReloadPapers(nullptr, "", ""));
  EXPECT_EQ(Big5(HostDump(Host())), Big5("主旨：{請查照改}<主旨>"));
  EXPECT_EQ(Big5(Text("主旨")), Big5("請查照改"));
  doc.Layout();
  EXPECT_EQ(WordsOnPage1(Host()), Host().GetCount());
  EXPECT_FALSE(HasError());
}

}  // namespace
