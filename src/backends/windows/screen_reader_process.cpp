/*
 * Looks for a screen reader by walking a snapshot of the process list and comparing program names
 * with three known ones. A match counts only in the caller's own session, and a system call that
 * fails reads as no reader found.
 */
#include "backends/windows/screen_reader_process.h"

#include "backends/windows/windows_api.h"

#include <tlhelp32.h>

namespace kelmo::windows {

namespace {

// More processes than any desktop runs; past this the rest are not looked at.
constexpr int EntryLimit = 65536;

// Folds only A to Z, so the result does not depend on the locale.
wchar_t Lower(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

} // namespace

bool IsScreenReaderProgram(std::wstring_view exeName) {
  for (const std::wstring_view reader : {L"nvda.exe", L"jfw.exe", L"narrator.exe"}) {
    if (exeName.size() != reader.size())
      continue;
    bool same = true;
    for (std::size_t i = 0; same && i < reader.size(); ++i)
      same = Lower(exeName[i]) == reader[i];
    if (same)
      return true;
  }
  return false;
}

bool ScreenReaderProcessRuns() {
  DWORD ownSession = 0;
  if (!ProcessIdToSessionId(GetCurrentProcessId(), &ownSession))
    return false;
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE)
    return false;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the size is set beforehand.
  entry.dwSize = sizeof entry;
  bool found = false;
  int entries = 0;
  for (bool more = Process32FirstW(snapshot, &entry); more && !found && entries++ < EntryLimit;
       more = Process32NextW(snapshot, &entry)) {
    entry.szExeFile[MAX_PATH - 1] = L'\0';
    DWORD session = 0;
    // The name is tested first, so the session is looked up only for a match.
    found = IsScreenReaderProgram(entry.szExeFile) &&
            ProcessIdToSessionId(entry.th32ProcessID, &session) && session == ownSession;
  }
  CloseHandle(snapshot);
  return found;
}

} // namespace kelmo::windows
