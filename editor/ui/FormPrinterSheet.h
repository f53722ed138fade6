// The sheet a form's printer takes, as a preview shows it: the printer paper's size and the
// part of it the printer prints on, from the form's own printer choice.
#pragma once

#include "platform/draw/DrawTypes.h"

class GDI;
class QRNFileData;

/// The printer paper's width, height (0.1 mm) and orientation for the form's printer choice.
void PrinterSheetOfForm(QRNFileData& form, int& width, int& height, int& orientation);

/// The printable area of that sheet, in page units.
platform::Rect PrintableAreaOfForm(QRNFileData& form);

/// The rectangle's outline in thin lines.
void DrawOutline(GDI& gdi, const platform::Rect& rect);
