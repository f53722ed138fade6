// The settings of a user who has set nothing up.
#include "users/SignatureSettings.h"

#include "render/FontTables.h"

void SignatureSettings::Reset() {
  chineseFont = GetDefaultChineseFont();
  englishFont = GetDefaultEnglishFont();
  text[0] = '\0';
  seal.reset();
  straddle.reset();
  leftOffset = 0;
  rightOffset = 0;
}
