// The page around the screen, as the web display and the web entry speak to it: the page's own
// script (page/page.js) answers each call. Everything here runs on the program's one thread;
// the calls that wait give the browser its turn (by ASYNCIFY) and come back when they are done.
#pragma once

#include <cstdint>
#include <string>

#include "platform/web/browser_keys.h"
#include "platform/web/take_in.h"

// What the program is doing while the page has its turn, for the page's status and for tests.
enum class PageState : int {
  Pausing = 1,  // in a timed wait
  Polling = 2,  // asking whether a key is waiting, between frames of its own
  Waiting = 3,  // blocked on a key read with the keyboard empty
  Storing = 4,  // storing the folder in the browser's storage
};

// Puts a picture of width x height pixels on the screen canvas, 4 bytes a pixel (R, G, B, A),
// row by row; the canvas takes the picture's size.
void PageShow(const uint8_t* rgba, int width, int height);
// Tells the page what the program does until it next calls, and whether keys wait in the
// keyboard.
void PageStatus(PageState state, bool keysWaiting);
// Gives the browser its turn for ms milliseconds.
void PageSleep(uint32_t ms);
// Gives the browser its turn until the page has a key-down or a file for the program.
void PageWaitForNews();

// The oldest key-down the page holds for the program; false when there is none.
bool PageNextKey(BrowserKeyDown& key);
// The oldest file the page was given and has written to path for the program, under the name
// it came with, and how it came; false when there is none.
bool PageNextFile(std::string& path, std::string& name, GivenAs& given);
// Tells the user on the page what became of a file the page was given.
void PageTellFile(const std::string& text, bool refused);

// Stores the current folder in the browser's storage and comes back when it is stored (or
// the page has told the user why it could not be).
void PageStoreFolder();
