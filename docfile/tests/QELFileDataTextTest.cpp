// A document as text files: the tagged text with its paper header and attachment list read
// back into an empty document, the kinds of text file the reader tells apart, the plain-text
// import and the exports that need the Notes field map.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/tests/DocumentBuilder.h"
#include "docfile/tests/TemplateBuilder.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

// Binary mode keeps \r\n and \n exactly as given, which the import cases depend on. The temporary
// stream closes at the end of the statement, so the file is complete before the next line reads
// it.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reads in binary, so the line ends an export wrote can be compared byte for byte.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The names keep the order ListDirectory delivers, and the caller compares them as a vector, so
// that order counts as well as the set of names. A failed listing is reported but still returns,
// with whatever was collected.
std::vector<std::string> Entries(const std::string& directory) {
  std::vector<platform::FileInfo> entries;
  EXPECT_TRUE(platform::ListDirectory(directory, "", entries));
  std::vector<std::string> names;
  for (const platform::FileInfo& entry : entries) names.push_back(entry.name);
  return names;
}

// Returns void because the ASSERT macros return from the function they stand in; a failure here
// ends Attach, while the calling test runs on. release() gives up the pointer, so the attachment
// list has to own it from then on.
void Attach(QELFileData& doc, const char* description, const std::string& path) {
  auto attachment = std::make_unique<AdditionalDoc>(doc.GetAttachments().GetFolder());
  ASSERT_TRUE(attachment->Assign(description, path.c_str(), true, true));
  ASSERT_TRUE(doc.GetAttachments().Append(attachment.release()));
}

TEST(QELFileDataTextTest, ExportWithPaperHeaderReadsBackIntoAnEmptyDocument) {
  platform::test::TempDir text;
  platform::test::TempDir elsewhere;
  const std::string path = text / "doc.txt";
  // The target already exists, so the export has to replace old content rather than only create a
  // file.
  WriteBytes(path, "an older text\r\n");
  WriteBytes(text / "beside.doc", "kept");
  // Lies in another directory on purpose. The text file records bare file names, so on import this
  // attachment cannot be found next to the text.
  WriteBytes(elsewhere / "gone.doc", "dropped");

  QELFileData doc;
  TemplateBuilder(doc).Host("@1", "主旨：{主旨}說明：{說明}");
  TemplateBuilder(doc).Put("主旨", "開會");
  TemplateBuilder(doc).Put("說明", "請準時出席");
  // Comes after the template and both field texts are in place and before the export that has to
  // write them.
  ASSERT_TRUE(doc.PushEmbeddedFields());
  Attach(doc, "會議議程", text / "beside.doc");
  Attach(doc, "舊附件", elsewhere / "gone.doc");
  ASSERT_TRUE(doc.ExportText(path.c_str(), false, false, true));

  const std::string written = ReadBytes(path);
  // rfind with position 0 matches only at the start, so this checks that the paper header opens
  // the file and the first section follows it directly.
  EXPECT_EQ(written.rfind("＠\r\n檔名型態：中文\r\n公文用紙：公文樣版\r\n＠主旨\r\n", 0), 0u)
      << written;
  EXPECT_NE(written.find("\r\n＠附件檔案\r\n會議議程：beside.doc\r\n舊附件：gone.doc\r\n"),
            std::string::npos)
      << written;
  // The file was replaced whole: nothing is left beside it.
  EXPECT_EQ(Entries(text.path()), (std::vector<std::string>{"beside.doc", "doc.txt"}));
  // iconv stops with a non-zero status on bytes that are not valid CP950, so a character cut in
  // half or text in another encoding would show here.
  const platform::test::ToolRun iconv =
      platform::test::RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", path});
  EXPECT_EQ(iconv.status, 0) << iconv.err;

  // The attachment whose file is not beside the text file is left out, and the import fails.
  QELFileData copy;
  // False does not mean that nothing was read: the template name, both fields and the attachment
  // that was found are all in the document afterwards.
  EXPECT_FALSE(copy.ImportText(path.c_str(), false));
  EXPECT_TRUE(copy.HasTemplate());
  EXPECT_STREQ(copy.GetTemplateName(), "公文樣版");
  EXPECT_EQ(FieldText(copy, "主旨"), "開會");
  EXPECT_EQ(FieldText(copy, "說明"), "請準時出席");
  ASSERT_EQ(copy.GetAttachments().GetCount(), 1);
  EXPECT_STREQ(copy.GetAttachments().GetAt(0)->GetDescription(), "會議議程");
  // Only beside.doc stands in the text, so the full path checked here is built from the directory
  // of the text file.
  EXPECT_EQ(std::string(copy.GetAttachments().GetAt(0)->GetFilePath(nullptr)), text / "beside.doc");
}

TEST(QELFileDataTextTest, ImportTellsTheKindsOfTextFileApart) {
  struct Case {
    const char* name;
    const char* file;  // the file's name in the test directory
    const char* bytes;
    bool ignoreHeader;
    bool result;
    // With -1 the loop does not look at the error text at all, so such a row checks only the
    // result, the field and the template.
    int error;                 // the error pending afterwards, -1 for none
    const char* named;         // the file that error names: null for the text file
    const char* subject;       // 主旨 afterwards
    const char* templateName;  // null: no template
  };
  // The kind is told by content and by name. Both the half-width @ and the full-width ＠ open a
  // section, with either line end. The .Odm row holds the same bytes as an ordinary tagged text
  // apart from its leading blank line, yet its name alone sends it to another reader and it fails.
  // A file of blank lines fails too.
  const Case cases[] = {
      {"half-width mark", "a.txt", "\r\n@主旨\r\n開會\r\n", false, true, -1, nullptr, "開會",
       nullptr},
      {"header applied", "b.txt", "@\n公文用紙：甲樣版\n@主旨\n開會\n", false, true, -1, nullptr,
       "開會", "甲樣版"},
      {"header ignored", "c.txt", "＠\r\n公文用紙：甲樣版\r\n＠主旨\r\n開會\r\n", true, true, -1,
       nullptr, "開會", nullptr},
      {"Notes without system directory", "d.txt", "SUBJECT:  開會\r\n", false, false,
       ERR_NO_SYSTEM_DIR, nullptr, "<none>", nullptr},
      // Read as an exchange-failure list, whose count this text is not.
      {"failure list", "e.Odm", "@主旨\r\n開會\r\n", false, false, -1, nullptr, "<none>", nullptr},
      {"empty file", "f.txt", "\r\n\r\n", false, false, -1, nullptr, "<none>", nullptr},
      // The attachment found nowhere fails the import; the text after the list is read.
      {"text after the list", "g.txt", "＠附件檔案\r\n說明：none.doc\r\n＠主旨\r\n開會\r\n", false,
       false, ERR_NO_ATTACHMENT, "none.doc", "開會", nullptr},
  };
  platform::test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the error of the row before, so that a message checked below belongs to this import.
    ClearError();
    WriteBytes(dir / c.file, c.bytes);
    QELFileData doc;
    EXPECT_EQ(doc.ImportText((dir / c.file).c_str(), c.ignoreHeader), c.result);
    if (c.error >= 0) {
      // The message names a full path: the missing attachment for the last row, which expects
      // none.doc in the text file's own directory, and the text file itself where named is null.
      EXPECT_STREQ(GetErrorText(),
                   ErrorMessage(c.error, (dir / (c.named != nullptr ? c.named : c.file)).c_str()));
    }
    EXPECT_EQ(FieldText(doc, "主旨"), c.subject);
    EXPECT_EQ(doc.HasTemplate(), c.templateName != nullptr);
    if (c.templateName != nullptr) {
      EXPECT_STREQ(doc.GetTemplateName(), c.templateName);
    }
  }
}

TEST(QELFileDataTextTest, NotesTextGoesThroughTheSystemDirectorysMap) {
  platform::test::TempDir system;
  WriteBytes(system / "notes.nam", "主旨 [SUBJECT]\r\n");
  WriteBytes(system / "in.txt", "SUBJECT:  開會\r\n");
  QELFileData doc;
  // Has to come before the import: notes.nam in this directory is what ties SUBJECT to 主旨, and the
  // same kind of text fails without it in the test above.
  doc.SetSystemPath(system.path().c_str());
  ASSERT_TRUE(doc.ImportText((system / "in.txt").c_str(), false)) << GetErrorText();
  EXPECT_EQ(FieldText(doc, "主旨"), "開會");

  // And out again in the Notes form; without a system directory there is nothing to map.
  ASSERT_TRUE(doc.ExportTextFields((system / "out.txt").c_str())) << GetErrorText();
  EXPECT_EQ(ReadBytes(system / "out.txt").rfind("SUBJECT:", 0), 0u);
  QELFileData bare;
  ClearError();
  // The refusal comes before any output is opened, so no empty none.txt may be left behind.
  EXPECT_FALSE(bare.ExportTextFields((system / "none.txt").c_str()));
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_SYSTEM_DIR));
  EXPECT_FALSE(platform::PathExists(system / "none.txt"));
}

TEST(QELFileDataTextTest, PlainTextImportFillsTheBodyOrTheSections) {
  platform::test::TempDir dir;
  WriteBytes(dir / "plain.txt", "\r\n今天天氣很好。\r\n明天也是。\r\n");
  WriteBytes(dir / "sections.txt", "＠\r\n公文用紙：甲\r\n＠主旨\r\n開會\r\n＠本文\r\n內容\r\n");
  QELFileData doc;
  // Set only to show that ImportTextFields takes it back: the flag is false again after the
  // import.
  doc.SetForceTemplateFields();
  ASSERT_TRUE(doc.ImportTextFields((dir / "plain.txt").c_str()));
  // Text without section marks goes into 本文 as a whole. The leading blank line and the last line
  // end are dropped, and the \r\n between the two sentences becomes a single \n.
  EXPECT_EQ(FieldText(doc, "本文"), "今天天氣很好。\n明天也是。");
  EXPECT_FALSE(doc.IsForceTemplateFields());

  QELFileData other;
  ASSERT_TRUE(other.ImportTextFields((dir / "sections.txt").c_str()));
  EXPECT_EQ(FieldText(other, "主旨"), "開會");
  EXPECT_EQ(FieldText(other, "本文"), "內容");
  EXPECT_FALSE(other.HasTemplate());  // the header is skipped, never applied
}

TEST(QELFileDataTextTest, PaperListFileNamesTheDirectoryAndThePapers) {
  platform::test::TempDir dir;
  const std::string ppf = dir / "papers.ppf";
  QELFileData doc;
  QELPaperList& papers = doc.GetMainPapers();
  papers.SetPaperPath(dir.path().c_str());
  // The mode decides the titles in the file: in odd-even mode the first paper is written as 奇頁用紙
  // and the default paper as 偶頁用紙, where PapersAndPagePapersComeBackByName gets 首頁用紙 and 續頁用紙.
  papers.SetMode(QELPaperList::kOddEven);
  const auto named = [](const char* name) {
    auto* paper = new QRNPaper;
    paper->SetName(name);
    return paper;
  };
  papers.SetFirstPaper(named("甲用紙"));
  papers.SetDefaultPaper(named("乙用紙"));
  papers.SetLastPaper(named("丙用紙"));
  ASSERT_TRUE(doc.WritePaperListFile(ppf.c_str()));
  EXPECT_EQ(ReadBytes(ppf), "用紙目錄：" + dir.path() +
                                "\r\n檔名型態：中文\r\n奇頁用紙：甲用紙\r\n偶頁用紙：乙用紙\r\n"
                                "末頁用紙：丙用紙\r\n");

  // The same lines read back give the paper directory and the mode.
  QELFileData other;
  // The list file has no ＠ line in front, unlike the header inside an exported text, and
  // LoadTextPaperHeader reads it all the same. The mode is recovered from the odd and even titles.
  other.LoadTextPaperHeader(ppf.c_str());
  EXPECT_STREQ(other.GetMainPapers().GetPaperPath(), dir.path().c_str());
  EXPECT_EQ(other.GetMainPapers().GetMode(), QELPaperList::kOddEven);
}

TEST(QELFileDataTextTest, PapersAndPagePapersComeBackByName) {
  platform::test::TempDir dir;
  const std::string path = dir / "papers.txt";
  QELFileData doc;
  QELPaperList& papers = doc.GetMainPapers();
  ASSERT_TRUE(papers.AssignByName("甲用紙", "乙用紙", "丙用紙"));
  // A paper for page 3 alone, with its name in the third argument. It is written as the line 第3頁
  // 丁用紙, the same label FirstPageLabel gives after the import.
  ASSERT_TRUE(papers.AddPagePaper(3, "", "丁用紙"));
  ASSERT_TRUE(doc.ExportText(path.c_str(), false, false, true));
  EXPECT_NE(
      ReadBytes(path).find("首頁用紙：甲用紙\r\n續頁用紙：乙用紙\r\n末頁用紙：丙用紙\r\n第3頁 "
                           "丁用紙\r\n"),
      std::string::npos)
      << ReadBytes(path);

  QELFileData copy;
  ASSERT_TRUE(copy.ImportText(path.c_str(), false)) << GetErrorText();
  std::string names[3];
  copy.GetMainPapers().GetPaperNames(names[0], names[1], names[2]);
  EXPECT_EQ(names[0], "甲用紙");
  EXPECT_EQ(names[1], "乙用紙");
  EXPECT_EQ(names[2], "丙用紙");
  std::string label;
  ASSERT_TRUE(copy.GetMainPapers().FirstPageLabel(label));
  EXPECT_EQ(label, "第3頁 丁用紙");
  // FirstPageLabel starts the walk over the page papers and NextPageLabel continues it; false here
  // means that page 3 came back once and nothing else with it.
  EXPECT_FALSE(copy.GetMainPapers().NextPageLabel(label));
  EXPECT_FALSE(copy.HasTemplate());
}

// Papers given by their file names are written under the titles their files bear, so that
// the header read back finds them; a document file that stores the file names finds them too.
TEST(QELFileDataTextTest, PapersNamedByTheirFilesComeBackThroughTheirTitles) {
  platform::test::TempDir dir;
  SaveFieldForm(dir / "a.qrn", "甲用紙", {"主旨"});
  SaveFieldForm(dir / "b.qrn", "乙用紙", {"主旨"});
  SaveFieldForm(dir / "c.qrn", "丙用紙", {"主旨"});
  const std::string header = dir / "files.ppf";
  // 檔名型態：英文 marks the names that follow as file names. The export below turns them into titles
  // under 檔名型態：中文, a.qrn becoming 甲用紙, and writes an empty 末頁用紙 because no last paper was given.
  WriteBytes(header,
             "用紙目錄：" + dir.path() +
                 "\r\n檔名型態：英文\r\n首頁用紙：a.qrn\r\n續頁用紙：b.qrn\r\n第2頁 c.qrn\r\n");
  QELFileData doc;
  doc.LoadTextPaperHeader(header.c_str());
  ASSERT_TRUE(doc.SetFieldText("主旨", "請查照。"));
  const std::string text = dir / "letter.txt";
  ASSERT_TRUE(doc.ExportText(text.c_str(), false, false, true));
  EXPECT_NE(ReadBytes(text).find("檔名型態：中文\r\n首頁用紙：甲用紙\r\n續頁用紙：乙用紙\r\n"
                                 "末頁用紙：\r\n第2頁 丙用紙\r\n"),
            std::string::npos)
      << ReadBytes(text);
  const std::string document = dir / "letter.qel";
  ASSERT_TRUE(doc.Save(document.c_str(), false, false, false, true)) << GetErrorText();

  QELFileData fromText;
  // Neither titles nor bare file names say where the papers lie, so each document is given the
  // directory before LoadPapers and LoadPagePapers have to find them.
  fromText.SetPaperPath(dir.path().c_str());
  ASSERT_TRUE(fromText.ImportText(text.c_str(), false)) << GetErrorText();
  QELFileData fromDocument;
  fromDocument.SetPaperPath(dir.path().c_str());
  ASSERT_TRUE(fromDocument.Load(document.c_str(), false)) << GetErrorText();
  // One document found its papers by title, the other by stored file name; both must end at the
  // same three files.
  for (QELFileData* back : {&fromText, &fromDocument}) {
    ClearError();
    EXPECT_TRUE(back->LoadPapers(nullptr, "", "")) << GetErrorText();
    EXPECT_TRUE(back->LoadPagePapers(nullptr, "", "")) << GetErrorText();
    QELPaperList& papers = back->GetMainPapers();
    EXPECT_EQ(std::string(papers.GetFirstPaper()->GetPath()), dir / "a.qrn");
    EXPECT_EQ(std::string(papers.GetDefaultPaper()->GetPath()), dir / "b.qrn");
    // ASSERT rather than EXPECT, because the next line dereferences the page paper.
    ASSERT_NE(papers.FindPagePaper(2), nullptr);
    EXPECT_EQ(std::string(papers.FindPagePaper(2)->GetPath()), dir / "c.qrn");
  }
}

}  // namespace
