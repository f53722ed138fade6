// A Big5 (code page 950) text seen character by character: the one place that knows how
// the double-byte characters are formed.
//
// A lead byte (0x81..0xFE) followed by a trail byte (0x40..0x7E or 0xA1..0xFE) is one
// two-byte character. Every other byte is a character of its own; a lead byte that no trail
// byte follows (at the end, before a zero or before any other byte) is one broken character,
// and the byte after it starts the next character. So a trail byte that looks like '\\', '|'
// or a letter is never seen on its own, and no step goes past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

/// One character of a Big5 text.
struct Big5Char {
  std::size_t offset = 0;  ///< where it starts in the text
  std::size_t length = 0;  ///< 1 or 2 bytes
  std::uint16_t code = 0;  ///< the byte, or lead << 8 | trail
  bool broken = false;     ///< a lead byte with no trail byte after it

  bool IsDoubleByte() const { return length == 2; }
  bool operator==(const Big5Char&) const = default;
};

class Big5View {
 public:
  constexpr Big5View() = default;
  constexpr explicit Big5View(std::string_view text) : text_(text) {}
  /// A zero-terminated text (null reads as empty); the view ends at the zero.
  explicit Big5View(const char* text) : text_(text != nullptr ? text : "") {}

  static constexpr bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
  static constexpr bool IsTrailByte(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
  }
  /// Bytes of the character that starts at `p` in a zero-terminated text: 2 for a lead byte
  /// and its trail byte, else 1. Reads no further than the byte after `p`, and not that one
  /// when `p` is the terminating zero.
  static std::size_t CharLength(const char* p) {
    return IsLeadByte(static_cast<unsigned char>(p[0])) &&
                   IsTrailByte(static_cast<unsigned char>(p[1]))
               ? 2
               : 1;
  }

  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Big5Char;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Big5Char;

    Iterator() = default;
    Big5Char operator*() const { return view_->CharAt(offset_); }
    Iterator& operator++() {
      offset_ = view_->Next(offset_);
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    Iterator& operator--() {
      offset_ = view_->Previous(offset_);
      return *this;
    }
    Iterator operator--(int) {
      Iterator before = *this;
      --*this;
      return before;
    }
    /// Where the character under the iterator starts.
    std::size_t Offset() const { return offset_; }
    bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

   private:
    friend class Big5View;
    Iterator(const Big5View* view, std::size_t offset) : view_(view), offset_(offset) {}
    const Big5View* view_ = nullptr;
    std::size_t offset_ = 0;
  };

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, text_.size()); }
  /// An iterator on the character that starts at `offset` (a boundary), or end().
  Iterator At(std::size_t offset) const { return Iterator(this, offset); }

  std::string_view Text() const { return text_; }
  std::size_t Size() const { return text_.size(); }
  bool Empty() const { return text_.empty(); }

  /// Bytes of the character starting at `offset` (a boundary below Size()).
  std::size_t CharLengthAt(std::size_t offset) const;
  /// The character starting at `offset` (a boundary below Size()).
  Big5Char CharAt(std::size_t offset) const;
  /// Where the character after the one at `offset` starts; Size() at the end.
  std::size_t Next(std::size_t offset) const { return offset + CharLengthAt(offset); }
  /// Where the character that ends at `offset` starts; 0 at the start.
  std::size_t Previous(std::size_t offset) const;
  /// Where the character holding the byte at `offset` starts; Size() from Size() on.
  std::size_t CharStart(std::size_t offset) const;
  /// True when a character starts at `offset`, and at 0 and Size().
  bool IsBoundary(std::size_t offset) const;
  /// The longest length of at most `maxBytes` that ends on a character boundary.
  std::size_t CutLength(std::size_t maxBytes) const;
  /// Number of characters.
  std::size_t CharCount() const;
  /// Where the first single-byte character from `from` on that is one of `bytes` starts (a
  /// trail byte never matches); npos when there is none.
  std::size_t FindFirstOf(std::string_view bytes, std::size_t from = 0) const;
  /// As FindFirstOf, the last such character.
  std::size_t FindLastOf(std::string_view bytes) const;
  static constexpr std::size_t npos = std::string_view::npos;

 private:
  std::string_view text_;
};

/// The text (null reads as empty) cut to at most `maxBytes` bytes on a character boundary.
std::string Big5Cut(const char* text, std::size_t maxBytes);
