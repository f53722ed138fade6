// The character rules of every element text of the XML exchange file, the escaping of texts
// and attribute values, and the two searches the element writers cut sections with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BaseFileIO;
class BaseTextStream;
class QELFileData;

/// Writes the words from..to (inclusive) of the field as element text: object codes (256 up
/// to the first double-byte code) skipped, the 22 horizontal brackets turned into their
/// vertical forms, line ends and other codes below 32 dropped, "&", "<" and ">" escaped.
/// A null field or a negative `to` writes nothing; a negative `from` counts as 0 and a `to`
/// beyond the last word is the last word. False only when a write fails.
[[nodiscard]] bool WriteXmlText(QELFileData& document, BaseFileIO& file, BaseTextStream* field,
                                std::int32_t from, std::int32_t to);
/// The same bytes appended to `out`.
void AppendXmlText(QELFileData& document, std::string& out, BaseTextStream* field,
                   std::int32_t from, std::int32_t to);

/// One word's code under the same rules, appended to `out` (nothing for a skipped code).
void AppendXmlCode(std::string& out, int code);

/// Writes the bytes as they are (no line end); true for none.
[[nodiscard]] bool WriteXmlBytes(BaseFileIO& file, std::string_view bytes);

/// Element text: "&", "<" and ">" as character entities.
std::string EscapeXmlText(std::string_view text);
/// An attribute value between double quotation marks: "&", "<" and '"' as entities.
std::string EscapeXmlAttribute(std::string_view text);

/// The dated comment line of the exchange files and rosters: "<!--   title   yyyy.mm.dd  -->"
/// with today's date; every "--" of the title is broken by a blank, which a comment needs,
/// and a byte that no parser takes (IsXmlPrintable) becomes "_".
std::string XmlDatedComment(std::string_view title);

/// The first word at or after `from` that ends a paragraph (line end or page break); the
/// word count when there is none or when it is `from` itself; 0 for a null field.
std::int32_t FindParagraphEnd(QELFileData& document, BaseTextStream* field, std::int32_t from);

/// Finds the heading `label` followed by "：", "︰" or "﹕" inside [from, to] at a line start
/// (index 0 or 1, or after a full-width blank, a blank, a line end or a page break); `from`
/// and `to` become the heading's first word and its colon. False when there is none.
bool FindHeading(QELFileData& document, BaseTextStream* field, const char* label,
                 std::int32_t& from, std::int32_t& to);
