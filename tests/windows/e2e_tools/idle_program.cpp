// Does nothing for 30 seconds: a program the tests start under the name of
// another (a screen reader's) to see it found in the process list.
#include <windows.h>

int main() {
  Sleep(30000);
  return 0;
}
