#pragma once

namespace kelmo::platform {

// SDL tries the ALSA sound library among its audio drivers, and on a machine
// without a sound card ALSA prints a handful of "ALSA lib ..." lines on
// stderr before SDL moves on and the game plays into silence. This gives ALSA
// an error handler that drops its messages; SDL reports its own failures, and
// the game needs none of ALSA's detail. Call it before SDL starts its audio;
// it does nothing where ALSA is not installed.
void QuietAlsaMessages();

} // namespace kelmo::platform
