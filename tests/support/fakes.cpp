/*
 * Feeds the game scripted answers and records what it asks for. The clock and the random source
 * take from the front of their queues and fall back on a rule of their own once these run dry; the
 * media player and the rasterizer log calls in order.
 */
#include "support/fakes.h"

namespace kelmo::testing {

namespace {
std::string BaseName(const std::string &path) {
  auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void RecordingMediaPlayer::Open() {
  std::string name = BaseName(FileName);
  Calls.push_back("open " + name);
  // Cleared before anything can throw, so a failed open leaves no cue open, not even the previous
  // one.
  OpenFile.clear();
  if (OnCall)
    OnCall(Calls.back());
  if (Missing.count(name))
    throw platform::PlatformError(FileName, "file not found");
  OpenFile = name;
}

void RecordingMediaPlayer::Play() {
  Calls.push_back("play " + OpenFile);
  if (OnPlay)
    OnPlay();
  if (OnCall)
    OnCall(Calls.back());
}

void RecordingMediaPlayer::Close() {
  Calls.push_back("close");
  OpenFile.clear();
  if (OnCall)
    OnCall(Calls.back());
}

std::vector<std::string> RecordingMediaPlayer::Named(const std::string &kind) const {
  std::vector<std::string> result;
  // Matches only at the start and with the space, so "close", which has none, is never listed.
  for (const std::string &call : Calls)
    if (call.rfind(kind + " ", 0) == 0)
      result.push_back(call.substr(kind.size() + 1));
  return result;
}

int ScriptedClock::SecondsDigit() {
  ++Reads;
  if (!Digits.empty()) {
    Last = Digits.front();
    Digits.pop_front();
  }
  return Last;
}

double ScriptedRandom::Random() {
  ++Draws;
  if (!Values.empty()) {
    double value = Values.front();
    Values.pop_front();
    return value;
  }
  // xorshift64*, top 32 bits: reals in steps of 2^-32.
  State ^= State >> 12;
  State ^= State << 25;
  State ^= State >> 27;
  unsigned long long mixed = State * 2685821657736338717ULL;
  // The top 32 bits over 2^32 stay below 1: at most 4294967295 / 4294967296.
  return static_cast<double>(mixed >> 32) / 4294967296.0;
}

const platform::TextMask &BoxTextRasterizer::Render(const platform::FontSpec &font,
                                                    std::string_view text) {
  if (Recording)
    Rendered.push_back({font.Size, std::string(text)});
  static const platform::TextMask Nothing;
  if (Blank)
    return Nothing;
  // The text itself is left out, since texts of equal length give the same box: "ab" and "cd" at
  // size 10 share one 20 by 20 mask.
  auto key = std::make_tuple(font.Size, text.size(), Ink);
  auto found = Cache.find(key);
  if (found != Cache.end())
    return found->second;
  platform::TextMask mask;
  mask.Width = font.Size * static_cast<int>(text.size());
  mask.Height = 2 * font.Size;
  mask.Coverage.assign(static_cast<std::size_t>(mask.Width) * mask.Height, Ink);
  return Cache.emplace(key, std::move(mask)).first->second;
}

} // namespace kelmo::testing
