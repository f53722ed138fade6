// A scene of every kind of drawing call for tests that record a page and play it back
// into another back-end: fills, hatches, solid, dashed and arrowed lines, a curve, an arc,
// an image and a clipped path.
#pragma once

#include "render/GDI.h"
#include "render/ImageData.h"

inline void DrawScene(GDI& gdi, ImageData& image) {
  gdi.FillBox(20, 20, 200, 120, 0, 1, 0xDC9628, 0);
  gdi.FillBox(60, 60, 200, 120, 13, 0, 0, 0);
  gdi.FillRect(260, 20, 460, 140, 6, 1, 0x0000C8, 0);
  gdi.DrawLine(20, 180, 280, 180, 8, 0, 0x008000, nullptr, nullptr);
  // Each dashed line starts its own pattern: a record keeps no phase from the one before.
  gdi.DrawLine(340, 180, 560, 180, 6, 4, 0xC00000, nullptr, nullptr);
  gdi.DrawLine(560, 180, 560, 320, 6, 4, 0xC00000, nullptr, nullptr);
  gdi.DrawLine(340, 300, 540, 300, 5, 0xC0, 0, nullptr, nullptr);
  gdi.DrawBezier(20, 380, 280, 380, 60, 300, 220, 480, 8, 0, 0x004080, nullptr, nullptr);
  gdi.DrawArc(160, 500, 100, 50, 20, 300, 15, 8, 5, 0x800000, nullptr, nullptr);
  gdi.DrawImage(40, 220, 200, 100, 1, 0, &image);
  gdi.SetClip(300, 360, 560, 560);
  gdi.BeginPath();
  gdi.DrawBezier(320, 540, 540, 540, 360, 380, 500, 380, 0, 0, 0, nullptr, nullptr);
  gdi.CloseFigure();
  gdi.FillPath(0, 1, 0x30C0F0, 0);
  gdi.FillBox(280, 500, 300, 100, 9, 0, 0x0000A0, 0);
  gdi.ResetClip();
}
