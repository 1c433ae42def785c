#pragma once

#include "platform/services/process_host.h"

namespace kelmo::web {

using namespace platform;

class PageWindow;

// A page cannot close itself: ending the game leaves its last picture on the
// canvas, stops the input and says under it that a reload starts a new game.
class PageProcessHost : public ProcessHost {
public:
  [[noreturn]] void EndProcess(int status) override;
  void SetPage(PageWindow *page) { Page = page; }

private:
  PageWindow *Page = nullptr;
};

} // namespace kelmo::web
