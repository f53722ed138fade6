/*
 * Tests for null first, because std::string's constructor must not receive it.
 */
#include "editor/EditViewRequest.h"

std::string EditViewRequest::Text(const char* nullable) {
  return nullable != nullptr ? std::string(nullable) : std::string();
}
