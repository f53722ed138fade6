// Reading and writing a document by file type: every open, save, convert and request path
// goes through these two.
#pragma once

#include "exchange/ExportEDI.h"
#include "shell/DocFileType.h"

class QELFileData;

/// The text files as the notices of what they leave out name them (the exchange files name
/// themselves in exchange/).
inline constexpr char kPlainTextFileTitle[] = "一般文字檔";
inline constexpr char kFieldTextFileTitle[] = "Notes文字檔";
inline constexpr char kExchangeTextFileTitle[] = "交換文字檔";

/// The text posted when an XML kind has no exchange form.
inline constexpr char kNoXmlKindText[] = "本文別無法轉換為研考會XML資料檔";
/// The text posted when the document holds multi-line typesetting, which XML cannot carry.
inline constexpr char kMultiLineXmlText[] = "文中含有多行編排內容，不可轉為XML資料檔";

/// Reads `path` of file type `type` into the document, with the coming template merge set
/// to replace the document type and nature fields; a template (type 10) is read without
/// what follows its embedded template. `ignorePaperHeader` goes to the tagged
/// text import of types 1 and 6; `sgmlText` to type 8; `edi` to type 2. Type 13 runs the
/// word-processor converter of `converterDirectory` into a temporary text file, imports it
/// without its paper header and makes the document of kind 1. False, always with an error
/// posted, when the file cannot be read or the type is none the dispatch reads.
[[nodiscard]] bool ImportDocumentFile(QELFileData& doc, const char* converterDirectory, int type,
                                      const char* path, bool ignorePaperHeader, bool sgmlText,
                                      const EdiImportOptions& edi = {});

/// Writes the document to `path` as file type `type`. `sgmlText` goes to type 8; `name`
/// (the empty text when null) is the document path the frame-list file of type 101 names.
/// Type 12 refuses a document whose type has no XML form and one with multi-line
/// typesetting. False, always with an error posted, when nothing or not all was written.
/// A file that has no place for some of the document (a signature, a field outside its DTD
/// or table, the attachments) is written all the same, and the warning box then names the
/// fields holding text it left out, the values it wrote as its code tables have them and the
/// texts it cut to their room.
[[nodiscard]] bool ExportDocumentFile(QELFileData& doc, int type, const char* path, bool sgmlText,
                                      const char* name);

/// Whether writing the document as `type` over `path`, a file the import read as `type`,
/// writes that file's own format whole, so that Save may write over it: the document file,
/// the template, the tagged text and the exchange files. Not the plain text (written back
/// as its key fields alone), the field text (read as tagged text, written as Notes text),
/// the word-processor document (written as exchange text), nor the types without a writer;
/// nor a type-1 file that the import reads as Notes text or as an exchange-failure list.
[[nodiscard]] bool WritesBackWhole(int type, const char* path);
