// The installed fonts from Qt's font database (fontconfig), with the facts the font tables
// keep, and the desktop's measures.
#include "platform/draw/FontCatalog.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QString>

#include <cmath>

#include "platform/Big5.h"
#include "platform/draw/Font.h"
#include "platform/draw/FontAlias.h"
#include "platform/draw/FontEngine_p.h"
#include "platform/draw/GuiApplication_p.h"

namespace platform {
namespace {

constexpr std::size_t kLongestName = 23;
constexpr int kCommonEm = 256;

int OnCommonEm(int units, int unitsPerEm) {
  return static_cast<int>(std::lround(double(units) * kCommonEm / unitsPerEm));
}

FontFaceInfo FaceInfo(const std::string& big5Name, const QRawFont& face) {
  const FaceMetrics m = FontEngine::ReadMetrics(face);
  FontFaceInfo info;
  info.name = big5Name;
  info.charSet = m.charSet;
  info.pitchAndFamily = m.pitchAndFamily;
  info.averageWidth = OnCommonEm(m.averageWidth, m.unitsPerEm);
  info.emSize = kCommonEm;
  info.cellHeight = OnCommonEm(m.cellHeight, m.unitsPerEm);
  return info;
}

// The Big5 name of a family; empty when code page 950 cannot write it or it is too long.
std::string NameOf(const QString& family) {
  const std::string utf8 = family.toStdString();
  const std::string big5 = Utf8ToBig5(utf8);
  if (big5.empty() || big5.size() > kLongestName || Big5ToUtf8(big5) != utf8) return {};
  return big5;
}

// A family the lists may hold: no vertical variant, private family or bitmap font.
bool ListableFamily(const QString& family) {
  return !family.startsWith(QLatin1Char('@')) && !QFontDatabase::isPrivateFamily(family) &&
         QFontDatabase::isSmoothlyScalable(family);
}

std::vector<FontFaceInfo> Enumerate() {
  EnsureGuiApplication();
  std::vector<FontFaceInfo> fonts;
  for (const QString& family : QFontDatabase::families()) {
    if (!ListableFamily(family)) continue;
    const QRawFont face = FontEngine::RegularFace(family);
    const std::string name = NameOf(family);
    if (!face.isValid() || name.empty()) continue;
    fonts.push_back(FaceInfo(name, face));
  }
  for (const FontAlias& alias : FontAliases()) {
    const QRawFont face = FontEngine::RegularFace(QString::fromStdString(alias.family));
    if (face.isValid()) fonts.push_back(FaceInfo(alias.windowsFace, face));
  }
  return fonts;
}

}  // namespace

const std::vector<FontFaceInfo>& InstalledFonts() {
  static const std::vector<FontFaceInfo> fonts = Enumerate();
  return fonts;
}

// From the font database's own facts, which it reads from fontconfig's cache: unlike the
// lists, it opens no font file, so a start that shows no text pays for none.
bool HasChineseFace() {
  EnsureGuiApplication();
  const auto chinese = [](const QString& family) {
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::TraditionalChinese);
  };
  for (const QString& family : QFontDatabase::families()) {
    if (ListableFamily(family) && chinese(family) && !NameOf(family).empty()) return true;
  }
  for (const FontAlias& alias : FontAliases()) {
    if (chinese(QString::fromStdString(alias.family))) return true;
  }
  return false;
}

DesktopMetrics GetScreenMetrics() {
  EnsureGuiApplication();
  DesktopMetrics metrics{1024, 768, 96, 96, 0, 0};
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    metrics.width = screen->size().width();
    metrics.height = screen->size().height();
    metrics.dpiX = qRound(screen->logicalDotsPerInchX());
    metrics.dpiY = qRound(screen->logicalDotsPerInchY());
  }
  return metrics;
}

DesktopMetrics GetDesktopMetrics() {
  DesktopMetrics metrics = GetScreenMetrics();
  const Font& stock = Font::StockFixed();
  metrics.systemFontLineHeight = stock.CellHeight();
  metrics.systemFontAverageWidth = stock.AverageWidth();
  return metrics;
}

}  // namespace platform
