/*
 * Composes the summary text line by line in a fixed order: heading fields, attachments, labelled
 * fields, exchange attributes, then main and copy recipients. ComposeExchangeSummary drives the
 * helpers, which either return one line's text or append to the shared output through AddLine.
 * Only the date and the attachments can fail; either one ends the work with the output partly
 * filled. The attachment step also copies files to disk and records them in the export state,
 * through which the caller removes them if the summary fails.
 */
#include "batchconv/ExchangeSummary.h"

#include <cstdint>
#include <vector>

#include "base/Big5View.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "batchconv/RecipientList.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlAttachmentEntity.h"

namespace {

// The texts of the list are cut to this many bytes, on a character boundary.
constexpr std::size_t kTextWidth = 79;
constexpr int kFieldTextSize = 4096;

// The receiving program expects CR LF, and an empty text still takes up a line, so the lines after
// it keep their places.
void AddLine(std::string& out, const std::string& text) { out += text + "\r\n"; }

bool HasField(QELFileData& document, const char* name) {
  return document.FindField(name) != nullptr;
}

// The field's text with LF line ends; empty without the field.
std::string FieldText(QELFileData& document, const char* name) {
  // The vector starts zero-filled, so the result is an empty string if nothing is written into it.
  std::vector<char> text(kFieldTextSize);
  document.GetFieldText(name, text.data(), kFieldTextSize, false, true);
  return text.data();
}

std::string FirstLine(QELFileData& document, const char* name) {
  const std::string text = FieldText(document, name);
  // Without a line feed, find gives npos and substr returns the whole text.
  return text.substr(0, text.find('\n'));
}

// The first line of the field, else of the other one; empty without either.
std::string FirstLineOf(QELFileData& document, const char* name, const char* otherName) {
  // Presence decides, not content: a first field that exists but is empty gives an empty line, and
  // the other field is not consulted.
  const char* field = HasField(document, name) ? name : otherName;
  return Big5Cut(FirstLine(document, field).c_str(), kTextWidth);
}

std::string TrimTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// "發文日期" in year/month/day with the full year; today without the field. False when the
// field holds no full date.
bool DateLine(QELFileData& document, std::string& line) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (HasField(document, "發文日期")) {
    ParseDateText(FirstLine(document, "發文日期").c_str(), year, month, day);
    // A negative part marks a piece of the date that could not be read; one is enough to refuse
    // the summary.
    if (year < 0 || month < 0 || day < 0) {
      PostErrorText("發文日期格式不正確");
      return false;
    }
  } else {
    GetDateNow(year, month, day);
  }
  char text[DateTextSize];
  FormatDate(12, year, month, day, text);
  line = text;
  return true;
}

std::string SubjectLine(QELFileData& document) {
  const char* field = HasField(document, "主旨") ? "主旨" : "本文";
  std::string subject = FirstLine(document, field);
  const std::string heading = "主旨：";
  // The heading is dropped only when it stands whole at the start. This happens before the cut, so
  // the 79 bytes are spent on the subject itself.
  if (subject.compare(0, heading.size(), heading) == 0) subject.erase(0, heading.size());
  return Big5Cut(subject.c_str(), kTextWidth);
}

// The label and the field's text (at most 79 bytes), each line break written as ", ".
std::string LabelledLine(QELFileData& document, const char* label, const char* name) {
  // Trailing breaks go first and inner ones become ", ", so "A\nB\n" after the label gives "A, B".
  // The 79-byte limit applies before that replacement and leaves out the label, so the finished
  // line can be longer.
  std::string text = FieldText(document, name);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  text = Big5Cut(text.c_str(), kTextWidth);
  std::string line = label;
  for (char c : text) {
    if (c == '\n') {
      line += ", ";
    } else {
      line += c;
    }
  }
  return line;
}

// The attachment lines in type order: the name of each copy, or the attachment's own file
// name when it has no file.
bool AddAttachmentLines(QELFileData& document, const char* outputDirectory, const char* xmlTitle,
                        XmlExportState& state, std::string& out) {
  std::vector<XmlAttachmentEntity> copies;
  // This copies the files and must come before any line is written, since the list names the
  // copies, which may differ from the original names.
  if (!PrepareXmlAttachments(document, outputDirectory, xmlTitle, state, copies)) return false;
  // The count includes attachments without a file, because the loop below writes one line for each
  // of them too.
  AddLine(out, std::to_string(document.GetAttachments().GetCount()));
  // Copies are matched by position, advancing only on attachments that have a file. With files on
  // the first and third of three attachments, the lines are copies[0], the second's own name,
  // copies[1]. Both sequences must therefore keep the same type order.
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

void AddExchangeLines(QELFileData& document, std::string& out) {
  const QELFileData::ExchangeSettings& settings = document.GetExchangeSettings();
  // Categories 1 and 2 write a single line, 3 goes on to the mode and options lines, and any other
  // value writes nothing.
  switch (settings.category) {
    case 1:
      AddLine(out, "電子交換屬性：紙本");
      return;
    case 2:
      AddLine(out, "電子交換屬性：傳真");
      return;
    case 3:
      break;
    default:
      return;
  }
  AddLine(out, "電子交換屬性：電子交換");
  // The class is stored from 0 and written from 1. Class 0 gives "1"; class 2 gives "3," followed
  // by the deadline.
  std::string mode = std::to_string(settings.exchangeClass + 1);
  if (settings.exchangeClass == 2) mode += "," + settings.deadline;
  AddLine(out, mode);
  std::string options;
  for (int bit = 0; bit < 5; ++bit) {
    // Bits 0 to 4 become the digits 1 to 5, so a services value of 5 (bits 0 and 2) gives "13".
    // With no bit set the line is still written, empty.
    if ((settings.services & (1 << bit)) != 0) options += static_cast<char>('1' + bit);
  }
  AddLine(out, options);
}

void AddRecipientLines(const RecipientList& recipients, bool copies, std::string& out) {
  // The heading is written even when no recipient of that kind follows.
  AddLine(out, copies ? "副本：" : "正本：");
  for (const PackageRecipient& recipient : recipients.GetAll()) {
    if (recipient.copy != copies) continue;
    AddLine(out, "交換：" + recipient.name + (recipient.attachments ? "-附" : "-無"));
  }
}

}  // namespace

bool ComposeExchangeSummary(QELFileData& document, const RecipientList& recipients,
                            const char* outputDirectory, const char* xmlTitle,
                            XmlExportState& state, std::string& out) {
  out.clear();
  AddLine(out, FirstLineOf(document, "公文文別", "文別"));
  AddLine(out, FirstLineOf(document, "發文密等", "密等"));
  AddLine(out, FirstLineOf(document, "發文速別", "速別"));
  std::string date;
  // The date is checked before the attachments are handled, so a bad date stops the work before
  // any file has been copied.
  if (!DateLine(document, date)) return false;
  AddLine(out, date);
  char word[QELFileData::kIssueWordSize];
  document.GetIssueWord(word, false);
  AddLine(out, TrimTrailingBlanks(word));
  char number[QELFileData::kIssueNumberSize];
  document.GetIssueNumber10(number);
  AddLine(out, TrimTrailingBlanks(number));
  AddLine(out, SubjectLine(document));
  // On failure some copies may already exist; they are left in the state for the caller to remove.
  if (!AddAttachmentLines(document, outputDirectory, xmlTitle, state, out)) return false;
  AddLine(out, LabelledLine(document, "檔號：", "檔號"));
  AddLine(out, LabelledLine(document, "決行層次：", "發文決行層次"));
  AddLine(out, LabelledLine(document, "落款：", "落款"));
  AddExchangeLines(document, out);
  AddRecipientLines(recipients, false, out);
  AddRecipientLines(recipients, true, out);
  return true;
}
