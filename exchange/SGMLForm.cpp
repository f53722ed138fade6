/*
 * Keeps an element's name and content model as bounded strings and recognises text elements by the
 * model's opening.
 */
#include "exchange/SGMLForm.h"

#include "base/StringExtras.h"
#include "exchange/DtdText.h"

SGMLForm::SGMLForm(const char* name, const char* model)
    : name(CutOnCharacter(OrEmpty(name), kTextSize - 1)),
      model(CutOnCharacter(OrEmpty(model), kTextSize - 1)) {}

bool SGMLForm::HasText() const { return StartsWith(model, "(#PCDATA)>"); }
