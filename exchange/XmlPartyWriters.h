// The party and number elements of an XML exchange file: the document numbers, the recipient
// and unit lists, and the elements written one per line of a field (issuing office, 敬陳,
// signature, contact, chair), with the issuing office's codes from the organisation-code
// database or, for names it does not know, the organisation directory of the run.
//
// Every writer builds each element line in memory, its texts escaped, and writes it whole.
// The element names are given with their occurrence mark ("?", "*" or "+"); the key is the
// field-map key (root name and element name).
#pragma once

class BaseFileIO;
class LinkTextStream;
class LinkList;
class QELFileData;

/// The forms of WriteXmlNameLines.
enum XmlNameLineMode : int {
  kXmlIssuingOffice = 1,      ///< 發文機關 with its codes
  kXmlReportTo = 2,           ///< 敬陳 with one 職稱 per line
  kXmlSignature = 3,          ///< 署名
  kXmlIssuingOfficeName = 4,  ///< 發文機關 without codes
  kXmlHandlingUnit = 5,       ///< 承辦單位
  kXmlHandlerName = 6,        ///< 承辦人姓名
  kXmlContact = 7,            ///< 聯絡方式
  kXmlChair = 8,              ///< 主持人 with one 姓名 per line
};

/// The kinds of number of WriteXmlNumberLine.
enum XmlNumberType : int {
  kXmlIssueNumber = 0,     ///< 發文字號
  kXmlReceiptNumber = 1,   ///< 收文字號
  kXmlIncomingNumber = 2,  ///< 來文字號
};

/// One 發文字號 line per number of the mapped field: 字 (the text before 字第), 年度 and
/// 流水號 in full-width digits. The year is three characters when ten or more lie between 第
/// and 號 or the number starts with a zero, else two after a zero; the serial is seven
/// characters (zero-filled), eight when more are left. True, writing nothing, without a map
/// value or field; false when the DTD lacks the element or a number has no 字第 within 12
/// words of its start or no 號 within 12 words after 第 (nothing of that number written).
[[nodiscard]] bool WriteXmlDocNumber(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                     const char* parentPath, const char* name, const char* key);

/// The number element of the given type from line `line` (from 0; lines end at the codes 2,
/// 3, 4, 9 and 13) of the field; a line of at most 3 words gives the empty element. False
/// for a null field or a number that cannot be read.
[[nodiscard]] bool WriteXmlNumberLine(QELFileData& document, BaseFileIO& file,
                                      LinkTextStream* field, int line, int numberType);

/// The recipient element: one 全銜 line, with an empty 機關代碼, per entry of the mapped field
/// (entries end at line ends, the code 4 and "、").
[[nodiscard]] bool WriteXmlRecipients(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                      const char* parentPath, const char* name, const char* key);

/// A unit list (正本, 副本, 出席, 列席 and the like): one 全銜 line per entry.
[[nodiscard]] bool WriteXmlUnitList(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                    const char* parentPath, const char* name, const char* key);

/// One element line per line (or "、"-separated entry) of the mapped field, in the form of
/// the mode (XmlNameLineMode). The DTD list may be null (no check of the element).
[[nodiscard]] bool WriteXmlNameLines(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                     const char* parentPath, const char* name, const char* key,
                                     int mode);
