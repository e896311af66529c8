// The window's key translation: an SDL key-down as the PC keyboard would have given it, unless
// it is one of the window's own keys.
#pragma once

#include <SDL.h>

#include "platform/pc/host_modifiers.h"

// The keys that belong to the window and never reach the program: Alt+Enter (either Enter)
// switches full screen, Ctrl+F5 writes a picture of the screen.
enum class WindowKey { None, Fullscreen, Shot };
WindowKey WindowKeyOf(const SDL_Keysym& key);

// The keystroke of a key-down that is not the window's own. Enter, Esc, Backspace, Tab,
// F1 to F12, the arrows, Home, End, PgUp, PgDn, Ins and Del give their key. Keypad digits and the
// point give their extended key, replaceable: with Num Lock on their text replaces it. Letter keys
// with Ctrl or Alt, and Cmd+Backspace, give what ModifierKeystroke makes of them, the letter taken
// from the layout, or from the key's place where the layout has no Latin letters; Ctrl with Alt
// counts as Alt. Any other key gives nothing of its own: its text input, if any, is the keystroke.
KeyDownKeystroke TranslateKey(const SDL_Keysym& key);
