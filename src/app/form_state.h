#pragma once

#include "game/board.h"
#include "platform/text/short_text.h"

#include <array>
#include <cstdint>
#include <string>

namespace kelmo {

// The seed queues of the path search. Each holds every seed a search can push
// (a cell is pushed at most once per queue), so no pending seed is ever lost.
struct SeedQueue {
  static constexpr int Slots = 81;
  std::array<int, Slots + 1> Rows{}, Cols{}, Starts{}; // slots 1..Slots
  int WritePos = 0, ReadPos = 0, WriteWraps = 0, ReadWraps = 0;
};

// All of the game's state, in one place that the form owns. Everything
// starts zeroed, texts empty; the comments say who writes what.
struct FormState {
  // --- The board and the new game --------------------------------------
  Grid<CellCode> Board{};
  std::array<TemplateRow, BoardSize + 1> BoardTemplate{}; // rows 1..11
  std::array<PathEntry, PathListSize + 1> PathList{};     // entries 1..65

  // --- Score and the end of the game --------------------------------------
  int Score = 0;
  int GameOver = 0;                // 1 once no empty cell is left after a spawned ball
  int SpawnCount = 0;              // balls placed in the current spawning; stops above 4
  std::uint8_t SpawnAfterMove = 0; // cleared by a removal; spawning follows while 1

  // --- Cells the operations hand to one another -----------------------------
  int CurRow = 0, CurCol = 0;       // the ball to move, or the cell just filled
  int TargetRow = 0, TargetCol = 0; // destination of a move
  int SelRow = 0, SelCol = 0;       // board indices of the selected ball
  int PickRow = 0, PickCol = 0;     // the picked cell, 0 to 8

  // --- Frames and selection -------------------------------------------------
  int CursorRow = 0, CursorCol = 0; // white cursor frame, 1 to 9
  int MarkRow = 0, MarkCol = 0;     // yellow selection frame, 1 to 9
  int FrameMode = 0;                // 1 cursor frame only, 2 both frames
  std::uint8_t NoSelection = 0;     // 1 while no ball is selected

  // --- The move ---------------------------------------------------------------
  CellCode MovingCode{};      // code of the travelling ball
  std::uint8_t PathFound = 0; // 1 when the search reached the ball

  // --- Shared texts, sound, speed -------------------------------------------
  std::string ColorText;    // colour digit before a run check; score text after a redraw
  int SoundOn = 0;          // 1 sound on, 0 off
  std::string AppDir;       // current directory at start-up
  double DelayFactor = 0;   // calibrated speed; 0 until the calibration
  int LoopI = 0, LoopJ = 0; // loop counters shared by several operations

  // --- Spawning ---------------------------------------------------------------
  int BallColor = 0;    // colour drawn for the next ball, 2 to 7
  double RandValue = 0; // the latest random draw

  // --- Run check ----------------------------------------------------------------
  std::array<int, BoardSize + 1> RemoveRows{}, RemoveCols{}; // entries 1..11
  int DiagStep = 0;                                          // column step on the diagonals
  int RunFlag = 0; // -1 once a run was removed in the current check

  // --- Path search ----------------------------------------------------------------
  Grid<CellCode> SearchBoard{};
  Grid<int> Distance{}; // labels of the fill; 99 for an unreached cell
  SeedQueue LeftSeeds, RightSeeds;

  // --- Path trace -------------------------------------------------------------------
  int PathLen = 0;   // entries appended by the trace, before compression
  int PathCount = 0; // entries of the compressed list, which the ball travels
  // 1 when the traced list was unusable (looping, too long, or not a chain of
  // empty cells) and a shortest way was listed in its place.
  std::uint8_t PathFallback = 0;
  int TraceRow = 0, TraceCol = 0;
  int TraceDist = 0;
  // The text an entry's numbers are built in. RecordStep looks their last two
  // characters up in a table instead, with the same entries: building the
  // text for each of the three numbers of every traced cell made deciding a
  // move on a crowded board cost some 70 % more instructions, and nothing
  // reads the text. So it stays empty.
  std::string NumText;

  // --- Animation --------------------------------------------------------------------
  int StepRow = 0, StepCol = 0; // cell where the current step starts
  int StepDX = 0, StepDY = 0;   // pixels per frame, -1, 0 or 1
  int AnimDX = 0, AnimDY = 0;   // offset from the start cell's corner
  int FrameNo = 0;              // 1 to 56
};

} // namespace kelmo
