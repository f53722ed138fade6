// The XML exchange files that are forms rather than letters (review sheet, joint-issue
// sheet, timeliness statistics) and the two catalogue forms. Each writes its whole root
// element as a fixed element tree, line by line, from fields of fixed names.
//
// The fields of these forms hold one entry per line: lines are separated by frame and page
// breaks, and line n is the text after the n-th separator (from 0); inside a line the block
// ends and line ends are no text. A table part of a form is written row by row (line i of
// each field belongs to row i) while the row's key field has a non-empty line i.
#pragma once

#include <cstdint>
#include <string>

class BaseFileIO;
class BaseTextStream;
class LinkList;
class LinkTextStream;
class QELFileData;

// --- the field lines (XmlFieldLine.cpp) ---
/// The first and last word of line `line` of the field (last < first for an empty line);
/// false when the field is null or has fewer lines. Lines end at the codes `separates`
/// accepts; by default at frame and page breaks, the rows of a form.
bool FindFieldLine(BaseTextStream* field, int line, std::int32_t& first, std::int32_t& last,
                   bool (*separates)(int code) = nullptr);
/// With `write`: writes the line as element text (the character rules and escaping of every
/// element text); false only when a write fails. Without: whether the line holds a word
/// other than a block end or a line end (a null field has no lines).
bool WriteFieldLine(QELFileData& document, BaseFileIO& file, LinkTextStream* field, int line,
                    bool write);
/// The line as plain text (brackets as they stand, objects and control codes left out).
void GetFieldLineText(QELFileData& document, LinkTextStream* field, int line, std::string& text);
/// The words first..last as plain text, as GetFieldLineText.
std::string FieldRangeText(BaseTextStream& field, std::int32_t first, std::int32_t last);
/// The opening, line `line` of the named field when the document has it, and the closing
/// with a line end; false when a write fails.
[[nodiscard]] bool WriteXmlLineElement(QELFileData& document, BaseFileIO& file, const char* opening,
                                       const char* closing, const char* fieldName, int line);
// --- end of the field lines ---

/// The opening, "<全銜>" with the organisation's full name (the directory's name when it knows
/// the line's text, else the text) and, with `withCodes` and a known organisation,
/// "<機關代碼>" with its agency code, copied into `code` (left as it was otherwise); then the
/// closing with a line end.
[[nodiscard]] bool WriteXmlOrgLine(QELFileData& document, BaseFileIO& file, const char* opening,
                                   const char* closing, const char* fieldName, int line,
                                   bool withCodes, std::string* code);

/// The element with 年度 (the field's text before its first 年) and 月份 (after that 年, up to
/// the first 月份 following it), on one line. `digits`, when given, receives year and month
/// one after the other with their numerals as ASCII digits, or is emptied when either is
/// empty or is no number.
[[nodiscard]] bool WriteXmlYearMonth(QELFileData& document, BaseFileIO& file, const char* fieldName,
                                     const char* elementName, std::string* digits);

// --- date and time parts (XmlDateTimeParts.cpp) ---
/// The opening, the words of line `line` from its start through its first 日 (nothing when
/// it has none), and the closing, without a line end.
[[nodiscard]] bool WriteXmlDatePart(QELFileData& document, BaseFileIO& file, const char* opening,
                                    const char* closing, const char* fieldName, int line);
/// The opening, the words after that 日 up to the line's end (a block end also ends it), and
/// the closing with a line end.
[[nodiscard]] bool WriteXmlTimePart(QELFileData& document, BaseFileIO& file, const char* opening,
                                    const char* closing, const char* fieldName, int line);
// --- end of date and time parts ---

/// The element 檔案號碼 of a file-number line, cut by position into 年度, 類綱目, 節 and
/// 卷次 or 目次.
[[nodiscard]] bool WriteXmlFileNumber(QELFileData& document, BaseFileIO& file,
                                      LinkTextStream* field, int line);

/// 簽稿會核單 (the review sheet of a draft).
[[nodiscard]] bool WriteXmlReviewSheet(QELFileData& document, BaseFileIO& file, LinkList* dtd);
/// 會銜公文會辦單 (the co-signing sheet of a joint document); false when the DTD lacks the
/// issuing office.
[[nodiscard]] bool WriteXmlJointSheet(QELFileData& document, BaseFileIO& file, LinkList* dtd);
/// 公文時效統計 (the monthly timeliness statistics); false when the field map lacks either
/// organisation. With a rename buffer (XmlRenameBufferSize bytes) the file's new name
/// "DS;<reporting agency code>;<receiving agency code>;<year><month>ST.DI" goes into it;
/// false, with the reason pending, when a code is unknown or year or month is no number.
[[nodiscard]] bool WriteXmlTimelinessStats(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                           char* renameBuffer);
/// 書本式分類目錄 (the book catalogue of files).
[[nodiscard]] bool WriteXmlBookCatalogue(QELFileData& document, BaseFileIO& file);
/// 檔案目次表 (the index of a file's documents).
[[nodiscard]] bool WriteXmlFileIndex(QELFileData& document, BaseFileIO& file);
