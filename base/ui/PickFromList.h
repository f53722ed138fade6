// Picking one text of a list in the pick-list dialog.
#pragma once

class StringList;

namespace platform {
class TWindow;
}

enum { IDD_PICK_LIST = 32514, IDC_PICK_LIST = 101 };

/// Offers every text of the list with the one equal to the buffer's text preselected (else the
/// first); true with the picked text copied into the buffer (cut to its size) on OK.
[[nodiscard]] bool PickFromList(platform::TWindow* parent, StringList& list, char* buffer,
                                int bufferSize, const char* caption = nullptr);
