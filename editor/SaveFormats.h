// The formats a document can be saved as from the document view: the text of each row in the
// program's own file dialog, the filter of the desktop's save dialog, the file type it
// writes and the extension its files take.
#pragma once

#include <span>
#include <string>

struct SaveFormat {
  const char* listText;    ///< the row of the program's own file dialog
  const char* filterText;  ///< description and pattern of the desktop dialog, '|' between
  int type;                ///< the DocFileType written
  const char* extension;
};

/// The rows in the order the dialogs list them.
std::span<const SaveFormat> SaveFormats();

/// The row of `type`; the first row when no row writes that type.
int SaveFormatRow(int type);

/// The filter texts of every row joined with '|', as the desktop dialog takes them.
std::string SaveFormatFilter();
