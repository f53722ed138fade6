// The login cache's bytes. The body keeps the layout older versions read; what makes it safe
// is the seal after it, which only the user's password can open.
#include "users/LoginCache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "base/Big5View.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/LFSR.h"
#include "base/PathName.h"
#include "platform/Crypto.h"
#include "platform/FileSystem.h"
#include "platform/OwnerOnlyFile.h"
#include "platform/SecureBuffer.h"
#include "users/SignInCheck.h"
#include "users/SignedInSecret.h"

namespace {

// Turns a sign-in into a fixed file of 1154 bytes and back, so that a workstation can sign in
// without the database. Writing goes from the fields through the scramble to the seal, with the
// hash taken last. Reading goes in stages: size and day, the unscrambled fields and verifier, the
// typed password against that verifier, and finally the hash with the secret the password gave.
// The caller's result is set only after the last stage. Writer and reader list the fields
// separately, so a change of layout must be made in both.
constexpr std::int16_t kEndTag = 4129;
constexpr unsigned char kSealTag[4] = {'Z', 'V', 'S', '2'};
constexpr std::size_t kSealAt = kLoginCacheBodySize;
constexpr std::size_t kHashBytes = 32;
// 1154 - 32 = 1122, so the hash covers bytes 0 to 1121 and stands right behind them.
constexpr std::size_t kHashAt = kLoginCacheSize - kHashBytes;
constexpr int kPasswordSize = 20;  // at most 19 characters and the zero

/// Little-endian bytes and fixed-width texts into a growing buffer.
class CacheWriter {
 public:
  // Lowest byte first, whatever the processor's own order: 0x01020304 is written as 04 03 02 01.
  void Long(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  }
  // The high byte is taken from the unsigned value, so a negative number keeps its bit pattern.
  // The end tag 4129 is 16 * 256 + 33 and is written as 33, 16.
  void Short(std::int16_t value) {
    bytes.push_back(static_cast<unsigned char>(value));
    bytes.push_back(static_cast<unsigned char>(static_cast<std::uint16_t>(value) >> 8));
  }
  /// Cut to width - 1 bytes on a character boundary, so every field keeps a terminator.
  void Text(const std::string& text, std::size_t width) {
    const std::string cut = Big5Cut(text.c_str(), width - 1);
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    // Zeros fill the rest, so the field takes exactly its width: 2 characters in a field of 10 are
    // followed by 8 zeros. A width of 0 would underflow the cut above.
    bytes.insert(bytes.end(), width - cut.size(), 0);
  }
  void Bytes(const unsigned char* data, std::size_t size) {
    bytes.insert(bytes.end(), data, data + size);
  }
  std::vector<unsigned char> bytes;
};

/// The reading side; every read is bounded by the bytes there are.
class CacheReader {
 public:
  // Borrows the bytes without copying them, so the buffer must outlive the reader and must not be
  // reallocated. Later reads see changes made in place, which ParseLoginCache relies on.
  CacheReader(const unsigned char* data, std::size_t size) : data(data), size(size) {}
  std::uint32_t Long() {
    std::uint32_t value = 0;
    // When the bytes run out, the missing high bytes stay 0 and no error is reported.
    for (int i = 0; i < 4 && Has(1); ++i)
      value |= static_cast<std::uint32_t>(data[at++]) << (8 * i);
    return value;
  }
  std::int16_t Short() {
    const std::uint32_t low = Has(1) ? data[at++] : 0;
    const std::uint32_t high = Has(1) ? data[at++] : 0;
    return static_cast<std::int16_t>(low | high << 8);
  }
  std::string Text(std::size_t width) {
    // A field that does not fit gives an empty text and leaves the position where it was; callers
    // notice through a later check such as the end tag.
    if (!Has(width)) return {};
    const unsigned char* field = data + at;
    at += width;
    // Without a zero in the field, find stops at its end and the text is the full width.
    const std::size_t length = std::find(field, field + width, 0) - field;
    return std::string(reinterpret_cast<const char*>(field), length);
  }
  // Gives a pointer into the reader's own buffer, or null when too few bytes are left.
  const unsigned char* Take(std::size_t width) {
    if (!Has(width)) return nullptr;
    at += width;
    return data + at - width;
  }

 private:
  bool Has(std::size_t n) const { return at + n <= size; }
  const unsigned char* data;
  std::size_t size;
  std::size_t at = 0;
};

// XOR with the same keystream undoes itself, so one function scrambles and unscrambles. The day is
// the seed and must stay readable, which is why both callers start at byte 4.
void Scramble(unsigned char* bytes, std::size_t size, std::uint32_t day) {
  LFSR keystream;
  keystream.Seed(day);
  for (std::size_t i = 0; i < size; ++i) bytes[i] ^= static_cast<unsigned char>(keystream.Next());
}

// The table's order is the stored order, and both WriteBody and ReadBody go through it. The
// pointer leads into the given details; k must be 0 to 6.
std::string* DirectoryFields(UserDetails& details, int k) {
  std::string* fields[] = {&details.workDirectory,      &details.backupDirectory,
                           &details.paperDirectory,     &details.dictionaryDirectory,
                           &details.dictionaryName,     &details.dictionaryBackupDirectory,
                           &details.typingRoomDirectory};
  return fields[k];
}

// The widths must add up to kLoginCacheBodySize. The day takes 4 bytes and the fields other than
// the issuing words 958, which leaves 100 of the 1062 bytes: five words of 20.
void WriteBody(CacheWriter& out, const LoginResult& result) {
  out.Text(result.agencyName, 80);
  out.Text(result.agencyCode, 20);
  out.Long(static_cast<std::uint32_t>(result.userIndex));
  out.Text(result.unit, 80);
  out.Text(result.code, 20);
  out.Text(result.name, 80);
  out.Short(static_cast<std::int16_t>(result.StoredRights()));
  out.Text(result.userKey, 10);
  // A copy, because DirectoryFields needs a modifiable object and the result is const.
  UserDetails details = result.details;
  for (int k = 0; k < 7; ++k) out.Text(*DirectoryFields(details, k), 80);
  for (const std::string& word : details.issuingWords) out.Text(word, 20);
  out.Text(details.telephone, 20);
  out.Text(result.agencyAddress, 80);
  out.Short(kEndTag);
}

bool ReadBody(CacheReader& in, LoginResult& result) {
  // Starting from an empty result also clears the system path, which is how callers recognise an
  // offline sign-in.
  result = LoginResult();
  result.agencyName = in.Text(80);
  result.agencyCode = in.Text(20);
  result.userIndex = static_cast<std::int32_t>(in.Long());
  result.unit = in.Text(80);
  result.code = in.Text(20);
  result.name = in.Text(80);
  // A stored 7 comes back as rights 0 with the dispatch flag, the reverse of StoredRights in
  // WriteBody.
  result.SetStoredRights(in.Short());
  // The administrator's rights need the system directory, which an offline sign-in lacks.
  if (result.rights == UserRightsAdministrator) result.rights = 0;
  result.userKey = in.Text(10);
  for (int k = 0; k < 7; ++k) *DirectoryFields(result.details, k) = in.Text(80);
  for (std::string& word : result.details.issuingWords) word = in.Text(20);
  result.details.telephone = in.Text(20);
  result.agencyAddress = in.Text(80);
  // Checked last, so it also catches a body that was unscrambled with the wrong day or has its
  // fields shifted.
  return in.Short() == kEndTag;
}

bool DayValid(std::int32_t day, int today) {
  // A cache of day 1000 passes on days 1000 to 1014. It fails on 999, when the clock stands before
  // the writing, and on 1015. The sum is taken in 64 bits so that it cannot overflow.
  return day <= today && static_cast<std::int64_t>(today) <= std::int64_t{day} + kLoginCacheDays;
}

/// The cache's bytes when the file holds exactly a sealed cache.
bool ReadCacheFile(std::vector<unsigned char>& bytes) {
  File file(LoginCachePath().c_str());
  if (!file.Open("r")) return false;
  // Room for one byte more than a cache: a longer file then reads as 1155 bytes and fails the
  // exact comparison below.
  bytes.assign(kLoginCacheSize + 1, 0);
  const std::int32_t got = file.Read(bytes.data(), kLoginCacheSize + 1);
  static_cast<void>(file.Close());
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return got == kLoginCacheSize;
}

/// Asks, naming the cached user, until the typed password opens the verifier; the secret on
/// success.
bool AskCachedPassword(const LoginPrompts& prompts, const LoginResult& cached,
                       const PasswordVerifier& verifier, platform::SecureBuffer& secret) {
  char typed[kPasswordSize] = {};
  const std::string note = SignInNote(cached.unit, cached.name);
  for (;;) {
    if (!prompts.inputPassword || !prompts.inputPassword(note.c_str(), typed, sizeof typed)) {
      platform::WipeBytes(typed, sizeof typed);
      return false;
    }
    const PasswordCheck check = CheckPasswordVerifier(verifier, typed, secret);
    // Wiped after each try, whatever the outcome; the cancelled path above wipes it as well.
    platform::WipeBytes(typed, sizeof typed);
    if (check == PasswordCheck::Match) return true;
    WarningBox("密碼不正確");
    // Typing again cannot help when the verifier cannot be checked at all, so only a wrong
    // password goes round the loop.
    if (check == PasswordCheck::Unverifiable) return false;
  }
}

}  // namespace

std::string LoginCachePath() {
  return JoinedPath(platform::WindowsDirectory().c_str(), "zvqel.sif");
}

// Looks at the first four bytes only, which are stored unscrambled. A damaged cache can therefore
// be current here and still be refused by ReadLoginCache.
bool IsLoginCacheCurrent() {
  File file(LoginCachePath().c_str());
  if (!file.Open("r")) return false;
  unsigned char day[4] = {};
  const bool read = file.Read(day, 4) == 4;
  static_cast<void>(file.Close());
  CacheReader in(day, sizeof day);
  return read && DayValid(static_cast<std::int32_t>(in.Long()), TodayDayNumber());
}

bool ParseLoginCache(const unsigned char* bytes, std::size_t size, int today, LoginResult& result,
                     PasswordVerifier& verifier) {
  if (size != static_cast<std::size_t>(kLoginCacheSize)) return false;
  // Unscrambled in a copy, because LoginCacheSealedWith needs the bytes as they stand in the file.
  std::vector<unsigned char> plain(bytes, bytes + size);
  CacheReader in(plain.data(), plain.size());
  const std::uint32_t day = in.Long();
  if (!DayValid(static_cast<std::int32_t>(day), today)) return false;
  // The reader already stands at byte 4 of this same buffer, so the reads that follow see the
  // plain fields.
  Scramble(plain.data() + 4, kLoginCacheBodySize - 4, day);
  if (!ReadBody(in, result)) return false;
  // The body ends at 1062, so the tag is at 1062, the salt at 1066, the costs at 1082 and 1086,
  // the verifier at 1090 and the hash at 1122.
  const unsigned char* tag = in.Take(sizeof kSealTag);
  const unsigned char* salt = in.Take(verifier.salt.size());
  if (!tag || !salt || std::memcmp(tag, kSealTag, sizeof kSealTag) != 0) return false;
  std::copy(salt, salt + verifier.salt.size(), verifier.salt.begin());
  verifier.opsCost = in.Long();
  verifier.memoryKiB = in.Long();
  const unsigned char* stored = in.Take(verifier.verifier.size());
  if (!stored) return false;
  std::copy(stored, stored + verifier.verifier.size(), verifier.verifier.begin());
  return true;
}

bool LoginCacheSealedWith(const unsigned char* bytes, std::size_t size,
                          const platform::SecureBuffer& secret) {
  unsigned char hash[kHashBytes] = {};
  // The sizes are checked first, since the hash and the comparison below read fixed ranges of the
  // bytes.
  if (size != static_cast<std::size_t>(kLoginCacheSize) || secret.Size() != kHashBytes ||
      !platform::KeyedHash(bytes, kHashAt, secret.Data(), secret.Size(), hash, sizeof hash))
    return false;
  // Collects the differences of all 32 bytes instead of stopping at the first, so the loop's
  // length does not tell where they differ.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < kHashBytes; ++i) difference |= hash[i] ^ bytes[kHashAt + i];
  return difference == 0;
}

bool ReadLoginCache(const LoginPrompts& prompts, LoginResult& result, PasswordVerifier& verifier) {
  std::vector<unsigned char> bytes;
  // Parsing can fail with fields already filled, so it works on a local result and the caller's
  // stays untouched. The verifier has no such protection and counts only when this returns true.
  LoginResult cached;
  if (!ReadCacheFile(bytes) ||
      !ParseLoginCache(bytes.data(), bytes.size(), TodayDayNumber(), cached, verifier))
    return false;
  platform::SecureBuffer secret;
  // The fields have only been parsed up to here. The seal is what ties them to the password's
  // secret, so a mismatch refuses the cache even after the right password.
  if (!AskCachedPassword(prompts, cached, verifier, secret) ||
      !LoginCacheSealedWith(bytes.data(), bytes.size(), secret))
    return false;
  KeepSignedInUserSecret(std::move(secret));
  result = cached;
  return true;
}

bool WriteLoginCache(const LoginResult& result, const PasswordVerifier& verifier,
                     const platform::SecureBuffer& secret) {
  if (secret.Size() != kHashBytes) return false;
  CacheWriter out;
  const std::uint32_t day = static_cast<std::uint32_t>(TodayDayNumber());
  out.Long(day);
  WriteBody(out, result);
  // Must come before the seal is appended: the seal stays unscrambled, and the hash is made over
  // the scrambled body.
  Scramble(out.bytes.data() + 4, out.bytes.size() - 4, day);
  out.Bytes(kSealTag, sizeof kSealTag);
  out.Bytes(verifier.salt.data(), verifier.salt.size());
  out.Long(verifier.opsCost);
  out.Long(verifier.memoryKiB);
  out.Bytes(verifier.verifier.data(), verifier.verifier.size());
  unsigned char hash[kHashBytes] = {};
  // At this point the buffer holds the 1122 bytes that LoginCacheSealedWith hashes again.
  if (!platform::KeyedHash(out.bytes.data(), out.bytes.size(), secret.Data(), secret.Size(), hash,
                           sizeof hash))
    return false;
  out.Bytes(hash, sizeof hash);
  return platform::WriteOwnerOnlyFile(LoginCachePath(), out.bytes.data(), out.bytes.size());
}
