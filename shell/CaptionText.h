// Editor window captions: "[公文]", "[樣板]" or "[表格]", the file's directory joined with the
// document's name, and for documents and templates an attachment ending. Captions keep the
// path as written (file names are case-sensitive here) and are compared without ASCII case.
#pragma once

#include <string_view>

/// The kind tags, six bytes each.
inline constexpr char kDocumentTag[] = "[公文]";
inline constexpr char kTemplateTag[] = "[樣板]";
inline constexpr char kFormTag[] = "[表格]";
inline constexpr std::size_t kCaptionTagBytes = 6;

/// The endings of document and template captions, ten bytes each.
inline constexpr char kWithAttachments[] = "[內含附件]";
inline constexpr char kWithoutAttachments[] = "[不含附件]";

/// True when the captions are equal with ASCII letters compared without case; a double-byte
/// character compares whole, so its trail byte is never taken for a letter. Two folders on
/// disk whose names differ only in case stay two: captions naming them are not the same.
bool IsSameCaption(std::string_view a, std::string_view b);

/// The caption without its attachment ending (unchanged when it has none).
std::string_view WithoutAttachmentEnding(std::string_view caption);
