// Text typed into the user dialogs' boxes, kept in a source of its own since Qt's headers do
// not compile in the tests' Big5 sources.
#pragma once

#include <string>

namespace platform {
class TWindow;
}

namespace logintest {

/// The whole text of a dialog's edit box replaced by `utf8`, as an input method commits it.
void TypeIntoBox(const platform::TWindow& box, const std::string& utf8);

}  // namespace logintest
