// Filling and reading the catalogue lists.
#include "dialogs/ui/CatalogueCombo.h"

#include <string>

#include "base/StringList.h"
#include "base/ui/ComboBox.h"

// Fills a combo box from a name list and turns the box's text back into an index in that list,
// leaving unmatched text to the caller's previous index.
void FillCatalogueCombo(ComboBox& box, StringList& names, std::int32_t current,
                        const char* ownText) {
  bool selected = false;
  for (std::int32_t i = 0; const char* name = names.GetAt(i); ++i) {
    box.Add(name);
    if (i == current) {
      // Has to follow Add, as it marks the entry added last.
      box.SetAddMode(ComboBox::kMarkLastAdded);
      selected = true;
    }
  }
  if (!selected && ownText != nullptr) box.SetWindowText(ownText);
}

std::int32_t LookUpCatalogueName(const ComboBox& box, const StringList& names,
                                 std::int32_t previous) {
  const std::int32_t found = names.IndexOf(box.GetWindowText().c_str());
  return found >= 0 ? found : previous;
}
