// One dictionary: look-up, the sorts and counters, its file record and its text form.
#include "input/DictionField.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/StringUtil.h"
#include "input/DictionTextLine.h"
#include "input/DictionWord.h"
#include "input/LittleEndian.h"

namespace {

// A file record opens with an 80-byte name field and 4 reserved bytes, so the phrase count sits at
// offset 84 and the fixed part is 88 bytes long. Names are cut to 79 bytes, so a written name
// field ends in at least one zero byte.
constexpr int kNameSize = 80;
constexpr int kReservedSize = 4;

// A phrase without text compares as the empty string, so the sorts never hand a null pointer to
// strlen or StrCompare.
const char* TextOf(const DictionWord* word) {
  return word->GetText() != nullptr ? word->GetText() : "";
}

/// Whether `a` goes before `b` in the order of the kind (a strict order: equal keys are not).
bool Before(int kind, const DictionWord* a, const DictionWord* b) {
  switch (kind) {
    case DictionField::SORT_BY_COUNT:
      return a->GetCount() > b->GetCount();
    case DictionField::SORT_BY_LENGTH:
      return std::strlen(TextOf(a)) < std::strlen(TextOf(b));
    default:
      return StrCompare(TextOf(a), TextOf(b)) < 0;
  }
}

}  // namespace

DictionField::DictionField(const char* initial) : LinkList(true) { SetName(initial); }

DictionField::~DictionField() = default;

void DictionField::SetName(const char* newName) { name = Big5Cut(newName, kMaxName); }

DictionWord* DictionField::WordAt(std::int32_t index) {
  return static_cast<DictionWord*>(At(index));
}

DictionWord* DictionField::FindWord(const char* text) {
  if (text == nullptr) return nullptr;
  // A linear search that compares bytes exactly. Phrases without text are skipped, so they do not
  // match even an empty string.
  for (ListNode* node = head; node != nullptr; node = node->next) {
    auto* word = static_cast<DictionWord*>(node->object);
    if (word->GetText() != nullptr && std::strcmp(word->GetText(), text) == 0) return word;
  }
  return nullptr;
}

DictionWord* DictionField::AppendWord(const char* text) {
  std::unique_ptr<DictionWord> word(new (std::nothrow) DictionWord(text));
  if (word == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (text != nullptr && word->GetText() == nullptr) return nullptr;  // its copy failed
  // The unique_ptr keeps the phrase until the list has taken it, so a failed append deletes it and
  // a successful one leaves the list as sole owner.
  if (!Append(word.get())) return nullptr;
  return word.release();
}

void DictionField::Sort(int kind) {
  // Tested up front because Before treats every unknown kind as a sort by text.
  if (kind != SORT_BY_COUNT && kind != SORT_BY_LENGTH && kind != SORT_BY_TEXT) return;
  std::vector<DictionWord*> words;
  words.reserve(static_cast<std::size_t>(count));
  for (ListNode* node = head; node != nullptr; node = node->next)
    words.push_back(static_cast<DictionWord*>(node->object));
  // Stability keeps ties in display order: phrases A, B, C with counters 2, 5, 2 become B, A, C.
  std::stable_sort(words.begin(), words.end(), [kind](const DictionWord* a, const DictionWord* b) {
    return Before(kind, a, b);
  });
  // The nodes stay; only the phrases they point at change places.
  std::size_t i = 0;
  for (ListNode* node = head; node != nullptr; node = node->next) node->object = words[i++];
}

void DictionField::ResetCounters() {
  for (ListNode* node = head; node != nullptr; node = node->next)
    static_cast<DictionWord*>(node->object)->SetCount(0);
}

void DictionField::HalveCounters() {
  for (ListNode* node = head; node != nullptr; node = node->next) {
    auto* word = static_cast<DictionWord*>(node->object);
    // Repeated calls fade a counter out: 5 becomes 2, then 1, then 0.
    word->SetCount(word->GetCount() / 2);
  }
}

// A false result does not mean the dictionary is unchanged: the old phrases are already gone, and
// the new name and the phrases read so far may remain.
bool DictionField::Read(BaseFileIO& stream, int version) {
  DeleteAll();
  unsigned char record[kNameSize + kReservedSize + 4];
  if (stream.Read(record, sizeof record) != static_cast<std::int32_t>(sizeof record)) return false;
  // The extra byte stays zero, so a stored name that fills all 80 bytes still ends before SetName
  // measures it.
  char stored[kNameSize + 1] = {};
  std::memcpy(stored, record, kNameSize);
  SetName(stored);
  const std::int32_t words = Int32At(record + kNameSize + kReservedSize);
  // Bounds the loop before anything is allocated. Dividing the remaining bytes, rather than
  // multiplying the count, cannot overflow: with 95 bytes left and a least size of 10, at most 9
  // phrases are accepted.
  if (words < 0 || words > stream.GetRemaining() / DictionWord::LeastRecordSize(version)) {
    PostError(ERR_BAD_DATA, "詞庫");
    return false;
  }
  for (std::int32_t i = 0; i < words; ++i) {
    std::unique_ptr<DictionWord> word(new (std::nothrow) DictionWord());
    if (word == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    // The phrase joins the list before its fields are read, so one whose read fails stays in the
    // list and is deleted with it.
    if (!Append(word.get())) return false;
    DictionWord* appended = word.release();
    if (!appended->Read(stream, version)) return false;
  }
  return true;
}

bool DictionField::Write(BaseFileIO& stream) {
  // Zero filling supplies both the padding after the name and the reserved bytes.
  char stored[kNameSize + kReservedSize] = {};
  std::memcpy(stored, name.data(), name.size());
  if (!stream.Write(stored, sizeof stored) || !stream.WriteLong(count)) return false;
  for (ListNode* node = head; node != nullptr; node = node->next)
    if (!static_cast<DictionWord*>(node->object)->Write(stream)) return false;
  return true;
}

bool DictionField::ImportText(BaseFileIO& stream) {
  while (!stream.IsEof()) {
    // The position is kept so that the two bytes peeked at can be given back; ImportLine or the
    // caller then sees the line from its start.
    const std::int32_t at = stream.Tell();
    char start[2] = {};
    // A last byte alone cannot begin a marker; it is a line of its own.
    const std::int32_t n = std::min<std::int32_t>(stream.GetRemaining(), 2);
    if (stream.Read(start, n) != n || stream.Seek(at, 0) != at) return false;
    // Moving to the end makes a caller's next end-of-stream test succeed, so nothing after the ^Z
    // is taken for text.
    if (start[0] == '\x1A') return stream.Seek(0, 2) >= 0;  // ^Z ends the text
    if (n == 2 && IsDictionMarker(start)) return true;
    if (!ImportLine(stream)) return false;
  }
  return true;
}

bool DictionField::ImportLine(BaseFileIO& stream) {
  std::unique_ptr<DictionWord> word(new (std::nothrow) DictionWord());
  if (word == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // A line that cannot be read leaves no phrase behind.
  if (!word->ReadText(stream)) return false;
  // A duplicate counts as success: the new phrase is dropped and the one already held keeps its
  // place and counter. The search runs for every line, so import time grows with the square of the
  // phrase count.
  if (FindWord(word->GetText()) != nullptr) return true;
  if (!Append(word.get())) return false;
  word.release();
  return true;
}

bool DictionField::ExportText(BaseFileIO& stream) {
  // ImportText stops in front of a marker line without consuming it, so whoever reads this text
  // back must take the name line first.
  const std::string marker = std::string(kDictionMarker) + name;
  if (!stream.WriteLine(marker.c_str())) return false;
  for (ListNode* node = head; node != nullptr; node = node->next)
    if (!static_cast<DictionWord*>(node->object)->WriteText(stream)) return false;
  return true;
}
