/*
 * Checks the name match alone against a table, then the check for running readers against a real
 * process. For the latter an idle program is copied to the temp folder as nvda.exe, started,
 * polled for and ended.
 */
#include "backends/windows/screen_reader_process.h"
#include "backends/windows/windows_api.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmo::testing {
namespace {

TEST(WindowsScreenReaderProcess, KnowsTheReadersProgramsByNameInAnyCase) {
  const struct {
    const wchar_t *Name;
    bool Reader;
  } cases[] = {
      {L"nvda.exe", true},     {L"NVDA.EXE", true},        {L"jfw.exe", true},
      {L"Narrator.exe", true}, {L"nvda_slave.exe", false}, {L"nvda", false},
      {L"xnvda.exe", false},   {L"explorer.exe", false},   {L"", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Name, c.Name + std::wstring(c.Name).size()));
    EXPECT_EQ(windows::IsScreenReaderProgram(c.Name), c.Reader);
  }
}

// A program started under NVDA's name in this session is seen while it
// runs, and not once it has ended. (NVDA, JAWS and Narrator themselves do
// not run here.)
TEST(WindowsScreenReaderProcess, SeesAReadersProgramRunningInThisSession) {
  ASSERT_FALSE(windows::ScreenReaderProcessRuns()) << "a reader's program runs already";
  wchar_t folder[MAX_PATH];
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring reader = std::wstring(folder) + L"nvda.exe";
  // FALSE lets the copy replace an nvda.exe left behind by an earlier run.
  ASSERT_TRUE(CopyFileW(KELMO_IDLE_PROGRAM, reader.c_str(), FALSE));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, hence a mutable string. The quotes keep a temp
  // path with spaces as one argument.
  std::wstring command = L"\"" + reader + L"\"";
  ASSERT_TRUE(CreateProcessW(reader.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  bool seen = false;
  // The new process may not show at once: up to 200 tries, 25 ms apart, give it about five
  // seconds.
  for (int i = 0; i < 200 && !seen; ++i) {
    seen = windows::ScreenReaderProcessRuns();
    if (!seen)
      Sleep(25);
  }
  EXPECT_TRUE(seen);
  TerminateProcess(process.hProcess, 0);
  // TerminateProcess only starts the ending; without this wait the check below could still see the
  // process.
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_FALSE(windows::ScreenReaderProcessRuns()) << "seen after it ended";
  DeleteFileW(reader.c_str());
}

} // namespace
} // namespace kelmo::testing
