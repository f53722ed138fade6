/*
 * Hands the box and its text to the platform tests' typing helper.
 */
#include "users/ui/tests/TypedText.h"

#include "platform/ui/tests/KeyEventSupport.h"

namespace logintest {

void TypeIntoBox(const platform::TWindow& box, const std::string& utf8) {
  platform::test::TypeInto(box, utf8);
}

}  // namespace logintest
