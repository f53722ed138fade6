// The attachment manager's texts: list lines, the names of new attachments and the refused
// descriptions.
#include "dispatch/AttachmentLine.h"

#include <gtest/gtest.h>

#include <string>

namespace attachment_line_test {

TEST(AttachmentLineTest, LinesNamesAndRefusals) {
  // The directory is dropped from the path. An empty and a null path both leave the name out but
  // keep the blank before the bracket.
  EXPECT_EQ(AttachmentLine("/tmp/a/報告.doc", "附件一"), "報告.doc [附件一]");
  EXPECT_EQ(AttachmentLine("", "紙本附件"), " [紙本附件]");
  EXPECT_EQ(AttachmentLine(nullptr, ""), " []");

  const struct {
    std::int32_t position;
    const char* description;
  } names[] = {{1, "附件一"}, {3, "附件三"}, {10, "附件十"}, {12, "附件十二"}};
  // Ten is written 十 and twelve 十二, without a leading 一.
  for (const auto& n : names) EXPECT_EQ(NewAttachmentDescription(n.position), n.description);

  const struct {
    const char* text;
    const char* refusal;
  } refusals[] = {{"", "附件說明未輸入"},
                  {"名單", "本名詞不可使用"},
                  {"名單一", nullptr},
                  {"附件名單", nullptr},
                  {" ", nullptr}};
  // A null refusal means the text is accepted. The reserved word is refused only as the whole
  // text, so 名單一 and 附件名單 pass, and a single blank counts as input.
  for (const auto& r : refusals) {
    const char* got = DescriptionRefusal(r.text);
    if (r.refusal == nullptr) {
      EXPECT_EQ(got, nullptr) << r.text;
    } else {
      ASSERT_NE(got, nullptr) << r.text;
      EXPECT_STREQ(got, r.refusal);
    }
  }
}

}  // namespace attachment_line_test
