// The way to the desktop's services on the session bus, any of which may take long to answer or never do so.
#pragma once

#include <functional>

namespace orvanto {

// Runs `task` on the one thread that is kept for such calls. It has an event loop, and takes tasks in order. Where the
// desktop has no session bus the task is dropped.
void run_with_session_bus(std::function<void()> task);

} // namespace orvanto
