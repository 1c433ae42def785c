#pragma once

#include "platform/services/process_host.h"

namespace kelmo::web {

class Window;

// A page cannot close itself: ending the game leaves its last picture on the
// canvas, stops the input and says under it that a reload starts a new game.
class ProcessHost : public platform::ProcessHost {
public:
  [[noreturn]] void EndProcess(int status) override;
  void SetPage(Window *page) { Page = page; }

private:
  Window *Page = nullptr;
};

} // namespace kelmo::web
