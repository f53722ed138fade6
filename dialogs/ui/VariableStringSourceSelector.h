// The sources from which the string variables of a document take their values.
#pragma once

#include "dialogs/ui/SourceListDialog.h"

class VariableStringSourceSelector : public SourceListDialog {
 public:
  enum {
    IDD_VARIABLE_STRING_SOURCE = 236,
    IDC_SOURCES = 500,
    IDC_DELETE = 501,
    IDC_ADD = 502,
    IDC_DELETE_ALL = 503,
    IDC_BROWSE = 504,
    IDC_TYPE_GROUP = 505,
    IDC_NAME = 506,
    IDC_OFFERED = 507,
    IDC_TEXT_FIELD = 508,
    IDC_DICTIONARY = 509,
    IDC_TEXT_FILE = 510,
  };

  /// `dictionaries`: the document's dictionary file; null without one.
  VariableStringSourceSelector(platform::TWindow* parent, TextStreamList& streams,
                               DictionFile* dictionaries, StringList& sources);
};

/// True only when OK took the sources whole and they are not empty.
[[nodiscard]] bool RunVariableStringSourceSelector(platform::TWindow* parent,
                                                   TextStreamList& streams,
                                                   DictionFile* dictionaries, StringList& sources);
