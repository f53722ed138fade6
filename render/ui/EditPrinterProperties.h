// The printer's own settings for a page, chosen by the user in the page set-up dialog.
#pragma once

/// Shows the page set-up dialog of `printer` (-1 the default) for the page settings given
/// (as the printer table takes them). On OK the orientation becomes the one chosen and the
/// paper the printer's first paper of the chosen size's code (unchanged when it has none);
/// the bin stays. False, changing nothing, on Cancel or for a printer whose settings cannot
/// be loaded. For a print-station printer the station dialog runs instead (its default
/// printer chosen, true on OK) and the choices stay.
bool EditPrinterProperties(int printer, int builtin, int width, int height, int orientation,
                           int& paper, int& chosenOrientation, int& bin);
