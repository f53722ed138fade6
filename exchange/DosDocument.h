// Documents of the earlier DOS version, imported by converting them into the tagged-text
// form of a document in a private temporary file and reading that. The signature form
// converts as it is; the keyed form needs a descrambler (DosDescrambler.h).
//
// The tagged text keeps the fields with their text, line structure, indentation, alignment
// and multi-line blocks, and the titles of the three papers. Characters that are not text
// (control codes, codes that are no Big5 character) are left out, so that nothing read from
// the old file can break the structure of the tagged text; the codes that are no character
// are counted (DosLosses), and the import names them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DosDescrambler;
class DosLosses;
class DosReader;
class QELFileData;

/// What ProbeDosDocument finds.
enum DosDocumentKind : int {
  kDosCannotOpen = 0,
  kDosForeign = 1,
  kDosSigned = 2,
  kDosKeyed = 3,
};

/// The message of a keyed document that cannot be unscrambled.
inline constexpr const char* kDosKeyedRefused = "本系統無法轉換加密的DOS版文案卷檔";
/// The message of fields that cannot be read.
inline constexpr const char* kDosFieldsUnreadable = "OFD21.6.無法讀取文案卷資料！";

/// Imports the document at `path` into `document`. A file that cannot be opened or is no
/// DOS-version document is refused in the warning box; a conversion that fails leaves its
/// error pending (a keyed header that fails its checks: none). Codes that were no character
/// are named in the warning box after the import. The temporary file is deleted in every
/// case.
bool ImportDOSDocument(QELFileData& document, const char* path,
                       const DosDescrambler* descrambler = nullptr);

DosDocumentKind ProbeDosDocument(const char* path);

/// Converts a document of the signature form into tagged text at `target` (replaced only
/// when the conversion succeeds). A short file or a name length outside 0 to 15 fails
/// with ERR_BAD_DATA. Codes that are no character go to `losses` when given.
bool ConvertSignedDosDocument(const char* source, const char* target, DosLosses* losses = nullptr);
/// The same for the keyed form: without a descrambler refused with kDosKeyedRefused; a
/// header that fails its checks or a version of 174 or more fails without a message;
/// fields that cannot be read fail with kDosFieldsUnreadable.
bool ConvertKeyedDosDocument(const char* source, const char* target,
                             const DosDescrambler* descrambler, DosLosses* losses = nullptr);
/// The fields of the keyed form from the field count on, appended to `out`. The fields
/// 多址分文套印, 頁碼, 資料備份, 備份本文欄 and fields whose name holds no character are
/// read and dropped; a name's codes that are no character are left out of it. False for a
/// name longer than 16 codes or a short file.
bool ConvertDosFields(DosReader& in, std::uint16_t key, const DosDescrambler& descrambler,
                      std::string& out, DosLosses* losses = nullptr);
/// One field's text of the keyed form; appended to `out` when given, else read and dropped.
/// Codes that are no character are noted in `losses` under `field` when the text is kept.
bool ConvertDosFieldText(DosReader& in, std::uint16_t key, const DosDescrambler& descrambler,
                         std::string* out, const std::string& field = {},
                         DosLosses* losses = nullptr);

/// The title of a paper named in an old document: `paper` (its stored path) when that file
/// exists, else its file name in the directory of `documentPath`; empty when neither exists.
void ResolvePaperTitle(const char* documentPath, std::string& paper);

/// The opening lines and the three paper lines, each paper given by its stored path.
void WriteDosDocumentHead(const char* documentPath, const char (&papers)[3][81], std::string& out);
/// A field's name from its codes: a code that is no character is left out, and noted in
/// `losses` when given (as a field without a name when none is left); empty when none is.
std::string DosFieldName(const std::vector<int>& codes, DosLosses* losses);
/// The bytes of a character code, appended: blanks and ASCII characters as one byte, Big5
/// characters as two (lead byte first); nothing for other codes. The bytes appended.
int AppendDosCode(std::string& out, int code);
