// The refused font-embedding output: draws nothing and posts why.
#include "render/DynaGDI.h"

#include "base/Error.h"

namespace {

constexpr const char* kRefusal = "本版本不支援DodeViv，請取消存檔加存字形功能";

}  // namespace

DynaGDI::DynaGDI(const char* target) : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000) {
  SetScreen(false);
  if (target != nullptr && *target != '\0') PostErrorText(kRefusal);
}

DynaGDI::~DynaGDI() = default;

void DynaGDI::SetFont(const FontAttr& attr, int fontIndex) { StoreCurrentFont(attr, fontIndex); }

FontData* DynaGDI::SetFontData(FontData*) { return nullptr; }

void DynaGDI::CharOut(int, int, int) { PostErrorText(kRefusal); }

void DynaGDI::FillBox(int, int, int, int, int, int, Colour, Colour) {}

void DynaGDI::FillRect(int, int, int, int, int, int, Colour, Colour) {}

void DynaGDI::DrawLine(int, int, int, int, int, int, Colour, int*, int*) {}

void DynaGDI::DrawBezier(int, int, int, int, int, int, int, int, int, int, Colour, int*, int*) {}

void DynaGDI::DrawArc(int, int, int, int, int, int, int, int, int, Colour, int*, int*) {}

void DynaGDI::DrawImage(int, int, int, int, int, int, ImageData*) {}

void DynaGDI::BeginPath() {}

void DynaGDI::CloseFigure() {}

void DynaGDI::FillPath(int, int, Colour, Colour) {}

void DynaGDI::SetClip(int, int, int, int) {}

void DynaGDI::ResetClip() {}

void DynaGDI::DrawOleObject(int, int, int, int, Site*) {}

bool DynaGDI::ReportUnsupported() {
  PostErrorText(kRefusal);
  return false;
}
