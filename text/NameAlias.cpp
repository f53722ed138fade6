/*
 * Keeps two names cut to the template name size and moves them to and from a stream as one
 * fixed-size record, each name zero-padded in its own half.
 */
#include "text/NameAlias.h"

#include "base/BaseFileIO.h"
#include "text/TemplateFiles.h"

NameAlias::NameAlias(const char* name, const char* alias) {
  SetName(name);
  SetAlias(alias);
}

void NameAlias::SetName(const char* text) { name = TemplateName(text); }

void NameAlias::SetAlias(const char* text) { alias = TemplateName(text); }

bool NameAlias::Write(BaseFileIO& stream) const {
  char record[kRecordSize] = {};
  name.copy(record, kNameSize - 1);
  alias.copy(record + kNameSize, kNameSize - 1);
  return stream.Write(record, kRecordSize);
}

bool NameAlias::Read(BaseFileIO& stream) {
  char record[kRecordSize];
  if (stream.Read(record, kRecordSize) != kRecordSize) return false;
  // The ends are set before the setters read the halves as C strings, so a name stored without a
  // zero cannot run on.
  record[kNameSize - 1] = '\0';
  record[kRecordSize - 1] = '\0';
  SetName(record);
  SetAlias(record + kNameSize);
  return true;
}
