// Background-edit mode: every shown field gathered into one text under its heading, and
// moved back exactly, with what the user typed in the meantime.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "testsupport/NothrowFailure.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

constexpr const char* kStream = "＠幕後編輯";

/// Every attribute and mark of every word.
std::string FormatDump(LinkTextStream& field) {
  std::ostringstream out;
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const auto& w = static_cast<const FrameTextWord&>(*field.GetWord(i));
    out << w.GetCode() << " f" << w.GetFont() << " s" << w.GetSize() << "/" << w.GetScale() << " st"
        << w.GetStyle() << " d" << w.GetDirection() << " c" << w.GetColor() << " b"
        << w.GetBlockAttr() << "/" << w.GetShade() << "/" << w.GetShadeColor() << " m"
        << w.GetMarks() << " o" << w.GetLineOffset() << " a" << w.GetLineAlign() << "/"
        << w.GetSmallAlign() << " i" << w.GetFirstIndent() << "," << w.GetStartIndent() << ","
        << w.GetEndIndent() << "\n";
  }
  return out.str();
}

/// A document made from a template: the host "@1" shows 主旨 (開會) and 附件 (empty); 本文
/// is bound to a cell of a paper and holds words of several formats and a multi-line block;
/// 備註 is neither bound nor embedded.
class BackgroundDocument {
 public:
  explicit BackgroundDocument(const char* bodyText = "甲乙\r丙丁戊") {
    TemplateBuilder build(doc);
    host = &build.Host("@1", "主旨：{主旨}附件：{附件}");
    build.Put("主旨", "開會");
    doc.GetMainFields().Get("附件");
    body = doc.GetMainFields().Get("本文");
    table.reset(Table::Create(0, 0, 1000, 1000, 0, 0, 0));
    TableFrame* cell = AddBorderCell(*table);
    cell->SetText(new FrameText);
    body->BindFrame(cell, true, 0);
    EXPECT_TRUE(body->IsBound());
    EXPECT_TRUE(body->InsertText(bodyText, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    build.Put("備註", "另", 30);
    EXPECT_TRUE(doc.PushEmbeddedFields());
  }

  /// 本文 in several formats, with a block.
  void Decorate() {
    body->Select(0, 1, nullptr, 0, BaseTextStream::kAllVisible);
    body->SetSelectionSize(60);
    body->SetSelectionColors(0x00FF00, 0);
    body->Select(3, 4, nullptr, 0, BaseTextStream::kAllVisible);
    body->MakeBlock(3);
    body->ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    static_cast<FrameTextWord*>(body->GetWord(5))->SetIndents(2, 1, 1);
    static_cast<FrameTextWord*>(body->GetWord(0))->SetLineOffset(FrameTextWord::kLowered);
  }

  std::string AllFields() {
    std::string dump;
    for (std::int32_t i = 0; i < doc.GetMainFields().GetCount(); ++i) {
      auto& field = *static_cast<LinkTextStream*>(doc.GetMainFields().At(i));
      dump.append(field.GetName()).append(":\n").append(FormatDump(field));
    }
    return dump;
  }
  std::string Text(const char* name) { return TextOf(*doc.GetMainFields().Find(name)); }
  LinkTextStream& Stream() { return *doc.GetBackgroundFields().Find(kStream); }

  QELFileData doc;
  LinkTextStream* host = nullptr;
  LinkTextStream* body = nullptr;
  std::unique_ptr<Table> table;
};

TEST(QELFileDataBackgroundTest, InAndOutRestoresEveryWordAndFormat) {
  BackgroundDocument d;
  d.Decorate();
  // Entering pulls the embedded fields first: the fields as the hosts show them.
  d.doc.PullEmbeddedFields();
  const std::string before = d.AllFields();
  const std::string hostBefore = HostDump(*d.host);
  ASSERT_TRUE(d.doc.ToggleBackgroundEdit(true));
  EXPECT_TRUE(d.doc.IsBackgroundEdit());
  LinkTextStream& stream = d.Stream();
  EXPECT_TRUE(stream.IsBound());
  // Hosts and fields shown nowhere are left out; an empty field is its heading alone.
  EXPECT_EQ(TextOf(stream), "[主旨]\n開會\n[附件]\n\n[本文]\n甲乙\n丙丁戊\n");
  // Only the headings and closing line ends are generated; the block's end marker is 2.
  EXPECT_EQ(HostDump(stream),
            "[主旨]\n{開會}\n[附件]\n\n[本文]\n{甲乙\n丙丁\x02"
            "戊}\n");
  EXPECT_EQ(d.Text("本文"), "");
  EXPECT_EQ(d.Text("備註"), "另");
  EXPECT_EQ(d.doc.CountWords(), 7);
  EXPECT_EQ(d.doc.FindField(kStream), &stream);
  // Entering again changes nothing.
  ASSERT_TRUE(d.doc.ToggleBackgroundEdit(true));
  EXPECT_EQ(TextOf(stream), "[主旨]\n開會\n[附件]\n\n[本文]\n甲乙\n丙丁戊\n");

  ASSERT_TRUE(d.doc.ToggleBackgroundEdit(false));
  EXPECT_FALSE(d.doc.IsBackgroundEdit());
  EXPECT_EQ(stream.GetCount(), 0);
  EXPECT_EQ(d.AllFields(), before);
  EXPECT_EQ(HostDump(*d.host), hostBefore);
  // Leaving again changes nothing.
  ASSERT_TRUE(d.doc.ToggleBackgroundEdit(false));
  EXPECT_EQ(d.AllFields(), before);
}

TEST(QELFileDataBackgroundTest, TypedTextEndsUpInTheFieldItFollows) {
  // The stream: [主旨]\n 開會 \n [附件]\n \n [本文]\n 甲乙 \n, at these indexes:
  //             0-4      5-6  7  8-12     13 14-18    19-20 21
  struct Case {
    const char* where;
    std::int32_t at;
    const char* subject;     // 主旨 afterwards
    const char* attachment;  // 附件 afterwards
    const char* body;        // 本文 afterwards
  };
  const Case cases[] = {
      {"inside a field", 6, "開X會", "", "甲乙"},
      {"into an empty field", 13, "開會", "X", "甲乙"},
      {"before the first heading", 0, "X開會", "", "甲乙"},
      {"after a closing line end", 8, "開會\nX", "", "甲乙"},
      {"inside a heading", 16, "開會", "\nX", "甲乙"},
      {"at the end", 22, "開會", "", "甲乙\nX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    BackgroundDocument d("甲乙");
    ASSERT_TRUE(d.doc.ToggleBackgroundEdit(true));
    ASSERT_TRUE(d.Stream().InsertText("X", c.at, false, 0, 0, 0, BaseWord::kNoShadeColor));
    ASSERT_TRUE(d.doc.ToggleBackgroundEdit(false));
    EXPECT_EQ(d.Text("主旨"), c.subject);
    EXPECT_EQ(d.Text("附件"), c.attachment);
    EXPECT_EQ(d.Text("本文"), c.body);
    // The hosts show the embedded fields' new texts.
    EXPECT_EQ(HostDump(*d.host),
              std::string("主旨：{") + c.subject + "}<主旨>附件：" +
                  (*c.attachment != 0 ? "{" + std::string(c.attachment) + "}" : std::string()) +
                  "<附件>");
  }
}

TEST(QELFileDataBackgroundTest, AnEntryThatCannotBeMadeChangesNothing) {
  BackgroundDocument d;
  d.Decorate();
  d.doc.SetTemplate(false, "");  // no pull to fail beforehand
  const std::string before = d.AllFields();
  {
    NothrowFailure failure;
    EXPECT_FALSE(d.doc.ToggleBackgroundEdit(true));
  }
  EXPECT_FALSE(d.doc.IsBackgroundEdit());
  EXPECT_EQ(d.AllFields(), before);
  LinkTextStream* stream = d.doc.GetBackgroundFields().Find(kStream);
  EXPECT_TRUE(stream == nullptr || stream->GetCount() == 0);
}

}  // namespace
