// One entry of a personnel code table.
#include "users/EncIdName.h"

#include "base/Big5View.h"
#include "base/StringExtras.h"

EncIdName::EncIdName(const char* code) {
  const Big5View view(OrEmpty(code));
  this->code.assign(view.Text().substr(0, view.CutLength(kCodeSize - 1)));
}

const char* EncIdName::GetName() {
  const char* name = names.GetAt(0);
  return name != nullptr ? name : "";
}
