// Keeping the caret out of the words the program puts around a document's fields: the
// headings and closing line ends of background-edit mode, and the template text of a host
// field around its embedded fields. Worked on the words' flags alone, so the rules read as
// tables.
#pragma once

#include <cstdint>
#include <span>

/// What the caret rules need to know of one word of the caret's stream.
struct CaretWord {
  bool generated = false;  ///< put there by the program, not typed
  bool marker = false;     ///< an embedded field's marker word (code 260)
  bool lineBreak = false;  ///< a line end (code 13)
  bool lineStart = false;  ///< the first word of a laid-out line
};

/// Which rules hold for the caret's stream.
enum class CaretStreamShape {
  kPlain,           ///< no generated words to keep out of
  kBackgroundEdit,  ///< the single stream of background-edit mode
  kHost,            ///< a template's host field holding embedded fields
};

/// How the caret got where it is: a plain move, or a jump to its line's end or start.
enum class CaretMoveKind { kNone = 0, kLineEnd = 1, kLineStart = 2 };

struct CaretSkip {
  std::int32_t caret = 0;
  /// Where the caret stood before it moved; kNoPrevious when it did not stand anywhere, which
  /// counts as a move forward.
  std::int32_t previous = kNoPrevious;
  CaretMoveKind moveKind = CaretMoveKind::kNone;
  CaretStreamShape shape = CaretStreamShape::kPlain;

  static constexpr std::int32_t kNoPrevious = -1;
};

/// The caret's index after it has been kept out of generated words, in the direction it
/// travelled (back when it went below its previous index, otherwise forward; forward from
/// the stream's start). Nothing changes when it did not move; otherwise it is first held to
/// 0 .. the word count.
///
/// Background edit: a field's closing line end is where the caret stands at the field's end
/// (also of an empty field); a caret on a heading leaves it, going forward to the field's
/// first place and going back to the end of the field before; at the stream's end the caret
/// stands on the last closing line end.
/// Host field: the caret stands on typed words and markers (the place before a marker ends
/// its embedded field); on template text it first jumps to the line's end or start when it
/// came by such a jump, then travels to the next typed word or marker; at the stream's end it
/// goes back to the last marker.
std::int32_t SkipGeneratedText(std::span<const CaretWord> words, const CaretSkip& skip);
