// The body structures of an XML exchange file: a section (段落 named by its heading, such as
// 說明：) cut out of its field, its paragraphs as 條列 elements that carry their item numbers
// and nest by indentation, the 主旨 of a 令, and plain paragraphs. Every writer reads a
// scratch copy of the field, so the document is never changed; texts are escaped.
#pragma once

#include <cstdint>

class BaseFileIO;
class LinkTextStream;
class LinkList;
class QELFileData;

/// The deepest nesting of 條列 elements; deeper paragraphs are written at this depth.
constexpr int kXmlItemDepthMax = 100;

/// One 段落 element named by the section (the 備註 of a meeting notice when the key begins
/// with 開會通知單備註) from the range of its heading in the mapped field. True, writing
/// nothing, without a map value, field or text; false when a required section ("+") lacks
/// its field (shown as "找不到[%s]欄位資料") or the item list cannot be written.
[[nodiscard]] bool WriteXmlSection(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                   const char* parentPath, const char* name, const char* key);

/// The 條列 structure of the words from..to (inclusive) of the field: item numbers end at the
/// first of "、", "﹑", "）", "﹚", "︶" among a paragraph's first four words; a paragraph
/// followed by a more indented one stays open around it; an unnumbered first paragraph is a
/// bare 文字 element.
[[nodiscard]] bool WriteXmlItemList(QELFileData& document, BaseFileIO& file, LinkTextStream* field,
                                    std::int32_t from, std::int32_t to);

/// The 主旨 of a 令: the field's first line as 主旨, each later line as a 段落.
[[nodiscard]] bool WriteXmlSubject(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                   const char* parentPath, const char* name, const char* key);

/// One 段落 element per paragraph of from..to, without item numbers.
[[nodiscard]] bool WriteXmlParagraphs(QELFileData& document, BaseFileIO& file,
                                      LinkTextStream* field, std::int32_t from, std::int32_t to);
