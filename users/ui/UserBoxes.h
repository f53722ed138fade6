// The code, unit and name boxes that the user picker and the roster share: filled from the
// database for a record mode, the units and names in byte order.
#pragma once

#include <cstdint>
#include <string>

class ComboBox;
class File;
class StringList;

/// Opens the database for a dialog's life; "無法開啟系統檔案" when it does not open.
[[nodiscard]] bool OpenDatabaseForDialog(const std::string& systemPath, File& stream);

/// Empties the box and adds the texts in byte order, selecting the one equal to `text`.
void FillSorted(ComboBox& box, StringList& texts, const char* text);
/// The codes of the mode, in record order or sorted.
void FillCodes(File& stream, ComboBox& box, int mode, bool sorted);
/// The units of the mode, sorted; the first record of the mode or -1.
std::int32_t FillUnits(File& stream, ComboBox& box, int mode);
/// The names of the unit's records of the mode, sorted, the name selected; the first such
/// record or -1.
std::int32_t FillNames(File& stream, ComboBox& box, const char* unit, int mode, const char* name);
/// The selected item's text; the edit field's for an editable box without selection.
std::string SelectedText(const ComboBox& box);
