// The keypad's glyph button: a raised grey face with the glyph in its middle, sunk while held.
#include "input/ui/FootnoteGlyphButton.h"

#include "input/InputAidSettings.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"

namespace {

constexpr BaseGDI::Colour kFace = 0xC0C0C0;
constexpr BaseGDI::Colour kBlack = 0;

// Packs the first two bytes into one code, lead byte high: the bytes A4 and 40 give 0xA440. The
// casts keep bytes above 0x7F from turning negative before the shift. Null or empty text gives 0.
int GlyphCode(const char* glyph) {
  if (glyph == nullptr || glyph[0] == '\0') return 0;
  return static_cast<unsigned char>(glyph[0]) << 8 | static_cast<unsigned char>(glyph[1]);
}

}  // namespace

TSpecialButton::TSpecialButton(platform::TWindow* parent, int id, const char* glyph, int fontIndex,
                               const KeypadButtonBox& box)
    : platform::TControl(parent, id, glyph, box.left, box.top, box.width, box.height),
      fontIndex(fontIndex),
      glyphCode(GlyphCode(glyph)) {
  // The three messages form one cycle: the press takes the mouse, moves redraw the face, and the
  // release decides whether a command goes out.
  Responses.AddMessage(platform::WM_LBUTTONDOWN, [this](const platform::TMessage&) { Press(); });
  Responses.AddMessage(platform::WM_MOUSEMOVE,
                       [this](const platform::TMessage& msg) { Drag(msg.MousePoint()); });
  Responses.AddMessage(platform::WM_LBUTTONUP,
                       [this](const platform::TMessage& msg) { Release(msg.MousePoint()); });
}

void TSpecialButton::Paint(platform::DrawDevice& dc, bool, const platform::Rect&) {
  const platform::Rect r = GetClientRect();
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  GDI gdi(&dc, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000);
  gdi.SetPattern(0);
  gdi.SetColor(kFace);
  gdi.FillRectangle(0, 0, w - 1, h - 1);
  // Light on the top and left edges with dark on the bottom and right reads as raised; swapping
  // the two colours makes the same face look sunk.
  gdi.SetColor(drawnPressed ? kBlack : BaseGDI::kWhite);
  gdi.Line(0, 0, w - 1, 0);
  gdi.Line(0, 0, 0, h - 1);
  gdi.SetColor(drawnPressed ? BaseGDI::kWhite : kBlack);
  gdi.Line(0, h - 1, w - 1, h - 1);
  gdi.Line(w - 1, 0, w - 1, h - 1);

  const int cell = GetSystemFontHeight();
  // The footnote font setting, when on, overrides the font index given to the constructor.
  const int font = GetFootnoteFixFont() ? GetFootnoteFontIndex() : fontIndex;
  FontAttr attr;
  attr[FontAttr::kWidth] = cell;
  attr[FontAttr::kHeight] = cell;
  attr[FontAttr::kFontIndex] = font;
  gdi.CreateFont(attr, font, true);
  gdi.SetColor(kBlack);
  // The glyph moves one pixel right and down with the sunk face. With a width of 30 and a cell of
  // 16 it starts at x 7, or at 8 while pressed.
  const int shift = drawnPressed ? 1 : 0;
  gdi.BaseGDI::CharOut((w - cell) / 2 + shift, (h - cell) / 2 + shift, glyphCode);
}

void TSpecialButton::Press() {
  SetCapture();
  captured = true;
  DrawPressed(true);
}

void TSpecialButton::Drag(platform::Point at) {
  if (captured) DrawPressed(Inside(at));
}

void TSpecialButton::Release(platform::Point at) {
  ReleaseCapture();
  // Worked out before `captured` is cleared; a release without an earlier press on this button
  // sends nothing.
  const bool send = captured && Inside(at);
  captured = false;
  DrawPressed(false);
  // The send comes last because the parent's handler may close the dialog, so no member is touched
  // after it.
  if (send && GetParent() != nullptr) {
    GetParent()->SendMessage(platform::WM_COMMAND, static_cast<std::uintptr_t>(GetId()));
  }
}

bool TSpecialButton::Inside(platform::Point at) const {
  const platform::Rect r = GetClientRect();
  return at.x >= r.left && at.x <= r.right && at.y >= r.top && at.y <= r.bottom;
}

void TSpecialButton::DrawPressed(bool pressed) {
  // Mouse moves arrive in great number during a drag; only a change of state asks for a repaint.
  if (pressed == drawnPressed) return;
  drawnPressed = pressed;
  if (IsWindow()) Invalidate();
}
