// The web page: the visible page on the page's canvas, the PC's keyboard from the browser's.
// The only display that knows the browser, through the page (page.h).
//
// Every wait gives the browser its turn by ASYNCIFY: a timed wait sleeps, a key read with the
// keyboard empty sleeps until the page has a key-down or a file, and a poll for a key gives the
// browser a turn at least every PollTurnMs, so that its events can come in at all. The picture is
// put on the canvas before each such turn, when it changed. Files given to the page are taken
// in (take_in.h) at the program's next look at the keyboard, and the folder is stored in the
// browser's storage after each change, before the program goes on.
#pragma once

#include <memory>

#include "platform/pc/display.h"
#include "platform/web/take_in.h"

constexpr uint32_t PollTurnMs = 20;

// A display for the page; check tells whether an object that came with a link is one the editor
// loads (take_in.h).
std::unique_ptr<Display> CreateWebDisplay(ObjectChecker check);
