// The data files qelview builds a document from: a list file whose records fill the frames
// of the papers' fields one record a frame, and the line files of a commendation or
// discipline (獎懲) proposal or decision. Big5 text read line by line; nothing here touches a
// document.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qelview {

/// The longest line kept, and the longest paper line and value of a list file (bytes).
inline constexpr std::size_t kMergeLineBytes = 4095;
inline constexpr std::size_t kMergePaperLineBytes = 255;
inline constexpr std::size_t kMergeValueBytes = 1023;

/// The lines of a file's text without their line ends. A line longer than kMergeLineBytes is
/// cut on a character boundary and the rest of it dropped: it never becomes a line of its
/// own, which would shift every later line of a line file into the wrong place.
std::vector<std::string> MergeFileLines(const std::string& text);

/// One double quote removed from the end, then one from the start.
std::string StripQuotes(std::string value);

/// The values of a record or the names of a list file's name line: split at each double
/// quote followed by a comma, each cut to kMergeValueBytes on a character boundary and
/// without its quotes.
std::vector<std::string> SplitQuotedValues(const std::string& line);

struct ListFile {
  /// The first-page, continuation and last-page papers, each a form file with its directory.
  std::array<std::string, 3> papers;
  std::vector<std::string> names;
  /// The values of each record, as many as there are names (missing ones empty).
  std::vector<std::vector<std::string>> records;
};

/// Empty lines first are skipped; then the three papers and the names; then one record a
/// line, empty lines and lines beginning with a blank skipped. False when the file ends
/// before its names.
bool ReadListFile(const std::vector<std::string>& lines, ListFile& out);

/// One person of an award file: lines A to I, and J (other matters) when there are several.
struct AwardPerson {
  std::array<std::string, 10> lines;
};

struct AwardFile {
  /// The header lines with the fields they go to.
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<AwardPerson> persons;
  std::string explanation;
};

/// A proposal has ten header lines (機關地址 and 傳真 first), a decision eight; then the
/// number of persons, each person's block and the explanation (which may be missing). False
/// when a line is missing, the number is below 1, or a person has no name.
bool ReadAwardFile(const std::vector<std::string>& lines, bool proposal, AwardFile& out);

/// The body text (本文) of the award file in the standard wording of a proposal or a
/// decision, lines ended by "\r\n".
std::string ComposeAwardBody(const AwardFile& file, bool proposal);

}  // namespace qelview
