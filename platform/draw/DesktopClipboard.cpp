// The desktop clipboard bridge on QClipboard, with the clipboard store underneath.
#include "platform/draw/DesktopClipboard.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Big5.h"
#include "platform/ClipboardStore.h"
#include "platform/StateReset.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/RasterImage.h"

namespace platform {
namespace {

constexpr char kOwnMark[] = "application/x-zavon-clipboard";
constexpr char kFormatPrefix[] = "application/x-zavon-format-";
constexpr int kBmpFileHeaderSize = 14;

struct State {
  std::optional<bool> choice;  ///< UseDesktop's, else the display decides
  bool installed = false;      ///< a bridge of ours is under the store
  bool pictures = false;       ///< another program's picture comes into the store too
  /// The desktop's content since its last change has been looked at: another program's
  /// copy is taken in once, and the desktop is not asked again until it changes.
  bool seen = false;
};

State& TheState() {
  static State state;
  return state;
}

[[maybe_unused]] const bool kDesktopClipboardResetRegistered =
    RegisterStateReset("desktop clipboard", [] {
      TheState() = State{};
      if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QGuiApplication::clipboard()->clear();
      }
    });

// Every change of the desktop's clipboard, ours or another program's, makes it worth a
// look again. Connected once: the application lives as long as the program.
void WatchDesktop() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) TheState().seen = false;
  });
}

QString FormatType(unsigned id) {
  const QByteArray name = QByteArray::fromStdString(ClipboardFormatName(id));
  return QString::fromLatin1(kFormatPrefix) + QString::fromLatin1(name.toHex());
}

QString DesktopText(const std::string& big5) {
  const std::string text = big5.substr(0, big5.find('\0'));
  QString utf = QString::fromStdString(Big5ToUtf8(text));
  utf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return utf;
}

// Another program's text as the store keeps it; false when a character has no Big5 code.
bool StoreText(QString text, std::string& big5) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  const QList<uint> ucs4 = text.toUcs4();
  if (!Utf32ToBig5Exactly(std::u32string(ucs4.begin(), ucs4.end()), big5)) return false;
  big5.push_back('\0');
  return true;
}

// Another program's picture as a device-independent bitmap, laid on white (the bitmap has
// no transparency); false for none, or one too large to take.
bool PictureDib(const QImage& picture, std::string& dib) {
  if (picture.isNull() || std::int64_t{picture.width()} * picture.height() > kMaxDecodedPixels) {
    return false;
  }
  QImage flat(picture.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !flat.save(&buffer, "BMP") ||
      bytes.size() <= kBmpFileHeaderSize) {
    return false;
  }
  dib.assign(bytes.constData() + kBmpFileHeaderSize, bytes.size() - kBmpFileHeaderSize);
  return true;
}

bool PutInStore(const std::vector<DesktopClipboard::Format>& formats) {
  if (!ClipboardOpen()) return false;
  bool done = ClipboardEmpty();
  for (const DesktopClipboard::Format& format : formats) {
    done = done && ClipboardPut(format.id, format.bytes);
  }
  ClipboardClose();
  return done;
}

bool UsingDesktop() {
  const std::optional<bool> choice = TheState().choice;
  const bool use = choice ? *choice && EnsureGuiApplication() : GuiOnDesktop();
  if (use) WatchDesktop();
  return use;
}

// What another program copied since the desktop was last looked at; false when nothing
// new, when the desktop holds a copy of ours or nothing at all.
bool ReadForeign(ForeignContent& content) {
  State& state = TheState();
  if (!UsingDesktop() || state.seen) return false;
  state.seen = true;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || data->formats().isEmpty() ||
      data->hasFormat(QString::fromLatin1(kOwnMark))) {
    return false;
  }
  if (data->hasText()) {
    std::string big5;
    if (StoreText(data->text(), big5)) {
      content.formats.emplace_back(kClipboardText, std::move(big5));
    } else {
      content.textRefused = true;
    }
  }
  std::string dib;
  if (state.pictures && data->hasImage() && PictureDib(data->imageData().value<QImage>(), dib)) {
    content.formats.emplace_back(RegisterClipboardFormat(kClipboardPictureName), std::move(dib));
  }
  return true;
}

}  // namespace

void DesktopClipboard::UseDesktop(bool use) { TheState().choice = use; }

void DesktopClipboard::InstallStoreBridge() {
  ClipboardBridge bridge;
  bridge.written = [](const ClipboardChange& change) {
    std::vector<Format> formats;
    for (const unsigned id : change.formats) {
      Format format{id, {}};
      if (ClipboardGet(id, format.bytes)) formats.push_back(std::move(format));
    }
    Mirror(change.emptied, formats);
  };
  bridge.foreignContent = &ReadForeign;
  SetClipboardBridge(std::move(bridge));
  TheState().installed = true;
  TheState().pictures = false;
}

void DesktopClipboard::InstallStoreReader() {
  ClipboardBridge bridge;
  bridge.foreignContent = &ReadForeign;
  SetClipboardBridge(std::move(bridge));
  TheState().installed = true;
  TheState().pictures = true;
}

void DesktopClipboard::RemoveStoreBridge() {
  if (!TheState().installed) return;
  SetClipboardBridge({});
  TheState().installed = false;
  TheState().pictures = false;
}

bool DesktopClipboard::Put(const std::vector<Format>& formats) {
  if (!PutInStore(formats)) return false;
  // With the bridge, closing the store has mirrored the formats already.
  if (!TheState().installed) Mirror(true, formats);
  return true;
}

void DesktopClipboard::Mirror(bool emptied, const std::vector<Format>& formats) {
  if (!UsingDesktop()) return;
  const bool withText = std::any_of(formats.begin(), formats.end(), [](const Format& format) {
    return format.id == kClipboardText;
  });
  // A put beside the content (the image-conversion handshake's answer) leaves the desktop's
  // copy in place: the store took it in when it was taken for the put.
  if (!emptied && !withText) return;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kOwnMark), QByteArray::number(ClipboardSequence()));
  for (const Format& format : formats) {
    if (format.id == kClipboardText) data->setText(DesktopText(format.bytes));
    data->setData(FormatType(format.id), QByteArray::fromStdString(format.bytes));
  }
  QGuiApplication::clipboard()->setMimeData(data);
}

void DesktopClipboard::TakeForeignContent() {
  // With the bridge, the store asks for the content itself.
  if (TheState().installed) return;
  ForeignContent content;
  if (ReadForeign(content)) static_cast<void>(ClipboardTakeForeign(content));
}

bool DesktopClipboard::Get(unsigned format, std::string& out) {
  TakeForeignContent();
  return ClipboardGet(format, out);
}

bool DesktopClipboard::Has(unsigned format) {
  TakeForeignContent();
  return ClipboardHasFormat(format);
}

}  // namespace platform
