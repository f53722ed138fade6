// What the writers of the root content, the sections and the party elements share: the
// field a map key names, scratch copies of fields and the substring test of the exchange
// writers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class LinkTextStream;
class QELFileData;

/// The field that the map value names: the value itself, or the element's own name for a
/// value beginning with "?".
std::string XmlFieldName(const std::string& value, const std::string& elementName);
/// The document's field of the name, or of another name of the same field
/// (FindFieldByAnyName): a paper may name the cell 受文機關 where the field map says 受文者.
/// The field counts as one the export in progress carries (CarryXmlField).
LinkTextStream* XmlField(QELFileData& document, const std::string& name);
/// XmlField without counting the field, for a writer that may yet leave it out.
LinkTextStream* FindXmlField(QELFileData& document, const std::string& name);
/// Counts the field, when it holds text, as one the export in progress carries.
void CarryXmlField(const LinkTextStream* field);
/// The document's field for the key's map value (XmlFieldName, XmlField); null without a
/// value or when the document has no such field.
LinkTextStream* FindMappedField(QELFileData& document, const char* key,
                                const std::string& elementName);

/// Whether the field exists and holds at least one word.
bool HasWords(const LinkTextStream* field);

/// A stream holding copies of the field's words (paragraph settings included), for the
/// conversions and searches that must not change the document; null when it cannot be made.
std::unique_ptr<LinkTextStream> CopyFieldWords(LinkTextStream& field);

/// The substring test of the exchange writers (QELFileData::FindSubstring).
bool XmlContains(const char* text, const char* pattern);

/// The words first..last of the stream as plain text: brackets and numerals as they stand,
/// objects passed over, line ends as LF; at most `limit` bytes, cut on a character boundary.
std::string PlainWordText(LinkTextStream& stream, std::int32_t first, std::int32_t last,
                          std::int32_t limit);
