// The per-user clipboard store: one file per format in a private directory, replaced
// atomically, a sequence file, and a lock file that stands for Windows' OpenClipboard.
//
// Layout of the directory ($XDG_RUNTIME_DIR/zavon/clipboard, else <temp dir>/clipboard):
//   lock          held with an exclusive flock between ClipboardOpen and ClipboardClose
//   sequence      the sequence number, decimal text
//   f-<hex>       the bytes of one format; <hex> is the lower-case hex of the format's Big5
//                 name with ASCII letters lower-cased (format names ignore ASCII case); a
//                 name over 100 bytes adds "-" and a hash of the whole name to its first 100
// Other programs find a format by its name, so registered ids need not agree between them.
//   tmp-XXXXXX    a file being written, renamed over its target when complete
#include "platform/ClipboardStore.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Big5.h"
#include "platform/OpenHandles_p.h"
#include "platform/StateReset.h"
#include "platform/SystemDirectories_p.h"

namespace platform {
namespace {

constexpr unsigned kFirstRegisteredFormat = 0xC000;
constexpr unsigned kLastRegisteredFormat = 0xFFFF;
constexpr char kTextName[] = "Text";

// Lower-cases the ASCII letters of a Big5 name, leaving double-byte characters (whose second
// byte may be a letter) untouched.
std::string FoldName(std::string_view big5Name) {
  std::string folded;
  folded.reserve(big5Name.size());
  for (std::size_t i = 0; i < big5Name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(big5Name[i]);
    if (IsLeadByte(c) && i + 1 < big5Name.size()) {
      folded.push_back(big5Name[i]);
      folded.push_back(big5Name[++i]);
    } else {
      folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : big5Name[i]);
    }
  }
  return folded;
}

// The format names registered in this run, in order: id 0xC000 + index.
struct Registry {
  std::mutex mutex;
  std::vector<std::string> names;   // as first registered
  std::vector<std::string> folded;  // FoldName of each
};

Registry& Formats() {
  static Registry registry;
  return registry;
}

// The store's state in this program: the lock file while open, and what this program
// changed since it took the lock.
struct Store {
  std::mutex mutex;
  int lockFd = -1;
  bool changed = false;
  ClipboardChange change;
  // The sequence number at which another program's text without a Big5 form was taken in:
  // while the store stays so, it answers that it holds "Text" it cannot give.
  std::optional<std::uint32_t> refusedTextAt;
};

Store& TheStore() {
  static Store store;
  return store;
}

struct Bridge {
  std::mutex mutex;
  ClipboardBridge parts;
};

Bridge& TheBridge() {
  static Bridge bridge;
  return bridge;
}

// Set while a part of the bridge runs, so that the store does not call it again from inside.
thread_local bool gInBridge = false;

class BridgeCall {
 public:
  BridgeCall() { gInBridge = true; }
  ~BridgeCall() { gInBridge = false; }
  BridgeCall(const BridgeCall&) = delete;
  BridgeCall& operator=(const BridgeCall&) = delete;
};

// Makes one directory level with mode 0700, or accepts an existing one that is ours (not a
// symbolic link), setting its mode to 0700.
bool EnsurePrivateDirectory(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
  if (ok && (info.st_mode & 07777) != 0700) ok = fchmod(fd, 0700) == 0;
  close(fd);
  return ok;
}

// The store's directory (native, no final '/'), created when missing; empty on failure.
std::string StoreDirectory() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string dir;
  if (runtime != nullptr && runtime[0] != '\0') {
    dir = std::string(runtime) + "/zavon";
    if (!EnsurePrivateDirectory(dir)) dir.clear();  // unusable: fall back as when unset
  }
  if (dir.empty()) {
    dir = detail::NativeTempDirectory();
    if (dir.empty()) return {};
  }
  dir += "/clipboard";
  if (!EnsurePrivateDirectory(dir)) return {};
  return dir;
}

void AppendHex(std::string& out, std::uint64_t value, int digits) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kHex[(value >> shift) & 0xF]);
  }
}

// The file of a format: "f-" and the hex of its folded name. A name too long for a file name
// (over 100 bytes) keeps the hex of its first 100 bytes and adds a 64-bit FNV-1a hash of the
// whole name.
std::string FormatFileName(std::string_view big5Name) {
  constexpr std::size_t kMaxHexBytes = 100;
  const std::string folded = FoldName(big5Name);
  std::string name = "f-";
  for (std::size_t i = 0; i < folded.size() && i < kMaxHexBytes; ++i) {
    AppendHex(name, static_cast<unsigned char>(folded[i]), 2);
  }
  if (folded.size() > kMaxHexBytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : folded) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ULL;
    }
    name += "-";
    AppendHex(name, hash, 16);
  }
  return name;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(const std::string& path, std::string& out) {
  const int fd = detail::OpenRegularForReading(path);
  if (fd < 0) return false;
  std::string bytes;
  char buffer[16384];
  bool ok = true;
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  if (ok) out = std::move(bytes);
  return ok;
}

// Writes a file beside `target` and renames it over the target, so that a reader sees the
// old bytes or the new ones, never a part.
bool WriteAtomically(const std::string& dir, const std::string& target, std::string_view bytes) {
  std::string temp = dir + "/tmp-XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes);
  const bool closed = close(fd) == 0;
  if (!written || !closed || rename(temp.c_str(), (dir + "/" + target).c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

std::uint32_t ReadSequence(const std::string& dir) {
  std::string text;
  if (!ReadAll(dir + "/sequence", text)) return 0;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10u + static_cast<std::uint32_t>(c - '0');  // wraps as the number does
  }
  return value;
}

// Grows the sequence number by one; the caller holds the lock.
bool BumpSequence(const std::string& dir) {
  const std::uint32_t next = ReadSequence(dir) + 1u;
  return WriteAtomically(dir, "sequence", std::to_string(next));
}

// The Big5 name of a format id, or empty.
std::string NameOf(unsigned id) {
  if (id == kClipboardText) return kTextName;
  Registry& registry = Formats();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (id < kFirstRegisteredFormat) return {};
  const std::size_t index = id - kFirstRegisteredFormat;
  if (index >= registry.names.size()) return {};
  return registry.names[index];
}

bool IsOpen() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  return store.lockFd >= 0;
}

void SleepBriefly(long milliseconds) {
  timespec left{0, milliseconds * 1'000'000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// Takes the lock file; false when another program keeps it for about 100 ms.
bool TakeLock() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  if (store.lockFd >= 0) return true;  // already ours
  const std::string dir = StoreDirectory();
  if (dir.empty()) return false;
  const int fd = open((dir + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Another program may hold it for the moment of one copy or paste: try for about 100 ms.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      store.lockFd = fd;
      store.changed = false;
      store.change = ClipboardChange{};
      return true;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    SleepBriefly(5);
  }
  close(fd);
  return false;
}

// Lets the lock go; what this program changed meanwhile, when it changed anything.
bool ReleaseLock(ClipboardChange& change) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  if (store.lockFd < 0) return false;
  flock(store.lockFd, LOCK_UN);
  close(store.lockFd);
  store.lockFd = -1;
  change = std::move(store.change);
  store.change = ClipboardChange{};
  return std::exchange(store.changed, false);
}

void NoteEmptied() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.changed = true;
  store.change.emptied = true;
  store.change.formats.clear();
}

void NotePut(unsigned format) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.changed = true;
  std::vector<unsigned>& formats = store.change.formats;
  if (std::find(formats.begin(), formats.end(), format) == formats.end()) {
    formats.push_back(format);
  }
}

ClipboardBridge CurrentBridge() {
  Bridge& bridge = TheBridge();
  std::lock_guard<std::mutex> lock(bridge.mutex);
  return bridge.parts;
}

bool EmptyFormats() {
  const std::string dir = StoreDirectory();
  if (dir.empty()) return false;
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return false;
  bool ok = true;
  std::vector<std::string> formats;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == 'f' && entry->d_name[1] == '-') formats.emplace_back(entry->d_name);
  }
  closedir(listing);
  for (const std::string& name : formats) {
    if (unlink((dir + "/" + name).c_str()) != 0 && errno != ENOENT) ok = false;
  }
  return BumpSequence(dir) && ok;
}

bool PutFormat(unsigned format, std::string_view bytes) {
  const std::string name = NameOf(format);
  if (name.empty()) return false;
  const std::string dir = StoreDirectory();
  if (dir.empty()) return false;
  if (!WriteAtomically(dir, FormatFileName(name), bytes)) return false;
  return BumpSequence(dir);
}

// Makes another program's content the store's only content; the caller holds the lock.
bool ReplaceWithForeign(const ForeignContent& content) {
  bool replaced = EmptyFormats();
  for (const auto& [format, bytes] : content.formats) {
    replaced = replaced && PutFormat(format, bytes);
  }
  const std::string dir = StoreDirectory();
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.refusedTextAt.reset();
  if (replaced && content.textRefused && !dir.empty()) store.refusedTextAt = ReadSequence(dir);
  return replaced;
}

// Whether the store holds another program's text that has no Big5 form, unchanged since.
bool HoldsRefusedText() {
  std::optional<std::uint32_t> at;
  {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    at = store.refusedTextAt;
  }
  return at && *at == ClipboardSequence();
}

// Asks the bridge for what another program put on the desktop and, when there is something
// new, makes it the store's only content. The caller holds the lock, or `takeLock` asks for
// it.
void TakeForeignContent(bool takeLock) {
  if (gInBridge) return;
  const ClipboardBridge bridge = CurrentBridge();
  if (!bridge.foreignContent) return;
  ForeignContent content;
  {
    const BridgeCall call;
    if (!bridge.foreignContent(content)) return;
  }
  if (takeLock) {
    static_cast<void>(ClipboardTakeForeign(content));
  } else {
    ReplaceWithForeign(content);
  }
}

// A fresh process has registered no format, holds no lock and has no bridge.
[[maybe_unused]] const bool kClipboardStoreResetRegistered =
    RegisterStateReset("clipboard store", [] {
      {
        std::lock_guard<std::mutex> lock(Formats().mutex);
        Formats().names.clear();
        Formats().folded.clear();
      }
      ClipboardChange dropped;
      ReleaseLock(dropped);
      {
        std::lock_guard<std::mutex> lock(TheStore().mutex);
        TheStore().refusedTextAt.reset();
      }
      SetClipboardBridge({});
    });

}  // namespace

unsigned RegisterClipboardFormat(std::string_view big5Name) {
  if (big5Name.empty()) return 0;
  const std::string folded = FoldName(big5Name);
  if (folded == FoldName(kTextName)) return kClipboardText;
  Registry& registry = Formats();
  std::lock_guard<std::mutex> lock(registry.mutex);
  for (std::size_t i = 0; i < registry.folded.size(); ++i) {
    if (registry.folded[i] == folded) return kFirstRegisteredFormat + static_cast<unsigned>(i);
  }
  if (registry.names.size() > kLastRegisteredFormat - kFirstRegisteredFormat) return 0;
  registry.names.emplace_back(big5Name);
  registry.folded.push_back(folded);
  return kFirstRegisteredFormat + static_cast<unsigned>(registry.names.size() - 1);
}

std::string ClipboardFormatName(unsigned id) { return NameOf(id); }

bool ClipboardOpen() {
  if (IsOpen()) return true;
  if (!TakeLock()) return false;
  TakeForeignContent(false);
  return true;
}

bool ClipboardTakeForeign(const ForeignContent& content) {
  if (IsOpen()) return ReplaceWithForeign(content);
  if (!TakeLock()) return false;
  const bool replaced = ReplaceWithForeign(content);
  ClipboardChange ignored;  // the desktop's own content does not go back to it
  ReleaseLock(ignored);
  return replaced;
}

void ClipboardClose() {
  ClipboardChange change;
  if (!ReleaseLock(change) || gInBridge) return;
  const ClipboardBridge bridge = CurrentBridge();
  if (!bridge.written) return;
  const BridgeCall call;
  bridge.written(change);
}

bool ClipboardEmpty() {
  if (!IsOpen() || !EmptyFormats()) return false;
  NoteEmptied();
  return true;
}

bool ClipboardPut(unsigned format, std::string_view bytes) {
  if (!IsOpen() || !PutFormat(format, bytes)) return false;
  NotePut(format);
  return true;
}

bool ClipboardGet(unsigned format, std::string& out) {
  if (!IsOpen()) TakeForeignContent(true);
  const std::string name = NameOf(format);
  if (name.empty()) return false;
  const std::string dir = StoreDirectory();
  if (dir.empty()) return false;
  return ReadAll(dir + "/" + FormatFileName(name), out);
}

bool ClipboardHasFormat(unsigned format) {
  if (!IsOpen()) TakeForeignContent(true);
  const std::string name = NameOf(format);
  if (name.empty()) return false;
  const std::string dir = StoreDirectory();
  if (dir.empty()) return false;
  struct stat info {};
  if (stat((dir + "/" + FormatFileName(name)).c_str(), &info) == 0 && S_ISREG(info.st_mode))
    return true;
  return format == kClipboardText && HoldsRefusedText();
}

std::uint32_t ClipboardSequence() {
  const std::string dir = StoreDirectory();
  if (dir.empty()) return 0;
  return ReadSequence(dir);
}

ClipboardBridge SetClipboardBridge(ClipboardBridge bridge) {
  Bridge& current = TheBridge();
  std::lock_guard<std::mutex> lock(current.mutex);
  return std::exchange(current.parts, std::move(bridge));
}

}  // namespace platform
