// The text forms of a document's fields: sections headed by a line of the full-width
// at-sign and the field name (bare, tagged or plain text), the one-section plain text of the
// [TEXT] lines, and the reader of sections in the tagged and the plain mode.
#include <cstring>
#include <set>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "docfile/FieldsWritten.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "text/BaseWord.h"

namespace {

/// The date field's text starts with the era name.
constexpr const char* kDateField = "發文日期";
constexpr const char* kEraName = "中華民國";
constexpr const char* kBodyField = "本文";
constexpr const char* kSubjectField = "主旨";
constexpr const char* kKindField = "公文文別";
/// The longest line the reader takes, and the bytes of a name line it keeps.
constexpr int kLineBytes = 90;
constexpr std::size_t kNameLineBytes = 81;

bool Named(const LinkTextStream& field, const char* name) {
  return std::strcmp(field.GetName(), name) == 0;
}

bool IsSectionKeyField(const LinkTextStream& field) {
  return (field.IsBound() || field.HasSourceName()) && !field.IsImported();
}

bool WriteNameLine(BaseFileIO& file, const LinkTextStream& field) {
  const std::string line = std::string(TextStreamList::kSectionMark) + field.GetName();
  return file.WriteLine(line.c_str());
}

bool EndsLine(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

/// Whether text follows the first line of the field: what WriteFirstLine leaves out.
bool HasLineAfterFirst(LinkTextStream& field) {
  bool broken = false;
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const bool ends = EndsLine(field.GetWord(i)->GetCode());
    if (broken && !ends) return true;
    broken = broken || ends;
  }
  return false;
}

/// Whether the field's text begins with the bytes.
bool BeginsWith(LinkTextStream& field, const char* prefix) {
  const std::size_t n = std::strlen(prefix);
  std::string text(n + 1, '\0');
  field.GetText(text.data(), static_cast<std::int32_t>(text.size()), false, 0, field.GetCount() - 1,
                false);
  return std::strncmp(text.c_str(), prefix, n) == 0;
}

/// The name after the section mark of a line; null when the line has no mark.
const char* NameAfterMark(const char* line) {
  const std::size_t wide = std::strlen(TextStreamList::kSectionMark);
  if (std::strncmp(line, TextStreamList::kSectionMark, wide) == 0) return line + wide;
  if (line[0] == '@') return line + 1;
  return nullptr;
}

}  // namespace

bool TextStreamList::WriteTextFields(BaseFileIO& file, bool includeEmpty, bool keyOnly) {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    const bool hasWords = field.GetCount() > 0;
    if ((!hasWords && !includeEmpty) || (keyOnly && !IsSectionKeyField(field))) continue;
    if (!WriteNameLine(file, field)) return false;
    if (!hasWords) continue;
    if (Named(field, kDateField) && !BeginsWith(field, kEraName) &&
        !file.Write(kEraName, static_cast<std::int32_t>(std::strlen(kEraName))))
      return false;
    if (!field.WriteBareTextNoOffset(file)) return false;
  }
  return true;
}

bool TextStreamList::WriteTaggedFields(BaseFileIO& file, bool includeEmpty, bool tagOption) {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    // A field the papers have no cell for still holds the document's text: the tagged text is
    // the form a document is written back in, so it goes too. Only a field that is empty
    // and on no paper has nothing to write.
    const bool keyField = IsSectionKeyField(field);
    const bool hasWords = field.GetCount() > 0;
    if (field.IsImported() || (!hasWords && !(keyField && includeEmpty))) continue;
    if (!WriteNameLine(file, field) || !field.WriteTaggedTextNoOffset(file, true, tagOption))
      return false;
  }
  return true;
}

bool TextStreamList::WriteBodyText(BaseFileIO& file, FieldsWritten* written) {
  bool onlyBody = true;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    const LinkTextStream& field = *FieldAt(i);
    if (IsSectionKeyField(field) && field.GetCount() > 0 && !Named(field, kBodyField))
      onlyBody = false;
  }
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (!IsSectionKeyField(field) || field.GetCount() == 0) continue;
    if (!onlyBody && !WriteNameLine(file, field)) return false;
    if (!field.WritePlainText(file, 0, field.GetCount() - 1)) return false;
    if (written != nullptr) written->whole.emplace_back(field.GetName());
  }
  return true;
}

bool TextStreamList::WritePlainFields(BaseFileIO& file, bool keyOnly, FieldsWritten* written) {
  if (!file.WriteLine("[TEXT]")) return false;
  bool onlyBody = true;
  if (keyOnly) {
    for (std::int32_t i = 0; i < GetCount(); ++i) {
      const LinkTextStream& field = *FieldAt(i);
      if (IsSectionKeyField(field) && field.GetCount() > 0 && !Named(field, kBodyField))
        onlyBody = false;
    }
  }
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    const bool kind = Named(field, kKindField);
    bool bare = false;
    if (keyOnly) {
      if (!IsSectionKeyField(field) && !kind) continue;
      bare = onlyBody && IsSectionKeyField(field);
    } else if (field.GetCount() == 0 && !kind) {
      continue;
    }
    // The body and the subject give their first line; every other field all its lines.
    const bool runOn = !bare && !Named(field, kBodyField) && !Named(field, kSubjectField);
    if (!bare) {
      const std::string head = std::string(field.GetName()) + "=";
      if (!file.Write(head.data(), static_cast<std::int32_t>(head.size()))) return false;
    }
    if (!field.WriteFirstLine(file, runOn, 0, field.GetCount() - 1)) return false;
    if (written != nullptr && field.GetCount() > 0)
      (runOn || !HasLineAfterFirst(field) ? written->whole : written->firstLine)
          .emplace_back(field.GetName());
  }
  return true;
}

bool TextStreamList::ReadFields(BaseFileIO& stream, bool plain) {
  static const std::uint16_t kStops[] = {0xA249, '@', 0};  // ＠ and @
  std::set<std::string> seen;
  char line[kLineBytes + 1];
  for (;;) {
    const std::int32_t lineStart = stream.Tell();
    if (!stream.ReadLine(line, sizeof line, true)) return true;
    if (!plain && std::strcmp(line, kAttachmentLine) == 0) {
      // The attachment list that follows belongs to the document's reader.
      return stream.Seek(lineStart, 0) == lineStart;
    }
    const char* rest = NameAfterMark(line);
    if (rest == nullptr) {
      PostErrorText("欄位標記符號＠不正確");
      return false;
    }
    // The name line is kept to 81 bytes, never ending inside a character.
    line[Big5View(line).CutLength(kNameLineBytes)] = '\0';
    if (*rest == '\0') {
      PostErrorText("欄位名稱是空的");
      return false;
    }
    LinkTextStream* field = Get(rest);
    if (field == nullptr) return false;
    if (seen.insert(field->GetName()).second) field->Clear();
    // A section whose next line is another name line has no text.
    const std::int32_t textStart = stream.Tell();
    char next[kLineBytes + 1];
    const bool more = stream.ReadLine(next, sizeof next, true);
    if (stream.Seek(textStart, 0) != textStart) return false;
    if (!more || NameAfterMark(next) != nullptr) continue;
    const bool read =
        plain ? field->ReadPlainText(stream, kStops) : field->ReadTaggedText(stream, kStops);
    if (!read) return false;
  }
}
