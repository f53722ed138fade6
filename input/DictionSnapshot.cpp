// A dictionary file's content taken as values, and the digest of its bytes.
#include "input/DictionSnapshot.h"

#include <string>

#include "base/BaseFileIO.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"

DictionSnapshot SnapshotOf(DictionFile& file) {
  DictionSnapshot out;
  out.title = file.GetTitle();
  for (ListNode* node = file.GetHead(); node != nullptr; node = node->next)
    out.fields.push_back(SnapshotOf(*static_cast<DictionField*>(node->object)));
  return out;
}

DictionSnapshot::Field SnapshotOf(DictionField& field) {
  DictionSnapshot::Field out;
  out.name = field.GetName();
  for (ListNode* node = field.GetHead(); node != nullptr; node = node->next) {
    const auto* word = static_cast<const DictionWord*>(node->object);
    out.phrases.push_back({word->GetText() != nullptr ? word->GetText() : "", word->GetCount()});
  }
  return out;
}

bool DigestOf(BaseFileIO& stream, platform::Sha256Digest& digest) {
  const std::int32_t size = stream.GetSize();
  if (size < 0 || stream.Seek(0, 0) != 0) return false;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && stream.Read(bytes.data(), size) != size) return false;
  digest = platform::Sha256(bytes.data(), bytes.size());
  return true;
}
