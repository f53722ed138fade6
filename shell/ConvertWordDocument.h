// The outside converter that turns a word-processor document into the system's document
// text: `doctoqel` of the program directory, started with the document and the text path.
#pragma once

/// The converter's file name in the program directory.
inline constexpr char kWordConverterName[] = "doctoqel";

/// Told when the clerk cancelled the conversion.
inline constexpr char kWordConversionCancelled[] = "Word 檔轉換已取消";

/// Runs the converter on `docPath`, writing `txtPath`, and waits for it, the installed
/// conversion window (WordConversionWindow.h) shown meanwhile. False, with an error posted,
/// when the two paths name one file (ERR_EXECUTE), the converter is missing
/// (ERR_FILE_NOT_FOUND) or cannot be started, fails or writes no text (ERR_EXECUTE), the
/// argument of each the converter's path; or when the document is not there
/// (ERR_FILE_NOT_FOUND with its path). The converter is given the document's path as the file
/// system spells it (SpelledPath). A Cancel in the window ends the converter and
/// everything it started, removes what it wrote of the text and posts
/// kWordConversionCancelled. A signal that would end the program meanwhile (SIGTERM, SIGINT,
/// SIGHUP) does the same, then ends it by that signal. An earlier text file is removed first,
/// so that it never passes for the converter's output.
bool ConvertWordDocument(const char* programDirectory, const char* docPath, const char* txtPath);
