#pragma once

#include <string>
#include <string_view>

namespace kelmo::windows {

// The game keeps its texts and file names in UTF-8; Windows takes UTF-16.
// Bytes that are not UTF-8 are read in the system's code page instead, which
// is how a narrow file name from the C++ library may come.
std::wstring WideText(std::string_view text);
std::string Utf8Text(std::wstring_view text);

// The system's own words for an error code from GetLastError, without the
// line break Windows ends them with.
std::string SystemMessage(unsigned long errorCode);

} // namespace kelmo::windows
