// The old table-form conversion: read, rebuild, write.
#include "exchange/ConvertTableFormFile.h"

#include <algorithm>

#include "base/File.h"
#include "exchange/ConvertedFormWriter.h"
#include "exchange/OldTableForm.h"

bool ConvertTableFormFile(const char* oldPath, const char* newPath) {
  OldTableForm form;
  if (!form.ReadOldTableForm(oldPath)) return false;
  form.Reconstruct();
  return WriteConvertedForm(form, newPath, oldPath);
}

bool WriteConvertedForm(const OldTableForm& form, const char* newPath, const char* oldPath) {
  File file(newPath);
  if (!file.Open("c")) return false;
  const bool written = ConvertedFormWriter(form, file, oldPath).Write();
  return file.Close() && written;
}

void ComputeFormBounds(const OldTableForm& form, int& x1, int& y1, int& x2, int& y2) {
  x1 = y1 = 10000;
  x2 = y2 = 0;
  for (int r = 0; r < static_cast<int>(form.GetRulings().size()); ++r) {
    int a = 0, b = 0, c = 0, d = 0;
    if (!form.GetRulingGeometry(r, a, b, c, d)) continue;
    x1 = std::min(x1, a);
    y1 = std::min(y1, b);
    x2 = std::max(x2, c);
    y2 = std::max(y2, d);
  }
}

int MapOldLineStyle(int oldType) {
  if (oldType >= 1 && oldType <= 14) return oldType + 3;
  switch (oldType) {
    case 15:
      return 2;
    case 16:
      return 3;
    case 17:
      return 0x80;
    case 18:
      return 0x40;
    case 19:
      return 0xC0;
    default:
      return oldType;
  }
}
