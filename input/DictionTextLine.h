// The lines of the dictionary text form: a marker line ("＠" and a dictionary name) starts
// each dictionary, every other line is one phrase.
#pragma once

class BaseFileIO;

/// The full-width at sign that begins a marker line.
inline constexpr char kDictionMarker[] = "\xA2\x49";
/// The longest marker line (the marker and a 79-byte name) and the longest phrase line.
constexpr int kMarkerLineLimit = 81;
constexpr int kPhraseLineLimit = 249;

/// True when the text begins with the marker.
bool IsDictionMarker(const char* text);

/// Reads one line of at most `limit` bytes into `buffer` (limit + 1 bytes), its line end
/// (CR, LF or CR LF) removed. A longer line is cut on a character boundary and its rest is
/// the next line; a line of exactly `limit` bytes takes its line end with it, so that it is
/// not followed by an empty one. A ^Z byte ends the stream. False when no line was read.
[[nodiscard]] bool ReadDictionLine(BaseFileIO& stream, char* buffer, int limit);
