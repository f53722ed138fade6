// The txbridge run: the command line, then one conversion through the word processor in a
// private work directory; the target is replaced only by a complete result.
#include "tools/txbridge/TxBridge.h"

#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "tools/txbridge/FlatOdt.h"
#include "tools/txbridge/OfficeConverter.h"
#include "tools/txbridge/TextLineWriter.h"
#include "tools/txbridge/WholeFile.h"

namespace {

// The longest argument taken: a path the system's file routines can hold.
constexpr std::size_t kLongestArgument = PathSize - 1;
const std::string kTooLongPrefix =
    "參數超過 " + std::to_string(kLongestArgument) + " 個字元（中文字每字算兩個）：";
constexpr int kWritten = 0;
constexpr int kNotWritten = 1;

// The folder of one conversion in the private temporary directory: removed with all it
// holds (the word processor's profile too) when the conversion ends, or by the next start of
// one of our programs when the run is killed first.
constexpr char kWorkFolderKind[] = "txbridge";

// The word processor's notes as one Big5 message without its last line end; empty when it
// printed nothing.
std::string NotesMessage(const std::string& utf8Notes) {
  std::string notes = platform::Utf8ToBig5(utf8Notes);
  while (!notes.empty() && (notes.back() == '\n' || notes.back() == '\r')) notes.pop_back();
  return notes;
}

// Runs the conversion and hands its output over; the message says why it failed, after
// what the word processor printed (which a good conversion keeps to itself).
bool Convert(const platform::RunFolder& work, const std::string& input, const std::string& filter,
             const std::string& extension, std::string& output, const TxBridgeMessage& message) {
  std::string outputPath;
  std::string notes;
  const OfficeResult result =
      ConvertWithOffice(work.Path(), input, filter, extension, outputPath, notes);
  if (result == OfficeResult::kNotStarted) {
    message(kOfficeMissing);
    return false;
  }
  if (result != OfficeResult::kConverted || !ReadWholeFile(outputPath, output)) {
    const std::string told = NotesMessage(notes);
    if (!told.empty()) message(told.c_str());
    message("無法轉換文件");
    return false;
  }
  return true;
}

// The laid-out lines of the PDF in the work directory; the message says why there are none.
bool ReadLines(const platform::RunFolder& work, const std::string& pdf, std::string& text,
               const TxBridgeMessage& message) {
  std::string notes;
  const OfficeResult result = ReadLaidOutLines(work.Path(), pdf, text, notes);
  if (result == OfficeResult::kNotStarted) {
    message(kLayoutMissing);
    return false;
  }
  if (result != OfficeResult::kConverted) {
    const std::string told = NotesMessage(notes);
    if (!told.empty()) message(told.c_str());
    message("無法轉換文件");
    return false;
  }
  return true;
}

bool Replace(const std::string& target, const std::string& bytes, const TxBridgeMessage& message) {
  if (ReplaceFileContents(target.c_str(), bytes)) return true;
  message(("無法寫入檔案：" + target).c_str());
  return false;
}

// The lines of a text file, without their CR LF or LF ends.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// UTF-8 text (with or without a byte-order mark) as Big5 with CR LF line ends. A character
// without a Big5 code is never passed on as a '?': false, with the message naming the first
// line that holds one.
bool Big5Lines(std::string utf8, std::string& big5, const TxBridgeMessage& message) {
  if (utf8.rfind("\xEF\xBB\xBF", 0) == 0) utf8.erase(0, 3);
  for (const std::string& line : SplitLines(utf8)) {
    std::string converted;
    if (!platform::Utf8ToBig5Exactly(line, converted)) {
      message((kNoBig5Form + platform::Utf8ToBig5(line)).c_str());
      return false;
    }
    big5 += converted + "\r\n";
  }
  return true;
}

}  // namespace

bool TextToDoc(const std::string& source, const std::string& target,
               const TxBridgeMessage& message) {
  std::string text;
  if (!ReadWholeFile(source, text)) {
    message(("無法開啟檔案：" + source).c_str());
    return false;
  }
  TextLineWriter writer;
  for (const std::string& line : SplitLines(text)) writer.WriteTextLine(line);
  // A text without tagged runs would give an empty document that looks like a success.
  if (!writer.Document().HoldsText()) {
    message((std::string(kNoParagraph) + source).c_str());
    return false;
  }
  const platform::RunFolder work(platform::TempDirectory(), kWorkFolderKind);
  std::string document;
  const bool written = !work.Path().empty() && Replace(work.Path() + "/text.fodt",
                                                       FlatOdtDocument(writer.Document()), message);
  return written && Convert(work, "text.fodt", "doc:MS Word 97", "doc", document, message) &&
         Replace(target, document, message);
}

bool DocToText(const std::string& source, const std::string& target,
               const TxBridgeMessage& message) {
  const platform::RunFolder work(platform::TempDirectory(), kWorkFolderKind);
  // The word processor reads a copy of its own: the source's name never reaches its command.
  const bool copied =
      !work.Path().empty() && platform::CopyFile(source, work.Path() + "/document", true);
  if (!copied) {
    message(("無法開啟檔案：" + source).c_str());
    return false;
  }
  // Word's text with line breaks: a line for every line the word processor laid out, read
  // back from the pages it printed.
  std::string pdf;
  std::string text;
  std::string big5;
  return Convert(work, "document", "pdf:writer_pdf_Export", "pdf", pdf, message) &&
         ReadLines(work, "document.pdf", text, message) && Big5Lines(text, big5, message) &&
         Replace(target, big5, message);
}

int RunTxBridge(const std::vector<std::string>& words, const TxBridgeMessage& message) {
  std::string commandLine;
  for (const std::string& word : words) commandLine += (commandLine.empty() ? "" : " ") + word;
  if (commandLine.empty()) return kWritten;  // nothing asked, nothing to say
  // Each argument is taken whole: a path cut short, or split in two, would name another file.
  constexpr std::size_t kTaken = 3;
  for (std::size_t i = 0; i < words.size() && i < kTaken; ++i) {
    if (words[i].size() > kLongestArgument) {
      message((kTooLongPrefix + words[i]).c_str());
      return kNotWritten;
    }
  }
  if (words.size() < 3 || words[0].empty() || words[1].empty() || words[2].empty()) {
    message(kTxBridgeUsage);
    message(commandLine.c_str());
    return kNotWritten;
  }
  const std::string& change = words[0];
  // Any other switch does nothing, without a word.
  if (change.size() != 2 || change[0] != '/') return kNotWritten;
  if (change[1] == 'T' || change[1] == 't')
    return TextToDoc(words[1], words[2], message) ? kWritten : kNotWritten;
  if (change[1] == 'D' || change[1] == 'd')
    return DocToText(words[1], words[2], message) ? kWritten : kNotWritten;
  return kNotWritten;
}
