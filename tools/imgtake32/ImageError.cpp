// The reply texts of the failures of the image work.
#include "tools/imgtake32/ImageError.h"

// The texts are string literals, so the pointer stays valid and nobody frees it. The switch has no
// default: kUnknown, or a value added to the enum without a case, reaches the text after it.
const char* ImageErrorText(ImageError error) {
  switch (error) {
    case ImageError::kUnknown:
      break;
    case ImageError::kNoMemory:
      return "記憶體不夠";
    case ImageError::kClipboardNoImage:
      return "剪貼薄中沒有影像資料";
    case ImageError::kClipboardOpen:
      return "無法開啟剪貼薄";
    case ImageError::kClipboardPut:
      return "無法將影像資料放入剪貼薄中";
    case ImageError::kBadFormat:
      return "不合法或未支援的影像格式";
    case ImageError::kUnsupportedCompression:
      return "未支援的壓縮方式";
    case ImageError::kOpenFile:
      return "無法開啟檔案";
    case ImageError::kCreateFile:
      return "無法建立檔案";
    case ImageError::kDeleteFile:
      return "無法刪除檔案";
    case ImageError::kBadFileName:
      return "不合法的檔名";
    case ImageError::kWriteData:
      return "無法寫入影像資料";
    case ImageError::kReadData:
      return "無法讀取影像資料";
    case ImageError::kUnsupportedOutput:
      return "不支援該種影像檔格式的輸出";
    case ImageError::kCannotSaveAs:
      return "目前影像無法存成該種影像檔格式";
    case ImageError::kNoImageInFile:
      return "檔案中沒有影像可載入";
    case ImageError::kG4Decode:
      return "G4解壓縮有誤";
    case ImageError::kG3Decode:
      return "G3解壓縮有誤";
    case ImageError::kBadHeader:
      return "影像檔檔頭資料有誤";
    case ImageError::kUnsupportedFileCompression:
      return "影像檔中使用的影像壓縮方法目前不支援";
    case ImageError::kBadData:
      return "影像檔資料格式有誤";
    case ImageError::kBadSize:
      return "影像資料大小異常";
  }
  return "不知名的錯誤";
}

// Three pages meant for the clipboard give "來源影像檔共有 3 頁，剪貼薄上只能放一頁影像". Any target other than
// kClipboard gets the file wording.
std::string ManyPagesText(std::size_t pages, OnePageTarget target) {
  const char* what =
      target == OnePageTarget::kClipboard ? "剪貼薄上只能放一頁影像" : "該種影像檔格式只能存一頁";
  return "來源影像檔共有 " + std::to_string(pages) + " 頁，" + what;
}

// Pages count from 1, which leaves 0 free to mean that no page is named, as when ImageKit::Fail is
// called without one. kBadSize on page 2 gives "來源影像檔第 2 頁：影像資料大小異常".
std::string PageErrorText(ImageError error, std::size_t page) {
  if (page == 0) return ImageErrorText(error);
  return "來源影像檔第 " + std::to_string(page) + " 頁：" + ImageErrorText(error);
}
