// A document made from a template, built in memory: host fields holding generated words and
// marker words, the fields embedded in them, and a dump of a host that shows which words are
// fixed, which are the embedded text and where the markers stand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "text/FrameNameData.h"
#include "text/FrameTextWord.h"

class TemplateBuilder {
 public:
  // The marker words' format, unlike any default, so that a copy of it shows.
  static constexpr int kMarkerSize = 50;
  static constexpr std::uint32_t kMarkerColor = 0x0000FF;
  static constexpr int kMarkerScale = 80;
  static constexpr int kMarkerLineOffset = FrameTextWord::kRaised;
  static constexpr int kMarkerLineAlign = FrameTextWord::kCentred;
  static constexpr int kMarkerSmallAlign = 0;
  static constexpr int kMarkerStartIndent = 2;
  static constexpr int kHostSize = 40;

  explicit TemplateBuilder(QELFileData& document) : doc(document) {
    doc.SetTemplate(true, "公文樣版");
  }

  /// A host field of that name (an imported main field) whose words are all generated:
  /// `pattern`'s text, each "{name}" in it a marker of the field of that name, which is made
  /// (when missing) and embedded in the host.
  LinkTextStream& Host(const char* hostName, const std::string& pattern) {
    LinkTextStream* host = doc.GetMainFields().Get(hostName);
    EXPECT_NE(host, nullptr);
    host->SetImported(true);
    host->SetDefaultSize(kHostSize);
    std::size_t at = 0;
    while (at < pattern.size()) {
      const std::size_t open = pattern.find('{', at);
      const std::size_t textEnd = open == std::string::npos ? pattern.size() : open;
      if (textEnd > at) {
        const std::string text = pattern.substr(at, textEnd - at);
        EXPECT_TRUE(host->InsertText(text.c_str(), host->GetCount(), false, 0, 0, 0,
                                     BaseWord::kNoShadeColor));
      }
      if (open == std::string::npos) break;
      const std::size_t close = pattern.find('}', open);
      const std::string name = pattern.substr(open + 1, close - open - 1);
      AddMarker(*host, name.c_str());
      doc.GetMainFields().Get(name.c_str())->SetSourceName(hostName);
      at = close + 1;
    }
    for (std::int32_t i = 0; i < host->GetCount(); ++i)
      static_cast<FrameTextWord*>(host->GetWord(i))->SetMark(FrameTextWord::kGenerated, true);
    return *host;
  }

  /// Appends the text to the field itself (no push); a size of 0 leaves its words without a
  /// size of their own.
  LinkTextStream& Put(const char* name, const char* text, int size = 0) {
    LinkTextStream* field = doc.GetMainFields().Get(name);
    EXPECT_NE(field, nullptr);
    field->SetDefaultSize(size);
    EXPECT_TRUE(
        field->InsertText(text, field->GetCount(), false, 0, 0, 0, BaseWord::kNoShadeColor));
    return *field;
  }

 private:
  static void AddMarker(LinkTextStream& host, const char* name) {
    BaseWord* word =
        host.NewWord(BaseWord::kFrameName, kMarkerColor, 0, kMarkerSize, kMarkerScale, 0, 0, 0,
                     new FrameNameData(0, name), 0, 0, BaseWord::kNoShadeColor);
    // Set after the insertion, which gives a word its neighbour's paragraph settings.
    EXPECT_TRUE(host.InsertWord(host.GetCount(), word, nullptr));
    auto* marker = static_cast<FrameTextWord*>(word);
    marker->SetLineOffset(kMarkerLineOffset);
    marker->SetLineAlign(kMarkerLineAlign);
    marker->SetSmallAlign(kMarkerSmallAlign);
    marker->SetIndents(1, kMarkerStartIndent, 3);
  }

  QELFileData& doc;
};

/// The index of the host's marker of the field; -1 when none.
inline std::int32_t MarkerIndex(LinkTextStream& host, const char* name) {
  for (std::int32_t i = 0; i < host.GetCount(); ++i) {
    const auto* entry = dynamic_cast<const FrameNameData*>(host.GetWord(i)->GetObject());
    if (entry != nullptr && std::string(entry->GetName()) == name) return i;
  }
  return -1;
}

/// The stream's text (LF line ends).
inline std::string TextOf(BaseTextStream& stream) {
  std::string text(static_cast<std::size_t>(stream.GetCount()) * 2 + 1, '\0');
  stream.GetText(text.data(), static_cast<std::int32_t>(text.size()), false, 0,
                 stream.GetCount() - 1, false);
  return text.c_str();
}

/// The text of the document's main field of that name, "<none>" when it has none.
inline std::string FieldText(QELFileData& doc, const char* name) {
  LinkTextStream* field = doc.GetMainFields().Find(name);
  return field == nullptr ? "<none>" : TextOf(*field);
}

/// The host's words: generated ones as they are, runs of other words in braces, markers as
/// "<name>".
inline std::string HostDump(LinkTextStream& host) {
  std::string dump;
  bool inRun = false;
  for (std::int32_t i = 0; i < host.GetCount(); ++i) {
    const auto* word = dynamic_cast<const FrameTextWord*>(host.GetWord(i));
    const bool generated = word != nullptr && word->HasMark(FrameTextWord::kGenerated);
    if (generated == inRun) {
      dump += inRun ? "}" : "{";
      inRun = !inRun;
    }
    const int code = host.GetWord(i)->GetCode();
    if (const auto* entry = dynamic_cast<const FrameNameData*>(host.GetWord(i)->GetObject())) {
      dump.append("<").append(entry->GetName()).append(">");
    } else if (code >= BaseWord::kFirstDoubleByte) {
      dump += static_cast<char>(code >> 8);
      dump += static_cast<char>(code & 0xFF);
    } else if (code == BaseWord::kLineEnd) {
      dump += "\n";
    } else {
      dump += static_cast<char>(code);
    }
  }
  if (inRun) dump += "}";
  return dump;
}
