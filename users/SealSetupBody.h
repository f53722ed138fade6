// The body of a user's seal setup file: the user code, the two face names, the signature
// text, the images, the end mark and the straddle-seal offsets, read from and written to a
// stream that is at the body's start.
#pragma once

#include <cstdint>

class BaseFileIO;
struct SignatureSettings;

namespace sealfile {

constexpr char kMagic[] = "QELSPC";
constexpr int kMagicSize = 6;
constexpr int kHeaderSize = 14;  ///< magic, format version, image-record version, seed
/// The format whose body is sealed; 256 to 258 are the older scrambled ones.
constexpr std::int16_t kSealedVersion = 259;
constexpr std::int16_t kImageVersion = 257;
constexpr std::int16_t kEndMark = 4129;

/// Reads the body of a file of that format version into the settings (reset first). Posts
/// "不合法的使用者" when the file belongs to another user code, error 1 for an image that
/// cannot be read, error 18 for a wrong end mark; false then.
[[nodiscard]] bool ReadSealBody(BaseFileIO& stream, int formatVersion, int imageVersion,
                                const char* userCode, SignatureSettings& settings);

/// Writes the body of the current format; false when an image or any byte was not written.
[[nodiscard]] bool WriteSealBody(BaseFileIO& stream, const char* userCode,
                                 const SignatureSettings& settings);

}  // namespace sealfile
