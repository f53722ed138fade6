// The document kind codes of the exchange files.
#include "exchange/DocKindCode.h"

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"

namespace {

/// The first type that a letter stands for, and the second type that shares 'A'.
constexpr int kFirstLetterType = 9;
/// The catalogue the converter loads: the shared one of the system directory.
constexpr int kSharedCatalogue = -1;

}  // namespace

char DocKindCode(int type) {
  // The two types at 9 and 10 share one code: every later type counts one lower.
  const int t = type > kFirstLetterType ? type - 1 : type;
  if (t < 0 || t >= DocCatalogue::TypeCount() - 1) return 'Z';
  if (t < kFirstLetterType) return static_cast<char>('1' + t);
  const int letter = t - kFirstLetterType;
  return letter <= 'Z' - 'A' ? static_cast<char>('A' + letter) : 'Z';
}

int DocTypeOfKindCode(char code) {
  if (code >= '1' && code <= '9') return code - '1';
  if (code == 'A') return kFirstLetterType;
  if (code >= 'B' && code <= 'Z') return code - 'A' + kFirstLetterType + 1;
  return DocCatalogue::TypeCount() - 1;
}

void EnsureDocCatalogue(QELFileData& document) {
  if (DocCatalogue::TypeCount() > 0) return;
  const bool pending = HasError();
  if (!DocCatalogue::Load(document.GetSystemPath(), kSharedCatalogue) && !pending) ClearError();
}
