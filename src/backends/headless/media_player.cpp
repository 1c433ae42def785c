/*
 * Reads a cue only to check it and keeps just its name, which Play writes out.
 */
#include "backends/headless/media_player.h"

#include "platform/media/wav_file.h"

#include <filesystem>

namespace kelmo::headless {

using namespace platform;

void MediaPlayer::Open() {
  // Cleared before the read, so a file that fails leaves no earlier cue open.
  OpenCue.clear();
  ReadWavFile(FileName); // throws PlatformError naming the file
  OpenCue = std::filesystem::path(FileName).filename().string();
}

void MediaPlayer::Play() {
  if (Output && !OpenCue.empty())
    std::fprintf(Output, "cue %s\n", OpenCue.c_str());
}

void MediaPlayer::Close() {
  OpenCue.clear();
}

} // namespace kelmo::headless
