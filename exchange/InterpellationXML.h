// The reply to a legislator's interpellation: the interpellation arrives from outside as an
// XML text file in the directory [QELPRN] DIOut_Path; the reply is a copy of it whose reply
// elements (擬答內容, 說明, 完成日期, 發文日期, 發文號) are filled from the document's fields.
// The document is never changed: every field is converted on a scratch copy.
#pragma once

#include <functional>
#include <string>

class QELFileData;

/// Whether the reply file there already, at the path given, may be replaced.
using ReplyReplaceQuestion = std::function<bool(const std::string& path)>;

/// The name of the document's interpellation file: the text of 會議期次會次, then that of
/// 案號 (each at most 255 bytes, digit numerals made ASCII, line ends CR LF), with the
/// extension "txt" when it has no ".". False when either field is missing.
[[nodiscard]] bool InterpellationFileName(QELFileData& document, std::string& name);

/// Finds the document's interpellation file in [QELPRN] DIOut_Path and writes its reply
/// (WriteInterpellationXML). The name, made of document text, is taken only as a plain base
/// name. Every failure is shown in a warning box; true when the reply was written whole
/// with all its data.
[[nodiscard]] bool ExportInterpellationXML(QELFileData& document, bool issueNumberRequired,
                                           bool useSendDirectory,
                                           const ReplyReplaceQuestion& mayReplace = {});

/// Writes the reply to the interpellation file at `path`: [ZVQEL] XMLTopText, the file's
/// base name and XMLEndText, beside the file or, with `useSendDirectory`, in [ZVQEL]
/// SendXMLData_Path when that is set. The reply is put in place only when the input was
/// copied whole (an input cut inside a tag gives false and no file); a reply that would
/// replace the interpellation file itself is refused. When the reply lacks 完成日期,
/// 發文日期 or (required) 發文號 each is named in a warning box and the result is false,
/// the reply file being written all the same. Success is shown with the reply's path.
/// A reply there already is replaced only when `mayReplace` (when given) agrees; otherwise
/// the result is false and nothing is written or shown.
[[nodiscard]] bool WriteInterpellationXML(QELFileData& document, const char* path,
                                          bool issueNumberRequired, bool useSendDirectory,
                                          const ReplyReplaceQuestion& mayReplace = {});
