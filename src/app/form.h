#pragma once

#include "app/form_state.h"
#include "platform/driver/form_events.h"
#include "platform/driver/form_services.h"
#include "platform/media/bitmap.h"
#include "ui/picture_roles.h"

#include <array>
#include <string>

namespace kelmo {

// What the form reaches outside itself: the canvas, MediaPlayer1, the clock
// and the rest. The program hands it the real ones; tests hand it fakes.
using platform::FormServices;

// The main window of the game: all its state, its six event handlers, and
// the methods they use, which pass data to one another only through the
// state. Each method lives in the folder of its subsystem.
class TForm1 : public FormState, public platform::FormEvents {
public:
  explicit TForm1(const FormServices &services);

  // Window events (app/).
  void FormCreate() override;
  void FormActivate() override;
  void FormPaint() override;
  void FormKeyDown(int key) override;                                      // ui/
  void FormMouseDown(platform::MouseButton button, int x, int y) override; // ui/
  void FormClose() override;

  // The game's methods, by subsystem.
  void NewGame();     // game/
  void SpawnBalls();  // game/
  void CheckRuns();   // game/
  void MoveBall();    // move/
  void RecordStep();  // move/
  void AnimateStep(); // move/
  void DrawScreen();  // ui/
  void PickCell();    // ui/
  void Calibrate();   // timing/
  void Pause();       // timing/
  void ExitGame();    // app/

  // Sound cues (sound/).
  void OpenCue(const std::string &fileName);
  void PlayCue(const std::string &fileName);
  void ReplayCue();

  static constexpr int PictureCount = picture::Count;
  std::array<platform::Bitmap, PictureCount> Pictures;

  // The client area every drawing is placed in.
  static constexpr int ClientWidth = 737;
  static constexpr int ClientHeight = 586;

  // Counts of the speed measurement taken across a stall are taken again,
  // this many times in all at most.
  static constexpr int MeasurementAttempts = 4;

protected:
  platform::Canvas &Canvas;
  platform::MediaPlayer &MediaPlayer1;
  platform::Clock &Clock;
  platform::RandomSource &Random;
  platform::ProcessHost &Host;
  platform::StallWatch &Stalls;
};

} // namespace kelmo
