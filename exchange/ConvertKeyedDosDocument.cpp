// The keyed form: a checked header, the paper names, parts skipped by version, then the
// fields, whose character records carry codes scrambled with the file's key.
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/ReplaceFileContents.h"
#include "exchange/DosDescrambler.h"
#include "exchange/DosDocument.h"
#include "exchange/DosLosses.h"
#include "exchange/DosReader.h"

namespace {

// Turns one keyed DOS document into marked text, built whole in memory. The header yields the key;
// each field's records are then unscrambled with it and handed to FieldTextWriter, which adds
// marks, indentation and line breaks. One DosReader moves forward through the file, so even a
// field left out of the result must be read to its end for the next one to be found. A failed read
// or check ends the conversion before the target is replaced.
constexpr std::int32_t kKeyedMagic = 0x10211031;
constexpr int kLastVersion = 173;
constexpr std::int32_t kIdentification = 20;
constexpr std::int32_t kTitleBlocks = 80 + 80;
constexpr std::int32_t kSkippedEntry = 90;
constexpr std::int32_t kSkippedBlock = 55;
constexpr int kMaxNameCodes = 16;
constexpr std::int32_t kTextHead = 12;
constexpr int kOldTextVersion = 100;
constexpr int kWrapColumn = 72;
constexpr const char* kDroppedFields[] = {"多址分文套印", "頁碼", "資料備份", "備份本文欄"};

// Where a character record keeps its parts, by text version.
struct RecordLayout {
  std::int32_t size;
  // Byte offsets within a record. The scrambled code sits in bytes 2 and 3 of both layouts, so it
  // needs no entry here.
  int indent, align, flags;
};
constexpr RecordLayout kOldRecord{28, 16, 18, 19};
constexpr RecordLayout kRecord{20, 8, 9, 10};

enum TextState { kNormal, kBlock, kRight, kLeft };
constexpr int kBlockStart = 0x20;
// Tested in the flags byte, whereas kAlignMask picks its bits from the align byte.
constexpr int kNoAlignment = 0x08;
constexpr int kAlignMask = 0x0C;

// The int16 words skipped after the paper names, by version.
std::int32_t VersionWords(int version) {
  // The additions accumulate: version 170 skips none, 171 skips 7, 172 skips 9 and 173 skips 11
  // words, or 22 bytes.
  std::int32_t words = 0;
  if (version > 170) words += 6 + 1;
  if (version > 171) words += 2;
  if (version > 172) words += 2;
  return words;
}

bool ReadHeader(DosReader& in, const DosDescrambler& descrambler, std::uint16_t& key,
                char (&papers)[3][81]) {
  std::int32_t magic = 0;
  std::uint16_t first = 0, second = 0, check = 0;
  std::int16_t version = 0;
  // The chain reads in file order and stops at the first failure. A version above 173 is refused,
  // since VersionWords could not tell how much to skip before the fields.
  if (!in.Long(magic) || magic != kKeyedMagic || !in.Word(key) || !in.Word(first) ||
      !in.Word(second) || !in.Word(check) || !descrambler.CheckHeader(key, first, second, check) ||
      !in.Short(version) || version > kLastVersion) {
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    std::uint8_t text[kIdentification];
    if (!in.Read(text, kIdentification) || !in.Word(check) ||
        !descrambler.CheckIdentification(key, text, check)) {
      return false;
    }
  }
  if (!in.Skip(kTitleBlocks)) return false;
  // Each read fills 80 of the 81 bytes; the last stays the terminator, so the caller must pass the
  // array zeroed.
  for (auto& paper : papers) {
    if (!in.Read(paper, 80)) return false;
  }
  std::int16_t n = 0;
  std::int16_t f = 0;
  return in.Short(n) && n >= 0 && in.Skip(n * kSkippedEntry) && in.Short(f) &&
         in.Skip(f != 0 ? kSkippedBlock : 0) && in.Skip(2 * VersionWords(version));
}

// The text's version and the first byte of its head: a leading 0xFF gives the version,
// else the version is 100 and the byte belongs to the head.
bool ReadTextHead(DosReader& in, int& version, std::uint8_t (&head)[kTextHead]) {
  if (!in.Read(head, 1)) return false;
  version = kOldTextVersion;
  if (head[0] == 0xFF) {
    std::int16_t stored = 0;
    // The 0xFF and the version come before the head, so its first byte is read again.
    if (!in.Short(stored) || !in.Read(head, 1)) return false;
    version = stored;
  }
  return in.Read(head + 1, kTextHead - 1);
}

// The marks and characters of the records of one text, as the old program laid them out.
class FieldTextWriter {
 public:
  FieldTextWriter(std::string& target, const std::string& field, DosLosses* losses)
      : out(target), field(field), losses(losses) {}

  // Takes the records in file order, because marks and indentation depend on the state left by the
  // earlier ones.
  void Add(int code, int indentation, int align, int flags) {
    if (afterLineEnd) indent = indentation;
    if (code == 2 && state == kBlock) Mark("~ME", kNormal);
    if (code == 3) Mark("~JF", state);
    // Codes 2 and 3 leave at most a mark, then return below. They do not clear afterLineEnd, so
    // the next record can still set the paragraph's indent.
    if (code < 32 && code != 13) return;
    // Only a line made by wrapping is indented here, by two blanks a step: indent 2 gives four. A
    // paragraph's first line gets none.
    if (lineStart && !afterLineEnd) Put(std::string(static_cast<std::size_t>(2 * indent), ' '));
    if ((flags & kBlockStart) != 0) Mark("~MS", kBlock);
    if ((flags & kNoAlignment) == 0) Align(align & kAlignMask);
    if (code == 13) {
      Put("\r\n");
    } else if (const int bytes = AppendDosCode(out, code); bytes > 0) {
      column += bytes;
    } else if (losses != nullptr) {
      losses->NoteTextCode(field);
    }
    lineStart = afterLineEnd = false;
    // The break follows the character that passes column 72, so unmarked two-byte characters break
    // after the 37th, at 74 bytes. Blanks and marks count too: a line starting with four blanks
    // breaks after 35.
    if (code == 13 || column > kWrapColumn) {
      // After code 13 this is the second line end, leaving a blank line between paragraphs.
      out += "\r\n";
      column = 0;
      lineStart = true;
      afterLineEnd = code == 13;
    }
  }

 private:
  void Put(const std::string& text) {
    out += text;
    column += static_cast<int>(text.size());
  }
  void Mark(const char* mark, TextState next) {
    Put(mark);
    state = next;
  }
  // Writes a mark only when the state changes. Value 0 also ends an open block, and 12 changes
  // nothing.
  void Align(int align) {
    if (align == 0 && state != kNormal) Mark("~TM", kNormal);
    if (align == 4 && state != kRight) Mark("~TR", kRight);
    if (align == 8 && state != kLeft) Mark("~TL", kLeft);
  }

  std::string& out;
  const std::string& field;
  DosLosses* losses;
  TextState state = kNormal;
  int column = 0;
  int indent = 0;
  bool lineStart = true;
  bool afterLineEnd = true;
};

bool IsDropped(const std::string& name) {
  for (const char* dropped : kDroppedFields) {
    if (name == dropped) return true;
  }
  return false;
}

}  // namespace

// With a null `out` the records are still read, but their text is dropped and no losses in it are
// noted.
bool ConvertDosFieldText(DosReader& in, std::uint16_t key, const DosDescrambler& descrambler,
                         std::string* out, const std::string& field, DosLosses* losses) {
  int version = 0;
  std::uint8_t head[kTextHead];
  if (!ReadTextHead(in, version, head)) return false;
  // Little-endian count; the top byte is shifted unsigned so that it cannot overflow a signed int.
  // A set top bit makes the count negative, which is refused.
  const std::int32_t count = static_cast<std::int32_t>(head[8] | head[9] << 8 | head[10] << 16 |
                                                       static_cast<std::uint32_t>(head[11]) << 24);
  if (count < 0) return false;
  const RecordLayout& layout = version == kOldTextVersion ? kOldRecord : kRecord;
  std::string text;
  FieldTextWriter writer(text, field, out != nullptr ? losses : nullptr);
  for (std::int32_t i = 0; i < count; ++i) {
    // Sized for the larger, 28-byte layout, so it holds either kind.
    std::uint8_t record[kOldRecord.size];
    if (!in.Read(record, layout.size)) return false;
    const auto stored = static_cast<std::uint16_t>(record[2] | record[3] << 8);
    writer.Add(descrambler.Unscramble(key, stored), record[layout.indent], record[layout.align],
               record[layout.flags]);
  }
  if (out != nullptr) *out += text + (count > 0 ? "\r\n\r\n" : "\r\n");
  return true;
}

bool ConvertDosFields(DosReader& in, std::uint16_t key, const DosDescrambler& descrambler,
                      std::string& out, DosLosses* losses) {
  std::int16_t fields = 0;
  if (!in.Short(fields)) return false;
  for (int i = 0; i < fields; ++i) {
    std::int16_t length = 0;
    if (!in.Short(length) || length < 0 || length > kMaxNameCodes) return false;
    std::vector<int> codes;
    for (int c = 0; c < length; ++c) {
      // Name codes are used as stored; only the text's codes go through the descrambler.
      std::uint16_t code = 0;
      if (!in.Word(code)) return false;
      codes.push_back(code);
    }
    const std::string name = DosFieldName(codes, losses);
    const bool written = !name.empty() && !IsDropped(name);
    if (written) out += "＠" + name + "\r\n";
    // A nameless or dropped field passes null, which moves the reader past its text.
    if (!ConvertDosFieldText(in, key, descrambler, written ? &out : nullptr, name, losses))
      return false;
  }
  return true;
}

bool ConvertKeyedDosDocument(const char* source, const char* target,
                             const DosDescrambler* descrambler, DosLosses* losses) {
  if (descrambler == nullptr) {
    PostErrorText(kDosKeyedRefused);
    return false;
  }
  File file(source);
  if (!file.Open("r")) return false;
  DosReader in(file);
  std::uint16_t key = 0;
  char papers[3][81] = {};
  if (!ReadHeader(in, *descrambler, key, papers)) {
    static_cast<void>(file.Close());
    return false;
  }
  std::string out;
  WriteDosDocumentHead(source, papers, out);
  // On failure `out` may hold some fields already; it is discarded, and the target is left as it
  // was.
  const bool converted = ConvertDosFields(in, key, *descrambler, out, losses);
  static_cast<void>(file.Close());
  if (!converted) {
    PostErrorText(kDosFieldsUnreadable);
    return false;
  }
  return ReplaceFileContents(target, out);
}
