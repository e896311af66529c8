/*
 * Checks how key-downs are sorted, using SDL key symbols built by hand, so no window or event
 * queue takes part. One table sends each key through TranslateKey and compares the result, written
 * out as text, with the codes a program would read. The other asks WindowKeyOf which keys the
 * window keeps for itself. Rows are independent of each other and carry a name that is printed
 * when they fail.
 */
#include "platform/window/window_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "support/key_down_text.h"

namespace {

// The scancode stays unknown in rows where the symbol alone should decide; the letter rows pass
// one because the key's place can matter there.
SDL_Keysym Sym(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
               SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym key{};
  key.sym = sym;
  key.mod = mod;
  key.scancode = scancode;
  return key;
}

// What a key-down gives, as KeyDownText writes it.
std::string Gives(const SDL_Keysym& key) {
  return KeyDownText(TranslateKey(key));
}

// A wanted text starting with "0," is a two-part code, and "-" stands where the key-down gives
// nothing and the text typed counts instead. Symbol and place disagree on purpose in two rows: Q
// at the place of A still gives 0,16, so a Latin symbol wins, while the symbol 0x444 is no Latin
// letter, so place A decides and Ctrl gives 1.
TEST(WindowKeys, HostKeysAsThePcKeyboardGivesThem) {
  struct Case {
    const char* Name;
    SDL_Keysym Key;
    const char* Want;
  } cases[] = {
      {"Enter", Sym(SDLK_RETURN), "13"},
      {"keypad Enter", Sym(SDLK_KP_ENTER), "13"},
      {"Esc", Sym(SDLK_ESCAPE), "27"},
      {"Backspace", Sym(SDLK_BACKSPACE), "8"},
      {"Cmd+Backspace is Ins", Sym(SDLK_BACKSPACE, KMOD_LGUI), "0,82"},
      {"Tab", Sym(SDLK_TAB), "9"},
      {"Shift+Tab", Sym(SDLK_TAB, KMOD_LSHIFT), "9"},
      {"F1", Sym(SDLK_F1), "0,59"},
      {"F5", Sym(SDLK_F5), "0,63"},
      {"F10", Sym(SDLK_F10), "0,68"},
      {"F11", Sym(SDLK_F11), "0,133"},
      {"F12", Sym(SDLK_F12), "0,134"},
      {"Home", Sym(SDLK_HOME), "0,71"},
      {"Up", Sym(SDLK_UP), "0,72"},
      {"PgUp", Sym(SDLK_PAGEUP), "0,73"},
      {"Left", Sym(SDLK_LEFT), "0,75"},
      {"Right", Sym(SDLK_RIGHT), "0,77"},
      {"End", Sym(SDLK_END), "0,79"},
      {"Down", Sym(SDLK_DOWN), "0,80"},
      {"PgDn", Sym(SDLK_PAGEDOWN), "0,81"},
      {"Ins", Sym(SDLK_INSERT), "0,82"},
      {"Del", Sym(SDLK_DELETE), "0,83"},
      {"keypad 7", Sym(SDLK_KP_7), "0,71 held"},
      {"keypad 8", Sym(SDLK_KP_8), "0,72 held"},
      {"keypad 9", Sym(SDLK_KP_9), "0,73 held"},
      {"keypad 4", Sym(SDLK_KP_4), "0,75 held"},
      {"keypad 5", Sym(SDLK_KP_5), "0,76 held"},
      {"keypad 6", Sym(SDLK_KP_6), "0,77 held"},
      {"keypad 1", Sym(SDLK_KP_1), "0,79 held"},
      {"keypad 2", Sym(SDLK_KP_2), "0,80 held"},
      {"keypad 3", Sym(SDLK_KP_3), "0,81 held"},
      {"keypad 0", Sym(SDLK_KP_0), "0,82 held"},
      {"keypad point", Sym(SDLK_KP_PERIOD), "0,83 held"},
      {"Ctrl+A", Sym(SDLK_a, KMOD_LCTRL, SDL_SCANCODE_A), "1 a"},
      {"Ctrl+Z", Sym(SDLK_z, KMOD_RCTRL, SDL_SCANCODE_Z), "26 z"},
      {"Alt+X", Sym(SDLK_x, KMOD_LALT, SDL_SCANCODE_X), "0,45 held x"},
      {"Alt+Q on a layout with Q where A is", Sym(SDLK_q, KMOD_LALT, SDL_SCANCODE_A),
       "0,16 held q"},
      {"Ctrl+letter of a Cyrillic layout, by its place", Sym(0x444, KMOD_LCTRL, SDL_SCANCODE_A),
       "1 a"},
      {"a plain letter types by its text", Sym(SDLK_a, KMOD_NONE, SDL_SCANCODE_A), "-"},
      {"Shift+letter types by its text", Sym(SDLK_a, KMOD_LSHIFT, SDL_SCANCODE_A), "-"},
      {"a digit types by its text", Sym(SDLK_1, KMOD_NONE, SDL_SCANCODE_1), "-"},
      {"Space types by its text", Sym(SDLK_SPACE, KMOD_NONE, SDL_SCANCODE_SPACE), "-"},
      {"a key of no PC", Sym(SDLK_VOLUMEUP), "-"},
  };
  for (const Case& c : cases) {
    // Gives returns a std::string, so this compares characters and not pointers.
    EXPECT_EQ(Gives(c.Key), c.Want) << c.Name;
  }
}

// Alt or Ctrl counts from either side of the keyboard, and an added Shift does not stop Ctrl+F5.
// The None rows are near misses: the right key with no modifier or with the other one.
TEST(WindowKeys, AltEnterAndCtrlF5BelongToTheWindow) {
  struct Case {
    const char* Name;
    SDL_Keysym Key;
    WindowKey Want;
  } cases[] = {
      {"Alt+Enter", Sym(SDLK_RETURN, KMOD_LALT), WindowKey::Fullscreen},
      {"AltGr+keypad Enter", Sym(SDLK_KP_ENTER, KMOD_RALT), WindowKey::Fullscreen},
      {"Ctrl+F5", Sym(SDLK_F5, KMOD_RCTRL), WindowKey::Shot},
      {"Ctrl+Shift+F5", Sym(SDLK_F5, KMOD_LCTRL | KMOD_LSHIFT), WindowKey::Shot},
      {"Enter", Sym(SDLK_RETURN), WindowKey::None},
      {"Ctrl+Enter", Sym(SDLK_RETURN, KMOD_LCTRL), WindowKey::None},
      {"F5", Sym(SDLK_F5), WindowKey::None},
      {"Alt+F5", Sym(SDLK_F5, KMOD_LALT), WindowKey::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowKeyOf(c.Key), c.Want) << c.Name;
  }
}

}  // namespace
