#pragma once

namespace kelmo::platform {

class Canvas;
class Clock;
class MediaPlayer;
class ProcessHost;
class RandomSource;
class StallWatch;

// What the form reaches outside itself, named as the form names them. A
// backend's run hands it the real window, sound and clock; tests hand it
// fakes.
struct FormServices {
  platform::Canvas &Canvas;
  platform::MediaPlayer &MediaPlayer1;
  platform::Clock &Clock;
  platform::RandomSource &Random;
  platform::ProcessHost &Host;
  platform::StallWatch &Stalls;
};

} // namespace kelmo::platform
