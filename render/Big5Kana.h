// The kana of Big5: codes 0xC6E7-0xC7F2, which code page 950 puts at private-use points
// (0xC6E7 at U+F6F7) that the installed faces draw blank, so that they are drawn as the
// Unicode kana they stand for.
#pragma once

constexpr int kFirstKanaCode = 0xC6E7;  ///< hiragana small a
constexpr int kLastKanaCode = 0xC7F2;   ///< katakana small ke
constexpr int kKanaCount = 169;         ///< 83 hiragana, then 86 katakana

/// The Unicode kana of a Big5 code (lead << 8 | trail), as glibc's BIG5-HKSCS reads it;
/// 0 for a code outside the kana or one with no trail byte of Big5.
char32_t Big5Kana(int code);
