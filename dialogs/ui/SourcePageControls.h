// The ids of the source controls that the distribution source dialogs share (235, 275 and the
// first page of 277), and the source list dialog's table of them.
#pragma once

#include "dialogs/ui/SourceListDialog.h"

struct SourcePageControls {
  enum {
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

  /// The three types of source; a dialog that offers groups adds the radio of the fourth.
  static constexpr SourceListDialog::Ids kSourceIds = {
      IDC_SOURCES, IDC_DELETE, IDC_ADD,     IDC_DELETE_ALL,
      IDC_BROWSE,  IDC_NAME,   IDC_OFFERED, {IDC_TEXT_FIELD, IDC_DICTIONARY, IDC_TEXT_FILE}};
};
