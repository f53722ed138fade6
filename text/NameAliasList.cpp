/*
 * Keeps an ordered list of name pairs, looks up aliases in it and stores it as a version, a count
 * and fixed-size records. The document type functions give the template helpers a callback to Load
 * or Save, which pass a stream on to Read or Write. Read replaces what the list held, and pairs
 * keep their order in the file because Resolve takes the first match.
 */
#include "text/NameAliasList.h"

#include <cstring>
#include <new>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "text/NameAlias.h"
#include "text/TemplateFiles.h"

NameAliasList::NameAliasList() : DoubleLinkList(true) {}

void NameAliasList::Resolve(const char* name, char* out) {
  std::string result = TemplateName(name);
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    const auto* pair = static_cast<const NameAlias*>(object);
    // The uncut name is compared, so one longer than 79 bytes matches no stored pair.
    if (name != nullptr && std::strcmp(pair->GetName(), name) == 0) {
      result = pair->GetAlias();
      break;
    }
  }
  result.copy(out, NameAlias::kNameSize - 1);
  // copy() adds no terminator; both possible results are cut to 79 bytes, so this index stays
  // inside the 80-byte buffer.
  out[result.size()] = '\0';
}

bool NameAliasList::Write(BaseFileIO& stream) const {
  if (!stream.WriteShort(kVersion) || !stream.WriteLong(GetCount())) return false;
  for (ListNode* node = GetHead(); node != nullptr; node = node->next) {
    if (!static_cast<const NameAlias*>(node->object)->Write(stream)) return false;
  }
  return true;
}

bool NameAliasList::Save(const char* path) {
  return WriteTemplateFile(path, [this](BaseFileIO& stream) { return Write(stream); });
}

bool NameAliasList::Read(BaseFileIO& stream) {
  DeleteAll();
  if (stream.GetRemaining() < 6) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  static_cast<void>(stream.ReadShort());  // the version: every one reads alike
  const std::int32_t count = stream.ReadLong();
  // Dividing avoids the overflow that multiplying the count by 160 could cause: with 500 bytes
  // left, at most 3 pairs are accepted.
  if (count < 0 || count > stream.GetRemaining() / NameAlias::kRecordSize) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    auto* pair = new (std::nothrow) NameAlias;
    if (pair == nullptr || !Append(pair)) {
      delete pair;
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!pair->Read(stream)) {
      PostError(ERR_READ);
      return false;
    }
  }
  return true;
}

bool NameAliasList::Load(const char* path) {
  // Emptied here as well as in Read, so no old pairs survive a load that ends before the callback
  // runs.
  DeleteAll();
  return ReadTemplateFile(path, [this](BaseFileIO& stream) { return Read(stream); });
}

bool NameAliasList::LoadForDocType(const char* base, NameAliasList& list, int n) {
  return LoadTemplateList(base, n, kFileName, list,
                          [&list](const char* path) { return list.Load(path); });
}

bool NameAliasList::SaveForDocType(const char* base, NameAliasList& list, int n) {
  return ReplaceTemplateFile(base, n, kFileName, kTemporaryName,
                             [&list](const char* path) { return list.Save(path); });
}
