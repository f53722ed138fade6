// The old table-form conversion: read, rebuild, write.
#include "exchange/ConvertTableFormFile.h"

#include <algorithm>

#include "base/File.h"
#include "exchange/ConvertedFormWriter.h"
#include "exchange/OldTableForm.h"

bool ConvertTableFormFile(const char* oldPath, const char* newPath) {
  OldTableForm form;
  if (!form.ReadOldTableForm(oldPath)) return false;
  // WriteConvertedForm takes the form as const, so all changes to it must be finished by here.
  form.Reconstruct();
  return WriteConvertedForm(form, newPath, oldPath);
}

bool WriteConvertedForm(const OldTableForm& form, const char* newPath, const char* oldPath) {
  File file(newPath);
  if (!file.Open("c")) return false;
  // The result is kept rather than returned, so that Close runs even after a failed write; success
  // needs both.
  const bool written = ConvertedFormWriter(form, file, oldPath).Write();
  return file.Close() && written;
}

ViewRect ComputeFormBounds(const OldTableForm& form) {
  // The seeds are reversed so that the first ruling replaces them: rulings (200,300)-(1800,300)
  // and (200,300)-(200,2500) give 200, 300, 1800, 2500.
  ViewRect bounds{10000, 10000, 0, 0};
  for (int r = 0; r < static_cast<int>(form.GetRulings().size()); ++r) {
    int a = 0, b = 0, c = 0, d = 0;
    if (!form.GetRulingGeometry(r, a, b, c, d)) continue;
    bounds.left = std::min(bounds.left, a);
    bounds.top = std::min(bounds.top, b);
    bounds.right = std::max(bounds.right, c);
    bounds.bottom = std::max(bounds.bottom, d);
  }
  return bounds;
}

int MapOldLineStyle(int oldType) {
  // Type 1 becomes 4 and 14 becomes 17; type 0 and those from 20 on pass through unchanged.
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
