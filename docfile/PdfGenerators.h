// The portable-document (PDF) generators that attachments could be converted with. None is
// installed in this system: every query answers "none", and the commands that would use a
// generator stay disabled.
#pragma once

int GetPdfGeneratorCount();
/// The empty text for every index.
const char* GetPdfGeneratorName(int index);
bool PdfGeneratorHandles(int index, const char* path);
/// 0 the empty text, 1 the text of error 1, 2 to 6 the generators' own failures, any other
/// code the text of error 0.
const char* GetPdfGeneratorErrorText(int code);

/// The generator entry points beyond the queries above; with no generators each gives 0.
int PdfGeneratorStart(int index);
int PdfGeneratorConvert(int index, const char* source, const char* target);
int PdfGeneratorGetOptions(int index);
int PdfGeneratorSetOptions(int index, int options);
int PdfGeneratorEnd(int index);

/// Waits for a file that a generator writes: up to 100 half-second waits for it to appear,
/// then tenth-of-a-second checks until six successive checks find the same size above 0.
/// False when it never appears or disappears while waited for.
bool WaitForFileStable(const char* path);
