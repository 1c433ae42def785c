#pragma once

// The Windows API for the backend and its tests. <windows.h> renames
// functions by macro for its UTF-16 flavour; one of those names is also the
// canvas's own (TextOut), so that macro goes. The backend calls the "W"
// functions by their full names.
#include <windows.h>

#undef TextOut
