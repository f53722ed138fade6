// Internal to platform/draw (includes Qt; the system's code never includes it): a made font
// as Qt draws it: the face's raw font at the font's size, its horizontal stretch, the
// baseline in the cell, and the bold or italic that the face lacks and is made up.
#pragma once

#include <QRawFont>
#include <QString>

#include <cstdint>
#include <map>
#include <unordered_map>

#include "platform/draw/FontTypes.h"

namespace platform {

/// What the tables of a face say, in its design units. A full-width face (a Chinese face
/// whose half-width glyphs take half an em) has a cell of exactly one em, as the Chinese
/// faces of Windows have; its baseline divides the em as its ascent and descent do.
struct FaceMetrics {
  int unitsPerEm = 2048;
  int averageWidth = 1024;
  int cellHeight = 2048;
  int ascent = 1638;
  std::uint8_t charSet = kAnsiCharSet;
  std::uint8_t pitchAndFamily = kVariablePitch | kFamilyDontCare;
};

/// One face at one size as a raster device can draw it: exact (glyphs not smoothed, taken
/// from the face's embedded bitmaps where it has them at that size) or smooth (outlines,
/// antialiased, as a printed page shows them). Vector devices draw the exact one's outlines.
struct FaceTwins {
  QRawFont exact;
  QRawFont smooth;
  void SetPixelSize(double size) {
    exact.setPixelSize(size);
    smooth.setPixelSize(size);
  }
};

/// How a character is drawn: the face that draws it at the font's size (and its smooth
/// twin), its glyph there (0, the missing glyph, when that face lacks it), its advance in
/// device units, and whether the font's own face has it.
struct CharGlyph {
  QRawFont face;
  QRawFont smoothFace;
  quint32 index = 0;
  double advance = 0;
  bool carried = false;  ///< by the font's own face
};

/// Characters are looked up once per engine (drawing interfaces share engines through
/// FontCache), so that text drawn again takes its glyphs, advances and the glyph caches of
/// the faces that stand in for missing characters from before.
class FontEngine {
 public:
  explicit FontEngine(const FontSpec& spec);

  /// The regular face of an installed family; an invalid raw font when there is none.
  static QRawFont RegularFace(const QString& family);
  static FaceMetrics ReadMetrics(const QRawFont& face);
  /// True when the family is installed under that very name (not a generic alias).
  static bool IsInstalled(const QString& family);
  /// An installed family that carries the character, the font's own family first; empty
  /// when none does.
  QString FamilyWith(char32_t ch) const;

  const FontSpec& Spec() const { return spec_; }
  const QString& Family() const { return family_; }
  /// The raw font at the vertical em size.
  const QRawFont& Raw() const { return faces_.exact; }
  /// Another family's faces at the same size.
  const FaceTwins& FacesOf(const QString& family) const;
  /// The character as drawn: by the font's own face when it has the character or the
  /// character is user-defined, else by the installed face that has it.
  const CharGlyph& Glyph(char32_t ch) const;
  /// Horizontal em over vertical em: glyphs are drawn scaled by it across.
  double Stretch() const { return stretch_; }
  /// The baseline's distance below the top of the cell, device units.
  double Ascent() const { return ascent_; }
  double CellHeight() const { return cellHeight_; }
  double AverageWidth() const { return averageWidth_; }
  double HorizontalEm() const { return faces_.exact.pixelSize() * stretch_; }
  bool SyntheticBold() const { return syntheticBold_; }
  bool SyntheticItalic() const { return syntheticItalic_; }
  /// The advance of a character in device units, from the face's design metrics; a
  /// character the face lacks measures with the face that draws it instead.
  double Advance(char32_t ch) const { return Glyph(ch).advance; }
  bool Carries(char32_t ch) const { return faces_.exact.supportsCharacter(ch); }

 private:
  static FaceTwins RegularTwins(const QString& family);
  static QString InstalledFamily(const FontSpec& spec);
  void ChooseStyle(bool bold, bool italic);
  CharGlyph LookUp(char32_t ch) const;

  FontSpec spec_;
  QString family_;
  FaceTwins faces_;
  double stretch_ = 1;
  double ascent_ = 0;
  double cellHeight_ = 0;
  double averageWidth_ = 0;
  bool syntheticBold_ = false;
  bool syntheticItalic_ = false;
  mutable std::unordered_map<char32_t, CharGlyph> glyphs_;
  mutable std::map<QString, FaceTwins> others_;  ///< FacesOf's faces, each made once
};

}  // namespace platform
