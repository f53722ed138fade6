// The desktop clipboard bridge on QClipboard, with the clipboard store underneath.
#include "platform/ui/DesktopClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <optional>

#include "platform/ClipboardStore.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApplication.h"

namespace platform {
namespace {

constexpr char kOwnMark[] = "application/x-zavon-clipboard";
constexpr char kFormatPrefix[] = "application/x-zavon-format-";

std::optional<bool>& DesktopChoice() {
  static std::optional<bool> choice;
  return choice;
}

// The foreign content taken into the store last, so that it is taken once.
QString& TakenText() {
  static QString text;
  return text;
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

bool DesktopClipboard::Put(const std::vector<Format>& formats) {
  if (!PutInStore(formats)) return false;
  TakenText().clear();
  if (!UsingDesktop()) return true;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kOwnMark), QByteArray::number(ClipboardSequence()));
  for (const Format& format : formats) {
    if (format.id == kClipboardText) data->setText(DesktopText(format.bytes));
    data->setData(FormatType(format.id), QByteArray::fromStdString(format.bytes));
  }
  QGuiApplication::clipboard()->setMimeData(data);
  return true;
}

void DesktopClipboard::TakeForeignText() {
  if (!UsingDesktop()) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || data->hasFormat(QString::fromLatin1(kOwnMark)) || !data->hasText()) return;
  const QString text = data->text();
  if (text == TakenText()) return;
  TakenText() = text;
  PutInStore({Format{kClipboardText, StoreText(text)}});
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
