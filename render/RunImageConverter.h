// The caller's side of the handshake with the image-conversion program: the program converts
// one image file into another and answers through the clipboard format "ImgTake Return".
#pragma once

/// The clipboard format of the answer: a zero-terminated text, "wait" while the conversion
/// runs, "ok" when it succeeded, any other text the program's error message.
inline constexpr const char* kImageConverterReturn = "ImgTake Return";
/// How long the caller waits for an answer other than "wait", in milliseconds.
inline constexpr unsigned kImageConverterTimeout = 60000;

/// Puts "wait" under the answer format (the clipboard's other formats stay), starts the
/// conversion program with the arguments [program, source, target], and pumps messages
/// until it answers. "ok" gives true; another answer becomes the pending error, as does
/// "無法轉換影像資料格式" when no answer but "wait" came within the timeout. Errors 24 and 25
/// when the clipboard cannot be opened or refuses the text, ERR_EXECUTE when the program
/// cannot be started.
bool RunImageConverter(const char* source, const char* target);
