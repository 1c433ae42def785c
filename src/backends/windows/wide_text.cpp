/*
 * Converts between UTF-8 and UTF-16 by calling Windows twice, once for the length and once to fill
 * a string of that size. A failed conversion gives an empty string, which WideText takes as the
 * sign to try the system's code page.
 */
#include "backends/windows/wide_text.h"

#include "backends/windows/windows_api.h"

#include <climits>

namespace kelmo::windows {

namespace {
std::wstring Convert(UINT codePage, DWORD flags, std::string_view text) {
  // The Windows call takes its length as an int, so longer text is refused, not cut short.
  if (text.empty() || text.size() > INT_MAX)
    return {};
  const int length = static_cast<int>(text.size());
  int wide = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
  if (wide <= 0)
    return {};
  std::wstring result(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), length, result.data(), wide);
  return result;
}
} // namespace

std::wstring WideText(std::string_view text) {
  if (text.empty())
    return {};
  // MB_ERR_INVALID_CHARS makes one bad byte fail the whole text; without it Windows would replace
  // such bytes and the second conversion would not be reached.
  std::wstring utf8 = Convert(CP_UTF8, MB_ERR_INVALID_CHARS, text);
  return utf8.empty() ? Convert(CP_ACP, 0, text) : utf8;
}

std::string Utf8Text(std::wstring_view text) {
  if (text.empty() || text.size() > INT_MAX)
    return {};
  const int length = static_cast<int>(text.size());
  int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0)
    return {};
  std::string result(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), bytes, nullptr, nullptr);
  return result;
}

std::string SystemMessage(unsigned long errorCode) {
  wchar_t *buffer = nullptr;
  // Windows allocates the buffer, so it must go back through LocalFree. Inserts such as %1 stay as
  // they are, because no arguments are passed.
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, errorCode, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
  std::wstring message = length && buffer ? std::wstring(buffer, length) : std::wstring();
  if (buffer)
    LocalFree(buffer);
  while (!message.empty() &&
         (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
    message.pop_back();
  // A code without a system text is still reported, by its number.
  if (message.empty())
    return "system error " + std::to_string(errorCode);
  return Utf8Text(message);
}

} // namespace kelmo::windows
