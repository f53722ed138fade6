// The document file: golden bytes as written, the header length by list sizes, damaged
// copies against their errors, hand-built files of the older versions, write -> read ->
// write, the embedded template and the tail that survives damaged records.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ListString.h"
#include "base/Memory.h"
#include "base/ReplaceFileContents.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/HeaderBytes.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/RevisionRecord.h"

namespace {

const std::string kWord = Le32(0x55102103);
const std::string kVersions =
    Le16(259) + Le16(260) + Le16(263) + Le16(260) + Le16(257) + Le16(259) + Le16(257);

std::string Message(int code) { return ErrorMessage(code); }

/// The record of a paper list without papers in the record version: the mode byte (259 on),
/// the two flags (int16 at 256, bytes later), the first and last papers' records, no page
/// papers and the default paper's record; a paper record is its page and name, from 258 on
/// with the embedded flag and the printer block.
std::string EmptyPapers(int version) {
  std::string paper = Le16(0) + Text("");
  if (version >= 258)
    paper += std::string(1, '\0') + Text("") + Text("") + Le16(-1) + Text("") + Le16(0) + Le16(0);
  const std::string flags = version == 256 ? Le16(0) + Le16(0) : std::string(2, '\0');
  return (version >= 259 ? std::string(1, '\0') : "") + flags + paper + paper + Le32(0) + paper;
}

/// The list's texts as NUL-padded 80-byte entries after their count.
std::string Eighty(const std::vector<std::string>& texts) {
  std::string bytes = Le32(static_cast<std::int64_t>(texts.size()));
  for (const std::string& t : texts) bytes += Text(t);
  return bytes;
}

/// A distribution list: count, then int16 length and bytes.
std::string Lengths(const std::vector<std::string>& texts) {
  std::string bytes = Le32(static_cast<std::int64_t>(texts.size()));
  for (const std::string& t : texts) bytes += Le16(static_cast<int>(t.size())) + t;
  return bytes;
}

/// Settings and lists of the golden document.
void FillSmallDocument(QELFileData& doc) {
  doc.SetName("C:\\docs\\簽呈");
  doc.SetAgency("某機關", "A01");
  doc.StampModifier("人事室", "王小明", "A123");
  doc.SetKind(2);
  doc.SetFootnoteType(1, 4);
  doc.SetReceiverField("受文者");
  ASSERT_TRUE(doc.GetKeywords().Add("人事"));
  ASSERT_TRUE(doc.GetReaders().Add("李大同"));
  ASSERT_TRUE(doc.GetMultiTargetFields().Add("正本"));
  ASSERT_TRUE(doc.GetMultiSources().Add("名單一"));
  StringList mainList, copyList;
  ASSERT_TRUE(mainList.Add("甲機關"));
  ASSERT_TRUE(copyList.Add("乙"));
  ASSERT_TRUE(doc.SetDistribution(true, &mainList, &copyList, nullptr));
  doc.SetSealFlag(3);
  doc.SetSealImagePos(2, 4);
  QELFileData::PrintSettings print;
  print.pageNumberStyle = 5;
  doc.SetPrintSettings(print);
  QELFileData::ExchangeSettings exchange;
  exchange.category = 3;
  exchange.exchangeClass = 2;
  exchange.deadline = "三日內";
  exchange.board = 2;
  exchange.mailNotice = 1;
  doc.SetExchangeSettings(exchange);
  doc.SetAuxiliaryData(7, "附註", "X9");
  doc.SetAuxiliaryNumber(8);
  doc.SetTemplate(true, "函");
}

/// The golden document's body after the header, its scrambled span shown clear.
std::string SmallDocumentBody() {
  return Text("A01", 20) + "某機關" + std::string(128 - 6, ' ')      // agency
         + "\x03" + std::string(1, '\0') + Le16(2) + Le16(4)         // seal flag, no image, pages
         + LocalFontTables() + kWord + Le32(0)                       // fonts, word, no fonts
         + Le16(0) + Le16(5) + Le16(1) + Le16(0) + Le16(0) + "\x01"  // print settings
         + kVersions + Le16(259)                                     // component versions
         + Le32(0) + Le32(0)                                         // no fields, their sum
         + Le32(0)                                                   // no pages
         + EmptyPapers(259)                                          // no papers
         + "\x01" + Text("函") + std::string(1, '\0')                // template, none embedded
         + Le32(0)                                                   // no attachments
         + "\x01" + Lengths({"甲機關"}) + Lengths({"乙"})            // distribution
         + Eighty({"名單一"})                                        // multi-address sources
         + std::string(1, '\0') + Le32(0) + std::string(1, '\0') + Le32(0)    // no records
         + Le16(3) + Le16(2) + Le16(29) + Text("三日內") + Le16(2) + Le16(1)  // exchange
         + Text("附註", 40) + Text("X9", 10) + Le16(8) + Le16(7);             // auxiliary data
}

class DocumentFileTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0});
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    SetTempDirectory(dir.path().c_str());
  }

  /// The document as written to a file (memory streams have no scrambled mode).
  std::string Written(QELFileData& doc, bool embedTemplate = false) {
    File file((dir / "out.qel").c_str());
    EXPECT_TRUE(file.Open("c"));
    EXPECT_TRUE(doc.Write(file, embedTemplate, false, true)) << Big5(GetErrorText()).bytes;
    EXPECT_TRUE(file.Close());
    return ReadWholeFile(dir / "out.qel");
  }

  /// Reads the bytes from a file into the document; the pending error text on failure.
  std::string ReadError(const std::string& bytes, QELFileData& doc, bool headerOnly = false) {
    EXPECT_TRUE(WriteWholeFile(dir / "in.qel", bytes));
    File file((dir / "in.qel").c_str());
    EXPECT_TRUE(file.Open("r"));
    ClearError();
    const bool read = doc.Read(file, false, headerOnly, false);
    if (headerOnly) headerEnd = file.Tell();
    static_cast<void>(file.Close());
    return read ? "read" : GetErrorText();
  }

  /// The bytes with the scrambled span (offset 100 to 96 + L, L of `layout`, else their
  /// own) shown clear, or scrambled again: the keystream depends only on the seed.
  std::string Flip(const std::string& bytes, const std::string* layout = nullptr) {
    const std::int32_t span = At32(layout != nullptr ? *layout : bytes, 92) - 4;
    EXPECT_TRUE(WriteWholeFile(dir / "flip.qel", bytes));
    File file((dir / "flip.qel").c_str());
    EXPECT_TRUE(file.Open("r"));
    EXPECT_EQ(file.Seek(100, 0), 100);
    file.StartScramble(static_cast<std::uint32_t>(At32(bytes, 96)));
    std::string clear(static_cast<std::size_t>(span), '\0');
    EXPECT_EQ(file.Read(clear.data(), span), span);
    EXPECT_TRUE(file.Close());
    std::string out = bytes;
    Put(out, 100, clear);
    return out;
  }

  std::int32_t headerEnd = 0;
};

TEST_F(DocumentFileTest, GoldenBytesOfASmallDocument) {
  QELFileData doc;
  FillSmallDocument(doc);
  ASSERT_TRUE(AppendRevision(doc.GetRevisions(), "秘書室", "李大同", kOldDate, kOldTime));
  const std::string raw = Written(doc);
  const std::string header = kMagic + kWord + Le16(1105) + Text("簽呈")  // title: the file name
                             + Le32(304 + 2 * 168 + 3 * 80) +
                             Le32(kSeed)
                             // The scrambled span, clear: no attributes, owner, no password.
                             + Le16(0) + Text("A123", 10) + std::string(20, '\0') + Le32(kDate) +
                             Le32(kTime) + Text("人事室") +
                             Text("王小明")
                             // The old revision, then this write's.
                             + Le32(2) + Le32(kOldDate) + Le32(kOldTime) + Text("秘書室") +
                             Text("李大同") + Le32(kDate) + Le32(kTime) + Text("人事室") +
                             Text("王小明") + Eighty({"人事"}) + Eighty({"李大同"}) + Le16(2) +
                             Le16(1) + Text("受文者") + Eighty({"正本"});
  EXPECT_TRUE(SameBytes(Flip(raw), header + SmallDocumentBody()));
  EXPECT_NE(raw.substr(100, 40), header.substr(100, 40)) << "the header is scrambled";

  // Written a second time by the same user: still two revisions, the last restamped.
  platform::AdvanceTestClock(1000);
  const std::string again = Flip(Written(doc));
  EXPECT_EQ(At32(again, 300), 2);
  EXPECT_EQ(At32(again, 304 + 168 + 4), kTime + (1 << 8));
}

TEST_F(DocumentFileTest, HeaderLengthCountsEveryEntry) {
  // Revisions before the write (each by another user, so the write adds one), keywords,
  // readers and target fields.
  for (int n = 0; n <= 2; ++n) {
    for (int list = 0; list < 4; ++list) {
      SCOPED_TRACE(testing::Message() << "list " << list << ", " << n << " entries");
      QELFileData doc;
      doc.StampModifier("人事室", "王小明", "A123");
      StringList* lists[] = {nullptr, &doc.GetKeywords(), &doc.GetReaders(),
                             &doc.GetMultiTargetFields()};
      for (int i = 0; i < n; ++i) {
        const std::string text = "項" + std::to_string(i);
        if (list == 0) {
          ASSERT_TRUE(AppendRevision(doc.GetRevisions(), text.c_str(), "x", kOldDate, kOldTime));
        } else {
          ASSERT_TRUE(lists[list]->Add(text.c_str()));
        }
      }
      const std::string bytes = Written(doc);
      const std::int32_t length = At32(bytes, 92);
      const std::int32_t revisions = list == 0 ? n + 1 : 1;
      const std::int32_t entries = list == 0 ? 0 : n;
      EXPECT_EQ(length, 304 + 168 * revisions + 80 * entries);
      // The body starts right after it: the agency code, empty.
      EXPECT_EQ(bytes.substr(96 + static_cast<std::size_t>(length), 20), std::string(20, '\0'));
      QELFileData back;
      EXPECT_EQ(Big5(ReadError(bytes, back)), Big5("read"));
      EXPECT_EQ(back.GetRevisions().GetCount(), revisions);
      EXPECT_EQ(back.GetKeywords().GetCount() + back.GetReaders().GetCount() +
                    back.GetMultiTargetFields().GetCount(),
                entries);
    }
  }
}

TEST_F(DocumentFileTest, WriteReadWriteIsByteIdentical) {
  QELFileData doc;
  FillSmallDocument(doc);
  doc.SetAttributes(QELFileData::kPrivate);
  ASSERT_TRUE(doc.SetPassword("機密"));
  ASSERT_TRUE(doc.GetMainFields().SetFieldText("主旨", "請查照。"));
  const std::string first = Written(doc);
  QELFileData back;
  ASSERT_EQ(Big5(ReadError(first, back)), Big5("read"));
  EXPECT_STREQ(back.GetName(), "簽呈");
  EXPECT_EQ(back.GetAttributes(), QELFileData::kPrivate);
  EXPECT_TRUE(PasswordMatches(back.GetPasswordField(), "機密"));
  EXPECT_EQ(back.GetExchangeSettings().deadline, "三日內");
  EXPECT_EQ(back.GetPrintSettings().pageNumberStyle, 5);
  bool useMain = false;
  StringList mainOut, copyOut;
  ASSERT_TRUE(back.GetDistribution(useMain, mainOut, copyOut));
  EXPECT_TRUE(useMain);
  EXPECT_STREQ(mainOut.GetAt(0), "甲機關");
  char text[40] = {};
  back.GetMainFields().GetFieldText("主旨", text, sizeof text, false);
  EXPECT_STREQ(text, "請查照。");
  back.StampModifier("人事室", "王小明", "A123");
  EXPECT_TRUE(SameBytes(Written(back), first));
}

TEST_F(DocumentFileTest, DamagedCopiesGiveTheirErrors) {
  QELFileData doc;
  FillSmallDocument(doc);
  ASSERT_TRUE(doc.GetMainFields().SetFieldText("主旨", "請查照。"));
  Memory fieldRecords;
  ASSERT_TRUE(fieldRecords.Open("c"));
  ASSERT_TRUE(doc.GetMainFields().Write(fieldRecords));
  const std::string clear = Flip(Written(doc));
  const std::size_t body = 96 + static_cast<std::size_t>(At32(clear, 92));
  const std::size_t fonts = body + 154;
  const std::size_t word =
      fonts + 4 + 32 * static_cast<std::size_t>(GetChineseFontCount() + GetFontCount());
  const std::size_t versions = word + 8 + 11;
  const std::size_t fields = versions + 16;
  const std::size_t embedded =
      fields + MemoryBytes(fieldRecords).size() + 4 + EmptyPapers(259).size() + 1 + 80;
  const std::size_t distribution = embedded + 1 + 4 + 1;
  struct Case {
    const char* what;
    std::size_t offset;
    std::string value;
    int error;
  };
  const std::vector<Case> cases = {
      {"magic", 0, "X", ERR_BAD_FORMAT},
      {"version 1106", 10, Le16(1106), ERR_NEWER_VERSION},
      {"version 767", 10, Le16(767), ERR_BAD_FORMAT},
      {"negative header length", 92, Le32(-1), ERR_BAD_FORMAT},
      {"header length past the end", 92, Le32(1 << 30), ERR_BAD_FORMAT},
      {"header length short of its fields", 92, Le32(100), ERR_BAD_FORMAT},
      {"revision count past the header", 300, Le32(0x01000000), ERR_BAD_FORMAT},
      {"negative revision count", 300, Le32(-1), ERR_BAD_FORMAT},
      {"font count past the end", fonts, Le16(30000), ERR_BAD_DATA},
      {"second format word", word, Le32(0x55102100), ERR_CHECKSUM},
      {"embedded fonts past the end", word + 4, Le32(1 << 30), ERR_BAD_DATA},
      {"negative embedded fonts", word + 4, Le32(-5), ERR_BAD_DATA},
      {"text component 264", versions + 4, Le16(264), ERR_NEWER_VERSION},
      {"paper component 260", versions + 14, Le16(260), ERR_NEWER_VERSION},
      {"template length past the end", embedded, "\x01" + Le32(1 << 30), ERR_BAD_DATA},
      {"negative template length", embedded, "\x01" + Le32(-3), ERR_BAD_DATA},
      {"distribution count past the end", distribution, Le32(1 << 29), ERR_BAD_DATA},
      {"negative distribution count", distribution, Le32(-1), ERR_BAD_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string changed = clear;
    Put(changed, c.offset, c.value);
    QELFileData back;
    EXPECT_EQ(Big5(ReadError(Flip(changed, &clear), back)), Big5(Message(c.error)));
    if (c.offset < fields) {
      EXPECT_EQ(back.GetMainFields().GetCount(), 0) << "no field was read";
    }
  }
}

/// A hand-built file of an older version, from the reading steps: title 舊公文; a header
/// (769 on: 8 bytes that are skipped; 770 on: the access fields with the old block below
/// 775, one revision up to 777, then the lists, kind and footnote type); the agency (788 on);
/// the seal (789 on, pages from 1056); no fonts and a skipped 3-byte font block; the print
/// settings (773 on); the component versions (774 on) and the paper version (777 on); the
/// flat content lists below 774; no fields; no pages; the template (786 on, 787 embedded);
/// attachments (785 on), lists (790 on, sources 791 on), records (1024 on), exchange
/// settings (1040 on, board 1072 on), mail notice and auxiliary data (1104 on).
std::string OldDocument(int v) {
  std::string bytes = kMagic + kWord + Le16(v) + Text("舊公文");
  if (v == 769) bytes += Le32(8) + std::string(8, '\x7f');
  if (v >= 770) {
    std::string access = Le16(0) + Text("B77", 10) + std::string(20, '\0');
    if (v < 775) access += std::string(268, '\x11') + kWord;
    access += Le32(kOldDate) + Le32(kOldTime) + Text("舊單位") + Text("舊名");
    if (v <= 777) {
      access += Le32(kOldDate) + Le32(kOldTime) + Text("舊單位") + Text("舊名");
    } else {
      access += Le32(0) + Eighty({"字"}) + Eighty({}) + Le16(4) + Le16(2);
    }
    const std::string seed = Le32(4321);
    // Scrambled below by the test; the length counts the seed.
    bytes += Le32(static_cast<std::int64_t>(4 + access.size())) + seed + access;
  }
  if (v >= 788)
    bytes += v >= 1104 ? Text("C1", 20) + Text("舊機關", 128) : Text("C1", 10) + Text("舊機關", 40);
  if (v == 788) bytes += Eighty({"來源"});
  if (v >= 789) bytes += "\x01" + std::string(1, '\0') + (v >= 1056 ? Le16(5) + Le16(6) : "");
  bytes += Le16(0) + Le16(0) + kWord + Le32(3) + "abc";
  if (v >= 773) {
    bytes += Le16(0) + Le16(2) + Le16(3) + Le16(0) + Le16(0);
    bytes += v <= 775 ? Le16(0) : std::string(1, '\0');
  }
  if (v > 773) bytes += kVersions;
  if (v > 776) bytes += Le16(259);
  if (v <= 776) bytes += EmptyPapers(v == 776 ? 257 : 256);
  bytes += Le32(0) + Le32(0);  // no fields, their sum
  if (v >= 774) {
    bytes += Le32(0);  // no pages
  } else {
    bytes += Le32(0) + Le32(0);      // ignored, no images
    if (v >= 772) bytes += Le32(0);  // no graph files
    if (v >= 771) bytes += Le32(0);  // no embedded objects
  }
  if (v >= 777) bytes += EmptyPapers(259);
  if (v >= 786) bytes += std::string(1, '\0') + Text("範本");
  if (v >= 787) bytes += "\x01" + Le32(5) + "NODXY";
  if (v >= 785) bytes += Le32(0);
  if (v >= 790) bytes += std::string(1, '\0') + Lengths({"副"});
  if (v >= 791) bytes += Eighty({"來源"});
  if (v >= 1024) bytes += std::string(1, '\0') + Le32(0) + std::string(1, '\0') + Le32(0);
  if (v >= 1040) bytes += Le16(2) + Le16(1) + Le16(3) + Text("期限");
  if (v >= 1072) bytes += Le16(3);
  if (v >= 1104) bytes += Le16(1) + Text("甲", 40) + Text("乙", 10) + Le16(9) + Le16(8);
  return bytes;
}

TEST_F(DocumentFileTest, OlderVersionsReadByTheirSteps) {
  for (int v : {768, 769, 771, 772, 775, 777, 786, 788, 1060, 1100, 1104}) {
    SCOPED_TRACE(v);
    std::string bytes = OldDocument(v);
    if (v >= 770) bytes = Flip(bytes);
    QELFileData doc;
    ASSERT_EQ(Big5(ReadError(bytes, doc)), Big5("read"));
    EXPECT_STREQ(doc.GetName(), "舊公文");
    EXPECT_EQ(doc.GetDocumentVersion(), v);
    EXPECT_EQ(doc.GetCreationDate(), v >= 770 ? kOldDate : kDate);
    EXPECT_EQ(doc.GetRevisions().GetCount(), v >= 770 && v <= 777 ? 1 : 0);
    EXPECT_EQ(doc.GetKeywords().GetCount(), v > 777 ? 1 : 0);
    EXPECT_EQ(doc.GetKind(), v > 777 ? 4 : 0);
    EXPECT_STREQ(doc.GetReceiverField(), "受文機關");
    EXPECT_EQ(std::string(doc.GetAgencyCode()), v >= 788 ? "C1" : "");
    EXPECT_EQ(doc.GetPrintSettings().pageNumberStyle, v >= 773 ? 2 : 1);
    EXPECT_EQ(doc.GetSealFlag(), v >= 789 ? 1 : 0);
    int first = 0, last = 0;
    doc.GetSealImagePos(first, last);
    EXPECT_EQ(first, v >= 1056 ? 5 : -1);
    EXPECT_STREQ(doc.GetTemplateName(), v >= 786 ? "範本" : "");
    EXPECT_EQ(doc.GetEmbeddedTemplateLength(), v >= 787 ? 5 : 0);
    if (v >= 787) {
      EXPECT_EQ(ReadWholeFile(doc.GetEmbeddedTemplatePath()), "NODXY");
    }
    EXPECT_EQ(doc.GetMultiSources().GetCount(), v >= 791 || v == 788 ? 1 : 0);
    const auto& exchange = doc.GetExchangeSettings();
    EXPECT_EQ(exchange.category, v >= 1040 ? 2 : 1);
    EXPECT_EQ(exchange.deadline, v >= 1040 ? "期限" : "");
    EXPECT_EQ(exchange.board, v >= 1072 ? 3 : 1);
    EXPECT_EQ(exchange.mailNotice, v >= 1104 ? 1 : 0);
    int number = 0;
    std::string text, code;
    doc.GetAuxiliaryData(number, text, code);
    EXPECT_EQ(number, v >= 1104 ? 8 : 0);
    EXPECT_EQ(text, v >= 1104 ? "甲" : "");
    EXPECT_EQ(doc.GetAuxiliaryNumber(), v >= 1104 ? 9 : 0);
  }
}

TEST_F(DocumentFileTest, TemplateModeKeepsTheDocumentsOwnHeaderAndSettings) {
  QELFileData tmpl;
  FillSmallDocument(tmpl);
  ASSERT_TRUE(tmpl.GetMainFields().SetFieldText("主旨", "範本文字"));
  const std::string bytes = Written(tmpl);
  ASSERT_TRUE(WriteWholeFile(dir / "t.nod", bytes));

  QELFileData doc;
  doc.SetName("我的公文");
  doc.SetAgency("本機關", "Z9");
  File file((dir / "t.nod").c_str());
  ASSERT_TRUE(file.Open("r"));
  ASSERT_TRUE(doc.Read(file, false, false, true)) << Big5(GetErrorText()).bytes;
  EXPECT_STREQ(doc.GetTemplateName(), "簽呈");
  EXPECT_EQ(doc.GetTemplateVersion(), 1105);
  EXPECT_STREQ(doc.GetName(), "我的公文");
  EXPECT_EQ(std::string(doc.GetAgencyCode()), "Z9");
  EXPECT_EQ(doc.GetPrintSettings().pageNumberStyle, 1);
  EXPECT_EQ(doc.GetRevisions().GetCount(), 0);
  EXPECT_EQ(doc.GetMainFields().GetCount(), 0);
  char text[40] = {};
  doc.GetTemplateFields().GetFieldText("主旨", text, sizeof text, false);
  EXPECT_STREQ(text, "範本文字");
  EXPECT_EQ(doc.GetMultiSources().GetCount(), 0) << "the read ends after the papers";
}

TEST_F(DocumentFileTest, HeaderOnlyReadGivesTheAccessFields) {
  QELFileData doc;
  FillSmallDocument(doc);
  doc.SetAttributes(QELFileData::kPrivate);
  const std::string bytes = Written(doc);
  QELFileData back;
  ASSERT_EQ(Big5(ReadError(bytes, back, true)), Big5("read"));
  EXPECT_EQ(back.GetAttributes(), QELFileData::kPrivate);
  EXPECT_STREQ(back.GetOwner(), "A123");
  EXPECT_EQ(back.GetReaders().GetCount(), 1);
  EXPECT_EQ(std::string(back.GetAgencyCode()), "") << "the body is not read";
  EXPECT_EQ(headerEnd, 96 + At32(bytes, 92));
}

TEST_F(DocumentFileTest, DamagedRecordListsCostOnlyTheRecords) {
  std::string bytes = OldDocument(1104);
  // Reward records said to be present, their list cut short: a count of 3 with one byte.
  const std::size_t records = bytes.size() - (2 + 2 + 2 + 80 + 2 + 2 + 40 + 10 + 2 + 2) - 10;
  ASSERT_EQ(bytes.substr(records, 10),
            std::string(1, '\0') + Le32(0) + std::string(1, '\0') + Le32(0));
  bytes.replace(records, 10, "\x01" + Le32(3) + "\x01");
  QELFileData doc;
  ASSERT_EQ(Big5(ReadError(Flip(bytes), doc)), Big5("read"));
  EXPECT_FALSE(doc.HasEncData());
  EXPECT_EQ(doc.GetEncDataList().GetCount(), 0);
  EXPECT_FALSE(HasError());
}

TEST_F(DocumentFileTest, EmbeddedTemplateTravelsWithTheDocument) {
  ASSERT_TRUE(WriteWholeFile(dir / "t.nod", "ZAVON" + std::string(1, '\0') + Pattern(700, 3)));
  ASSERT_TRUE(PutDocumentTitle((dir / "t.nod").c_str(), "範本"));
  const std::string nod = ReadWholeFile(dir / "t.nod");
  QELFileData doc;
  doc.SetPaperPath(dir.path().c_str());
  doc.SetTemplate(true, "範本");
  const std::string bytes = Written(doc, true);
  EXPECT_NE(bytes.find(Le32(static_cast<std::int64_t>(nod.size())) + nod.substr(0, 6)),
            std::string::npos);
  QELFileData back;
  ASSERT_EQ(Big5(ReadError(bytes, back)), Big5("read"));
  EXPECT_EQ(ReadWholeFile(back.GetEmbeddedTemplatePath()), ReadWholeFile(dir / "t.nod"));
  const std::string copy = back.GetEmbeddedTemplatePath();
  // Written again, it carries its own copy; released, the copy is gone.
  back.StampModifier("人事室", "王小明", "A123");
  EXPECT_NE(Written(back, true).find(nod.substr(6, 100)), std::string::npos);
  back.ReleaseEmbeddedTemplate();
  EXPECT_FALSE(FileExists(copy.c_str()));
  // Read before start-up set a temporary directory, the copy goes to the private one, not to
  // the current directory.
  SetTempDirectory("");
  QELFileData early;
  ASSERT_EQ(Big5(ReadError(bytes, early)), Big5("read"));
  EXPECT_EQ(std::string(early.GetEmbeddedTemplatePath()).rfind(TempDirectoryInUse() + "/", 0), 0u)
      << early.GetEmbeddedTemplatePath();
  EXPECT_EQ(ReadWholeFile(early.GetEmbeddedTemplatePath()), nod);

  // A template that cannot be found fails the write; written through the file-replacing
  // save, the previous file stays as it was.
  QELFileData missing;
  missing.SetPaperPath(dir.path().c_str());
  missing.SetTemplate(true, "沒有這個");
  ASSERT_TRUE(WriteWholeFile(dir / "old.qel", "previous"));
  EXPECT_FALSE(ReplaceFileContents((dir / "old.qel").c_str(), [&missing](BaseFileIO& stream) {
    return missing.Write(stream, true, false, true);
  }));
  EXPECT_EQ(ReadWholeFile(dir / "old.qel"), "previous");
}

TEST_F(DocumentFileTest, TheViewerProgramWritesNoSources) {
  QELFileData::SetViewerProgram(true);
  QELFileData doc;
  FillSmallDocument(doc);
  QELFileData back;
  ASSERT_EQ(Big5(ReadError(Written(doc), back)), Big5("read"));
  EXPECT_EQ(back.GetMultiSources().GetCount(), 0);
  EXPECT_EQ(back.GetMultiTargetFields().GetCount(), 1);
}

// A reader written in Python from the published layout alone parses what we write.
TEST_F(DocumentFileTest, OutsideReaderParsesOurDocument) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  QELFileData doc;
  FillSmallDocument(doc);
  const std::string file = Written(doc);
  ASSERT_TRUE(WriteWholeFile(dir / "doc.qel", file));
  ASSERT_EQ(platform::test::RunTool({"python3", std::string(ZV_TEST_DATA) + "/document_reader.py",
                                     dir / "doc.qel", dir / "parsed.txt"}),
            0);
  std::map<std::string, std::string> parsed;
  std::istringstream lines(ReadWholeFile(dir / "parsed.txt"));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t equals = line.find('=');
    parsed[line.substr(0, equals)] = line.substr(equals + 1);
  }
  const std::int32_t length = 304 + 168 + 3 * 80;
  const std::size_t fonts = 32 * static_cast<std::size_t>(GetChineseFontCount() + GetFontCount());
  std::map<std::string, std::string> expected = {
      {"version", "1105"},
      {"title", HexBytes("簽呈")},
      {"length", std::to_string(length)},
      {"agencycode", HexBytes("A01")},
      {"agencyname", HexBytes("某機關" + std::string(122, ' '))},
      {"seal", "3,0,2,4"},
      {"fonts", std::to_string(GetChineseFontCount()) + "," + std::to_string(GetFontCount())},
      {"embedded", "0"},
      {"print", "0,5,1,0,0"},
      {"drawpaper", "1"},
      {"versions", "259,260,263,260,257,259,257,259"},
      {"blocks", std::to_string(96 + length + 154 + 4 + fonts + 8 + 11 + 16)},
  };
  for (auto& [key, value] : parsed) {
    if (key.rfind("font", 0) == 0 && key != "fonts")
      expected[key] = value;  // the form's reader checks these
  }
  EXPECT_EQ(parsed, expected);
}

}  // namespace
