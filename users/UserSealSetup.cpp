// The sealed seal setup file: a plain header (magic, format 259, image-record version 257, a
// zero seed), then the body sealed with XChaCha20-Poly1305 (nonce, ciphertext, tag). The key
// is a keyed BLAKE2b of "qelspc" under the user's secret, which only the password gives; the
// header, the user index and the user key are authenticated with it, so a file copied from
// another user's directory or planted by anyone without the password does not open.
#include "users/UserSealSetup.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/Crypto.h"
#include "users/LoginPrompts.h"
#include "users/LoginResult.h"
#include "users/SealSetupBody.h"
#include "users/SignatureSettings.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace {

constexpr char kKeyPurpose[] = "qelspc";
constexpr std::int32_t kUserKeySize = 10;
/// Far above any pair of seal images; a larger file is not one of ours.
constexpr std::int32_t kMaxFileSize = 64 << 20;

std::string SetupDirectory(const LoginResult& user) {
  return JoinedPath(JoinedPath(user.systemPath, "data"), std::to_string(user.userIndex));
}

std::string SetupPath(const LoginResult& user) {
  return JoinedPath(SetupDirectory(user), "qelspc.cfg");
}

void PutShort(std::string& out, std::int32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

std::int16_t ShortAt(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                   static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::string SealedHeader() {
  std::string header(sealfile::kMagic, sealfile::kMagicSize);
  PutShort(header, sealfile::kSealedVersion);
  PutShort(header, sealfile::kImageVersion);
  header.append(4, '\0');
  return header;
}

/// What the seal binds the body to: the file's header, the user's index and user key.
std::string ExtraData(const LoginResult& user, std::string_view header) {
  std::string extra(header);
  PutShort(extra, user.userIndex & 0xFFFF);
  PutShort(extra, (user.userIndex >> 16) & 0xFFFF);
  std::string key = user.userKey.substr(0, kUserKeySize);
  key.resize(kUserKeySize, '\0');
  return extra + key;
}

bool DeriveSealKey(const platform::SecureBuffer& secret, platform::SecureBuffer& key) {
  unsigned char derived[platform::kSealKeyBytes];
  const bool made = !secret.Empty() &&
                    platform::KeyedHash(kKeyPurpose, sizeof kKeyPurpose - 1, secret.Data(),
                                        secret.Size(), derived, sizeof derived) &&
                    key.Assign(derived, sizeof derived);
  platform::WipeBytes(derived, sizeof derived);
  return made;
}

enum class SecretState : std::uint8_t { Held, NoPassword, Missing };

/// The signed-in secret; without one (an outside identity), the user's password asked once
/// and checked against the record, its secret kept for the run.
SecretState ObtainSecret(const LoginResult& user, const LoginPrompts* prompts) {
  if (!GetSignedInUserSecret().Empty()) return SecretState::Held;
  File stream;
  if (!OpenUserDatabase(user.systemPath.c_str(), stream)) return SecretState::Missing;
  if (!HasUserPassword(stream, user.userIndex)) return SecretState::NoPassword;
  if (!prompts || !prompts->inputPassword) return SecretState::Missing;
  platform::SecureBuffer typed(64);
  if (typed.Empty()) return SecretState::Missing;
  char* buffer = reinterpret_cast<char*>(typed.Data());
  if (!prompts->inputPassword(nullptr, buffer, static_cast<int>(typed.Size()))) {
    return SecretState::Missing;
  }
  buffer[typed.Size() - 1] = '\0';
  platform::SecureBuffer secret;
  if (CheckUserPassword(stream, user.userIndex, buffer, secret) != PasswordCheck::Match) {
    return SecretState::Missing;
  }
  KeepSignedInUserSecret(std::move(secret));
  return SecretState::Held;
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  File file(path.c_str());
  if (!file.Open("r")) return false;
  const std::int32_t size = file.GetSize();
  if (size < 0 || size > kMaxFileSize) {
    static_cast<void>(file.Close());
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  const bool read = file.Read(bytes.data(), size) == size;
  return file.Close() && read;
}

/// The file's bytes with the magic checked (error 11) and the format version; false also
/// when the file does not read.
bool ReadChecked(const std::string& path, std::string& bytes, int& version) {
  if (!ReadFileBytes(path, bytes)) return false;
  if (bytes.size() < sealfile::kHeaderSize ||
      std::memcmp(bytes.data(), sealfile::kMagic, sealfile::kMagicSize) != 0) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  version = ShortAt(bytes, 6);
  return true;
}

/// Opens the sealed body of a format-259 file under the secret and reads it.
bool OpenSealedSetup(const LoginResult& user, const platform::SecureBuffer& secret,
                     const std::string& bytes, SignatureSettings& settings) {
  platform::SecureBuffer key;
  platform::SecureBuffer plain;
  const std::string_view header(bytes.data(), sealfile::kHeaderSize);
  if (!DeriveSealKey(secret, key) ||
      !platform::OpenSealedBytes(
          key, reinterpret_cast<const unsigned char*>(bytes.data()) + sealfile::kHeaderSize,
          bytes.size() - sealfile::kHeaderSize, ExtraData(user, header), plain)) {
    PostError(ERR_CHECKSUM);
    return false;
  }
  Memory body;
  if (!body.Open("c") || !body.Write(plain.Data(), static_cast<std::int32_t>(plain.Size())) ||
      body.Seek(0, 0) != 0)
    return false;
  return sealfile::ReadSealBody(body, sealfile::kSealedVersion, ShortAt(bytes, 8),
                                user.code.c_str(), settings);
}

bool ReadSealedFile(const LoginResult& user, const platform::SecureBuffer& secret,
                    const std::string& path, SignatureSettings& settings) {
  std::string bytes;
  int version = 0;
  if (!ReadChecked(path, bytes, version)) return false;
  if (version != sealfile::kSealedVersion) {
    // The older formats are only scrambled: anyone could have written one.
    PostError(ERR_CHECKSUM);
    return false;
  }
  return OpenSealedSetup(user, secret, bytes, settings);
}

/// The format version of a file of the older, unsealed formats; 0 for any other file.
int UnsealedVersion(const std::string& path) {
  if (!FileExists(path.c_str())) return 0;
  File file(path.c_str());
  char header[8] = {};
  if (!file.Open("r")) return 0;
  const bool read = file.Read(header, sizeof header) == sizeof header;
  static_cast<void>(file.Close());
  if (!read || std::memcmp(header, sealfile::kMagic, sealfile::kMagicSize) != 0) return 0;
  const int version = ShortAt(std::string(header, sizeof header), 6);
  return version >= 256 && version < sealfile::kSealedVersion ? version : 0;
}

/// An older file about to be replaced by a sealed one stays beside it, ending ".bak": the
/// user's only copy of settings that may never have been stored otherwise.
bool KeepUnsealedFile(const LoginResult& user) {
  const std::string path = SetupPath(user);
  if (UnsealedVersion(path) == 0) return true;
  const std::string kept = JoinedPath(SetupDirectory(user), "qelspc.bak");
  if (CopyFileTo(path.c_str(), kept.c_str())) return true;
  PostError(ERR_WRITE);
  return false;
}

bool WriteSealedFile(const LoginResult& user, const platform::SecureBuffer& secret,
                     const SignatureSettings& settings) {
  Memory body;
  if (!body.Open("c") || !sealfile::WriteSealBody(body, user.code.c_str(), settings)) return false;
  std::string plain(static_cast<std::size_t>(body.GetSize()), '\0');
  if (body.Seek(0, 0) != 0 ||
      body.Read(plain.data(), static_cast<std::int32_t>(plain.size())) != body.GetSize())
    return false;
  platform::SecureBuffer key;
  std::vector<unsigned char> sealed;
  const std::string header = SealedHeader();
  const bool made =
      DeriveSealKey(secret, key) &&
      platform::SealBytes(key, plain.data(), plain.size(), ExtraData(user, header), sealed);
  platform::WipeBytes(plain.data(), plain.size());
  if (!made) {
    PostError(ERR_WRITE);
    return false;
  }
  const std::string content =
      header + std::string(reinterpret_cast<const char*>(sealed.data()), sealed.size());
  return MakeDirectory(SetupDirectory(user).c_str()) &&
         ReplaceFileContents(SetupPath(user).c_str(), content);
}

}  // namespace

bool ReadUserSealSetup(const LoginResult& user, const LoginPrompts* prompts,
                       SignatureSettings& settings) {
  settings.Reset();
  // Signed in offline: no system directory, so no setup.
  if (user.systemPath.empty()) return true;
  const std::string path = SetupPath(user);
  if (!FileExists(path.c_str())) return true;
  if (ObtainSecret(user, prompts) != SecretState::Held) {
    PostError(ERR_CHECKSUM);
    return false;
  }
  return ReadSealedFile(user, GetSignedInUserSecret(), path, settings);
}

bool WriteUserSealSetup(const LoginResult& user, const LoginPrompts* prompts,
                        const SignatureSettings& settings) {
  if (user.systemPath.empty()) {
    PostError(ERR_NO_SYSTEM_DIR);
    return false;
  }
  switch (ObtainSecret(user, prompts)) {
    case SecretState::Held:
      return KeepUnsealedFile(user) && WriteSealedFile(user, GetSignedInUserSecret(), settings);
    case SecretState::NoPassword:
      PostErrorText("請先設定使用者密碼");
      return false;
    case SecretState::Missing:
      break;
  }
  PostError(ERR_CHECKSUM);
  return false;
}

bool ReadUnsealedSealSetup(const LoginResult& user, SignatureSettings& settings) {
  settings.Reset();
  const std::string path = SetupPath(user);
  if (user.systemPath.empty()) return false;
  std::string bytes;
  int version = 0;
  if (UnsealedVersion(path) == 0 || !ReadChecked(path, bytes, version)) return false;
  File file(path.c_str());
  if (!file.Open("r") || file.Seek(10, 0) != 10) return false;
  // The seed is the header's last field; the scrambled body follows it.
  const auto seed = static_cast<std::uint32_t>(file.ReadLong());
  file.StartScramble(seed);
  const bool read =
      sealfile::ReadSealBody(file, version, ShortAt(bytes, 8), user.code.c_str(), settings);
  return file.Close() && read;
}

bool ResealUserSealSetup(const LoginResult& user, const platform::SecureBuffer& oldSecret,
                         const platform::SecureBuffer& newSecret) {
  const std::string path = SetupPath(user);
  if (user.systemPath.empty() || !FileExists(path.c_str())) return true;
  SignatureSettings settings;
  return !newSecret.Empty() && ReadSealedFile(user, oldSecret, path, settings) &&
         WriteSealedFile(user, newSecret, settings);
}
