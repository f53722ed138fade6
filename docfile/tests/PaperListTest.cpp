// Papers in memory: the frame lists of a paper by name and in order, and the paper a page
// gets in each mode of a document's paper list.
#include <gtest/gtest.h>

#include <string>

#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"

namespace {

TEST(PaperListTest, FrameListsByNameAndInOrder) {
  QRNPaper paper;
  EXPECT_EQ(paper.FirstFieldName(), nullptr);
  EXPECT_EQ(paper.NextFieldName(), nullptr);
  EXPECT_EQ(paper.FindFrameList("主旨"), nullptr);
  ASSERT_TRUE(paper.AddFrameList(new TextFrameList("主旨")));
  ASSERT_TRUE(paper.AddFrameList(new TextFrameList("說明")));
  EXPECT_FALSE(paper.AddFrameList(nullptr));

  std::string names;
  for (const char* name = paper.FirstFieldName(); name != nullptr; name = paper.NextFieldName())
    names += std::string(name) + ";";
  EXPECT_EQ(names, "主旨;說明;");
  EXPECT_EQ(paper.NextFieldName(), nullptr);

  ASSERT_NE(paper.FindFrameList("說明"), nullptr);
  EXPECT_STREQ(paper.FindFrameList("說明")->GetName(), "說明");
  // Byte equality: no prefix, no case folding.
  EXPECT_EQ(paper.FindFrameList("說"), nullptr);
  EXPECT_EQ(paper.FindFrameList("主旨 "), nullptr);
  EXPECT_EQ(paper.FindFrameList(nullptr), nullptr);
}

TEST(PaperListTest, FrameListNameIsCutOnACharacterBoundary) {
  std::string name(78, 'a');
  name += "欄";
  EXPECT_EQ(std::string(TextFrameList(name.c_str()).GetName()), std::string(78, 'a'));
  EXPECT_STREQ(TextFrameList(nullptr).GetName(), "");
}

// The papers tell themselves apart by their address; each case names the one it expects.
struct Papers {
  QRNPaper* first = new QRNPaper;
  QRNPaper* other = new QRNPaper;
  QRNPaper* page3 = new QRNPaper;
  QRNPaper* page1 = new QRNPaper;

  const char* Name(const QRNPaper* paper) const {
    if (paper == nullptr) return "none";
    if (paper == first) return "first";
    if (paper == other) return "default";
    if (paper == page3) return "page3";
    if (paper == page1) return "page1";
    return "?";
  }
};

TEST(PaperListTest, PaperOfPageFollowsTheMode) {
  struct Case {
    QELPaperList::Mode mode;
    bool continuation;
    int page;
    const char* paper;
  };
  const auto kFcl = QELPaperList::kFirstContinuationLast;
  const auto kOe = QELPaperList::kOddEven;
  const Case cases[] = {
      // Page 1 (and below) always takes the first-page paper, even one assigned its own.
      {kFcl, true, 1, "first"},
      {kFcl, true, 0, "first"},
      {kFcl, true, 2, "default"},
      {kFcl, false, 2, "first"},
      {kFcl, false, 3, "page3"},
      {kFcl, true, 3, "page3"},
      // Odd/even: a page's own paper first, also on page 1.
      {kOe, true, 1, "page1"},
      {kOe, true, 2, "default"},
      {kOe, true, 4, "default"},
      {kOe, true, 5, "first"},
      {kOe, false, 2, "first"},
      {kOe, false, 3, "page3"},
  };
  for (const Case& c : cases) {
    QELPaperList list;
    Papers papers;
    list.SetFirstPaper(papers.first);
    list.SetDefaultPaper(papers.other);
    list.SetPagePaper(3, papers.page3);
    list.SetPagePaper(1, papers.page1);
    list.SetMode(c.mode);
    list.SetHasContinuation(c.continuation);
    QRNPaperList& base = list;
    EXPECT_STREQ(papers.Name(base.PaperOfPage(c.page)), c.paper)
        << "mode " << c.mode << " continuation " << c.continuation << " page " << c.page;
  }
}

TEST(PaperListTest, FormListAndLastPaper) {
  QRNPaperList form;
  EXPECT_EQ(form.PaperOfPage(1), nullptr);
  auto* own = new QRNPaper;
  auto* second = new QRNPaper;
  form.SetDefaultPaper(own);
  form.SetPagePaper(2, second);
  form.SetPageCount(4);
  EXPECT_EQ(form.PaperOfPage(1), own);
  EXPECT_EQ(form.PaperOfPage(2), second);
  EXPECT_EQ(form.PaperOfPage(9), own);
  EXPECT_EQ(form.GetPageCount(), 4);
  form.SetPagePaper(2, nullptr);
  EXPECT_EQ(form.PaperOfPage(2), own);

  QELPaperList document;
  EXPECT_FALSE(document.HasLastPaper());
  EXPECT_EQ(document.PaperOfPage(1), nullptr);  // no first-page paper: a null answer
  auto* last = new QRNPaper;
  document.SetLastPaper(last);
  EXPECT_TRUE(document.HasLastPaper());
  EXPECT_EQ(document.GetLastPaper(), last);
  document.SetLastPaper(nullptr);
  EXPECT_FALSE(document.HasLastPaper());
}

}  // namespace
