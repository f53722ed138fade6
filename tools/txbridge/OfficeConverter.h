// The word processor that does txbridge's conversions: LibreOffice without windows, with a
// profile of its own in a private temporary directory, never the user's; and the reader of
// the lines it laid out, poppler's pdftotext.
#pragma once

#include <string>

/// The word processor's program, found on PATH.
inline constexpr const char* kOfficeProgram = "soffice";
/// The program that reads the laid-out lines back from a PDF, found on PATH.
inline constexpr const char* kLayoutProgram = "pdftotext";

enum class OfficeResult {
  kConverted,
  kNotStarted,  ///< the program could not be started
  kFailed,      ///< it ran but wrote no output
};

/// Converts the file `input` (in the work directory) with the filter text of --convert-to;
/// the output, named after the input with `extension`, lands in the work directory, whose
/// path `output` receives. The program ends before this returns. What it printed on its
/// standard output and error (its "convert ..." line, its Java notes: UTF-8) goes to `notes`
/// instead of the terminal, for the caller to show when the conversion failed.
OfficeResult ConvertWithOffice(const std::string& workDirectory, const std::string& input,
                               const std::string& filter, const std::string& extension,
                               std::string& output, std::string& notes);

/// The text of the PDF `pdf` (in the work directory) as UTF-8, one line for each line laid
/// out on its pages, in reading order, without page breaks; `text` receives it. Notes as
/// ConvertWithOffice.
OfficeResult ReadLaidOutLines(const std::string& workDirectory, const std::string& pdf,
                              std::string& text, std::string& notes);
