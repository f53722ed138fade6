// The deferred error slot: failing routines post an error code (and mostly a file name);
// the code that began the user's operation shows the first one afterwards in the warning box.
#pragma once

/// The numbered messages of the error table.
enum ErrorCode : int {
  ERR_UNKNOWN = 0,           ///< 不知名的錯誤
  ERR_NO_MEMORY = 1,         ///< 記憶體不夠
  ERR_OPEN_FILE = 2,         ///< 無法開啟檔案
  ERR_CREATE_FILE = 3,       ///< 無法新建檔案
  ERR_READ = 4,              ///< 無法讀取資料
  ERR_WRITE = 5,             ///< 無法寫入資料
  ERR_DISK_FULL = 6,         ///< 磁碟空間已滿
  ERR_NO_PRINTER = 7,        ///< 沒有安裝印表機
  ERR_PRINT = 8,             ///< 不知名的列印錯誤
  ERR_FILE_NOT_FOUND = 9,    ///< 找不到指定的檔案
  ERR_BAD_INPUT = 10,        ///< 輸入值不合法，請重新輸入
  ERR_BAD_FORMAT = 11,       ///< (noun)資料格式不正確
  ERR_EXECUTE = 12,          ///< 無法執行檔案
  ERR_MAKE_DIR = 13,         ///< 無法建立目錄
  ERR_SET_READONLY = 14,     ///< 無法設定為唯讀
  ERR_SET_WRITABLE = 15,     ///< 無法設定為允寫
  ERR_ATTENTION = 16,        ///< 注意
  ERR_BAD_DATA = 17,         ///< (noun)資料不正確
  ERR_CHECKSUM = 18,         ///< (noun)檢查碼不正確
  ERR_PRINTER_DRIVER = 19,   ///< 無法啟用印表機驅動程式
  ERR_NONE_20 = 20,          ///< empty text
  ERR_ASK_OVERWRITE = 21,    ///< 檔案：<%s>已存在，\n是否將之覆蓋？
  ERR_BAD_DIRECTORY = 22,    ///< 不合法的目錄
  ERR_BAD_FILENAME = 23,     ///< 不合法的檔名...
  ERR_CLIP_OPEN = 24,        ///< 無法開啟剪貼簿
  ERR_CLIP_PUT = 25,         ///< 無法將資料置入剪貼簿中
  ERR_CLIP_EMPTY = 26,       ///< 無法清除剪貼簿原來的資料
  ERR_CLIP_FORMAT = 27,      ///< 剪貼簿中沒有支援的資料格式
  ERR_NO_SYSTEM_DIR = 28,    ///< 找不到系統目錄
  ERR_PRINTER_RESET = 29,    ///< 無法重設印表機資訊
  ERR_NEWER_VERSION = 30,    ///< 新版格式，\n請先更新本軟體後才能讀取
  ERR_NONE_31 = 31,
  ERR_NONE_32 = 32,
  ERR_NO_ATTACHMENT = 33,    ///< 找不到指定的附件檔案
};

/// Creates the slot when needed and empties it.
void ClearError();

/// True when an error text is pending.
bool HasError();

/// The pending text; the empty text when none (or before the slot exists).
const char* GetErrorText();

/// Stores the text (cut to 275 bytes on a character boundary) unless an error is pending.
void PostErrorText(const char* text);

/// Stores ErrorMessage(code, argument) unless an error is pending.
void PostError(int code, const char* argument = nullptr);

/// Store even when an error is pending.
void SetErrorText(const char* text);
void SetErrorCode(int code, const char* argument = nullptr);

/// Shows a pending error in the warning box, then clears the slot; whether one was pending.
bool ShowError();

/// The text of a code with its argument; valid until the next call.
const char* ErrorMessage(int code, const char* argument = nullptr);

/// The task-modal warning box captioned "注意" with an OK button; returns its answer.
int WarningBox(const char* text);

/// Drops the slot entirely, as before start-up. For tests.
void ResetErrorSlot();
