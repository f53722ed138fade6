/*
 * Copies the text byte by byte, swapping four characters for entities; null gives an empty string.
 */
#include "exchange/HTMLEscape.h"

std::string EscapeHTML(const char* text) {
  std::string out;
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
    switch (*p) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += *p;
        break;
    }
  }
  return out;
}
