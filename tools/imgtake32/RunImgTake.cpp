// The converter's run, step by step; each failing step replies its reason and ends.
#include "tools/imgtake32/RunImgTake.h"

#include <new>
#include <vector>

#include "platform/draw/DesktopClipboard.h"
#include "render/ImagePixels.h"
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

// The source's pages; false with the reply to give.
bool LoadSource(ImageKit& kit, const std::string& source, ImagePages& pages, std::string& reply) {
  bool loaded = false;
  bool available = true;
  if (!IsClipboard(source)) {
    loaded = kit.LoadFile(source, pages);
  } else {
    // A picture another program copied on the desktop comes first; the store's stands only
    // while the desktop holds a copy of ours.
    platform::DesktopClipboard::InstallStoreReader();
    if (kit.PasteAvailable(available) && available) loaded = kit.Paste(AddPage(pages));
  }
  if (!loaded) reply = available ? KitErrorReply(kit) : "剪貼薄上沒有影像資料";
  return loaded;
}

// The reply when the target would keep only the first of the source's pages; empty when it
// holds them all.
std::string PagesRefusal(const ImgTakeCommand& command, const std::string& extension,
                         std::size_t pages) {
  if (pages < 2) return "";
  if (IsClipboard(command.target)) return ManyPagesText(pages, OnePageTarget::kClipboard);
  // The file format follows the extension alone; the depth chooses only a compression.
  if (!ChooseSaveFormat(extension, command.selector, 1).HoldsPages())
    return ManyPagesText(pages, OnePageTarget::kFile);
  return "";
}

// Every page in the format chosen for its depth, promoted first where the format asks.
bool SaveTarget(ImageKit& kit, const ImgTakeCommand& command, const std::string& extension,
                ImagePages& pages) {
  if (IsClipboard(command.target)) return kit.Copy(*pages.front());
  std::vector<PageToSave> toSave;
  for (const auto& page : pages) {
    const SaveFormat format =
        ChooseSaveFormat(extension, command.selector, PixelBitsFor(page->image.GetType()));
    if (format.promote && !kit.Promote(page->image)) return false;
    toSave.push_back({&page->image, format, page->resolution});
  }
  return kit.SaveFile(toSave, command.target, extension);
}

// The conversion the command asks for; false with the reply to give.
bool Convert(const ImgTakeCommand& command, const std::string& extension, std::string& reply) {
  ImageKit kit;
  if (command.quality != 0) kit.SetQuality(command.quality);
  kit.ErrorClear();
  ImagePages pages;
  if (!LoadSource(kit, command.source, pages, reply)) return false;
  reply = PagesRefusal(command, extension, pages.size());
  if (!reply.empty()) return false;
  if (SaveTarget(kit, command, extension, pages)) return true;
  reply = KitErrorReply(kit);
  return false;
}

}  // namespace

std::string KitErrorReply(ImageKit& kit) {
  const std::string reply =
      kit.ErrorCheck() == 0 ? "找不到錯誤原因" : PageErrorText(kit.ErrorGet(0), kit.ErrorPage(0));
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
