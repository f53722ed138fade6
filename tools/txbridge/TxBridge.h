// txbridge: a tagged text file to a Word document (/T) or a Word document to Big5 text (/D).
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Where the program's messages go (standard error in the program).
using TxBridgeMessage = std::function<void(const char* big5Text)>;

/// The usage message shown for a command line without three tokens.
inline constexpr const char* kTxBridgeUsage =
    "參數有誤\nExp:txbridge /d  test.doc test.txt \n    txbridge /t test.txt test.doc";
/// The message shown when the word processor cannot be started.
inline constexpr const char* kOfficeMissing = "Word may not be installed";

/// The run: the first three words after the program's name are the switch, the source and the
/// target, each taken whole (later words are not looked at). A word longer than a path the
/// system keeps (255 bytes) is refused with its text, before anything is read or written.
/// Returns the exit code: 0 when the target was written, 0 for an empty command line, 1
/// otherwise.
int RunTxBridge(const std::vector<std::string>& words, const TxBridgeMessage& message);

/// Text to document: each line of the Big5 text file through the line writer, the document
/// saved as a Word 97 file. False (with the message shown) when the target was not written.
bool TextToDoc(const std::string& source, const std::string& target,
               const TxBridgeMessage& message);
/// Document to text: any document the word processor reads, saved as Big5 text with CR LF
/// line ends ('?' for a character without a Big5 code).
bool DocToText(const std::string& source, const std::string& target,
               const TxBridgeMessage& message);
