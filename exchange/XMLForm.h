// One record of a DTD in memory: an element, an entity or the first attribute of an
// attribute list, with the texts the exchange writers and the reader look up.
#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"

/// The kinds of DTD records.
enum XmlFormKind : std::int32_t {
  XmlElement = 0,         ///< <!ELEMENT with any model but EMPTY
  XmlEntity = 2,          ///< <!ENTITY with a value
  XmlExternalEntity = 3,  ///< <!ENTITY with SYSTEM: the model is the file name
  XmlEmptyElement = 4,    ///< <!ELEMENT whose model begins with EMPTY
  XmlAttribute = 5,       ///< <!ATTLIST: the first attribute only
  XmlTextElement = 6,     ///< an element with text and an attribute list, and 附件
};

class XMLForm : public Object {
 public:
  /// Which text SetText replaces.
  enum Text : int { kAttrName = 0, kModel = 1, kDefault = 2 };

  /// Either text may be null (read as empty); the other texts are empty, the kind 0.
  XMLForm(const char* name, const char* model);

  const char* GetName() const { return name.c_str(); }
  const char* GetAttrName() const { return attrName.c_str(); }
  const char* GetModel() const { return model.c_str(); }
  const char* GetDefault() const { return defaultDecl.c_str(); }
  std::int32_t GetKind() const { return kind; }
  void SetKind(std::int32_t value) { kind = value; }
  /// Replaces the attribute name, the model or the default with a copy of the text (null
  /// reads as empty); false for any other `which`.
  [[nodiscard]] bool SetText(int which, const char* text);

 private:
  std::string name;
  std::string attrName;
  std::string model;
  std::string defaultDecl;
  std::int32_t kind = XmlElement;
};
