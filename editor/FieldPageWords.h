// The words a field shows on the view's page, as the last layout left them. A frame text's
// layout repaints only the words that moved or changed, comparing each with where it was last
// drawn; a word that crossed a page's edge (pulled back by a deletion, pushed on by a page
// break) may land on the very spot it held on its other page and look unmoved. When the page
// no longer holds the same words, up to the edits, all its words are repainted.
#pragma once

#include <cstdint>

class LinkTextStream;

class FieldPageWords {
 public:
  /// After a layout of the field as far as the page: the page's words join the field's dirty
  /// rectangle unless they are the words the page held after the last check, its end (and its
  /// start, after an edit before it) shifted by the change of the field's count.
  void Check(LinkTextStream& field, int page);

 private:
  const LinkTextStream* field = nullptr;
  int page = 0;
  std::int32_t count = 0;
  std::int32_t first = 0;
  std::int32_t last = -1;
};
