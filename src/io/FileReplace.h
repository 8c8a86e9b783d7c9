// Writing a file so that a failed or interrupted write never destroys the file that was there.
#pragma once
#include <string>

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it over the
// target. On any failure the temporary file is removed, the target is left as it was and the result is false.
// A target that exists keeps its permission bits; a new one gets the usual ones for the process's umask.
bool replaceFileContents(const std::string &path, const std::string &bytes);
