// The sources of a distribution list: text fields of the document, dictionaries of the
// phrase dictionary file and text files.
#pragma once

#include "dialogs/ui/SourceListDialog.h"
#include "dialogs/ui/SourcePageControls.h"

class XMLMultiOptionSelector : public SourceListDialog, public SourcePageControls {
 public:
  enum { IDD_XML_MULTI_OPTION = 275 };

  XMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                         DictionFile* dictionaries, StringList& sources,
                         int resourceId = IDD_XML_MULTI_OPTION);
};

/// True when OK took the sources whole; the list then holds the chosen entries in order.
[[nodiscard]] bool RunXMLMultiOptionSelector(platform::TWindow* parent, TextStreamList& streams,
                                             DictionFile* dictionaries, StringList& sources);
