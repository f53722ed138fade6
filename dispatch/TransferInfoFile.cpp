/*
 * Builds the list's text in memory by appending one CR LF line after another to the caller's
 * string. Most leading lines carry no label, so a reader knows them by position, and the order of
 * the steps in ComposeTransferInfo is the file's layout. The two steps that can fail, the date and
 * the attachments, return at once and leave the lines written so far in the string, so callers
 * must go by the result. The request's form picks the date's field names, how the issue number is
 * trimmed, whether the subject's punctuation is turned and which exchange attributes are set.
 */
#include "dispatch/TransferInfoFile.h"

#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "dispatch/RecipientList.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlAttachmentEntity.h"
#include "shell/FieldItems.h"
#include "shell/TransferLines.h"
#include "text/BaseTextStream.h"

namespace {

// The texts of the list are cut to this many bytes, on a character boundary.
constexpr std::size_t kTextWidth = 79;

void AddLine(std::string& out, const std::string& text) { out += text + "\r\n"; }

// Takes off the blanks that pad the end of a fixed buffer. A Big5 trail byte is never 0x20, so
// testing single bytes cannot split a character.
std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The number up to the first blank that is not its first character.
std::string CutAtBlank(const std::string& number) {
  // The search starts at index 1, so a leading blank stays: " 12 3" gives " 12". An empty number
  // finds nothing and comes back empty.
  const std::size_t blank = number.find(' ', 1);
  return blank == std::string::npos ? number : number.substr(0, blank);
}

// Vertical punctuation in its horizontal form; the rest as it stands.
std::string HorizontalPunctuation(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto high = static_cast<unsigned char>(text[i]);
    // ASCII bytes go through alone, and so does a lead byte at the very end, which has no partner
    // to pair with.
    if (high < 0x80 || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    // Lead and trail byte form one code, 0xA1 and 0x41 giving 0xA141. The result is split again
    // high byte first, so the text keeps its length in bytes.
    const int code = high << 8 | static_cast<unsigned char>(text[i + 1]);
    const int converted = BaseTextStream::ConvertPunctuation(true, code);
    out += static_cast<char>(converted >> 8);
    out += static_cast<char>(converted & 0xFF);
    i += 2;
  }
  return out;
}

// Reads up to 316 bytes, far more than the line holds, because the heading is removed before the
// cut to 79; cutting first would lose the heading's six bytes of subject. Punctuation is converted
// before the comparison, so the heading is tested in the form that would be written.
std::string SubjectLine(QELFileData& document, bool horizontal) {
  std::string subject;
  TransferFirstLine(document, {"主旨", "本文"}, 4 * kTextWidth, subject);
  if (horizontal) subject = HorizontalPunctuation(subject);
  const std::string heading = "主旨：";
  if (subject.compare(0, heading.size(), heading) == 0) subject.erase(0, heading.size());
  return Big5Cut(subject.c_str(), kTextWidth);
}

// The label and the field's text (at most 79 bytes), each line break written as ", ".
std::string LabelledLine(QELFileData& document, const char* label, const char* name) {
  // The limit covers the field's text alone. The label comes on top, so a six-byte label can make
  // a line of 85 bytes.
  return label + FieldJoinedLines(TransferField(document, name), kTextWidth);
}

// The attachment lines in type order: the name of each copy, or the attachment's own file
// name when it has no file.
bool AddAttachmentLines(QELFileData& document, const TransferInfoRequest& request,
                        XmlExportState& state, std::string& out) {
  std::vector<XmlAttachmentEntity> copies;
  // The files are placed before the first attachment line is written, because the lines need the
  // names the copies received.
  if (!PrepareXmlAttachments(document, request.outputDirectory.c_str(), request.xmlTitle.c_str(),
                             state, copies)) {
    return false;
  }
  // The count includes attachments without a file, since they get a line below as well.
  AddLine(out, std::to_string(document.GetAttachments().GetCount()));
  // Moves on only for an attachment that has a file, so the copies must be in the same type order
  // as this loop. With a file, no file, file, the lines are copy 0, the attachment's own name,
  // copy 1.
  std::size_t next = 0;
  for (AdditionalDoc* attachment : document.GetAttachments().SortedByType()) {
    if (attachment->HasFile() && next < copies.size()) {
      AddLine(out, copies[next++].fileName);
      continue;
    }
    char name[PathSize];
    DepartPathFilename(attachment->GetFilePath(nullptr), nullptr, name);
    AddLine(out, name);
  }
  return true;
}

void AddExchangeLines(QELFileData& document, TransferInfoForm form, std::string& out) {
  const QELFileData::ExchangeSettings& settings = document.GetExchangeSettings();
  TransferExchangeForm exchange;
  exchange.alwaysExchange = form == TransferInfoForm::kBulletin;
  // The package form keeps the default posting class. For the others, board 0 and board 1 both
  // give 3, and board 2 gives 4.
  if (form != TransferInfoForm::kPackage)
    exchange.postingClassNumber = settings.board == 0 ? 3 : settings.board + 2;
  std::vector<std::string> lines;
  TransferExchangeLines(settings, exchange, lines);
  for (const std::string& line : lines) AddLine(out, line);
}

// The header is written even when there are no lines, so a bulletin without recipients still has
// both sections.
void AddSection(const char* header, const std::vector<std::string>& lines, std::string& out) {
  AddLine(out, header);
  for (const std::string& line : lines) AddLine(out, line);
}

}  // namespace

bool ComposeTransferInfo(QELFileData& document, const TransferInfoRequest& request,
                         XmlExportState& state, std::string& out) {
  const bool package = request.form == TransferInfoForm::kPackage;
  out.clear();
  std::string text;
  for (const auto& names : {std::initializer_list<const char*>{"公文文別", "文別"},
                            std::initializer_list<const char*>{"發文密等", "密等"},
                            std::initializer_list<const char*>{"發文速別", "速別"}}) {
    // The result is not tested: each of the three subjects gets its line, so the lines after them
    // keep their places.
    TransferFirstLine(document, names, kTextWidth, text);
    AddLine(out, text);
  }
  bool readable = true;
  // The package form accepts the issue date field alone; the other forms also name the plain date
  // field.
  const std::string date = package ? TransferDateLine(document, {"發文日期"}, readable)
                                   : TransferDateLine(document, {"發文日期", "日期"}, readable);
  if (!readable) {
    PostErrorText("發文日期格式不正確");
    return false;
  }
  AddLine(out, date);
  char word[QELFileData::kIssueWordSize];
  document.GetIssueWord(word, false);
  AddLine(out, TrimTrailingBlanks(word));
  char number[QELFileData::kIssueNumberSize];
  document.GetIssueNumber10(number);
  // For "123 45 " the package form writes "123 45" and the others "123".
  AddLine(out, package ? TrimTrailingBlanks(number) : CutAtBlank(number));
  AddLine(out, SubjectLine(document, !package));
  if (!AddAttachmentLines(document, request, state, out)) return false;
  AddLine(out, LabelledLine(document, "檔號：", "檔號"));
  AddLine(out, LabelledLine(document, "決行層次：", "發文決行層次"));
  AddLine(out, LabelledLine(document, "落款：", "落款"));
  AddExchangeLines(document, request.form, out);
  AddSection("正本：", request.principalLines, out);
  AddSection("副本：", request.secondaryLines, out);
  return true;
}

// Called with false it gives the principal recipients and with true the copies, so the two calls
// split the list without overlap and keep its order. A recipient 甲 with attachments becomes
// "交換：甲-附".
std::vector<std::string> PackageRecipientLines(const RecipientList& recipients, bool copies) {
  std::vector<std::string> lines;
  for (const PackageRecipient& recipient : recipients.GetAll()) {
    if (recipient.copy != copies) continue;
    lines.push_back("交換：" + recipient.name + (recipient.attachments ? "-附" : "-無"));
  }
  return lines;
}
