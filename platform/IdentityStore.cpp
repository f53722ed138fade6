// The identity file is opened through its directory's handle, and both are checked on the
// handles that are read, so nothing can be swapped in between the check and the read.
#include "platform/IdentityStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/Descriptor_p.h"
#include "platform/StateReset.h"

namespace platform {
namespace {

using detail::Descriptor;

constexpr char kSystemStore[] = "/etc/zavon/identity";
constexpr std::size_t kMostBytes = 64 * 1024;

std::string gStorePath = kSystemStore;
unsigned gTrustedOwner = 0;

// Path and owner go back together, as an owner set for one file must not stay in force for
// another.
void ResetIdentityStore() {
  gStorePath = kSystemStore;
  gTrustedOwner = 0;
}

// The constant exists only so that its initializer registers the reset while the program's statics
// are set up.
[[maybe_unused]] const bool kIdentityStoreResetRegistered =
    RegisterStateReset("outside identity store", &ResetIdentityStore);

// Root is accepted even when another owner is set. Mode 0644 passes, while 0664 fails on the
// group's write bit.
bool Trusted(const struct stat& info) {
  const bool owner = info.st_uid == 0 || info.st_uid == gTrustedOwner;
  return owner && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// The file's bytes when it and its directory pass the checks.
bool ReadTrustedFile(std::string& bytes) {
  const std::size_t slash = gStorePath.rfind('/');
  // A path without a slash names no directory to check, so it is refused; with the only slash in
  // front, as in "/identity", the directory is "/" itself.
  if (slash == std::string::npos) return false;
  const std::string dir = slash == 0 ? "/" : gStorePath.substr(0, slash);
  const std::string name = gStorePath.substr(slash + 1);
  const Descriptor dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (dirFd.get() < 0 || ::fstat(dirFd.get(), &info) != 0 || !Trusted(info)) return false;
  // Opening relative to the checked handle keeps the file in that same directory even if its path
  // is renamed meanwhile. O_NONBLOCK keeps the open from waiting on a pipe, which the regular-file
  // test below then refuses.
  const Descriptor fd(
      ::openat(dirFd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // The size is checked before it sets the buffer's length; exactly 64 KiB still passes.
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || !Trusted(info) ||
      static_cast<std::size_t>(info.st_size) > kMostBytes)
    return false;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    // Zero here means that the file became shorter after fstat; a partial text is refused like a
    // read error.
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// The carriage return counts as a blank, so lines ending in CR LF read like those ending in LF.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

/// Takes one "key=value" line of the account's section; false on a value that is not text.
bool TakeValue(std::string_view key, std::string_view value, OutsideIdentity& out) {
  struct Slot {
    std::string_view key;
    std::string* value;
    bool* found;
  };
  const Slot slots[] = {{"qelunitid", &out.unitId, &out.hasUnitId},
                        {"qelunitname", &out.unitName, &out.hasUnitName},
                        {"qeluserid", &out.userId, &out.hasUserId},
                        {"qelusername", &out.userName, &out.hasUserName}};
  for (const Slot& slot : slots) {
    if (slot.key != key) continue;
    std::string big5 = Utf8ToBig5(value);
    // The value must come back unchanged from Big5, so one that the conversion alters is refused
    // rather than stored differently; a null character is refused too.
    if (Big5ToUtf8(big5) != value || big5.find('\0') != std::string::npos) return false;
    *slot.value = std::move(big5);
    *slot.found = true;
  }
  // A key that matches no slot is ignored and does not fail the read.
  return true;
}

}  // namespace

// Sections that repeat the account's name add up, and a key given twice keeps its last value.
bool ReadOutsideIdentity(OutsideIdentity& out) {
  out = OutsideIdentity();
  const std::string account = AccountName();
  std::string bytes;
  if (account.empty() || !ReadTrustedFile(bytes)) return false;
  bool inSection = false;
  bool sectionFound = false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    // The last line may lack its line feed.
    if (end == std::string::npos) end = bytes.size();
    const std::string_view line = Trimmed(std::string_view(bytes).substr(at, end - at));
    at = end + 1;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // A lone "[" fails the test for the closing bracket first, so size() - 2 is never computed
      // for a line of one character.
      inSection = line.back() == ']' && line.substr(1, line.size() - 2) == account;
      sectionFound = sectionFound || inSection;
      continue;
    }
    // The line is split at its first '=', so a value may hold more of them.
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    if (!TakeValue(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), out)) {
      // Values taken from earlier lines are dropped, so a failure never leaves a partly filled
      // identity.
      out = OutsideIdentity();
      return false;
    }
  }
  // A section without any known key still counts as found, with every has-flag false.
  return sectionFound;
}

std::string AccountName() {
  // The entry's strings lie in this buffer, so the name is copied into the returned string before
  // the buffer goes.
  std::vector<char> buffer(16 * 1024);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_name == nullptr)
    return {};
  return found->pw_name;
}

void SetOutsideIdentityStore(std::string_view nativePath, unsigned trustedOwner) {
  gStorePath = nativePath.empty() ? std::string(kSystemStore) : std::string(nativePath);
  // With an empty path the owner passed in is ignored and root applies again.
  gTrustedOwner = nativePath.empty() ? 0 : trustedOwner;
}

}  // namespace platform
