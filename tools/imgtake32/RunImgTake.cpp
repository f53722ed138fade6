// The converter's run, step by step; each failing step replies its reason and ends.
#include "tools/imgtake32/RunImgTake.h"

#include <new>

#include "platform/draw/DesktopClipboard.h"
#include "tools/imgtake32/ClipboardReply.h"
#include "tools/imgtake32/ImageKit.h"
#include "tools/imgtake32/ImgTakeCommand.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

int Stop(const std::string& reply) {
  PutClipboardReply(reply.c_str());
  return kFailed;
}

bool IsClipboard(const std::string& path) { return path == kClipboardWord; }

// The source picture; false with the reply to give.
bool LoadSource(ImageKit& kit, const std::string& source, BaseImage& image, std::string& reply) {
  bool loaded = false;
  bool available = true;
  if (!IsClipboard(source)) {
    loaded = kit.LoadFile(source, image);
  } else {
    // A picture another program copied on the desktop comes first; the store's stands only
    // while the desktop holds a copy of ours.
    platform::DesktopClipboard::InstallStoreReader();
    if (kit.PasteAvailable(available) && available) loaded = kit.Paste(image);
  }
  if (!loaded) reply = available ? KitErrorReply(kit) : "剪貼薄上沒有影像資料";
  return loaded;
}

bool SaveTarget(ImageKit& kit, const ImgTakeCommand& command, const std::string& extension,
                BaseImage& image) {
  if (IsClipboard(command.target)) return kit.Copy(image);
  const int bits[] = {1, 4, 4, 8, 24};  // a pixel of each raster type, IMAGE_1BIT first
  const SaveFormat format = ChooseSaveFormat(extension, command.selector, bits[image.GetType()]);
  if (format.promote && !kit.Promote(image)) return false;
  return kit.SaveFile(image, command.target, format, extension);
}

// The conversion the command asks for; false with the reply to give.
bool Convert(const ImgTakeCommand& command, const std::string& extension, std::string& reply) {
  ImageKit kit;
  if (command.quality != 0) kit.SetQuality(command.quality);
  kit.ErrorClear();
  BaseImage image;
  if (!LoadSource(kit, command.source, image, reply)) return false;
  if (SaveTarget(kit, command, extension, image)) return true;
  reply = KitErrorReply(kit);
  return false;
}

}  // namespace

std::string KitErrorReply(ImageKit& kit) {
  const std::string reply =
      kit.ErrorCheck() == 0 ? "找不到錯誤原因" : ImageErrorText(kit.ErrorGet(0));
  kit.ErrorClear();
  return reply;
}

int RunImgTake(const std::vector<std::string>& words) {
  ImgTakeCommand command;
  if (const char* wrong = ParseImgTakeCommand(words, command)) return Stop(wrong);
  std::string extension;
  if (!IsClipboard(command.target) && !TargetExtension(command.target, extension))
    return Stop("輸出檔名未有附屬檔名");
  std::string reply;
  bool converted = false;
  // Memory that runs out anywhere in the conversion is its failure: what held memory has let
  // go of it by the time the reply is made, and no file was put in the target's place.
  try {
    converted = Convert(command, extension, reply);
  } catch (const std::bad_alloc&) {
    reply = ImageErrorText(ImageError::kNoMemory);
  }
  if (!converted) return Stop(reply);
  return PutClipboardReply("ok") ? kSucceeded : kFailed;
}
