// A pair of names: a label text and the field name it stands for.
#pragma once

#include <string>

#include "base/Object.h"
#include "text/TemplateFiles.h"

class BaseFileIO;

class NameAlias : public Object {
 public:
  /// Each stored name field: 80 bytes, the last always 0.
  static constexpr int kNameSize = kTemplateNameSize;
  static constexpr int kRecordSize = 2 * kNameSize;

  explicit NameAlias(const char* name = nullptr, const char* alias = nullptr);

  /// Each takes the text cut to 79 bytes on a character boundary; null is the empty text.
  void SetName(const char* text);
  void SetAlias(const char* text);
  const char* GetName() const { return name.c_str(); }
  const char* GetAlias() const { return alias.c_str(); }

  /// The two 80-byte fields.
  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// Each field ended at its 80th byte whatever was stored; false when 160 bytes are not left.
  [[nodiscard]] bool Read(BaseFileIO& stream);

 private:
  std::string name;
  std::string alias;
};
