// Feeds arbitrary bytes, after the signature, to the reader of old table-form data files and
// rebuilds what it read: a refused file leaves an error, and nothing the reconstruction asks
// of a read file goes outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Error.h"
#include "base/Memory.h"
#include "exchange/OldTableForm.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  constexpr std::string_view version("\xBF\x00", 2);  // 191: past the version check
  Memory stream;
  if (!FillStream(stream, data, size, version)) return 0;
  OldTableForm form;
  if (!form.ReadFrom(stream)) {
    if (!HasError()) std::abort();
    return 0;
  }
  form.Reconstruct();
  const int rulings = static_cast<int>(form.GetRulings().size());
  for (int r = 0; r < rulings; ++r) {
    const int border = form.FindTableBorder(r);
    if (border < -1 || border >= rulings) std::abort();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static_cast<void>(form.GetRulingGeometry(r, x1, y1, x2, y2));
  }
  for (std::size_t i = 0; i < form.GetItems().size(); ++i)
    if (form.GetOldCellName(static_cast<int>(i)).size() > OldTableForm::kMostNameBytes)
      std::abort();
  if (form.GetBodyFrames().size() > OldTableForm::kMostBodyFrames) std::abort();
  return 0;
}
