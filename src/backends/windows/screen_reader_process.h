#pragma once

#include <string_view>

namespace kelmo::windows {

// Whether a program's file name ("nvda.exe") is a screen reader's: NVDA,
// JAWS or Narrator, in any case of letters.
bool IsScreenReaderProgram(std::wstring_view exeName);

// Whether a screen reader's program runs in this process's session (another
// user's session on the same machine does not count), for a reader that does
// not set the system's screen reader flag. Reads the system's process list
// once, at most a bounded number of entries; it never waits on a process.
bool ScreenReaderProcessRuns();

} // namespace kelmo::windows
