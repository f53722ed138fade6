// The sheet a form's printer takes, from the form's own printer choice: the printer paper's
// size, the part of it the printer prints on, and where the printer's offset puts the page.
#pragma once

#include "platform/draw/DrawTypes.h"

class GDI;
class QRNFileData;

/// The printer paper's width, height (0.1 mm) and orientation for the form's printer choice.
void PrinterSheetOfForm(const QRNFileData& form, int& width, int& height, int& orientation);

/// The printable area of that sheet, in page units.
platform::Rect PrintableAreaOfForm(const QRNFileData& form);

/// The printer's offset for the form's paper (0.1 mm): the origin a printed page is drawn at.
void PrintOffsetOfForm(const QRNFileData& form, int& dx, int& dy);

/// True when the content's bounds reach left of or above the printable area's origin, or
/// right of or below its end (page units); content on the area's edge still fits.
bool ReachesOutsidePrintableArea(const platform::Rect& content, const platform::Rect& area);

/// The rectangle's outline in thin lines.
void DrawOutline(GDI& gdi, const platform::Rect& rect);
