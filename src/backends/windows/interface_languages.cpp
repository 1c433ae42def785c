/*
 * Asks Windows for the preferred language list and falls back to the single interface language
 * when the list fails, is too long or holds no names. If that fails too, the result is empty.
 */
#include "backends/windows/interface_languages.h"

#include "backends/windows/wide_text.h"
#include "backends/windows/windows_api.h"

namespace kelmo::windows {

namespace {
// The names in a list of NUL-ended names that ends with an empty one.
std::vector<std::string> NamesOfList(const std::wstring &list) {
  // For "fr-FR", NUL, "en-US", NUL, NUL the names start at 0 and 6; at 12 the empty name ends the
  // loop.
  std::vector<std::string> names;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find(L'\0', start);
    if (end == start)
      break;
    if (end == std::wstring::npos)
      end = list.size();
    names.push_back(Utf8Text(std::wstring_view(list).substr(start, end - start)));
    start = end + 1;
  }
  return names;
}
} // namespace

std::vector<std::string> InterfaceLanguages() {
  // The first call, without a buffer, only yields the size needed, in characters.
  ULONG count = 0, size = 0;
  if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0 &&
      size <= MaxListChars) {
    std::wstring list(size, L'\0');
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size))
      if (auto names = NamesOfList(list); !names.empty())
        return names;
  }
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) > 0)
    return {Utf8Text(name)};
  return {};
}

} // namespace kelmo::windows
