// A document for the exchange-file tests: fields set and read back as texts, the built-in
// catalogue, and a system directory of its own that may hold an organisation-code database.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/FrameTextWord.h"

/// A Big5 text readable in a failure message.
inline std::string Utf8(std::string_view big5) { return platform::Big5ToUtf8(big5); }

class ExchangeDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    ASSERT_TRUE(DocCatalogue::Load("", 0));
    doc.SetSystemPath(dir.path().c_str());
  }

  /// The field holds only the text (made when missing).
  void Field(const char* name, const std::string& text) { Field(doc, name, text); }
  static void Field(QELFileData& document, const char* name, const std::string& text) {
    LinkTextStream* field = document.GetMainFields().Get(name);
    ASSERT_NE(field, nullptr);
    field->Clear();
    ASSERT_TRUE(document.GetMainFields().SetFieldText(name, text.c_str()));
  }

  /// The field's text with LF line ends, "<absent>" without the field.
  static std::string Text(QELFileData& document, const char* name) {
    LinkTextStream* field = document.FindField(name);
    if (field == nullptr) return "<absent>";
    std::vector<char> buffer(static_cast<std::size_t>(field->GetCount()) * 2 + 1);
    field->GetText(buffer.data(), static_cast<std::int32_t>(buffer.size()), false, 0,
                   field->GetCount() - 1, false);
    return buffer.data();
  }

  /// The field's words as text: "<" before the first word of a multi-line block, ">" for
  /// its end marker, "\n" for a line end.
  static std::string Blocks(QELFileData& document, const char* name) {
    LinkTextStream* field = document.FindField(name);
    if (field == nullptr) return "<absent>";
    std::string out;
    for (std::int32_t i = 0; i < field->GetCount(); ++i) {
      const auto* word = dynamic_cast<const FrameTextWord*>(field->GetWord(i));
      if (word == nullptr) continue;
      if (word->HasMark(FrameTextWord::kBlockStart)) out += '<';
      const int code = word->GetCode();
      if (code == 2)
        out += '>';
      else if (code == 13)
        out += '\n';
      else if (code >= 256)
        out += std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
      else
        out += static_cast<char>(code);
    }
    return out;
  }

  /// An organisation-code database in the system directory from lines of code and name.
  void Database(const std::vector<std::pair<std::string, std::string>>& agencies) {
    std::string source;
    for (const auto& [code, name] : agencies) {
      std::string line = code;
      line.resize(LtdIDDatabase::kCodeSize, ' ');
      source += line + name + "\r\n";
    }
    const std::string path = dir / "porgan.doc";
    ASSERT_TRUE(WriteWholeFile(path, source));
    LtdIDDatabase database(dir.path().c_str());
    ASSERT_TRUE(database.Build(path.c_str(), nullptr, nullptr));
  }

  /// From now on the warning boxes are kept in `boxes` instead of shown, each answered OK.
  void CaptureBoxes() {
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }

  platform::test::TempDir dir;
  QELFileData doc;
  std::vector<std::string> boxes;  // the warnings shown, Big5
};
