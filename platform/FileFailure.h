// Why a file could not be made or written, in the few kinds a person can act on: the system's
// messages name the kind beside the path.
#pragma once

namespace platform {

enum class FileFailure {
  kNone,
  kNoFolder,  ///< the folder does not exist, or a part of the path is no folder
  kDenied,    ///< no permission to write there, or a file system mounted read-only
  kNoSpace,   ///< the disk or the user's quota is full
  kIsFolder,  ///< a folder stands where the file would be
  kOther,
};

/// The kind of the error the last failing call of this thread left behind.
FileFailure LastFileFailure();

}  // namespace platform
