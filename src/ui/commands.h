#pragma once

namespace kelmo {

class TForm1;

// The commands that a key and a picture button give alike.

// F2 and the new-game button: the board, the score and the selection start
// afresh, and the screen shows the new game.
void StartNewGame(TForm1 &form);

// S and the sound switch: sound on if it was off, else off; the switch's
// picture shows the new state.
void ToggleSound(TForm1 &form);

} // namespace kelmo
