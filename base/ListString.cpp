// One Big5 text held as an object.
#include "base/ListString.h"

#include <new>

#include "base/Error.h"

// Out of memory, SetText posts the error and the string reads as empty.
ListString::ListString(const char* initial) { static_cast<void>(SetText(initial)); }

bool ListString::SetText(const char* newText) {
  try {
    if (newText == nullptr)
      text.clear();
    else
      text.assign(newText);
    return true;
  } catch (const std::bad_alloc&) {
    text.clear();
    text.shrink_to_fit();
    PostError(ERR_NO_MEMORY);
    return false;
  }
}
