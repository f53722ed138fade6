// The paper of the sample letter of this folder: an A4 form whose cells bear the names of
// the letter's fields, each beside a printed label, so that a document read from the tagged
// text lays every field out and writes every field back.
#pragma once

class QRNFileData;

/// The form's title.
inline constexpr char kSamplePaperTitle[] = "示範函用紙";

/// Fills an empty form with the paper's cells and its header (title, A4 portrait, creator).
/// False, with the reason pending, when a table or a text cannot be made.
[[nodiscard]] bool MakeSamplePaper(QRNFileData& form);

/// Writes the paper to the path with the clock held at a fixed date for the save, so that
/// every run writes the same bytes. False, with the reason pending, on failure.
[[nodiscard]] bool SaveSamplePaper(const char* path);
