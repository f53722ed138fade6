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
/// The message shown when the reader of the laid-out lines (pdftotext) cannot be started.
inline constexpr const char* kLayoutMissing = "無法執行 pdftotext（poppler-utils）";
/// The message, followed by the text file's name, for a text without a tagged run: no
/// paragraph to write.
inline constexpr const char* kNoParagraph = "文字檔中沒有段落：";
/// The message, followed by the first line that holds one ('?' in its place), for a document
/// with a character that has no Big5 code: the text is not written.
inline constexpr const char* kNoBig5Form =
    "文件中有 Big5 字集以外的字元（以 ? 標示），無法轉成文字檔：\n";
/// What the program prints when asked how it is called (AsksForUsage).
inline constexpr const char* kTxBridgeHelp =
    "用法：txbridge /t <文字檔> <文件檔>\n"
    "      txbridge /d <文件檔> <文字檔>\n"
    "  /t  將標記文字檔（Big5）轉成 Word 文件：<font face=\"字型\" size=大小> 設定\n"
    "      其後文字的字型與大小，<P ...> 設定段落縮排，</P> 結束段落（</p>、</font>\n"
    "      略過）；標記以外的文字（包括沒有標記的行）與其他的 < 與 > 照原樣寫入。\n"
    "  /d  將 Word 文件存成 Big5 文字檔，排版後的每一行一行（CR LF）；文件中有 Big5\n"
    "      字集以外的字元時不轉換，並指出所在的行。\n"
    "轉換經由 LibreOffice（soffice），/d 另用 pdftotext；寫出目的檔時結束碼為 0，否則為 1。\n";

/// The run: the first three words after the program's name are the switch, the source and the
/// target, each taken whole (later words are not looked at). A word longer than a path the
/// system keeps (255 bytes) is refused with its text, before anything is read or written.
/// Returns the exit code: 0 when the target was written, 0 for an empty command line, 1
/// otherwise (a wrong switch, a failed conversion, a text without a paragraph to write).
int RunTxBridge(const std::vector<std::string>& words, const TxBridgeMessage& message);

/// Text to document: each line of the Big5 text file through the line writer, the document
/// saved as a Word 97 file. False (with the message shown) when the target was not written,
/// also when the text gave no run to write (kNoParagraph; the target is then left alone).
bool TextToDoc(const std::string& source, const std::string& target,
               const TxBridgeMessage& message);
/// Document to text: any document the word processor reads, saved as Big5 text with CR LF
/// line ends. A character without a Big5 code refuses the conversion (kNoBig5Form).
bool DocToText(const std::string& source, const std::string& target,
               const TxBridgeMessage& message);
