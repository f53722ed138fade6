// The shared user boxes.
#include "users/ui/UserBoxes.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/StringList.h"
#include "base/ui/ComboBox.h"
#include "users/UserDatabase.h"

// Opens the user database for a dialog and fills combo boxes from it. FillCodes, FillUnits and
// FillNames list texts from the open stream and pass them to the box, through FillSorted where
// order is wanted.
bool OpenDatabaseForDialog(const std::string& systemPath, File& stream) {
  if (OpenUserDatabase(systemPath.c_str(), stream)) return true;
  WarningBox("無法開啟系統檔案");
  return false;
}

void FillSorted(ComboBox& box, StringList& texts, const char* text) {
  StringList sorted;
  // Set before AddAll, because the mode governs where each added text goes.
  sorted.SetAddMode(StringList::ADD_SORTED);
  sorted.AddAll(texts);
  box.Fill(sorted, text);
}

void FillCodes(File& stream, ComboBox& box, int mode, bool sorted) {
  StringList codes;
  ListUserCodes(stream, codes, mode);
  if (sorted) {
    FillSorted(box, codes, "");
  } else {
    box.Fill(codes, "");
  }
}

std::int32_t FillUnits(File& stream, ComboBox& box, int mode) {
  StringList units;
  // Found before the sorting: it belongs to the record order, not to the first line of the box.
  const std::int32_t first = ListUserUnits(stream, units, mode);
  FillSorted(box, units, "");
  return first;
}

std::int32_t FillNames(File& stream, ComboBox& box, const char* unit, int mode, const char* name) {
  StringList names;
  const std::int32_t first = ListUserNamesInUnit(stream, names, unit, mode);
  FillSorted(box, names, name);
  return first;
}

std::string SelectedText(const ComboBox& box) {
  const int index = box.GetSelIndex();
  return index >= 0 ? box.GetString(index) : box.GetWindowText();
}
