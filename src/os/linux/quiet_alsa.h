#pragma once

namespace kelmo::platform {

// A sound library that tries ALSA among its audio drivers lets ALSA print, on
// a machine without a sound card, a handful of "ALSA lib ..." lines on stderr
// before it moves on and the game plays into silence. This gives ALSA an
// error handler that drops its messages; the sound library reports its own
// failures, and the game needs none of ALSA's detail. Call it before the
// audio starts;
// it does nothing where ALSA is not installed.
void QuietAlsaMessages();

} // namespace kelmo::platform
