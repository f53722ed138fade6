// The request of one conversion: what to read, how, and what to write, as the command line
// and the parameter file give it.
#pragma once

#include <cstdint>
#include <string>

#include "shell/RequestItemFaults.h"
#include "shell/RequestItems.h"

class ConvertRequest {
 public:
  // Buffer widths of the texts (terminator included): a value is cut to one byte less, on a
  // character boundary.
  static constexpr int kPathWidth = 256;
  static constexpr int kNameWidth = 80;

  /// The message that refuses a request whose output would overwrite one of its inputs.
  static constexpr char kSameFileText[] = "輸入檔與輸出檔不可為同一個檔案";

  std::int32_t InFormat = 0;
  std::string InFile;
  std::string UsePaper;
  std::int32_t OutFormat = 0;
  std::string OutFile;
  std::string DocName;
  /// The parameter file's absolute path; empty when it could not be opened.
  std::string ParameterFile;
  std::string IniData;
  std::string TxtXmlTab;  ///< the recipient list of an exchange package
  bool SgmlText = true;
  bool Preload = false;

  /// Reads the arguments, then the parameter file's lines; a later item overwrites an earlier
  /// one, so a line of the file wins over an argument. A parameter file that cannot be read
  /// is named in a warning, and the arguments alone make the request.
  void Read(const char* parameterFile, int argc, const char* const* argv);
  /// Stores one item by its (upper-case) key. An unknown key is named in a warning and
  /// ignored; a type that is no number and a text longer than its field are kept as faults
  /// that refuse the request, unless a later item of the same key replaces them.
  void Apply(const std::string& key, const std::string& value);

  /// Whether the document "<input without extension>.qel" is read before the import.
  bool Preloads() const;
  /// That document's path.
  std::string PreloadDocument() const;

  /// Empty when the request may run, else the message that refuses it: a fault of its
  /// items, no input file, no output file, an output folder that does not exist, an output
  /// that is one of the files the request reads, or a text file it reads that is UTF-8.
  std::string Check() const;

 private:
  std::string TextFileFault() const;

  /// The faults of the items, in the order read.
  RequestItemFaults faults{kViewerRequestWidths};
};
