// The send queue of the transmission pre-processor program: files waiting to be handed to
// it, written as a queue file into its directory. No pre-processor is configured in this
// system, so the queue is never offered; the operations keep their behaviour for callers.
#pragma once

#include <string>

/// No program is configured: false, `path` emptied.
bool GetSendQueueProgram(std::string& path);
/// No queue directory is configured: false, `directory` emptied.
bool GetSendQueueDirectory(std::string& directory);
/// True only when the program and the queue directory exist.
bool IsSendQueueAvailable();

/// Empties the queue, then keeps the directory and the header text of the queue file.
bool SetSendQueue(const char* directory, const char* header);
/// Queues a file of the queue directory with two texts. On failure (ERR_NO_ATTACHMENT for a
/// missing file, or a file outside the directory) the queue is emptied, and the file is
/// deleted when the queue was empty before.
bool AddToSendQueue(const char* path, const char* text1, const char* text2);
/// Writes the header and the queued texts, one line each, into a new "<unique>.dax" of the
/// directory and empties the queue; true at once for an empty queue.
bool FlushSendQueue();
/// Deletes the queued files and empties the queue.
void ClearSendQueue();
/// The queued texts, three per file. For tests.
int GetSendQueueLength();
