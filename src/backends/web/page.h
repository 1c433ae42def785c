#pragma once

#include <cstdint>

// The page's side of the browser backend, written in JavaScript
// (kelmo_library.js): the visible canvas, the text engine, Web Audio, the
// lines under the canvas, and the waits that hand control back to the page.
extern "C" {
// Sets up the page around the canvas: its scale, its context menu, sound
// after the first gesture.
void kelmo_page_attach();
// Shows RGBA pixels, row by row, on the page's canvas.
void kelmo_present(const std::uint8_t *rgba, int width, int height);
// Turns the icon's 0xAARRGGBB pixels into the page's icon.
void kelmo_set_icon(const std::uint32_t *argb, int width, int height);

// Suspends the program until kelmo_wake; the page runs meanwhile.
void kelmo_wait_for_input();
// Resumes a program suspended in kelmo_wait_for_input, once the page's
// current event has been handled.
void kelmo_wake();
// Suspends the program for good: nothing of it runs again.
void kelmo_wait_forever();

// What a pass of the game's busy loops costs, in milliseconds, and how many
// were timed: while the start-up speed measurement counted (in all, and in
// each of its `slots` quarter seconds in turn), and in the pauses since.
void kelmo_report_pace(double countingMsPerPass, double countingPasses, const double *slotMsPerPass,
                       int slots, double pauseMsPerPass, double pausePasses);

// A line under the canvas and in the console.
void kelmo_report_error(const char *message);
// Says under the canvas that the game has ended and how to start anew.
void kelmo_page_ended();

// The narration's side of the page (kelmo_news.js). Sets the live regions
// and the board's grid up, in `language` (a BCP 47 tag, the sentences'
// language), or, when `on` is 0, leaves them silent.
void kelmo_narration_start(int on, const char *language);
// Says a sentence in the live region: the polite one, or with `assertive`
// 1 the one that cuts in. The sentences of one handler are said together.
void kelmo_say(const char *sentence, int assertive);
// Shows the board in the grid: 81 cell names, a line each, row by row from
// the top left, and the index of the cell under the cursor frame.
void kelmo_show_board(const char *cellNames, int cursorIndex);

// Measures a line of text: its advance, the font's height and its baseline,
// in pixels. `family` is the font's name; `bold` is 0 or 1.
void kelmo_text_measure(const char *family, double pixelSize, int bold, const char *text,
                        int *width, int *height, int *baseline);
// Writes the coverage of each pixel, 0 to 255, of the measured line.
void kelmo_text_render(const char *family, double pixelSize, int bold, const char *text,
                       int baseline, int width, int height, std::uint8_t *coverage);

// Keeps interleaved samples as the open cue; returns 0 when the page has no
// sound at all.
int kelmo_audio_load(const float *samples, int frames, int channels, int sampleRate);
// Starts the open cue from its beginning, cutting off what sounds.
void kelmo_audio_play();
// Stops the sound and forgets the open cue.
void kelmo_audio_close();
}
