// A named frame style: the layout settings and default character format that a form cell or
// document field of that name takes. It holds no words.
#pragma once

#include <string>

#include "text/FrameText.h"
#include "text/TemplateFiles.h"

class DefaultFrameStyle : public FrameText {
 public:
  /// The stored name field: 80 bytes, the last always 0.
  static constexpr int kNameSize = kTemplateNameSize;

  explicit DefaultFrameStyle(const char* name = nullptr);

  /// Takes the text cut to 79 bytes on a character boundary; null is the empty name.
  void SetName(const char* name);
  const char* GetName() const { return name.c_str(); }

  /// The 80-byte name (not summed), then the frame format.
  [[nodiscard]] bool WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const override;
  /// The 80-byte name, ended at its 80th byte whatever was stored, then the frame format.
  [[nodiscard]] bool ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) override;

 private:
  std::string name;
};
