// Notes text, the plain exchange form of a groupware system: the import of its values into
// the document's fields and the export of the fields, both through the Notes field map.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/QELTextStreamList.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"
#include "text/NotesComposition.h"
#include "text/NotesNames.h"

namespace {

/// Where the values of Notes fields the map does not name are read to.
constexpr const char* kScratchField = "Notes文字檔暫讀";
constexpr std::size_t kMaxNotesName = 20;

/// The characters that end a value when they begin a line: letters, "_" and "$".
constexpr std::array<std::uint16_t, 2 * 26 + 3> kValueStops = [] {
  std::array<std::uint16_t, 2 * 26 + 3> stops{};
  std::size_t n = 0;
  for (char c = 'A'; c <= 'Z'; ++c) stops[n++] = static_cast<std::uint16_t>(c);
  for (char c = 'a'; c <= 'z'; ++c) stops[n++] = static_cast<std::uint16_t>(c);
  stops[n++] = '_';
  stops[n++] = '$';
  stops[n] = 0;
  return stops;
}();

bool IsNameByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '$' ||
         c == '_';
}

bool GetByte(BaseFileIO& stream, unsigned char& byte) {
  return stream.Tell() < stream.GetSize() && stream.Read(&byte, 1) == 1;
}

enum class FieldLine { kName, kText, kEnd };

/// Reads "NAME:" and two spaces, or "NAME:" before a line end, which is left unread so that
/// the value begins with it. Anything else is a line of text.
FieldLine ReadFieldLine(BaseFileIO& stream, std::string& name) {
  name.clear();
  unsigned char byte = 0;
  for (;;) {
    if (!GetByte(stream, byte)) return name.empty() ? FieldLine::kEnd : FieldLine::kText;
    if (!IsNameByte(byte)) break;
    name += static_cast<char>(byte);
    if (name.size() > kMaxNotesName) return FieldLine::kText;
  }
  if (byte != ':' || name.empty() || !GetByte(stream, byte)) return FieldLine::kText;
  if (byte == '\r' || byte == '\n')
    return stream.Seek(-1, 1) >= 0 ? FieldLine::kName : FieldLine::kText;
  return byte == ' ' && GetByte(stream, byte) && byte == ' ' ? FieldLine::kName : FieldLine::kText;
}

bool EndsWithLineEnd(LinkTextStream& field) {
  const std::int32_t last = field.GetCount() - 1;
  return last >= 0 && field.GetWord(last)->GetCode() == BaseWord::kLineEnd;
}

void DropLineEnd(LinkTextStream& field) {
  if (EndsWithLineEnd(field)) field.DeleteWord(field.GetCount() - 1);
}

bool AppendText(LinkTextStream& field, const std::string& text) {
  return text.empty() || field.InsertText(text.c_str(), field.GetCount(), false,
                                          field.GetDirection(), 0, 0, 0xFFFFFF);
}

/// Reads the value of the named Notes field into the field the map composes of it, or into
/// the scratch field; that field, or null when a read or an insertion failed.
LinkTextStream* ReadValue(TextStreamList& list, BaseFileIO& stream, const std::string& notesName) {
  int type = -1, position = 0;
  std::string prefix, suffix;
  const char* mapped = LookupNotesName(notesName.c_str(), type, prefix, suffix, position);
  LinkTextStream* field = list.Get(mapped != nullptr ? mapped : kScratchField);
  if (field == nullptr) return nullptr;
  // A later reference of a composition adds to what the earlier ones gave.
  if (mapped == nullptr || position <= 0) field->Clear();
  if (!prefix.empty()) DropLineEnd(*field);
  if (!AppendText(*field, prefix)) return nullptr;
  const std::int32_t first = field->GetCount();
  if (!field->ReadPlainText(stream, kValueStops.data())) return nullptr;
  if (mapped != nullptr && type == kNotesDigits)
    field->ConvertRange(kDigitsToChineseLower, first, field->GetCount() - 1);
  else if (mapped != nullptr && type == kNotesNumbers)
    field->ConvertRange(kNumbersToChineseLower, first, field->GetCount() - 1);
  if (!suffix.empty()) DropLineEnd(*field);
  return AppendText(*field, suffix) ? field : nullptr;
}

/// The literal's first word at or after `from`, its last word in `end`; -1 when it is empty
/// or not there.
std::int32_t FindLiteral(LinkTextStream& field, const std::string& literal, std::int32_t from,
                         std::int32_t& end) {
  if (literal.empty() || from >= field.GetCount()) return -1;
  std::int32_t position = from;
  if (!field.FindWithFlags(literal.c_str(), 0, position, end)) return -1;
  return position;
}

bool WriteBytes(BaseFileIO& file, const std::string& bytes) {
  return file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

/// "NAME:", then the words first..last as the value's lines; digits and numbers as ASCII
/// digits, converted over the whole value.
bool WriteValue(BaseFileIO& file, LinkTextStream& field, const std::string& name, int type,
                std::int32_t first, std::int32_t last) {
  if (last < first) return WriteBytes(file, name + ":\r\n");
  if (!WriteBytes(file, name + ":  ")) return false;
  if (type != kNotesDigits && type != kNotesNumbers) return field.WritePlainText(file, first, last);
  // Every word gives at most two bytes.
  std::string text(2 * static_cast<std::size_t>(last - first + 1) + 1, '\0');
  field.GetText(text.data(), static_cast<std::int32_t>(text.size()), true, first, last, false);
  text.resize(std::strlen(text.c_str()));
  const std::string value =
      type == kNotesDigits ? ChineseDigitsToAscii(text) : ChineseNumbersToDigits(text);
  return WriteBytes(file, value + "\r\n");
}

/// The field's values, one per reference of its composition: each runs up to the literal
/// that follows the reference, or to the end of the text when that literal is not found.
bool ExportField(BaseFileIO& file, LinkTextStream& field, const NotesComposition& parts) {
  const auto literal = [&parts](std::size_t i) -> const std::string& {
    static const std::string kNone;
    return i < parts.literals.size() ? parts.literals[i] : kNone;
  };
  std::int32_t at = 0, end = 0;
  if (FindLiteral(field, literal(0), 0, end) >= 0) at = end + 1;
  for (std::size_t i = 0; i < parts.names.size(); ++i) {
    int type = -1, position = 0;
    std::string prefix, suffix;
    if (LookupNotesName(parts.names[i].c_str(), type, prefix, suffix, position) == nullptr)
      return true;
    const std::int32_t found = FindLiteral(field, literal(i + 1), at, end);
    const std::int32_t last = found >= 0 ? found - 1 : field.GetCount() - 1;
    if (!WriteValue(file, field, parts.names[i], type, at, last)) return false;
    at = found >= 0 ? end + 1 : last + 1;
    const char separator = GetNotesSeparator();
    if (separator != 0 && !WriteBytes(file, std::string(1, separator) + "\r\n")) return false;
  }
  return true;
}

}  // namespace

bool QELTextStreamList::ImportNotesText(BaseFileIO& stream) {
  LinkTextStream* current = nullptr;
  std::string name;
  for (;;) {
    const std::int32_t lineStart = stream.Tell();
    const FieldLine line = ReadFieldLine(stream, name);
    if (line == FieldLine::kEnd) break;
    if (line == FieldLine::kText) {
      if (current == nullptr) {
        PostError(ERR_BAD_FORMAT);
        return false;
      }
      // The value's reader dropped the line end before this line; the line keeps it.
      if (stream.Seek(lineStart, 0) != lineStart ||
          (!EndsWithLineEnd(*current) && !AppendText(*current, "\n")) ||
          !current->ReadPlainText(stream, kValueStops.data()))
        return false;
      continue;
    }
    if (current != nullptr) DropLineEnd(*current);
    current = ReadValue(*this, stream, name);
    if (current == nullptr) return false;
  }
  if (current == nullptr) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  DropLineEnd(*current);
  return true;
}

bool QELTextStreamList::ImportNotesFile(BaseFileIO& stream) {
  const bool ok = ImportNotesText(stream);
  if (LinkTextStream* scratch = Find(kScratchField)) scratch->Clear();
  return ok;
}

const std::string* QELTextStreamList::NotesCompositionOf(LinkTextStream& field) {
  if (const std::string* own = FindNotesComposition(field.GetName())) return own;
  // A paper may name the cell of a mapped field otherwise (受文機關 for 受文者): the field
  // goes under the map's name unless a field of that name holds a text of its own.
  for (const char* name : ExchangeFieldNamesOf(field.GetName())) {
    const LinkTextStream* other = Find(name);
    if (other != nullptr && other != &field && other->GetCount() > 0) continue;
    if (const std::string* composition = FindNotesComposition(name)) return composition;
  }
  return nullptr;
}

bool QELTextStreamList::ExportNotesText(BaseFileIO& file, FieldsWritten* written) {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (field.IsImported() || field.GetCount() == 0) continue;
    const std::string* composition = NotesCompositionOf(field);
    if (composition == nullptr) continue;
    if (!ExportField(file, field, NotesComposition::Parse(*composition))) return false;
    if (written != nullptr) written->whole.emplace_back(field.GetName());
  }
  return true;
}
