// Field lookup and text of a document, and its embedded fields: whoever reads or writes a
// field sees what the user typed inside its host, and the host shows what was written.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "docfile/tests/WarningCapture.h"
#include "testsupport/NothrowFailure.h"
#include "text/FrameTextWord.h"

namespace {

std::int32_t SumOfCodes(const std::string& big5) {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i + 1 < big5.size(); i += 2)
    sum += static_cast<unsigned char>(big5[i]) << 8 | static_cast<unsigned char>(big5[i + 1]);
  return sum;
}

/// A document whose host "@1" shows 主旨：開會 with the user's 改 typed inside it, before any
/// pull: the field 主旨 itself still holds 開會.
class EditedHost {
 public:
  EditedHost() : host(TemplateBuilder(doc).Host("@1", "主旨：{主旨}")) {
    TemplateBuilder(doc).Put("主旨", "開會");
    EXPECT_TRUE(doc.PushEmbeddedFields());
    EXPECT_TRUE(
        host.InsertText("改", MarkerIndex(host, "主旨"), false, 0, 0, 0, BaseWord::kNoShadeColor));
    EXPECT_EQ(HostDump(host), "主旨：{開會改}<主旨>");
  }
  std::string Field() { return TextOf(*doc.GetMainFields().Find("主旨")); }

  QELFileData doc;
  LinkTextStream& host;
};

TEST(QELFileDataFieldsTest, EveryEntryPointKeepsAnEditTypedInsideTheHost) {
  struct Case {
    const char* entry;
    std::function<void(QELFileData&)> call;
    const char* field;  // the field's text afterwards
  };
  const Case cases[] = {
      {"FindField", [](QELFileData& d) { EXPECT_NE(d.FindField("主旨"), nullptr); }, "開會改"},
      {"GetField", [](QELFileData& d) { EXPECT_NE(d.GetField("主旨"), nullptr); }, "開會改"},
      {"GetMainField", [](QELFileData& d) { EXPECT_NE(d.GetMainField("主旨"), nullptr); },
       "開會改"},
      {"GetFieldText",
       [](QELFileData& d) {
         char out[32];
         EXPECT_EQ(d.GetFieldText("主旨", out, sizeof out, false, false), 6);
         EXPECT_STREQ(out, "開會改");
       },
       "開會改"},
      {"GetFixedText",
       [](QELFileData& d) {
         char out[32];
         d.GetFixedText("主旨", out, sizeof out);
         EXPECT_STREQ(out, "開會改");
       },
       "開會改"},
      {"GetPaddedText",
       [](QELFileData& d) {
         char out[10];
         d.GetPaddedText("主旨", out, sizeof out);
         EXPECT_EQ(std::string(out, sizeof out), "開會改    ");
       },
       "開會改"},
      {"SetText", [](QELFileData& d) { EXPECT_TRUE(d.SetText("主旨", "期  ")); }, "開會改期"},
      {"ReplaceText", [](QELFileData& d) { EXPECT_TRUE(d.ReplaceText("主旨", "延期")); }, "延期"},
      {"SetFieldText", [](QELFileData& d) { EXPECT_TRUE(d.SetFieldText("主旨", "延期")); }, "延期"},
      {"FillEmptyField", [](QELFileData& d) { EXPECT_TRUE(d.FillEmptyField("主旨", "空")); },
       "開會改"},
      {"SumFieldCodes", [](QELFileData& d) { EXPECT_EQ(d.SumFieldCodes(), SumOfCodes("開會改")); },
       "開會改"},
      {"CountFieldCharacters", [](QELFileData& d) { EXPECT_EQ(d.CountFieldCharacters(), 3); },
       "開會改"},
      {"CountWords", [](QELFileData& d) { EXPECT_EQ(d.CountWords(), 3); }, "開會改"},
      {"HasMultiLineLayout", [](QELFileData& d) { EXPECT_FALSE(d.HasMultiLineLayout()); },
       "開會改"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EditedHost edited;
    c.call(edited.doc);
    EXPECT_EQ(edited.Field(), c.field);
    EXPECT_EQ(HostDump(edited.host), std::string("主旨：{") + c.field + "}<主旨>");
  }
}

TEST(QELFileDataFieldsTest, APullThatCannotCopyKeepsTheFieldAndTheHost) {
  EditedHost edited;
  {
    NothrowFailure failure;
    edited.doc.PullEmbeddedField("主旨");
  }
  EXPECT_EQ(edited.Field(), "開會");
  EXPECT_EQ(HostDump(edited.host), "主旨：{開會改}<主旨>");
  edited.doc.PullEmbeddedField("主旨");
  EXPECT_EQ(edited.Field(), "開會改");
}

TEST(QELFileDataFieldsTest, WithoutATemplateFieldsAreReadAndWrittenDirectly) {
  EditedHost edited;
  edited.doc.SetTemplate(false, "");
  char out[32];
  EXPECT_EQ(edited.doc.GetFieldText("主旨", out, sizeof out, false, false), 4);
  EXPECT_STREQ(out, "開會");
  EXPECT_TRUE(edited.doc.PushEmbeddedFields());
  EXPECT_TRUE(edited.doc.SetText("主旨", "！"));
  EXPECT_EQ(edited.Field(), "開會！");
  EXPECT_EQ(HostDump(edited.host), "主旨：{開會改}<主旨>");
}

TEST(QELFileDataFieldsTest, RunsEndAtTheLastGeneratedWordBeforeTheirMarker) {
  QELFileData doc;
  TemplateBuilder build(doc);
  LinkTextStream& host = build.Host("@2", "受文者：{受文者}{副本}主旨：{主旨}");
  build.Put("受文者", "甲");
  build.Put("副本", "乙");
  build.Put("主旨", "丙");
  ASSERT_TRUE(doc.PushEmbeddedFields());
  EXPECT_EQ(HostDump(host), "受文者：{甲}<受文者>{乙}<副本>主旨：{丙}<主旨>");
  // Typed right after the first marker: the start of the second field's run.
  ASSERT_TRUE(host.InsertText("丁", MarkerIndex(host, "受文者") + 1, false, 0, 0, 0,
                              BaseWord::kNoShadeColor));
  ASSERT_TRUE(doc.PullEmbeddedFields());
  EXPECT_EQ(TextOf(*doc.FindField("受文者")), "甲");
  EXPECT_EQ(TextOf(*doc.FindField("副本")), "丁乙");
  // An emptied field leaves only the fixed words and its marker; filling it shows again.
  ASSERT_TRUE(doc.SetFieldText("主旨", ""));
  EXPECT_EQ(HostDump(host), "受文者：{甲}<受文者>{丁乙}<副本>主旨：<主旨>");
  ASSERT_TRUE(doc.FillEmptyField("主旨", "戊"));
  EXPECT_EQ(HostDump(host), "受文者：{甲}<受文者>{丁乙}<副本>主旨：{戊}<主旨>");
  // The field takes the host's spacings on a pull, the host the field's on a push.
  host.SetLineSpacing(31);
  doc.PullEmbeddedField("主旨");
  EXPECT_EQ(doc.GetMainFields().Find("主旨")->GetLineSpacing(), 31);
  doc.GetMainFields().Find("主旨")->SetCharSpacing(7);
  ASSERT_TRUE(doc.PushEmbeddedField("主旨"));
  EXPECT_EQ(host.GetCharSpacing(), 7);
}

TEST(QELFileDataFieldsTest, SizelessWordsTakeTheMarkerFormatWhenPushed) {
  struct Case {
    int fieldSize;
    int size;
    std::uint32_t color;
    int lineOffset;
    int lineAlign;
    int startIndent;
  };
  const Case cases[] = {
      {0, TemplateBuilder::kMarkerSize, TemplateBuilder::kMarkerColor,
       TemplateBuilder::kMarkerLineOffset, TemplateBuilder::kMarkerLineAlign,
       TemplateBuilder::kMarkerStartIndent},
      {30, 30, 0, FrameTextWord::kNoOffset, FrameTextWord::kJustify, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldSize);
    QELFileData doc;
    TemplateBuilder build(doc);
    LinkTextStream& host = build.Host("@1", "說明：{說明}");
    LinkTextStream& field = build.Put("說明", "AB", c.fieldSize);
    ASSERT_TRUE(doc.PushEmbeddedFields());
    ASSERT_EQ(HostDump(host), "說明：{AB}<說明>");
    for (LinkTextStream* stream : {&field, &host}) {
      const std::int32_t first = stream == &host ? 3 : 0;
      for (std::int32_t i = first; i < first + 2; ++i) {
        const auto& word = static_cast<const FrameTextWord&>(*stream->GetWord(i));
        EXPECT_EQ(word.GetSize(), c.size);
        EXPECT_EQ(word.GetColor(), c.color);
        EXPECT_EQ(word.GetLineOffset(), c.lineOffset);
        EXPECT_EQ(word.GetLineAlign(), c.lineAlign);
        EXPECT_EQ(word.GetStartIndent(), c.startIndent);
      }
    }
  }
}

TEST(QELFileDataFieldsTest, PullAndPushGiveSelectionsBack) {
  EditedHost edited;
  edited.host.Select(0, 1, nullptr, 0, BaseTextStream::kAllVisible);
  edited.doc.PullEmbeddedField("主旨");
  std::int32_t a = 0, b = 0;
  ASSERT_TRUE(edited.host.HasSelection());
  edited.host.GetSelection(a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  LinkTextStream& field = *edited.doc.GetMainFields().Find("主旨");
  EXPECT_FALSE(field.HasSelection());
  ASSERT_TRUE(edited.doc.PushEmbeddedField("主旨"));
  EXPECT_FALSE(field.HasSelection());
  field.Select(1, 1, nullptr, 0, BaseTextStream::kAllVisible);
  ASSERT_TRUE(edited.doc.PushEmbeddedField("主旨"));
  field.GetSelection(a, b);
  EXPECT_TRUE(field.HasSelection());
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(QELFileDataFieldsTest, SetTextCutsOnACharacterAndDropsTrailingBlanks) {
  const std::string a1022(1022, 'a');
  struct Case {
    std::string text;
    std::string stored;
  };
  const Case cases[] = {
      {"ABC   ", "ABC"},
      {"A B\t \t", "A B"},
      {"   ", ""},
      {a1022 + "公", a1022},  // 1024 bytes: the character would be cut in two
      {a1022.substr(1) + "公b", a1022.substr(1) + "公"},  // 1023 bytes kept whole
      {a1022 + " 公", a1022},                             // the cut leaves a blank at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 8));
    QELFileData doc;
    ASSERT_TRUE(doc.SetText("本文", c.text.c_str()));
    EXPECT_EQ(TextOf(*doc.FindField("本文")), c.stored);
  }
}

TEST(QELFileDataFieldsTest, BackgroundEditLookupFindsOnlyTheBackgroundField) {
  QELFileData doc;
  ASSERT_NE(doc.GetBackgroundFields().Get("＠幕後編輯"), nullptr);
  doc.SetBackgroundEdit(true);
  EXPECT_NE(doc.GetField("＠幕後編輯"), nullptr);
  EXPECT_EQ(doc.GetField("主旨"), nullptr);
  EXPECT_EQ(doc.FindField("主旨"), nullptr);
  EXPECT_FALSE(doc.SetFieldText("主旨", "甲"));
  EXPECT_EQ(doc.GetMainFields().GetCount(), 0);
  EXPECT_NE(doc.GetMainField("主旨"), nullptr);
  EXPECT_EQ(doc.GetMainFields().GetCount(), 1);
}

TEST(QELFileDataFieldsTest, AMultiLineBlockIsNamedByItsFieldAndFirstCharacter) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"甲公文乙", "欄位名=[本文]  啟始字=[公]"},
      {"甲AB乙", "欄位名=[本文]  啟始字=[A]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    QELFileData doc;
    ASSERT_TRUE(doc.SetText("主旨", "無區塊"));
    ASSERT_TRUE(doc.SetText("本文", c.text));
    LinkTextStream& body = *doc.FindField("本文");
    body.Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
    body.MakeBlock(1);
    WarningCapture warnings;
    EXPECT_TRUE(doc.HasMultiLineLayout());
    EXPECT_EQ(warnings.texts, std::vector<std::string>{c.message});
  }
  QELFileData plain;
  ASSERT_TRUE(plain.SetText("本文", "甲乙"));
  WarningCapture warnings;
  EXPECT_FALSE(plain.HasMultiLineLayout());
  EXPECT_TRUE(warnings.texts.empty());
}

}  // namespace
