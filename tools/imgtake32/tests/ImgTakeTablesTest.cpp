// The converter's command line, target extension, save-format choice and error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImgTakeCommand.h"
#include "tools/imgtake32/SaveFormat.h"

namespace {

// Checks by tables how the converter reads its command words, finds the target's extension,
// chooses a save format and words its errors. The tests share no state and create no files: names
// such as a.pcx are only strings that the parser has to accept. The selector read from /C and the
// extension taken from the target are the kinds of value that ChooseSaveFormat gets, together with
// the picture's depth.
TEST(ImgTakeCommandTest, OptionGroupSetsSelectorAndClampedQuality) {
  struct Case {
    const char* group;
    int selector;
    int quality;
  };
  // Quality 0 means that no Q was given, because a given one is clamped to 1..100: /Q250 becomes
  // 100, and /Q without digits counts as 0 and so becomes 1. An unknown letter is skipped with its
  // digits, so /x9C4 leaves only selector 4.
  const Case cases[] = {
      {"/q0", 0, 1},   {"/Q250", 0, 100}, {"/C2Q75", 2, 75}, {"/c2/q75", 2, 75},
      {"/C-3", -3, 0}, {"/x9C4", 4, 0},   {"/Q", 0, 1},      {"/C99999999999", 1000000, 0},
  };
  for (const Case& c : cases) {
    ImgTakeCommand command;
    EXPECT_EQ(ParseImgTakeCommand({c.group, "a.pcx", "b.bmp"}, command), nullptr) << c.group;
    EXPECT_EQ(command.selector, c.selector) << c.group;
    EXPECT_EQ(command.quality, c.quality) << c.group;
    EXPECT_EQ(command.source, "a.pcx");
    EXPECT_EQ(command.target, "b.bmp");
  }
}

TEST(ImgTakeCommandTest, MissingWordsAndLongPathsAreRefused) {
  // The limit is inclusive: kMaxImagePath characters pass and one more is refused, for source and
  // target alike.
  const std::string longest(kMaxImagePath, 'x');
  const std::string tooLong = longest + "x";
  struct Case {
    std::vector<std::string> words;
    const char* reply;  // null: accepted
  };
  const Case cases[] = {
      {{}, "參數不正確"},
      {{"a.pcx"}, "參數不正確"},
      // Two words are the source and the target, an absolute source path included.
      {{"/C2", "a.pcx"}, nullptr},
      {{"a.pcx", ""}, "參數不正確"},
      {{tooLong, "b.bmp"}, "檔名太長"},
      {{"a.pcx", tooLong}, "檔名太長"},
      {{longest, longest}, nullptr},
      // A second group is a path, not options.
      {{"/C2", "/Q5", "b.bmp"}, nullptr},
  };
  for (const Case& c : cases) {
    ImgTakeCommand command;
    const char* reply = ParseImgTakeCommand(c.words, command);
    // A std::string must not be built from a null pointer, so a placeholder word stands for
    // acceptance on both sides.
    EXPECT_EQ(reply == nullptr ? std::string("<none>") : std::string(reply),
              c.reply == nullptr ? std::string("<none>") : std::string(c.reply))
        << c.words.size() << " words";
  }
}

TEST(ImgTakeCommandTest, TargetExtensionIsTheLowerCasedTextAfterTheLastPoint) {
  struct Case {
    const char* target;
    const char* extension;  // null: refused
  };
  // Length alone does not decide: after the last point of a.b/c come the three characters b/c, as
  // many as in bmp, and the slash among them has to cause the refusal.
  const Case cases[] = {{"b.BMP", "bmp"},     {"dir.d/b.Tif", "tif"}, {"b.tiff", nullptr},
                        {"noPoint", nullptr}, {"dir.tif/b", nullptr}, {"b.", ""},
                        {"中文.jpg", "jpg"},  {"out.d/b", nullptr},   {"a.b/c", nullptr}};
  for (const Case& c : cases) {
    // No case expects the question mark, so for "b." it proves that the function stored the empty
    // string.
    std::string extension = "?";
    const bool found = TargetExtension(c.target, extension);
    EXPECT_EQ(found, c.extension != nullptr) << c.target;
    if (found && c.extension != nullptr) {
      EXPECT_EQ(extension, c.extension) << c.target;
    }
  }
}

TEST(SaveFormatTest, TableOfExtensionSelectorAndDepth) {
  struct Case {
    const char* extension;
    int selector;
    int bits;
    std::uint32_t code;
    bool promote;
  };
  // The selector changes a tif code only at a fitting depth: 2 gives 0x50028 at 1 bit but plain
  // 0x28 at 24 bits. In these rows promote is true only at 4 bits; jpg, psd and tif with selector
  // 5 have it false at 8.
  const Case cases[] = {
      {"bmp", 0, 8, 0, false},        {"pic", 0, 24, 0x1E, false},   {"ncr", 0, 1, 0x4001B, false},
      {"brk", 0, 1, 0x30003, false},  {"brk", 1, 1, 0x50003, false}, {"ica", 0, 1, 0x30010, false},
      {"ica", -1, 1, 0x40010, false}, {"jpg", 0, 4, 0x15, true},     {"jpg", 0, 8, 0x15, false},
      {"psd", 0, 4, 0x24, true},      {"psd", 0, 8, 0x24, false},    {"psd", 0, 1, 0x24, false},
      {"tif", 0, 1, 0x28, false},     {"tif", -2, 1, 0x28, false},   {"tif", 1, 1, 0x30028, false},
      {"tif", 2, 1, 0x50028, false},  {"tif", 3, 1, 0x40028, false}, {"tif", 4, 1, 0x20028, false},
      {"tif", 2, 24, 0x28, false},    {"tif", 4, 8, 0x28, false},    {"tif", 5, 4, 0x60028, true},
      {"tif", 5, 8, 0x60028, false},  {"png", 3, 24, 0, false},
  };
  for (const Case& c : cases) {
    const SaveFormat format = ChooseSaveFormat(c.extension, c.selector, c.bits);
    EXPECT_EQ(format.code, c.code) << c.extension << " C=" << c.selector << " " << c.bits;
    EXPECT_EQ(format.promote, c.promote) << c.extension << " C=" << c.selector << " " << c.bits;
  }
}

TEST(ImageErrorTextTest, KindsGiveTheirTexts) {
  // The number 999 is no listed kind and has to get the text of kUnknown, not a null pointer.
  const std::pair<ImageError, const char*> cases[] = {
      {ImageError::kUnknown, "不知名的錯誤"},
      {ImageError::kNoMemory, "記憶體不夠"},
      {ImageError::kClipboardNoImage, "剪貼薄中沒有影像資料"},
      {ImageError::kClipboardOpen, "無法開啟剪貼薄"},
      {ImageError::kClipboardPut, "無法將影像資料放入剪貼薄中"},
      {ImageError::kBadFormat, "不合法或未支援的影像格式"},
      {ImageError::kUnsupportedCompression, "未支援的壓縮方式"},
      {ImageError::kOpenFile, "無法開啟檔案"},
      {ImageError::kCreateFile, "無法建立檔案"},
      {ImageError::kDeleteFile, "無法刪除檔案"},
      {ImageError::kBadFileName, "不合法的檔名"},
      {ImageError::kWriteData, "無法寫入影像資料"},
      {ImageError::kReadData, "無法讀取影像資料"},
      {ImageError::kUnsupportedOutput, "不支援該種影像檔格式的輸出"},
      {ImageError::kCannotSaveAs, "目前影像無法存成該種影像檔格式"},
      {ImageError::kNoImageInFile, "檔案中沒有影像可載入"},
      {ImageError::kG4Decode, "G4解壓縮有誤"},
      {ImageError::kG3Decode, "G3解壓縮有誤"},
      {ImageError::kBadHeader, "影像檔檔頭資料有誤"},
      {ImageError::kUnsupportedFileCompression, "影像檔中使用的影像壓縮方法目前不支援"},
      {ImageError::kBadData, "影像檔資料格式有誤"},
      {ImageError::kBadSize, "影像資料大小異常"},
      {static_cast<ImageError>(999), "不知名的錯誤"},
  };
  for (const auto& [error, text] : cases)
    EXPECT_STREQ(ImageErrorText(error), text) << static_cast<int>(error);
}

}  // namespace
