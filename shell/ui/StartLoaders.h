// The signed-in user's tables, loaded at start and again after a change of user: the
// dictionaries, the signature and seals; and the sign-in's record taken into the run.
#pragma once

#include <string>

class DictionFile;
namespace platform {
class TWindow;
}
struct LoginResult;
struct SignatureSettings;
struct UserDetails;

/// The signed-in user's fields of the run from a sign-in.
void StoreSignIn(const LoginResult& result);
/// The user's directories and texts of the run from the user's record.
void StoreUserDetails(const UserDetails& details);

/// Opens the user's default dictionary (the run's dictionary directory and name) in place
/// of the current one; "無法載入內定詞庫檔" when it does not open. Nothing without a name.
void LoadDefaultDictionary();
/// Lets the default dictionary go.
void ReleaseDefaultDictionary();
/// The default dictionary; null when none is open.
DictionFile* DefaultDictionary();

/// True when `target` is missing or older than `source`.
bool IsFileNewer(const char* source, const char* target);
/// Copies the server's newer dictionaries ([ZVQEL] AutoDicTrans and AutoDicTrans_Path) into
/// the directory, then reloads the default dictionary when one was copied.
void LoadServerDictionaries(const char* dictionaryDirectory);
void ReloadDictionaries();

/// The signed-in user's signature and seals (nothing for an outside caller or without a
/// system path); a failure to read them is shown and leaves none in use (those of an older,
/// unsealed file only wait for the setup dialog). Then ReloadDictionaries.
void LoadSignatureSettings();
/// The signature of the signed-in user; null when none was loaded.
const SignatureSettings* SignedInSignature();
/// The signature setup dialog on the signed-in user's signature, or prefilled from an older,
/// unsealed file when none is in use; on OK the settings are stored sealed and used
/// ("無法寫入電子簽章資訊" when they cannot be stored).
void RunSignatureSetup(platform::TWindow* parent);
/// Forgets the sign-in's signature and record (a new run).
void ResetSignIn();
