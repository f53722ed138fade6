#include "editor/GeneratedTextSkip.h"

#include <algorithm>

namespace {

using Words = std::span<const CaretWord>;

/// Background edit: generated words are no place for the caret, except a field's closing
/// line end, which follows the field's last typed word or, in an empty field, its heading's
/// own line end.
bool OffLimitsInBackground(Words words, std::int32_t i) {
  const CaretWord& word = words[i];
  if (!word.generated) return false;
  if (!word.lineBreak || i == 0) return true;
  const CaretWord& before = words[i - 1];
  return before.generated && !before.lineBreak;
}

/// Host field: template text is no place for the caret; its markers are.
bool OffLimitsInHost(Words words, std::int32_t i) { return words[i].generated && !words[i].marker; }

bool OffLimits(Words words, std::int32_t i, CaretStreamShape shape) {
  return shape == CaretStreamShape::kBackgroundEdit ? OffLimitsInBackground(words, i)
                                                    : OffLimitsInHost(words, i);
}

/// The last place the caret may stand; the stream's end when there is none.
std::int32_t LastPlace(Words words, CaretStreamShape shape) {
  const auto count = static_cast<std::int32_t>(words.size());
  for (std::int32_t i = count - 1; i >= 0; --i)
    if (!OffLimits(words, i, shape)) return i;
  return count;
}

/// Where a caret at the stream's end goes: onto the last closing line end, or back over the
/// template text onto the last marker.
std::int32_t PlaceAtEnd(Words words, CaretStreamShape shape) {
  const auto count = static_cast<std::int32_t>(words.size());
  if (shape == CaretStreamShape::kBackgroundEdit) {
    const CaretWord& last = words.back();
    return last.generated && last.lineBreak ? count - 1 : count;
  }
  std::int32_t caret = count;
  while (caret > 0 && OffLimitsInHost(words, caret - 1)) --caret;
  return caret > 0 && words[caret - 1].marker ? caret - 1 : caret;
}

std::int32_t LineStartOf(Words words, std::int32_t i) {
  while (i > 0 && !words[i].lineStart) --i;
  return i;
}

std::int32_t LineEndOf(Words words, std::int32_t i) {
  const auto count = static_cast<std::int32_t>(words.size());
  while (i + 1 < count && !words[i + 1].lineStart) ++i;
  return i;
}

}  // namespace

std::int32_t SkipGeneratedText(Words words, const CaretSkip& skip) {
  if (skip.caret == skip.previous) return skip.caret;
  const auto count = static_cast<std::int32_t>(words.size());
  std::int32_t caret = std::clamp(skip.caret, std::int32_t{0}, count);
  if (count == 0 || skip.shape == CaretStreamShape::kPlain) return caret;
  if (caret == count) caret = PlaceAtEnd(words, skip.shape);
  if (caret == count || !OffLimits(words, caret, skip.shape)) return caret;

  const bool back = caret > 0 && caret < skip.previous;
  if (skip.shape == CaretStreamShape::kHost) {
    if (skip.moveKind == CaretMoveKind::kLineEnd) caret = LineEndOf(words, caret);
    if (skip.moveKind == CaretMoveKind::kLineStart) caret = LineStartOf(words, caret);
  }
  if (back) {
    while (caret > 0 && OffLimits(words, caret, skip.shape)) --caret;
    if (!OffLimits(words, caret, skip.shape)) return caret;
    // Nothing before it: the stream's first place after all.
  }
  while (caret < count && OffLimits(words, caret, skip.shape)) ++caret;
  return caret < count ? caret : LastPlace(words, skip.shape);
}
