// The custom order of a dictionary's phrases ("自行排序"), set by dragging them in the order
// dialog.
#pragma once

class DictionField;

namespace platform {
class TWindow;
}

/// Lets the user put the phrase texts in a new order; on OK the texts take their new places
/// while each usage counter stays with its position. False on Cancel, for an empty
/// dictionary, and when the texts could not be copied (the memory error is shown).
[[nodiscard]] bool ArrangeDictionField(platform::TWindow* parent, DictionField& field);
