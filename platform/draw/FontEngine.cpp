// Made fonts on Qt: faces found through the alias table and fontconfig, metrics read from
// the face's own tables, and the sizes of a Windows font description worked out from them.
#include "platform/draw/FontEngine_p.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>

#include "platform/draw/FontAlias.h"
#include "platform/draw/GuiApplication_p.h"

namespace platform {
namespace {

// Faces that stand in when a font names no installed face, as Windows' font mapper picks
// one by character set and family.
constexpr const char* kChineseSubstitute = "AR PL UMing TW";
constexpr const char* kFixedSubstitute = "Liberation Mono";
constexpr const char* kRomanSubstitute = "Liberation Serif";
constexpr const char* kSwissSubstitute = "Liberation Sans";

// Families tried first for a character that the font itself lacks.
constexpr const char* kFallbackOrder[] = {"AR PL UMing TW", "AR PL UKai TW", "Liberation Sans",
                                          "DejaVu Sans"};

constexpr int kBoldWeight = 600;

// Sizes beyond this are cut back: no device is larger, and Qt's glyph caches must stay sane.
constexpr double kLargestEm = 32000;
constexpr double kSmallestEm = 0.01;

bool IsPrivateUse(char32_t ch) { return ch >= 0xE000 && ch <= 0xF8FF; }

template <typename T>
T ReadBigEndian(const QByteArray& table, int offset) {
  return qFromBigEndian<T>(table.constData() + offset);
}

// Pitch and family as Windows derives them from the face's PANOSE numbers.
std::uint8_t PitchAndFamily(const QByteArray& os2, const QByteArray& post) {
  const bool haveOs2 = os2.size() >= 42;
  const int familyKind = haveOs2 ? static_cast<unsigned char>(os2[32]) : 0;
  const int serifStyle = haveOs2 ? static_cast<unsigned char>(os2[33]) : 0;
  const int proportion = haveOs2 ? static_cast<unsigned char>(os2[35]) : 0;
  const bool postFixed = post.size() >= 16 && ReadBigEndian<quint32>(post, 12) != 0;
  const bool fixed = postFixed || (familyKind == 2 && proportion == 9);
  std::uint8_t family = kFamilyRoman;
  if (familyKind == 3) {
    family = kFamilyScript;
  } else if (familyKind == 4 || familyKind == 5) {
    family = kFamilyDecorative;
  } else if (fixed) {
    family = kFamilyModern;
  } else if (serifStyle >= 11 && serifStyle <= 13) {
    family = kFamilySwiss;
  }
  return static_cast<std::uint8_t>(family | (fixed ? kFixedPitch : kVariablePitch));
}

// The installed style of a family that is bold and italic as asked; empty when none is.
QString FindStyle(const QString& family, bool bold, bool italic) {
  QString best;
  int bestDistance = 1 << 20;
  const int wanted = bold ? 700 : 400;
  for (const QString& style : QFontDatabase::styles(family)) {
    const int weight = QFontDatabase::weight(family, style);
    if ((weight >= kBoldWeight) != bold || QFontDatabase::italic(family, style) != italic) continue;
    const int distance = std::abs(weight - wanted);
    if (distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

QRawFont MakeFace(const QString& family, const QString& style, QFont::StyleStrategy smoothing) {
  QFont font = QFontDatabase::font(family, style, 12);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | smoothing));
  QRawFont raw = QRawFont::fromFont(font);
  if (raw.familyName() != family) raw = QRawFont();
  return raw;
}

const QRawFont& FaceOfStyle(const QString& family, const QString& style,
                            QFont::StyleStrategy smoothing) {
  // Lives until the process ends: raw fonts hold Qt font engines, which must not be freed
  // among the static destructors, after parts of Qt are gone. Each smoothing is made at its
  // first ask: listing the installed fonts wants the exact faces only, and each face made
  // costs a fontconfig match.
  static auto* cache = new std::map<std::tuple<QString, QString, int>, QRawFont>;
  const auto key = std::make_tuple(family, style, int(smoothing));
  auto found = cache->find(key);
  if (found == cache->end()) found = cache->emplace(key, MakeFace(family, style, smoothing)).first;
  return found->second;
}

FaceTwins FaceOfStyle(const QString& family, const QString& style) {
  // Unsmoothed glyphs give exact pixels. Smoothed ones are drawn from the outlines (Qt
  // renders greyscale glyphs from outlines, never from embedded bitmaps), in grey only,
  // so that they do not depend on the screen's subpixel order.
  FaceTwins twins{FaceOfStyle(family, style, QFont::NoAntialias),
                  FaceOfStyle(family, style, QFont::NoSubpixelAntialias)};
  if (!twins.smooth.isValid()) twins.smooth = twins.exact;
  return twins;
}

// The style a family's regular face is made from; empty when the family has none.
QString RegularStyle(const QString& family) {
  EnsureGuiApplication();
  const QString style = FindStyle(family, false, false);
  if (!style.isEmpty()) return style;
  const QStringList styles = QFontDatabase::styles(family);
  return styles.isEmpty() ? QString() : styles.first();
}

double FirstAdvance(const QRawFont& raw, quint32 glyph) {
  const QList<QPointF> advances =
      raw.advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics);
  return advances.isEmpty() ? 0 : advances.first().x();
}

quint32 GlyphOf(const QRawFont& raw, char32_t ch) {
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&ch, 1));
  return glyphs.isEmpty() ? 0 : glyphs.first();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps the patterns of its matches for the life of the process, and Qt never
// tears it down; a leak-checking build is told so rather than fail every program that draws.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

FaceTwins FontEngine::RegularTwins(const QString& family) {
  const QString style = RegularStyle(family);
  if (style.isEmpty()) return {};
  return FaceOfStyle(family, style);
}

QRawFont FontEngine::RegularFace(const QString& family) {
  const QString style = RegularStyle(family);
  if (style.isEmpty()) return {};
  return FaceOfStyle(family, style, QFont::NoAntialias);
}

bool FontEngine::IsInstalled(const QString& family) { return RegularFace(family).isValid(); }

FaceMetrics FontEngine::ReadMetrics(const QRawFont& face) {
  FaceMetrics m;
  const QByteArray head = face.fontTable("head");
  const QByteArray os2 = face.fontTable("OS/2");
  const QByteArray post = face.fontTable("post");
  m.unitsPerEm = head.size() >= 20 ? ReadBigEndian<quint16>(head, 18) : 0;
  if (m.unitsPerEm <= 0) m.unitsPerEm = std::max(1, qRound(face.unitsPerEm()));
  const double toUnits = face.pixelSize() > 0 ? m.unitsPerEm / face.pixelSize() : 0;
  int winAscent = qRound(face.ascent() * toUnits);
  int winDescent = qRound(face.descent() * toUnits);
  m.averageWidth = qRound(face.averageCharWidth() * toUnits);
  if (os2.size() >= 78) {
    m.averageWidth = ReadBigEndian<qint16>(os2, 2);
    winAscent = ReadBigEndian<quint16>(os2, 74);
    winDescent = ReadBigEndian<quint16>(os2, 76);
  }
  if (m.averageWidth <= 0) m.averageWidth = m.unitsPerEm / 2;
  if (winAscent + winDescent <= 0) winAscent = m.unitsPerEm;
  m.charSet = QFontDatabase::writingSystems(face.familyName())
                      .contains(QFontDatabase::TraditionalChinese)
                  ? kChineseBig5CharSet
                  : kAnsiCharSet;
  m.pitchAndFamily = PitchAndFamily(os2, post);
  const bool fullWidth = m.charSet == kChineseBig5CharSet &&
                         std::lround(m.averageWidth * 256.0 / m.unitsPerEm) * 2 == 256;
  if (fullWidth) {
    m.cellHeight = m.unitsPerEm;
    const double share = double(winAscent) / (winAscent + winDescent);
    m.ascent = static_cast<int>(std::lround(m.unitsPerEm * share));
  } else {
    m.cellHeight = winAscent + winDescent;
    m.ascent = winAscent;
  }
  return m;
}

QString FontEngine::InstalledFamily(const FontSpec& spec) {
  const QString named = QString::fromStdString(FontFamilyOf(spec.face));
  if (IsInstalled(named)) return named;
  const int family = spec.pitchAndFamily & 0xF0;
  const char* substitute = kSwissSubstitute;
  if (spec.charSet == kChineseBig5CharSet) {
    substitute = kChineseSubstitute;
  } else if ((spec.pitchAndFamily & 3) == kFixedPitch || family == kFamilyModern) {
    substitute = kFixedSubstitute;
  } else if (family == kFamilyRoman) {
    substitute = kRomanSubstitute;
  }
  const QString chosen = QString::fromLatin1(substitute);
  if (IsInstalled(chosen)) return chosen;
  for (const QString& any : QFontDatabase::families()) {
    if (IsInstalled(any)) return any;
  }
  return QString();
}

void FontEngine::ChooseStyle(bool bold, bool italic) {
  // The face's own bold and italic styles when it has them; what it lacks is made up when
  // drawing, as Windows makes up bold and italic for a face without them.
  struct Try {
    bool bold, italic;
  };
  const Try tries[] = {{bold, italic}, {bold, false}, {false, italic}, {false, false}};
  for (const Try& t : tries) {
    const QString style = FindStyle(family_, t.bold, t.italic);
    if (style.isEmpty()) continue;
    faces_ = FaceOfStyle(family_, style);
    if (!faces_.exact.isValid()) continue;
    syntheticBold_ = bold && !t.bold;
    syntheticItalic_ = italic && !t.italic;
    return;
  }
  faces_ = RegularTwins(family_);
  syntheticBold_ = bold;
  syntheticItalic_ = italic;
}

FontEngine::FontEngine(const FontSpec& spec) : spec_(spec) {
  EnsureGuiApplication();
  family_ = InstalledFamily(spec);
  ChooseStyle(spec.weight >= kBoldWeight, spec.italic);
  const FaceMetrics m = ReadMetrics(faces_.exact);
  const double units = m.unitsPerEm;
  double verticalEm = 16 * units / m.cellHeight;
  if (spec.height > 0) verticalEm = spec.height * units / m.cellHeight;
  if (spec.height < 0) verticalEm = -double(spec.height);
  verticalEm = std::clamp(verticalEm, kSmallestEm, kLargestEm);
  double horizontalEm = verticalEm;
  if (spec.width != 0) horizontalEm = std::abs(double(spec.width)) * units / m.averageWidth;
  horizontalEm = std::clamp(horizontalEm, kSmallestEm, kLargestEm);
  faces_.SetPixelSize(verticalEm);
  stretch_ = horizontalEm / verticalEm;
  ascent_ = m.ascent * verticalEm / units;
  cellHeight_ = m.cellHeight * verticalEm / units;
  averageWidth_ = m.averageWidth * horizontalEm / units;
}

const FaceTwins& FontEngine::FacesOf(const QString& family) const {
  auto found = others_.find(family);
  if (found == others_.end()) {
    FaceTwins faces = RegularTwins(family);
    faces.SetPixelSize(faces_.exact.pixelSize());
    found = others_.emplace(family, faces).first;
  }
  return found->second;
}

QString FontEngine::FamilyWith(char32_t ch) const {
  if (Carries(ch)) return family_;
  static std::map<char32_t, QString> found;
  const auto known = found.find(ch);
  if (known != found.end()) return known->second;
  QStringList order;
  for (const char* name : kFallbackOrder) order << QString::fromLatin1(name);
  order << QFontDatabase::families();
  QString family;
  for (const QString& candidate : order) {
    const QRawFont face = RegularFace(candidate);
    if (face.isValid() && face.supportsCharacter(ch)) {
      family = candidate;
      break;
    }
  }
  found.emplace(ch, family);
  return family;
}

const CharGlyph& FontEngine::Glyph(char32_t ch) const {
  auto found = glyphs_.find(ch);
  if (found == glyphs_.end()) found = glyphs_.emplace(ch, LookUp(ch)).first;
  return found->second;
}

// A character the face lacks and no installed face has measures as the face's missing glyph;
// a user-defined one the face lacks is drawn as it.
CharGlyph FontEngine::LookUp(char32_t ch) const {
  CharGlyph glyph{faces_.exact, faces_.smooth, 0, 0, Carries(ch)};
  quint32 measured = 0;
  if (glyph.carried || IsPrivateUse(ch)) {
    measured = GlyphOf(faces_.exact, ch);
  } else if (const QString other = FamilyWith(ch); !other.isEmpty()) {
    const FaceTwins& faces = FacesOf(other);
    glyph.face = faces.exact;
    glyph.smoothFace = faces.smooth;
    measured = GlyphOf(glyph.face, ch);
  }
  glyph.index = glyph.face.supportsCharacter(ch) ? measured : 0;
  glyph.advance = FirstAdvance(glyph.face, measured) * stretch_;
  return glyph;
}

}  // namespace platform
