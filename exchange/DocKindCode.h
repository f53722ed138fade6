// The one-character document kind code of the fixed-record and open exchange files: the
// catalogue's type index as a digit or a letter, the types at index 9 and 10 sharing 'A'.
#pragma once

class QELFileData;

/// The code of the catalogue type `type`: '1'..'9' for indexes 0 to 8, 'A' for 9 and 10,
/// then 'B' on. 'Z' when the lowered index is not below the type count less one, and for
/// an index whose letter would pass 'Z'.
char DocKindCode(int type);

/// The catalogue index a code stands for: '1'..'9' give 0 to 8, 'A' gives 9 and 'B'..'Z'
/// give 11 on, so that every type but the second of the pair sharing 'A' reads back as
/// itself. Any other byte gives the last index (DocCatalogue::GetType's answer to an index
/// out of range).
int DocTypeOfKindCode(char code);

/// Loads the shared catalogue of the document's system directory when none is loaded yet, so
/// that the codes a reader meets name their types (a converter loads the catalogue only after
/// the import). A catalogue that cannot be read leaves the built-in one, and no error.
void EnsureDocCatalogue(QELFileData& document);
