// A dictionary file: the header and dictionaries of the binary file, the safe save, and the
// text form's export and import.
#include "input/DictionFile.h"

#include <cstring>
#include <memory>
#include <new>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "input/DictionField.h"
#include "input/DictionMerge.h"
#include "input/DictionSnapshot.h"
#include "input/DictionTextLine.h"
#include "input/LittleEndian.h"
#include "platform/FileLock.h"
#include "platform/FileStamp.h"
#include "platform/FileSystem.h"

namespace {

constexpr char kMagic[6] = {'Z', 'A', 'V', 'O', 'N', '\0'};
constexpr char kKind[4] = {'D', 'I', 'C', '\0'};
constexpr int kTitleSize = 80;
// The least a dictionary record takes: its name, the reserved bytes and the phrase count.
constexpr std::int32_t kLeastFieldSize = 80 + 4 + 4;
// How long a save waits for another program's save of the same file.
constexpr std::uint32_t kLockWait = 5000;

// Runs a step whose failure is no failure of the caller's: an error it posts is dropped,
// one pending before it stays.
template <typename Step>
bool Quietly(Step step) {
  const bool pending = HasError();
  const bool done = step();
  if (!done && !pending) ClearError();
  return done;
}

}  // namespace

DictionFile::DictionFile() : LinkList(true) {}

DictionFile::~DictionFile() = default;

DictionField* DictionFile::FieldAt(std::int32_t index) {
  return static_cast<DictionField*>(At(index));
}

DictionField* DictionFile::FindField(const char* name) {
  const std::string wanted = Big5Cut(name, DictionField::kMaxName);
  for (ListNode* node = head; node != nullptr; node = node->next) {
    auto* field = static_cast<DictionField*>(node->object);
    if (wanted == field->GetName()) return field;
  }
  return nullptr;
}

DictionField* DictionFile::FindOrAddField(const char* name) {
  if (DictionField* found = FindField(name)) return found;
  std::unique_ptr<DictionField> field(new (std::nothrow) DictionField(name));
  if (field == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (!Append(field.get())) return nullptr;
  return field.release();
}

void DictionFile::ResetCounters() {
  for (ListNode* node = head; node != nullptr; node = node->next)
    static_cast<DictionField*>(node->object)->ResetCounters();
}

void DictionFile::SortAll(int kind) {
  for (ListNode* node = head; node != nullptr; node = node->next)
    static_cast<DictionField*>(node->object)->Sort(kind);
}

void DictionFile::SetTitle(const char* newTitle) { title = Big5Cut(newTitle, kMaxTitle); }

void DictionFile::SetPath(const char* newPath) { path = Big5Cut(newPath, PathSize - 1); }

bool DictionFile::Read(const char* from) {
  SetPath(from);
  DeleteAll();
  asRead.reset();
  // The stamp before the bytes: a file replaced in between looks changed to the next save,
  // which then only reads it again.
  platform::FileStamp stamp;
  const bool stamped = platform::GetFileStamp(path, stamp);
  File file(path.c_str());
  if (!file.Open("r")) return false;
  const bool content = ReadContent(file);
  platform::Sha256Digest digest{};
  const bool digested = content && DigestOf(file, digest);
  const bool read = file.Close() && content;
  if (!read) {
    DeleteAll();
    return false;
  }
  if (stamped && digested) {
    asRead = std::make_unique<DictionSnapshot>(SnapshotOf(*this));
    asRead->stamp = stamp;
    asRead->digest = digest;
  }
  return true;
}

bool DictionFile::ReadContent(BaseFileIO& stream) {
  unsigned char header[6 + 4 + 2 + kTitleSize + 4];
  if (stream.Read(header, 10) != 10) return false;
  if (std::memcmp(header, kMagic, 6) != 0 || std::memcmp(header + 6, kKind, 4) != 0) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  if (stream.Read(header + 10, sizeof header - 10) != static_cast<std::int32_t>(sizeof header - 10))
    return false;
  const int version = Int16At(header + 10);
  char stored[kTitleSize + 1] = {};
  std::memcpy(stored, header + 12, kTitleSize);
  SetTitle(stored);
  const std::int32_t fields = Int32At(header + 12 + kTitleSize);
  if (fields < 0 || fields > stream.GetRemaining() / kLeastFieldSize) {
    PostError(ERR_BAD_DATA, "詞庫");
    return false;
  }
  for (std::int32_t i = 0; i < fields; ++i) {
    std::unique_ptr<DictionField> field(new (std::nothrow) DictionField());
    if (field == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!Append(field.get())) return false;
    if (!field.release()->Read(stream, version)) return false;
  }
  return true;
}

bool DictionFile::WriteContent(BaseFileIO& stream) {
  unsigned char header[6 + 4 + 2 + kTitleSize];
  std::memset(header, 0, sizeof header);
  std::memcpy(header, kMagic, 6);
  std::memcpy(header + 6, kKind, 4);
  header[10] = kVersion & 0xFF;
  header[11] = kVersion >> 8;
  std::memcpy(header + 12, title.data(), title.size());
  if (!stream.Write(header, sizeof header) || !stream.WriteLong(count)) return false;
  for (ListNode* node = head; node != nullptr; node = node->next)
    if (!static_cast<DictionField*>(node->object)->Write(stream)) return false;
  return true;
}

bool DictionFile::Write(const char* to) {
  return ReplaceFileContents(to, [this](BaseFileIO& stream) { return WriteContent(stream); });
}

bool DictionFile::Save(const char* to) {
  const char* target = to != nullptr && *to != '\0' ? to : path.c_str();
  char full[PathSize];
  if (*target == '\0' || !FullPathName(target, full)) {
    PostError(ERR_CREATE_FILE, target);
    return false;
  }
  char own[PathSize];
  if (asRead != nullptr && FullPathName(path.c_str(), own) && std::strcmp(own, full) == 0)
    return SaveOwn(full);
  return Replace(full);
}

bool DictionFile::IsChanged() {
  return asRead == nullptr || !SnapshotOf(*this).SameContent(*asRead);
}

bool DictionFile::SaveOwn(const char* full) {
  // Another program that holds the file too saves its own changes: an unchanged copy here
  // has nothing to add, and writing it would take theirs away.
  if (!IsChanged()) return true;
  platform::FileLock lock;
  if (!lock.Lock(full, kLockWait)) {
    PostError(ERR_CREATE_FILE, full);
    return false;
  }
  TakeOtherSave(full);
  if (!Replace(full)) return false;
  KeepAsSaved(full);
  return true;
}

void DictionFile::TakeOtherSave(const char* full) {
  DictionFile onDisk;
  // A file gone or unreadable holds nothing to keep: this object is written in its place.
  if (!Quietly([&] { return onDisk.Read(full); }) || onDisk.asRead == nullptr) return;
  if (!onDisk.asRead->SameFile(*asRead)) ApplyOtherSave(*this, *asRead, *onDisk.asRead);
}

void DictionFile::KeepAsSaved(const char* full) {
  auto saved = std::make_unique<DictionSnapshot>(SnapshotOf(*this));
  // Without the stamp the next save reads the file again, and finds this content in it.
  static_cast<void>(Quietly([&] {
    File file(full);
    return platform::GetFileStamp(full, saved->stamp) && file.Open("r") &&
           DigestOf(file, saved->digest) && file.Close();
  }));
  asRead = std::move(saved);
}

bool DictionFile::Replace(const char* full) {
  // A read-only file is replaced all the same: it is made writable for the save, and
  // read-only again when the save fails. A link is left alone; the save decides whether it
  // may follow it.
  platform::FileInfo info;
  const bool readOnly =
      platform::GetFileInfo(full, info) && !info.link && !info.directory && info.readOnly;
  if (readOnly && !SetWritable(full)) return false;
  if (Write(full)) return true;
  if (readOnly) static_cast<void>(SetReadOnly(full));
  return false;
}

bool DictionFile::Reload() {
  if (path.empty() || !FileExists(path.c_str())) return true;
  const std::string own = path;
  return Read(own.c_str());
}

bool DictionFile::ExportText(const char* to) {
  return ReplaceFileContents(to, [this](BaseFileIO& stream) {
    for (ListNode* node = head; node != nullptr; node = node->next)
      if (!static_cast<DictionField*>(node->object)->ExportText(stream)) return false;
    return true;
  });
}

bool DictionFile::ImportText(const char* from) {
  File file(from);
  if (!file.Open("r")) return false;
  char line[kMarkerLineLimit + 1];
  while (ReadDictionLine(file, line, kMarkerLineLimit) && IsDictionMarker(line)) {
    DictionField* field = FindOrAddField(line + 2);
    if (field == nullptr || !field->ImportText(file)) {
      static_cast<void>(file.Close());
      return false;
    }
  }
  return file.Close();
}
