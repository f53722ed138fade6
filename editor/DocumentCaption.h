// The document window's caption and title text. A document with a path is named by its
// directory and name exactly as written (the window opener compares real paths, so the
// caption need not be folded); a document without one takes the next number of the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The numbers given to documents without a path during one program run: 0, 1, ... 255,
/// then 0 again.
class NewDocumentCounter {
 public:
  /// The current number; the next call answers the one after it.
  int Take();

 private:
  std::uint8_t next = 0;
};

/// The program run's counter, from which every document window without a path takes its
/// number. Tests start each from 0.
NewDocumentCounter& ProgramNewDocumentCounter();
/// The run's counter of form windows without a path: forms are numbered apart from documents.
NewDocumentCounter& ProgramNewFormCounter();

struct DocumentCaption {
  std::string caption;  ///< the whole window caption
  std::string title;    ///< the name alone: no kind prefix, directory or attachment mark
};

struct CaptionSource {
  bool isTemplate = false;  ///< opened as a template rather than a document
  std::string_view path;    ///< the document's path; empty when it has never been saved
  std::string_view name;    ///< the name to show; empty takes the path's file name
  bool hasAttachments = false;
  bool attachmentEnding = true;  ///< false leaves the attachment mark out of the caption
};

/// The directory part of a document path, as written: everything before its last separator
/// ("/" for a file in the root); empty for a bare name.
std::string_view DocumentDirectory(std::string_view path);

/// The caption "[公文]" or "[樣板]", the directory joined with the name (or "新文卷:<n>" with
/// a number taken from `counter` when there is no path), then "[內含附件]" or "[不含附件]"
/// unless the source asks for no attachment ending.
DocumentCaption BuildDocumentCaption(const CaptionSource& source, NewDocumentCounter& counter);

/// The form caption "[表格]" and the directory joined with the name (the path's file name when
/// the name is empty); without a path the name is "新表格:<n>" with a number from `counter`.
DocumentCaption BuildFormCaption(std::string_view path, std::string_view name,
                                 NewDocumentCounter& counter);
