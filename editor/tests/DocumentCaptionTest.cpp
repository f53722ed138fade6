// The document caption: kind prefix, the path as written, the attachment mark (or none when
// asked so), and the numbers of documents without a path.
#include "editor/DocumentCaption.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/Big5Print.h"

namespace {

TEST(DocumentCaption, NamesTheDocumentAsWritten) {
  struct Case {
    CaptionSource source;
    const char* caption;
    const char* title;
  };
  const Case cases[] = {
      {{false, "/home/Clerk/Docs/Report.QEL", "", false},
       "[公文]/home/Clerk/Docs/Report.QEL[不含附件]",
       "Report.QEL"},
      {{true, "/srv/Forms/Letter.qel", "", true},
       "[樣板]/srv/Forms/Letter.qel[內含附件]",
       "Letter.qel"},
      {{false, "/home/a/old.qel", "新名.qel", false},
       "[公文]/home/a/新名.qel[不含附件]",
       "新名.qel"},
      {{false, "/Root.qel", "", false}, "[公文]/Root.qel[不含附件]", "Root.qel"},
      // A caption asked without the attachment mark has none, attachments or not.
      {{false, "/a/b.qel", "", true, false}, "[公文]/a/b.qel", "b.qel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source.path));
    NewDocumentCounter counter;
    const DocumentCaption made = BuildDocumentCaption(c.source, counter);
    EXPECT_EQ(Big5(made.caption), Big5(c.caption));
    EXPECT_EQ(Big5(made.title), Big5(c.title));
    EXPECT_EQ(counter.Take(), 0) << "a document with a path takes no number";
  }
}

TEST(DocumentCaption, DocumentsWithoutAPathAreNumberedAndTheNumberWraps) {
  NewDocumentCounter counter;
  const CaptionSource unsaved;
  EXPECT_EQ(Big5(BuildDocumentCaption(unsaved, counter).caption), Big5("[公文]新文卷:0[不含附件]"));
  const DocumentCaption second = BuildDocumentCaption(unsaved, counter);
  EXPECT_EQ(Big5(second.caption), Big5("[公文]新文卷:1[不含附件]"));
  EXPECT_EQ(Big5(second.title), Big5("新文卷:1"));

  for (int n = 2; n < 255; ++n) static_cast<void>(counter.Take());
  EXPECT_EQ(Big5(BuildDocumentCaption(unsaved, counter).title), Big5("新文卷:255"));
  EXPECT_EQ(Big5(BuildDocumentCaption(unsaved, counter).title), Big5("新文卷:0"));
}

// Forms: "[表格]", no attachment ending, and numbers of their own from 0, wrapping after 255.
TEST(DocumentCaption, FormsAreNamedLikeDocumentsAndNumberedApart) {
  NewDocumentCounter counter;
  const DocumentCaption named = BuildFormCaption("/srv/Forms/x.qrn", "公函", counter);
  EXPECT_EQ(Big5(named.caption), Big5("[表格]/srv/Forms/公函"));
  EXPECT_EQ(Big5(named.title), Big5("公函"));
  EXPECT_EQ(Big5(BuildFormCaption("/srv/x.qrn", "", counter).title), Big5("x.qrn"));
  EXPECT_EQ(Big5(BuildFormCaption("", "公函", counter).caption), Big5("[表格]新表格:0"));
  for (int n = 1; n < 255; ++n) static_cast<void>(counter.Take());
  EXPECT_EQ(Big5(BuildFormCaption("", "", counter).title), Big5("新表格:255"));
  EXPECT_EQ(Big5(BuildFormCaption("", "", counter).title), Big5("新表格:0"));
}

}  // namespace
