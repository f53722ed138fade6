// The desktop clipboard bridge on QClipboard, with the clipboard store underneath.
#include "platform/ui/DesktopClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ClipboardStore.h"
#include "platform/StateReset.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowApplication.h"

namespace platform {
namespace {

constexpr char kOwnMark[] = "application/x-zavon-clipboard";
constexpr char kFormatPrefix[] = "application/x-zavon-format-";

std::optional<bool>& DesktopChoice() {
  static std::optional<bool> choice;
  return choice;
}

// The foreign content taken into the store last (or passed over by a later write of ours),
// so that it is taken once.
QString& TakenText() {
  static QString text;
  return text;
}

bool& Installed() {
  static bool installed = false;
  return installed;
}

[[maybe_unused]] const bool kResetRegistered = RegisterStateReset("desktop clipboard", [] {
  DesktopChoice().reset();
  TakenText().clear();
  Installed() = false;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::clipboard()->clear();
  }
});

// The plain text another program has put on the desktop's clipboard; null when ours is
// there or no text.
std::optional<QString> DesktopForeignText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || data->hasFormat(QString::fromLatin1(kOwnMark)) || !data->hasText()) {
    return std::nullopt;
  }
  return data->text();
}

QString FormatType(unsigned id) {
  const QByteArray name = QByteArray::fromStdString(ClipboardFormatName(id));
  return QString::fromLatin1(kFormatPrefix) + QString::fromLatin1(name.toHex());
}

QString DesktopText(const std::string& big5) {
  const std::string text = big5.substr(0, big5.find('\0'));
  QString utf = ToQString(text);
  utf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return utf;
}

std::string StoreText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  std::string big5 = FromQString(text);
  big5.push_back('\0');
  return big5;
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

}  // namespace

void DesktopClipboard::UseDesktop(bool use) { DesktopChoice() = use; }

bool DesktopClipboard::UsingDesktop() {
  if (DesktopChoice()) return *DesktopChoice() && EnsureWindowApplication();
  return HasDesktop();
}

bool DesktopClipboard::BridgeInstalled() { return Installed(); }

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
  bridge.foreignText = [](std::string& big5Text) { return ForeignText(big5Text); };
  SetClipboardBridge(std::move(bridge));
  Installed() = true;
}

void DesktopClipboard::RemoveStoreBridge() {
  if (!Installed()) return;
  SetClipboardBridge({});
  Installed() = false;
}

bool DesktopClipboard::Put(const std::vector<Format>& formats) {
  if (!PutInStore(formats)) return false;
  // With the bridge, closing the store has mirrored the formats already.
  if (!BridgeInstalled()) Mirror(true, formats);
  return true;
}

void DesktopClipboard::Mirror(bool emptied, const std::vector<Format>& formats) {
  if (!UsingDesktop()) {
    TakenText().clear();
    return;
  }
  const bool withText = std::any_of(formats.begin(), formats.end(), [](const Format& format) {
    return format.id == kClipboardText;
  });
  if (!emptied && !withText) {
    // The desktop keeps its text, but it is older than what we wrote: never take it later
    // over our formats.
    if (const std::optional<QString> foreign = DesktopForeignText()) TakenText() = *foreign;
    return;
  }
  TakenText().clear();
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kOwnMark), QByteArray::number(ClipboardSequence()));
  for (const Format& format : formats) {
    if (format.id == kClipboardText) data->setText(DesktopText(format.bytes));
    data->setData(FormatType(format.id), QByteArray::fromStdString(format.bytes));
  }
  QGuiApplication::clipboard()->setMimeData(data);
}

bool DesktopClipboard::ForeignText(std::string& big5Text) {
  if (!UsingDesktop()) return false;
  const std::optional<QString> text = DesktopForeignText();
  if (!text || *text == TakenText()) return false;
  TakenText() = *text;
  big5Text = StoreText(*text);
  return true;
}

void DesktopClipboard::TakeForeignText() {
  // With the bridge, the store asks for the text itself.
  if (BridgeInstalled()) return;
  std::string text;
  if (ForeignText(text)) PutInStore({Format{kClipboardText, std::move(text)}});
}

bool DesktopClipboard::Get(unsigned format, std::string& out) {
  TakeForeignText();
  return ClipboardGet(format, out);
}

bool DesktopClipboard::Has(unsigned format) {
  TakeForeignText();
  return ClipboardHasFormat(format);
}

}  // namespace platform
