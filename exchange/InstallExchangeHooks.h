// What a program does at its start so that the document file reaches the exchange formats it
// starts but cannot include: the EDI export and the conversion of old table forms.
#pragma once

/// Installs the exchange library's hooks into the document file (docfile/ExchangeHooks.h).
void InstallExchangeHooks();
