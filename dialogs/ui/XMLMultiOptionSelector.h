// The sources of a distribution list: text fields of the document, dictionaries of the
// phrase dictionary file and text files.
#pragma once

#include "dialogs/ui/SourceListDialog.h"

class XMLMultiOptionSelector : public SourceListDialog {
 public:
  enum {
    IDD_XML_MULTI_OPTION = 275,
    IDC_SOURCES = 500,
    IDC_DELETE = 502,
    IDC_ADD = 503,
    IDC_DELETE_ALL = 504,
    IDC_BROWSE = 505,
    IDC_TYPE_GROUP = 506,
    IDC_NAME = 507,
    IDC_OFFERED = 508,
    IDC_TEXT_FIELD = 509,
    IDC_DICTIONARY = 510,
    IDC_TEXT_FILE = 511,
  };

  XMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                         DictionFile* dictionaries, StringList& sources,
                         int resourceId = IDD_XML_MULTI_OPTION);
};

/// True when OK took the sources whole; the list then holds the chosen entries in order.
[[nodiscard]] bool RunXMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                                             DictionFile* dictionaries, StringList& sources);
