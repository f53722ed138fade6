// The document object: what a new document starts with, the cuts of its fixed-width texts,
// the creator stamp, what emptying keeps, the password's stored form, distribution lists and
// the seal image.
#include "docfile/QELFileData.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ListString.h"
#include "base/PasswordDigest.h"
#include "base/Settings.h"
#include "docfile/tests/HeaderBytes.h"
#include "platform/Clock.h"
#include "text/RevisionRecord.h"

namespace {

// Pins the platform clock before each test body, so that the dates and times a document takes from
// it can be compared with kDate and kTime. A test that moves the clock, as
// RevisionStampsFallBackToNow does, does not disturb the next one, because SetUp sets it again.
class QELFileDataTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetTestClock({2026, 3, 14, 9, 30, 15, 25, 0}); }
};

// The byte counts below rest on this: a piece of two double-byte characters adds four bytes per
// round, so 31 rounds give 124 bytes. A count of zero gives an empty string.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(QELFileDataTest, NewDocumentDefaults) {
  QELFileData doc;
  EXPECT_STREQ(doc.GetReceiverField(), "受文者");
  EXPECT_EQ(doc.GetCreationDate(), kDate);
  EXPECT_EQ(doc.GetCreationTime(), kTime);
  const auto& exchange = doc.GetExchangeSettings();
  EXPECT_EQ(exchange.category, 1);
  EXPECT_EQ(exchange.exchangeClass, 0);
  EXPECT_EQ(exchange.services, 29);
  EXPECT_EQ(exchange.board, 1);
  EXPECT_EQ(exchange.mailNotice, 0);
  EXPECT_EQ(exchange.deadline, "");
  // Both start at 0, so the -1 expected for each has to be written by GetSealImagePos.
  int first = 0, last = 0;
  doc.GetSealImagePos(first, last);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
  const auto& print = doc.GetPrintSettings();
  EXPECT_EQ(print.printRun, 0);
  EXPECT_EQ(print.pageNumberStyle, 1);
  EXPECT_EQ(print.firstPageNumber, 1);
  EXPECT_EQ(print.fileNameMarkStyle, 0);
  EXPECT_EQ(print.copyClassStamp, 0);
  EXPECT_TRUE(print.drawPaper);
  EXPECT_EQ(doc.GetFootnoteType(), 0);
  EXPECT_EQ(doc.GetDisplayType(), 4);
  EXPECT_EQ(doc.GetFontData(), nullptr);
  EXPECT_EQ(doc.BuildFontTable(), nullptr);
  EXPECT_FALSE(doc.HasPassword());
  EXPECT_FALSE(doc.HasSealImage());
  EXPECT_EQ(doc.GetEmbeddedTemplate(), nullptr);
  // Fields are bound to their own papers.
  EXPECT_EQ(doc.GetMainFields().GetPaperList(), &doc.GetMainPapers());
  EXPECT_EQ(doc.GetBackgroundFields().GetPaperList(), &doc.GetBackgroundPapers());
}

TEST_F(QELFileDataTest, SettingsAndTheViewerProgramChooseDefaults) {
  // The settings and the static viewer flag are put in place before the document is constructed,
  // since it is a new document's defaults that are checked. Without them NewDocumentDefaults
  // expects 受文者, 0 and 4 for the same three values.
  ASSERT_TRUE(SetSetting("SpecialCode", "FootnoteType", "2"));
  ASSERT_TRUE(SetSetting("SpecialCode", "DisplayType", "1"));
  QELFileData::SetViewerProgram(true);
  QELFileData doc;
  EXPECT_STREQ(doc.GetReceiverField(), "受文機關");
  EXPECT_EQ(doc.GetFootnoteType(), 2);
  EXPECT_EQ(doc.GetDisplayType(), 1);
}

TEST_F(QELFileDataTest, FixedWidthTextsAreCutOnCharacterBoundaries) {
  const std::string han = "公文";  // two double-byte characters
  struct Case {
    const char* what;
    std::string name, code;
    // Each row gives both results because SetAgency sets the two texts together. An empty name
    // still comes back as 128 blanks, an empty code as an empty text.
    std::string wantName, wantCode;
  };
  // In the fourth row x and 31 pairs fill 125 bytes and 公 takes bytes 126 and 127. The next 文
  // would need 128 and 129, so it is dropped whole and one blank fills byte 128. In the last row x
  // and two pairs take 9 bytes and the next 公 would need 10 and 11, so the code ends at 9 bytes;
  // unlike the name it is not padded.
  const Case cases[] = {
      {"short texts: name blank-padded", "ABC", "A1", "ABC" + std::string(125, ' '), "A1"},
      {"12-byte code keeps 10", "", "123456789012", std::string(128, ' '), "1234567890"},
      {"200-byte name keeps 128", std::string(200, 'x'), "", std::string(128, 'x'), ""},
      {"a character across byte 128 is dropped, then padded", "x" + Repeat(han, 64), "",
       "x" + Repeat(han, 31) + "公" + " ", ""},
      {"a character across byte 10 is dropped", "", "x" + Repeat(han, 3), std::string(128, ' '),
       "x" + Repeat(han, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELFileData doc;
    doc.SetAgency(c.name.c_str(), c.code.c_str());
    EXPECT_EQ(std::string(doc.GetAgencyName()), c.wantName);
    EXPECT_EQ(std::string(doc.GetAgencyCode()), c.wantCode);
  }

  // The 79-byte texts, the deadline of the exchange settings among them.
  QELFileData doc;
  const std::string long80 = "x" + Repeat(han, 20);       // 81 bytes, a character across byte 79
  // 1 + 19 * 4 + 2 = 79, so the cut lands right after 公, and the last 文, bytes 80 and 81, is lost
  // whole. These texts get no blank padding.
  const std::string want = "x" + Repeat(han, 19) + "公";  // 79 bytes
  doc.SetName(long80.c_str());
  doc.SetReceiverField(long80.c_str());
  QELFileData::ExchangeSettings exchange;
  exchange.category = 3;
  // The struct itself holds all 381 bytes, so the cut to 79 has to happen on the way through
  // SetExchangeSettings.
  exchange.deadline = long80 + std::string(300, 'y');
  doc.SetExchangeSettings(exchange);
  EXPECT_EQ(std::string(doc.GetName()), want);
  EXPECT_EQ(std::string(doc.GetReceiverField()), want);
  EXPECT_EQ(doc.GetExchangeSettings().deadline, want);
  EXPECT_EQ(doc.GetExchangeSettings().category, 3);
}

TEST_F(QELFileDataTest, StampModifierMakesTheFirstUserTheCreator) {
  QELFileData doc;
  // No creator is recorded yet, so this one call fills the creator fields as well as the owner. Of
  // the 13-byte id the first 10 bytes are kept.
  doc.StampModifier("秘書室", "王小明", "A123456789XYZ");
  EXPECT_STREQ(doc.GetCreator(), "秘書室");
  EXPECT_STREQ(doc.GetCreatorName(), "王小明");
  EXPECT_STREQ(doc.GetOwner(), "A123456789");

  // A second stamp replaces the modifier and the owner but leaves the creator alone. The owner
  // therefore follows the latest user, not the creator.
  doc.StampModifier("人事室", "李大華", "B1");
  EXPECT_STREQ(doc.GetCreator(), "秘書室");
  EXPECT_STREQ(doc.GetCreatorName(), "王小明");
  EXPECT_STREQ(doc.GetModifierUnit(), "人事室");
  EXPECT_STREQ(doc.GetModifierName(), "李大華");
  EXPECT_STREQ(doc.GetOwner(), "B1");
}

TEST_F(QELFileDataTest, ClearEmptiesContentButKeepsNamesAndSettings) {
  QELFileData doc;
  doc.SetName("簽稿");
  doc.SetAgency("某機關", "A01");
  doc.SetKind(4);
  QELFileData::ExchangeSettings exchange;
  exchange.category = 3;
  exchange.exchangeClass = 2;
  doc.SetExchangeSettings(exchange);
  doc.SetAttributes(QELFileData::kPrivate);
  ASSERT_TRUE(doc.SetPassword("secret"));
  ASSERT_TRUE(doc.GetReaders().Add("甲"));
  ASSERT_TRUE(doc.GetKeywords().Add("乙"));
  // Unlike the readers, keywords and revisions filled around it, this list survives Clear and
  // still has its one entry afterwards.
  ASSERT_TRUE(doc.GetMultiTargetFields().Add("受文者"));
  ASSERT_TRUE(AppendRevision(doc.GetRevisions(), "u", "n", 1, 2));
  // Nothing has added this field or the graphic layer below, so Get has to supply the entry
  // itself. Both calls give Clear something to remove.
  ASSERT_NE(doc.GetMainFields().Get("主旨"), nullptr);
  ASSERT_NE(doc.GetGraphicLayer().Get(1), nullptr);
  doc.SetHasEncData(true);
  StringList copies;
  ASSERT_TRUE(copies.Add("副本"));
  // The third list may be null. Distribution is switched on here so that Clear has a flag to
  // reset.
  ASSERT_TRUE(doc.SetDistribution(true, &copies, &copies, nullptr));

  doc.Clear();
  EXPECT_STREQ(doc.GetName(), "簽稿");
  EXPECT_EQ(std::string(doc.GetAgencyCode()), "A01");
  EXPECT_EQ(doc.GetKind(), 4);
  EXPECT_EQ(doc.GetExchangeSettings().category, 3);
  EXPECT_EQ(doc.GetExchangeSettings().exchangeClass, 2);
  EXPECT_EQ(doc.GetMultiTargetFields().GetCount(), 1);
  EXPECT_EQ(doc.GetAttributes(), 0);
  EXPECT_FALSE(doc.HasPassword());
  EXPECT_EQ(doc.GetReaders().GetCount(), 0);
  EXPECT_EQ(doc.GetKeywords().GetCount(), 0);
  EXPECT_EQ(doc.GetRevisions().GetCount(), 0);
  EXPECT_EQ(doc.GetMainFields().GetCount(), 0);
  EXPECT_EQ(doc.GetGraphicLayer().GetCount(), 0);
  EXPECT_FALSE(doc.HasEncData());
  EXPECT_FALSE(doc.UsesDistribution());
  // Starts as true, so the false checked below must come from GetDistribution, which still
  // succeeds on an emptied document.
  bool useMain = true;
  StringList mainOut, copyOut;
  ASSERT_TRUE(doc.GetDistribution(useMain, mainOut, copyOut));
  EXPECT_FALSE(useMain);
  EXPECT_EQ(copyOut.GetCount(), 0);
}

TEST_F(QELFileDataTest, PasswordKeepsOnlyItsDigest) {
  QELFileData doc;
  ASSERT_TRUE(doc.SetPassword("abc123"));
  EXPECT_TRUE(doc.HasPassword());
  // The length is passed explicitly because the field is raw bytes: read as a C string it would
  // end at the first zero byte, and the search would miss whatever follows.
  const std::string field(reinterpret_cast<const char*>(doc.GetPasswordField()), PasswordFieldSize);
  EXPECT_EQ(field.find("abc123"), std::string::npos);
  EXPECT_TRUE(PasswordMatches(doc.GetPasswordField(), "abc123"));
  EXPECT_FALSE(PasswordMatches(doc.GetPasswordField(), "abc124"));
  // Setting an empty password succeeds and removes the old one, rather than storing a digest of
  // the empty text.
  ASSERT_TRUE(doc.SetPassword(""));
  EXPECT_FALSE(doc.HasPassword());
}

TEST_F(QELFileDataTest, RevisionStampsFallBackToNow) {
  QELFileData doc;
  // With no revision recorded, both getters answer with the pinned clock; once one is appended
  // they give its own stamps, 77 and 88.
  EXPECT_EQ(doc.GetLastRevisionDate(), kDate);
  EXPECT_EQ(doc.GetLastRevisionTime(), kTime);
  ASSERT_TRUE(AppendRevision(doc.GetRevisions(), "u", "n", 77, 88));
  EXPECT_EQ(doc.GetLastRevisionDate(), 77);
  EXPECT_EQ(doc.GetLastRevisionTime(), 88);
  // The step stays within the same day. ResetRevisions also stamps the creation anew, which shows
  // in the time alone, while the date is still kDate.
  platform::AdvanceTestClock(60 * 1000);
  doc.ResetRevisions();
  EXPECT_EQ(doc.GetRevisions().GetCount(), 0);
  EXPECT_EQ(doc.GetCreationDate(), kDate);
  EXPECT_NE(doc.GetCreationTime(), kTime);
}

TEST_F(QELFileDataTest, DistributionCopiesTheMainListOnlyWhenInUse) {
  StringList mainList, copyList, extraList;
  const std::string longName = "x" + Repeat("公", 130);  // 261 bytes
  ASSERT_TRUE(mainList.Add(longName.c_str()));
  ASSERT_TRUE(copyList.Add("副本甲"));
  ASSERT_TRUE(extraList.Add("抄送乙"));
  for (bool useMain : {false, true}) {
    SCOPED_TRACE(useMain);
    QELFileData doc;
    ASSERT_TRUE(doc.SetDistribution(useMain, &mainList, &copyList, &extraList));
    // Given the opposite value first, so that a GetDistribution that left the flag untouched would
    // fail in both rounds.
    bool flag = !useMain;
    StringList mainOut, copyOut;
    // The output list has to be emptied before it is filled: appending to it would give three
    // entries instead of two.
    ASSERT_TRUE(copyOut.Add("stale"));
    ASSERT_TRUE(doc.GetDistribution(flag, mainOut, copyOut));
    EXPECT_EQ(flag, useMain);
    ASSERT_EQ(copyOut.GetCount(), 2);
    EXPECT_STREQ(copyOut.GetAt(0), "副本甲");
    // The extra list has no output of its own; its entries come back behind those of the copy
    // list.
    EXPECT_STREQ(copyOut.GetAt(1), "抄送乙");
    ASSERT_EQ(mainOut.GetCount(), useMain ? 1 : 0);
    if (useMain) {
      // 1 + 127 * 2 = 255 bytes are kept of the 261, since the next 公 would need bytes 256 and
      // 257.
      EXPECT_EQ(std::string(mainOut.GetAt(0)), "x" + Repeat("公", 127));
    }
  }
}

TEST_F(QELFileDataTest, SealFlagWithoutSourceStoresNoImage) {
  QELFileData doc;
  // The flag and the image are separate: HasSealImage can be true while GetSealImage is null, so
  // the pointer needs its own check before use.
  ASSERT_TRUE(doc.SetSealImage(true, nullptr));
  EXPECT_TRUE(doc.HasSealImage());
  EXPECT_EQ(doc.GetSealImage(), nullptr);
}

TEST_F(QELFileDataTest, ReaderListComparesWholeNames) {
  QELFileData doc;
  ASSERT_TRUE(doc.GetReaders().Add("王小明"));
  EXPECT_TRUE(doc.IsReader("王小明"));
  // A leading part of a stored name is no match, and a null name is answered with false.
  EXPECT_FALSE(doc.IsReader("王小"));
  EXPECT_FALSE(doc.IsReader(nullptr));
}

}  // namespace
