// A fixture for the writers of the XML exchange file's content: a document whose fields are
// set from text (paragraph indents given per line), a field map written into a temporary
// directory, a DTD list made of named records, an output stream in memory, and the warning
// boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/LinkList.h"
#include "base/Memory.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlFieldMap.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameTextWord.h"

class XmlWriterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
    ASSERT_TRUE(out.Open("c"));
    ASSERT_TRUE(DocCatalogue::Load("", 0));  // the built-in kinds
  }
  void TearDown() override { platform::SetMessageBoxHook({}); }

  /// The field map: "key value" pairs, one a line.
  void Map(const std::string& pairs) {
    ASSERT_TRUE(WriteWholeFile(dir / "dtddi.nam", pairs));
    ASSERT_TRUE(LoadXmlFieldMap(dir.path().c_str(), "dtddi.nam"));
  }

  /// The document's field of that name holding the text ("\n" ends a paragraph); with
  /// indents, paragraph n gets the first indent indents[n].
  LinkTextStream* Field(const char* name, const std::string& text,
                        const std::vector<int>& indents = {}) {
    LinkTextStream* field = doc.GetField(name);
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    field->Clear();
    EXPECT_TRUE(field->InsertText(text.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    std::size_t paragraph = 0;
    for (std::int32_t i = 0; i < field->GetCount(); ++i) {
      auto* word = dynamic_cast<FrameTextWord*>(field->GetWord(i));
      if (word != nullptr && paragraph < indents.size()) word->SetIndents(indents[paragraph], 0, 0);
      if (field->GetWord(i)->GetCode() == BaseWord::kLineEnd) ++paragraph;
    }
    return field;
  }

  /// The XML kind through the document type: 令 0, 函 1, 公告 2, 開會通知單 3, 簽 4.
  void Kind(const char* type) { Field("公文文別", type); }

  /// Element records of these names, each with the model "(#PCDATA)".
  void Dtd(std::initializer_list<const char*> names) {
    for (const char* name : names) ASSERT_TRUE(dtd.Append(new XMLForm(name, "(#PCDATA)")));
  }

  /// What was written, every CR LF as "\n".
  std::string Output() {
    std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
    const std::int32_t at = out.Tell();
    EXPECT_GE(out.Seek(0, 0), 0);
    EXPECT_EQ(out.Read(bytes.data(), out.GetSize()), out.GetSize());
    EXPECT_GE(out.Seek(at, 0), 0);
    std::string lines;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      lines += bytes[i];
    }
    return lines;
  }

  platform::test::TempDir dir;
  QELFileData doc;
  LinkList dtd{true};
  Memory out;
  std::vector<std::string> boxes;
};
