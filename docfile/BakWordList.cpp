// The change records of a field: appended one by one, counted by the list itself so that a
// record removed by an undo leaves the written count right.
#include "docfile/BakWordList.h"

#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/BakText.h"
#include "docfile/BakWord.h"

bool BakWordList::AddChange(std::int32_t position, std::uint16_t code, std::int16_t kind) {
  if (code == 0) return false;
  auto* word = new (std::nothrow) BakWord(position, code, kind);
  if (word == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // A refused record belongs to no list, so it is deleted here.
  if (!Append(word)) {
    delete word;
    return false;
  }
  return true;
}

bool BakWordList::AddChangeCopy(const BakWord* word) {
  // The values go into a new record, so the source stays linked in its own list.
  return word != nullptr && AddChange(word->GetPosition(), word->GetCode(), word->GetKind());
}

BakWord* BakWordList::GetAt(std::int32_t index) { return static_cast<BakWord*>(At(index)); }

bool BakWordList::Write(BaseFileIO& stream) {
  // The count goes first because Read checks it against the bytes left before it takes any record.
  if (!stream.WriteLong(GetCount())) return false;
  for (Object* word = First(); word != nullptr; word = Next(word)) {
    if (!static_cast<BakWord*>(word)->Write(stream)) return false;
  }
  return true;
}

bool BakWordList::Read(BaseFileIO& stream) {
  // Emptying comes before the count is read, so a refused count leaves the list empty.
  DeleteAll();
  std::int32_t n = 0;
  if (!baktext::ReadCount(stream, BakWord::kRecordSize, n)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    // Separate statements fix the read order as position, code, kind; as arguments of one call
    // their order would be unspecified.
    const std::int32_t position = stream.ReadLong();
    const std::uint16_t code = stream.ReadUShort();
    const std::int16_t kind = stream.ReadShort();
    // AddChange answers false for code 0, which would end the read here. Skipping first lets later
    // records load: of 3 records with one such, 2 are kept.
    if (code == 0) continue;
    if (!AddChange(position, code, kind)) return false;
  }
  return true;
}
