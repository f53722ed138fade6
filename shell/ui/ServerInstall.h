// The installation switches and the update offered from the server at start.
#pragma once

namespace platform {
class TWindow;
}

/// When the server directory holds the installer, asks whether to update; on Yes starts it
/// ("zavon.ini" "ZVQEL") in the server directory. True when it started.
bool OfferServerUpdate();
/// "/qrn=" and "/dic=" among the arguments: the signed-in user's paper and dictionary
/// directories are set through the user's own settings.
void ApplyInstallUserDirectories(platform::TWindow* parent, int argc, const char* const* argv);
/// Records the server directory in the settings, applies the user directories and says the
/// workstation is installed. The run then ends.
void InstallWorkstation(platform::TWindow* parent, const char* serverPath, int argc,
                        const char* const* argv);
/// Prepares the system directory (its database made when missing), installs the shipped
/// files and sample papers, applies the user directories, writes the version file and says
/// it is done. The run then ends: true when the installation is complete.
bool InstallSystem(platform::TWindow* parent, const char* path, int argc, const char* const* argv);
