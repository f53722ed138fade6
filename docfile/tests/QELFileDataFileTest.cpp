// The document and its file: save -> load -> save, saves that fail part way and leave the old
// file, the refused font embedding, the header probe, failed loads that leave an empty
// document, and the access check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "docfile/tests/AccessCheckCases.h"
#include "docfile/tests/DocumentBuilder.h"
#include "docfile/tests/HeaderBytes.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"

namespace {

const std::string kFontRefusal = "本版本不支援DodeViv，請取消存檔加存字形功能";

class DocumentLoadSaveTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    ASSERT_TRUE(MakeDirectory((dir / "tmp").c_str()));
    ASSERT_TRUE(MakeDirectory((dir / "docs").c_str()));
    SetTempDirectory((dir / "tmp").c_str());
  }

  std::string Doc(const std::string& name) const { return dir / ("docs/" + name); }
  std::string DocsDir() const { return dir / "docs"; }
  std::vector<std::string> DocsListing() const { return Listing(dir / "docs"); }

  static std::vector<std::string> Listing(const std::string& path) {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    EXPECT_TRUE(platform::ListDirectory(path, "*", entries));
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }

  /// A template file found by its title in the paper directory.
  void MakeTemplate(const std::string& title) {
    const std::string path = Doc("t.nod");
    ASSERT_TRUE(WriteWholeFile(path, kMagic + Pattern(600, 5)));
    ASSERT_TRUE(PutDocumentTitle(path.c_str(), title.c_str()));
  }

  /// Fields, papers by name, tables and a shape on two pages of the document layer, a table
  /// on the template layer (never saved), an attachment kept where it lies and one sent on
  /// paper, a private header with readers.
  void FillDocument(QELFileData& doc) {
    doc.SetName("簽呈");
    doc.StampModifier("人事室", "王小明", "A123");
    doc.SetPaperPath(DocsDir().c_str());
    doc.SetAttributes(QELFileData::kPrivate);
    ASSERT_TRUE(doc.GetReaders().Add("李大同"));
    ASSERT_TRUE(doc.GetKeywords().Add("人事"));
    ASSERT_TRUE(doc.GetMainFields().SetFieldText("主旨", "請同意備查。"));
    ASSERT_TRUE(doc.GetMainFields().SetFieldText("說明", "一、依規定辦理。\n二、檢附名冊。"));
    QELPaperList& papers = doc.GetMainPapers();
    papers.SetFirstPaper(new QRNPaper(0, DocsDir().c_str(), "甲表"));
    papers.SetHasContinuation(true);
    papers.SetDefaultPaper(new QRNPaper(0, DocsDir().c_str(), "乙表"));
    for (int page : {1, 2}) {
      DocData* layer = doc.GetOrAddPageGraphics(page);
      ASSERT_NE(layer, nullptr);
      ASSERT_TRUE(layer->GetTables().Append(Table::Create(100, 100, 900, 500, 2, 0, 0)));
      ASSERT_TRUE(layer->GetGraphData().AddDiamond(0, 0, 101, 51, 1, 0, 0xFF, nullptr));
    }
    DocData* under = doc.GetTemplateLayer().Get(1);
    ASSERT_NE(under, nullptr);
    ASSERT_TRUE(under->GetTables().Append(Table::Create(0, 0, 50, 50, 1, 0, 0)));
    ASSERT_TRUE(WriteWholeFile(Doc("list.txt"), "名冊"));
    auto* kept = new AdditionalDoc(doc.GetAttachments().GetFolder());
    ASSERT_TRUE(kept->Assign("名冊", Doc("list.txt").c_str(), true, true));
    ASSERT_TRUE(doc.GetAttachments().Append(kept));
    auto* onPaper = new AdditionalDoc(doc.GetAttachments().GetFolder());
    ASSERT_TRUE(onPaper->Assign("公文一份", "", true, false));
    ASSERT_TRUE(doc.GetAttachments().Append(onPaper));
  }

  /// A document of one page of field text on a paper built in memory.
  static void OnePage(QELFileData& doc) {
    DocumentBuilder build(doc);
    build.Cell(build.FirstPaper(), "主旨", 0, 0);
    build.Field("主旨", "請查照。");
    build.Bind();
    ASSERT_EQ(doc.CountPages(), 1);
  }
};

TEST_F(DocumentLoadSaveTest, SaveLoadSaveIsByteIdentical) {
  QELFileData doc;
  FillDocument(doc);
  ASSERT_TRUE(doc.Save(Doc("a.qel").c_str(), false, false, false, true)) << GetErrorText();
  const std::string first = ReadWholeFile(Doc("a.qel"));

  QELFileData back;
  ASSERT_TRUE(back.Load(Doc("a.qel").c_str(), false)) << GetErrorText();
  EXPECT_EQ(Big5(back.GetDocumentPath()), Big5(Doc("a.qel")));
  EXPECT_EQ(back.GetMainFields().GetCount(), 2);
  EXPECT_EQ(back.GetGraphicLayer().GetCount(), 2);
  EXPECT_EQ(back.GetTemplateLayer().GetCount(), 0) << "the template layer is not saved";
  EXPECT_EQ(back.GetAttachments().GetCount(), 2);
  std::string firstPaper, continuation, last;
  back.GetMainPapers().GetPaperNames(firstPaper, continuation, last);
  EXPECT_EQ(Big5(firstPaper + "|" + continuation), Big5("甲表|乙表"));
  back.StampModifier("人事室", "王小明", "A123");
  ASSERT_TRUE(back.Save(Doc("b.qel").c_str(), false, false, false, true)) << GetErrorText();
  EXPECT_TRUE(SameBytes(ReadWholeFile(Doc("b.qel")), first));

  // Saved over its own file: replaced in place, nothing left beside it.
  ASSERT_TRUE(back.Save(Doc("a.qel").c_str(), false, false, false, true));
  EXPECT_TRUE(SameBytes(ReadWholeFile(Doc("a.qel")), first));
  EXPECT_EQ(DocsListing(), (std::vector<std::string>{"a.qel", "b.qel", "list.txt"}));

  // Up to the fields only: no page content, papers or attachments.
  QELFileData fields;
  ASSERT_TRUE(fields.Load(Doc("a.qel").c_str(), true));
  EXPECT_EQ(fields.GetMainFields().GetCount(), 2);
  EXPECT_EQ(fields.GetGraphicLayer().GetCount(), 0);
  EXPECT_EQ(fields.GetAttachments().GetCount(), 0);
}

// A load asked to skip the tail (a template file opened as a document) stops after the papers,
// the embedded template and the attachments: the exchange settings stay the reader's. The
// next load of the same object reads the whole file again.
TEST_F(DocumentLoadSaveTest, SkippingTheTailHoldsForOneLoad) {
  QELFileData doc;
  FillDocument(doc);
  QELFileData::ExchangeSettings exchange;
  exchange.category = 3;
  doc.SetExchangeSettings(exchange);
  ASSERT_TRUE(doc.Save(Doc("a.qel").c_str(), false, false, false, true)) << GetErrorText();
  QELFileData back;
  const int ownCategory = back.GetExchangeSettings().category;
  ASSERT_NE(ownCategory, 3);
  back.SetSkipTail();
  ASSERT_TRUE(back.Load(Doc("a.qel").c_str(), false)) << GetErrorText();
  EXPECT_EQ(back.GetAttachments().GetCount(), 2);
  EXPECT_EQ(back.GetExchangeSettings().category, ownCategory);
  EXPECT_EQ(back.GetGraphicLayer().GetCount(), 2);
  EXPECT_FALSE(back.IsSkipTail());
  ASSERT_TRUE(back.Load(Doc("a.qel").c_str(), false)) << GetErrorText();
  EXPECT_EQ(back.GetAttachments().GetCount(), 2);
  EXPECT_EQ(back.GetExchangeSettings().category, 3);
}

// Whatever stops a save part way, the file it was to replace stays byte for byte and no
// temporary file is left beside it.
TEST_F(DocumentLoadSaveTest, AFailedSaveLeavesThePreviousFile) {
  const std::string target = Doc("a.qel");
  {
    QELFileData doc;
    FillDocument(doc);
    ASSERT_TRUE(doc.Save(target.c_str(), false, false, false, true));
  }
  const std::string previous = ReadWholeFile(target);
  const std::vector<std::string> before = DocsListing();

  // The template to embed is not found: the writer fails after the fields and the content.
  QELFileData missing;
  FillDocument(missing);
  missing.SetTemplate(true, "沒有這個範本");
  ClearError();
  EXPECT_FALSE(missing.Save(target.c_str(), true, false, false, true));
  EXPECT_TRUE(HasError());
  EXPECT_TRUE(SameBytes(ReadWholeFile(target), previous));
  EXPECT_EQ(DocsListing(), before);

  // A read-only target is not replaced.
  ASSERT_TRUE(SetReadOnly(target.c_str()));
  ClearError();
  EXPECT_FALSE(missing.Save(target.c_str(), false, false, false, true));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_CREATE_FILE, target.c_str())));
  ASSERT_TRUE(SetWritable(target.c_str()));
  if (!platform::test::RunningAsRoot()) {
    // Nor is anything in a directory we may not write.
    ASSERT_TRUE(platform::test::SetMode(DocsDir(), 0555));
    ClearError();
    EXPECT_FALSE(missing.Save(target.c_str(), false, false, false, true));
    EXPECT_TRUE(HasError());
    ASSERT_TRUE(platform::test::SetMode(DocsDir(), 0755));
  }
  EXPECT_TRUE(SameBytes(ReadWholeFile(target), previous));
  EXPECT_EQ(DocsListing(), before);

  // The disk fills up part way: files may not grow beyond half the document.
  enum Outcome { kKept = 0, kSaved, kNoError, kOldLost, kLeftover, kNoLimit = 77 };
  QELFileData full;
  FillDocument(full);
  const int outcome = platform::test::RunInChild([&]() -> int {
    if (!platform::test::LimitFileSize(static_cast<long>(previous.size() / 2))) return kNoLimit;
    ClearError();
    if (full.Save(target.c_str(), false, false, false, true)) return kSaved;
    if (!HasError()) return kNoError;
    if (ReadWholeFile(target) != previous) return kOldLost;
    return DocsListing() == before ? kKept : kLeftover;
  });
  if (outcome == kNoLimit) GTEST_SKIP() << "no file-size limit";
  EXPECT_EQ(outcome, kKept);
}

TEST_F(DocumentLoadSaveTest, FontEmbeddingIsRefusedForADocumentWithPages) {
  const std::string target = Doc("a.qel");
  ASSERT_TRUE(WriteWholeFile(target, "previous"));
  QELFileData withPage;
  OnePage(withPage);
  ClearError();
  EXPECT_FALSE(withPage.Save(target.c_str(), false, true, false, true));
  EXPECT_EQ(Big5(GetErrorText()), Big5(kFontRefusal));
  EXPECT_EQ(ReadWholeFile(target), "previous");

  // Without a page there are no fonts to embed: the request is ignored.
  QELFileData empty;
  ASSERT_EQ(empty.CountPages(), 0);
  ClearError();
  EXPECT_TRUE(empty.Save(target.c_str(), false, true, false, true)) << GetErrorText();
  EXPECT_FALSE(HasError());
  EXPECT_EQ(ReadWholeFile(target).substr(0, 6), kMagic);
}

TEST_F(DocumentLoadSaveTest, ReadHeaderGivesOnlyTheHeader) {
  {
    QELFileData doc;
    FillDocument(doc);
    ASSERT_TRUE(doc.Save(Doc("a.qel").c_str(), false, false, false, true));
  }
  QELFileData probe;
  ASSERT_TRUE(probe.GetMainFields().SetFieldText("舊欄", "earlier"));
  ASSERT_TRUE(probe.ReadHeader(Doc("a.qel").c_str())) << GetErrorText();
  EXPECT_EQ(Big5(probe.GetName()), Big5("簽呈"));
  EXPECT_EQ(probe.GetAttributes(), QELFileData::kPrivate);
  EXPECT_EQ(Big5(probe.GetOwner()), Big5("A123"));
  EXPECT_TRUE(probe.IsReader("李大同"));
  EXPECT_EQ(probe.GetRevisions().GetCount(), 1);
  EXPECT_EQ(probe.GetMainFields().GetCount(), 0) << "emptied, and no field read";
  EXPECT_EQ(probe.GetGraphicLayer().GetCount(), 0);

  ASSERT_TRUE(WriteWholeFile(Doc("note.txt"), "not a document at all"));
  const struct {
    std::string path;
    std::string error;
  } refused[] = {
      {Doc("note.txt"), ErrorMessage(ERR_BAD_FORMAT)},
      {Doc("none.qel"), ErrorMessage(ERR_OPEN_FILE, Doc("none.qel").c_str())},
  };
  for (const auto& c : refused) {
    ClearError();
    EXPECT_FALSE(probe.ReadHeader(c.path.c_str())) << c.path;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.path;
  }
}

// A load that fails leaves an empty document, the reader's error pending (a format error
// naming the file), and no copy of an embedded template behind.
TEST_F(DocumentLoadSaveTest, AFailedLoadLeavesAnEmptyDocument) {
  MakeTemplate("範本");
  std::string bytes;
  std::size_t fontWord = 0;
  {
    QELFileData doc;
    FillDocument(doc);
    doc.SetTemplate(true, "範本");
    ASSERT_TRUE(doc.Save(Doc("a.qel").c_str(), true, false, false, true)) << GetErrorText();
    bytes = ReadWholeFile(Doc("a.qel"));
    // The format word again after the agency, the seal and the font tables.
    fontWord = 96 + static_cast<std::size_t>(At32(bytes, 92)) + 154 + LocalFontTables().size();
    ASSERT_EQ(At32(bytes, fontWord), 0x55102103);
  }
  std::string damagedWord = bytes;
  damagedWord[fontWord] ^= 1;
  // Cut inside the attachments, after the embedded template.
  const std::string cut = bytes.substr(0, bytes.size() - 200);
  const struct {
    const char* what;
    std::string bytes;
    std::string error;
  } cases[] = {
      // The file that is no document is named in the error.
      {"not a document", "plain text", ErrorMessage(ERR_BAD_FORMAT, Doc("bad.qel").c_str())},
      {"damaged format word", damagedWord, ErrorMessage(ERR_CHECKSUM)},
      {"cut short", cut, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteWholeFile(Doc("bad.qel"), c.bytes));
    QELFileData doc;
    FillDocument(doc);
    ClearError();
    EXPECT_FALSE(doc.Load(Doc("bad.qel").c_str(), false));
    EXPECT_TRUE(HasError());
    if (!c.error.empty()) {
      EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
    }
    EXPECT_EQ(doc.GetMainFields().GetCount(), 0);
    EXPECT_EQ(doc.GetGraphicLayer().GetCount(), 0);
    EXPECT_EQ(doc.GetAttachments().GetCount(), 0);
    EXPECT_EQ(doc.GetReaders().GetCount(), 0);
    EXPECT_EQ(doc.GetMainPapers().GetFirstPaper(), nullptr);
    EXPECT_EQ(doc.GetEmbeddedTemplate(), nullptr);
    EXPECT_EQ(Big5(doc.GetEmbeddedTemplatePath()), Big5(""));
  }
  // Each attachment list made its folder; no template copy is left in the temporary
  // directory.
  for (const std::string& name : Listing(dir / "tmp"))
    EXPECT_EQ(name.find(".nod"), std::string::npos) << name;

  // A missing file: the stream's error, and the path kept to 255 bytes on a character
  // boundary.
  const std::string longPath = Doc(std::string(100, 'x') + "/" + std::string(200, '\xA4') + ".qel");
  QELFileData doc;
  ClearError();
  EXPECT_FALSE(doc.Load(longPath.c_str(), false));
  EXPECT_TRUE(HasError());
  const std::string kept = doc.GetDocumentPath();
  const std::size_t run = longPath.find('\xA4');
  ASSERT_LT(run, 255u);
  EXPECT_EQ(kept, longPath.substr(0, run + (255 - run) / 2 * 2));
}

TEST_F(DocumentLoadSaveTest, AccessCheck) {
  const std::string refused = "這是私人文案卷，你沒有權利閱讀或編輯";
  constexpr int kNoSlot = AccessCase::kNoSlot;
  std::vector<AccessCase> cases = CommonAccessCases(refused);
  // A caller may pass no open-mode slot; the owner's open mode stays whatever it is.
  cases.insert(cases.end(), {
                                {"password right, no slot", false, true, "Z9", "路人", true, "秘密",
                                 kNoSlot, true, kNoSlot, true, ""},
                                {"private, owner, password, mode kept", true, true, "A123",
                                 "王小明", true, "秘密", 2, true, 2, true, ""},
                                {"private, reader, no slot", true, true, "B7", "李大同", true,
                                 nullptr, kNoSlot, true, kNoSlot, false, ""},
                                {"private, other, before any prompt", true, true, "Z9", "路人",
                                 true, "秘密", 0, false, 0, false, refused},
                                {"private, other, no slot", true, false, "Z9", "路人", true, "x",
                                 kNoSlot, false, kNoSlot, false, refused},
                            });
  for (const AccessCase& c : cases) {
    SCOPED_TRACE(c.what);
    QELFileData doc;
    doc.SetName("簽呈");
    doc.StampModifier("人事室", "王小明", "A123");
    doc.SetAttributes(c.isPrivate ? QELFileData::kPrivate : 0);
    ASSERT_TRUE(doc.GetReaders().Add("李大同"));
    if (c.password) {
      ASSERT_TRUE(doc.SetPassword("秘密"));
    }
    ExpectAccess(c, "文卷：簽呈",
                 [&doc, &c](int* mode) { return doc.CheckAccess(nullptr, c.user, c.name, mode); });
  }
}

// The owner's long code is kept in part, and the owner still opens his private document.
TEST_F(DocumentLoadSaveTest, PrivateDocumentOpensForOwnersOfEveryCodeLength) {
  for (const OwnerCase& c : kOwnerCases) {
    SCOPED_TRACE(c.owner);
    QELFileData doc;
    doc.StampModifier("人事室", "王小明", c.owner);
    doc.SetAttributes(QELFileData::kPrivate);
    ASSERT_TRUE(doc.Save(Doc("own.qel").c_str(), false, false, false, true)) << GetErrorText();
    QELFileData back;
    ASSERT_TRUE(back.Load(Doc("own.qel").c_str(), false)) << GetErrorText();
    ClearError();
    EXPECT_TRUE(back.CheckAccess(nullptr, c.owner, "王小明", nullptr)) << GetErrorText();
    EXPECT_FALSE(back.CheckAccess(nullptr, c.other, "路人", nullptr));
  }
}

}  // namespace
