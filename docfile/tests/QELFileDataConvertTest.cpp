// The conversions over the whole document: the fields and the texts of the document layer,
// and in background-edit mode the background-edit field alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "text/Big5Code.h"
#include "text/CharacterConversion.h"
#include "text/FrameText.h"

namespace {

/// A document whose page 1 holds a table cell with vertical text, whose host shows 主旨 with
/// the user's 2 typed inside it, and whose background-edit field holds text of its own.
class ConvertDocument {
 public:
  ConvertDocument() {
    TemplateBuilder build(doc);
    host = &build.Host("@1", "主旨：{主旨}");
    build.Put("主旨", "第1案");
    EXPECT_TRUE(doc.PushEmbeddedFields());
    EXPECT_TRUE(
        host->InsertText("2", MarkerIndex(*host, "主旨"), false, 0, 0, 0, BaseWord::kNoShadeColor));
    std::unique_ptr<Table> table(Table::Create(0, 0, 400, 200, 0, 0, 0));
    TableFrame* cell = AddBorderCell(*table);
    cellText = new FrameText;
    cellText->SetDirection(FrameText::kVertical);
    EXPECT_TRUE(cellText->InsertText("3「", 0, false, FrameText::kLeftToRight, 0, 0,
                                     BaseWord::kNoShadeColor));
    cell->SetText(cellText);
    EXPECT_TRUE(doc.GetGraphicLayer().Get(1)->GetTables().Append(table.release()));
    background = doc.GetBackgroundFields().Get("＠幕後編輯");
    EXPECT_TRUE(background->InsertText("4「", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  }

  QELFileData doc;
  LinkTextStream* host = nullptr;
  LinkTextStream* background = nullptr;
  FrameText* cellText = nullptr;
};

TEST(QELFileDataConvertTest, ConversionsReachTheLayerOnlyOutsideBackgroundEdit) {
  struct Case {
    const char* conversion;
    std::function<bool(QELFileData&)> call;
    const char* field;  // 主旨 afterwards, outside background-edit mode
    std::string cell;   // the cell text afterwards, outside background-edit mode
  };
  const int vertical = BaseTextStream::ConvertPunctuation(false, Big5Code("「"));
  ASSERT_NE(vertical, Big5Code("「"));
  const std::string verticalText = {'3', static_cast<char>(vertical >> 8),
                                    static_cast<char>(vertical & 0xFF)};
  const Case cases[] = {
      {"digits", [](QELFileData& d) { return d.ConvertTextAll(kDigitsToChineseLower); }, "第一案二",
       "三「"},
      {"punctuation", [](QELFileData& d) { return d.ConvertPunctuationAll(); }, "第1案2",
       verticalText},
  };
  for (const bool backgroundEdit : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.conversion) + (backgroundEdit ? " in background edit" : ""));
      ConvertDocument d;
      d.doc.SetBackgroundEdit(backgroundEdit);
      EXPECT_EQ(c.call(d.doc), !backgroundEdit || std::string(c.conversion) == "digits");
      if (backgroundEdit) {
        EXPECT_EQ(TextOf(*d.cellText), "3「");
        EXPECT_EQ(TextOf(*d.doc.GetMainFields().Find("主旨")), "第1案");
        EXPECT_EQ(TextOf(*d.background), std::string(c.conversion) == "digits" ? "四「" : "4「");
      } else {
        EXPECT_EQ(TextOf(*d.cellText), c.cell);
        EXPECT_EQ(TextOf(*d.doc.GetMainFields().Find("主旨")), c.field);
        EXPECT_EQ(HostDump(*d.host), std::string("主旨：{") + c.field + "}<主旨>");
        EXPECT_EQ(TextOf(*d.background), "4「");
      }
    }
  }
}

TEST(QELFileDataConvertTest, ClearSelectionsLeavesNoSelectionAnywhere) {
  ConvertDocument d;
  LinkTextStream& field = *d.doc.GetMainFields().Find("主旨");
  for (BaseTextStream* text :
       {static_cast<BaseTextStream*>(&field), static_cast<BaseTextStream*>(d.background),
        static_cast<BaseTextStream*>(d.cellText)})
    text->Select(0, 0, nullptr, 0, BaseTextStream::kAllVisible);
  d.doc.ClearSelections();
  EXPECT_FALSE(field.HasSelection());
  EXPECT_FALSE(d.background->HasSelection());
  EXPECT_FALSE(d.cellText->HasSelection());
}

}  // namespace
