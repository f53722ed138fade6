/*
 * Stores a record's texts, taking null as empty, and lets SetText replace three of them, chosen by
 * number, while the name stays fixed.
 */
#include "exchange/XMLForm.h"

#include "base/StringExtras.h"

XMLForm::XMLForm(const char* name, const char* model)
    : name(OrEmpty(name)), model(OrEmpty(model)) {}

bool XMLForm::SetText(int which, const char* text) {
  switch (which) {
    case kAttrName:
      attrName = OrEmpty(text);
      return true;
    case kModel:
      model = OrEmpty(text);
      return true;
    case kDefault:
      defaultDecl = OrEmpty(text);
      return true;
    default:
      return false;
  }
}
