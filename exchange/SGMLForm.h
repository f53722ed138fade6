// One element declaration of an SGML exchange DTD: the element, which is also the name of the
// document field it carries, and its content model.
#pragma once

#include <string>

#include "base/Object.h"

class SGMLForm : public Object {
 public:
  /// Room of each text: 79 bytes and the terminator.
  static constexpr int kTextSize = 80;

  /// Both texts (null reads as empty) cut to 79 bytes on a character boundary.
  SGMLForm(const char* name, const char* model);

  const char* GetName() const { return name.c_str(); }
  const char* GetModel() const { return model.c_str(); }
  /// Whether the element carries the field's text: its model begins with "(#PCDATA)>".
  bool HasText() const;

 private:
  std::string name;
  std::string model;
};
