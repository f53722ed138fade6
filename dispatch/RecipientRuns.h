// The recipients a field names, and the units of a companion list file: the texts that the
// recipient lists, the copy lists and the string-variable values are made of.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BaseTextStream;

/// The runs of the field between the recipient separators, a bracketed part kept whole even
/// when it holds a separator ("乙（丙，丁）" is one run), each at most `maxBytes` cut on a
/// character boundary, line ends inside written as CR LF. None for a null field.
std::vector<std::string> RecipientRuns(BaseTextStream* field, std::size_t maxBytes);

/// One line of a unit list file: unit name, postal code and address, comma-separated.
struct CsvUnit {
  std::string name;
  std::string postcode;
  std::string address;
};

/// The first three comma-separated texts of the line (a fourth and later are dropped); a
/// missing comma leaves the texts after it empty. A line of three bytes or less names no
/// unit and gives three empty texts.
CsvUnit SplitCsvLine(const std::string& line);
