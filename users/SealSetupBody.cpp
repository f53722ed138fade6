// The seal setup body, field by field: texts zero-terminated in fixed fields, images as
// image-element records.
#include "users/SealSetupBody.h"

#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "render/FontTables.h"
#include "users/SignatureSettings.h"

namespace sealfile {
namespace {

constexpr int kCodeSize = 20;
constexpr int kFaceSize = 80;

/// A fixed field's text up to its first zero byte, at most `size` bytes.
bool ReadField(BaseFileIO& stream, int size, std::string& text) {
  char field[kFaceSize] = {};
  if (stream.Read(field, size) != size) return false;
  text.assign(field, strnlen(field, static_cast<std::size_t>(size)));
  return true;
}

/// The text cut on a character boundary so that its zero fits, zero-filled to the width.
bool WriteField(BaseFileIO& stream, int size, const char* text) {
  char field[kFaceSize] = {};
  const std::string cut = Big5Cut(text, static_cast<std::size_t>(size - 1));
  std::memcpy(field, cut.data(), cut.size());
  return stream.Write(field, size);
}

/// A present image, read into a new element; error 1 when it cannot be.
bool ReadImage(BaseFileIO& stream, int imageVersion, std::unique_ptr<ImageData>& image) {
  auto read = std::make_unique<ImageData>();
  int pageIndex = 0;
  if (!read->Read(stream, imageVersion, pageIndex) || !read->Load()) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  image = std::move(read);
  return true;
}

}  // namespace

bool ReadSealBody(BaseFileIO& stream, int formatVersion, int imageVersion, const char* userCode,
                  SignatureSettings& settings) {
  settings.Reset();
  std::string code;
  if (!ReadField(stream, kCodeSize, code)) return false;
  if (code != (userCode ? userCode : "")) {
    PostErrorText("不合法的使用者");
    return false;
  }
  std::string chinese;
  std::string english;
  std::string text;
  if (!ReadField(stream, kFaceSize, chinese) || !ReadField(stream, kFaceSize, english) ||
      !ReadField(stream, SignatureSettings::kTextSize, text))
    return false;
  // An empty name would match the first font of the table; it means no choice was stored.
  if (!chinese.empty())
    settings.chineseFont = FindChineseFontPart(chinese.c_str(), settings.chineseFont);
  if (!english.empty()) settings.englishFont = FindFontPart(english.c_str(), settings.englishFont);
  const std::string kept = Big5Cut(text.c_str(), SignatureSettings::kTextSize - 1);
  std::memcpy(settings.text, kept.c_str(), kept.size() + 1);

  bool hasSeal = true;
  bool hasStraddle = true;
  if (formatVersion > 256) {
    unsigned char present[2];
    if (stream.Read(present, 2) != 2) return false;
    hasSeal = present[0] != 0;
    hasStraddle = present[1] != 0;
  }
  if (hasSeal && !ReadImage(stream, imageVersion, settings.seal)) return false;
  if (hasStraddle && !ReadImage(stream, imageVersion, settings.straddle)) return false;
  if (stream.GetRemaining() < 2 || stream.ReadShort() != kEndMark) {
    PostError(ERR_CHECKSUM);
    return false;
  }
  if (formatVersion < 258) return true;
  if (stream.GetRemaining() < 4) return false;
  settings.leftOffset = stream.ReadShort();
  settings.rightOffset = stream.ReadShort();
  return true;
}

bool WriteSealBody(BaseFileIO& stream, const char* userCode, const SignatureSettings& settings) {
  const char present[2] = {settings.seal ? '\1' : '\0', settings.straddle ? '\1' : '\0'};
  return WriteField(stream, kCodeSize, userCode) &&
         WriteField(stream, kFaceSize, GetChineseFontName(settings.chineseFont)) &&
         WriteField(stream, kFaceSize, GetFontName(settings.englishFont)) &&
         WriteField(stream, SignatureSettings::kTextSize, settings.text) &&
         stream.Write(present, 2) && (!settings.seal || settings.seal->Write(stream)) &&
         (!settings.straddle || settings.straddle->Write(stream)) && stream.WriteShort(kEndMark) &&
         stream.WriteShort(settings.leftOffset) && stream.WriteShort(settings.rightOffset);
}

}  // namespace sealfile
