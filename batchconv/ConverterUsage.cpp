// The converter's usage text and its list of file types.
#include "batchconv/ConverterUsage.h"

#include "shell/DocFileType.h"

namespace {

// One file type as the converter reads or writes it.
struct TypeLine {
  int number;
  // The two flags steer only ConverterTypeNumbers. The usage prints every row whatever they say,
  // so a one-way type has to say so in its text.
  bool input;
  bool output;
  const char* text;
};

// Rows appear in this order both in the usage and in the list shown for a bad format number.
const TypeLine kTypes[] = {
    {DOC_FILE_QEL, true, true, "文卷檔 .qel"},
    {DOC_FILE_TEXT, true, true, "標記文字檔（＠欄位名稱）"},
    {DOC_FILE_EDI, true, true, "EDI 交換檔 .edi"},
    {DOC_FILE_OFM, true, true, "OFM 交換檔 .ofm"},
    {DOC_FILE_SGML, true, true, "SGML 交換檔 .di"},
    {DOC_FILE_PLAIN_TEXT, true, true, "輸入：純文字檔；輸出：文號檔"},
    {DOC_FILE_FIELD_TEXT, true, true, "欄位文字檔"},
    {DOC_FILE_TAGGED_SGML, true, true, "標記式 SGML 交換檔 .di"},
    {DOC_FILE_DOS, true, false, "DOS 版文卷檔 .ofd（只能輸入）"},
    {DOC_FILE_TEMPLATE, true, true, "範本檔 .nod"},
    {DOC_FILE_XML, true, true, "XML 交換檔 .di；輸出時有 TXT_XML_TAB 則產生交換包"},
    {DOC_FILE_WORD, true, true,
     "輸入：文書處理文件 .doc；輸出：交換文字檔（轉換中另有 trans.ini）"},
    {DOC_FILE_FORM, true, true, "表單檔 .qrn（可輸出為 100 或 101）"},
    {DOC_FILE_FRAME_LIST, false, true, "框架清單檔（只能輸出，輸入須為 100）"},
};

// The defaults quoted here repeat the initial values in ConvertRequest and must be changed
// together with them.
constexpr char kCallAndKeys[] =
    "用法：qeltrans /F <參數檔> [<鍵>=<值> ...]\n"
    "參數檔每行一項「鍵=值」；命令列的項目先讀，參數檔中同一個鍵的值優先。\n"
    "  IN_FILE=<檔名>        要轉換的檔案（必要）\n"
    "  OUT_FILE=<檔名>       寫出的檔案（必要；同名舊檔先刪除）\n"
    "  IN_FORMAT=<編號>      輸入檔形態（預設 0）\n"
    "  OUT_FORMAT=<編號>     輸出檔形態（預設 0）\n"
    "  USE_PAPER=<檔名>      套用此標記文字檔的用紙標頭所指的用紙\n"
    "  DOC_NAME=<文別>       填入「公文文別」欄\n"
    "  INI_DATA=<檔名>       將此標記文字檔的欄位讀入文件\n"
    "  TXT_XML_TAB=<檔名>    受文者清單；OUT_FORMAT=12 時產生交換包\n"
    "  SGML_TEXT=<0|1>       8 號交換檔的內文：1 純文字（預設），0 保留縮排與折行\n"
    "  PRELOAD=<0|1>         先載入與輸入檔同名的 .qel 文卷再匯入\n"
    "  NOTES_DIVIDER=<字元>  合併附註行的分隔字元\n"
    "檔案形態編號：\n";

// 255 and 79 are ConvertRequest's kPathWidth and kNameWidth less the terminator; they are written
// out by hand and do not follow those constants.
constexpr char kClosing[] =
    "文字檔（參數檔、標記文字檔、受文者清單）一律為 Big5 編碼。\n"
    "檔名與值最長 255 個字元，DOC_NAME 與 TXT_XML_TAB 最長 79 個字元，\n"
    "命令列的每一項最長 79 個字元（中文字每字算兩個）。\n";

}  // namespace

std::string ConverterUsage() {
  std::string usage = kCallAndKeys;
  for (const TypeLine& type : kTypes) {
    const std::string number = std::to_string(type.number);
    // Right-aligns the number in five columns: 12 gets three blanks, 8 gets four. A number of more
    // than five characters would make the unsigned subtraction wrap round.
    usage.append(5 - number.size(), ' ').append(number).append("  ").append(type.text);
    usage += '\n';
  }
  return usage + kClosing;
}

std::string ConverterTypeNumbers(FormatKey key) {
  std::string list;
  for (const TypeLine& type : kTypes) {
    // Keeps the rows valid for the asked direction, so DOC_FILE_DOS is listed for kIn but not for
    // kOut.
    if (!(key == FormatKey::kIn ? type.input : type.output)) continue;
    if (!list.empty()) list += "、";
    list += std::to_string(type.number);
  }
  return list;
}
