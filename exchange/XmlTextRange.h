// Which words of a field fill a leaf element of the XML exchange file: sections cut out of a
// body by their headings, the parts of a document number and of a date, and the texts after
// the headings of summaries and replies. Indices are inclusive; a range whose start lies
// beyond its end writes nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

class BaseTextStream;
class QELFileData;

/// Which writer asks: a root child or an element below one (their rules differ a little).
enum class XmlWriterLevel { kRootChild, kSubElement };

/// The word before the first heading of `labels` (searched in that order, the first found
/// counting, not the nearest) found from `start` to the field's end; the last word when none.
std::int32_t XmlSectionEnd(QELFileData& document, BaseTextStream* field, std::int32_t start,
                           std::initializer_list<const char*> labels);

/// The range of a leaf with this element path and name inside the field; false when the
/// leaf gets nothing.
bool XmlLeafRange(QELFileData& document, BaseTextStream* field, const std::string& path,
                  const std::string& name, XmlWriterLevel level, std::int32_t& from,
                  std::int32_t& to);

/// Whether the Big5 text holds the pattern, stepping by character.
bool XmlPathContains(const std::string& text, const char* pattern);
