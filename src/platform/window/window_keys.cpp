#include "platform/window/window_keys.h"

#include "platform/pc/keyboard.h"

namespace {

// The named keys by the SDL key that gives them, whatever the modifiers.
struct SymKey {
  SDL_Keycode Sym;
  Keystroke Key;
  bool Keypad = false;  // a keypad digit or point: Key is its meaning with Num Lock off
};

constexpr SymKey SymKeys[] = {
    {SDLK_RETURN, KeyEnter},
    {SDLK_KP_ENTER, KeyEnter},
    {SDLK_ESCAPE, KeyEsc},
    {SDLK_BACKSPACE, KeyBackspace},
    {SDLK_TAB, KeyTab},
    {SDLK_F1, KeyF1},
    {SDLK_F2, KeyF2},
    {SDLK_F3, KeyF3},
    {SDLK_F4, KeyF4},
    {SDLK_F5, KeyF5},
    {SDLK_F6, KeyF6},
    {SDLK_F7, KeyF7},
    {SDLK_F8, KeyF8},
    {SDLK_F9, KeyF9},
    {SDLK_F10, KeyF10},
    {SDLK_F11, KeyF11},
    {SDLK_F12, KeyF12},
    {SDLK_HOME, KeyHome},
    {SDLK_UP, KeyUp},
    {SDLK_PAGEUP, KeyPgUp},
    {SDLK_LEFT, KeyLeft},
    {SDLK_RIGHT, KeyRight},
    {SDLK_END, KeyEnd},
    {SDLK_DOWN, KeyDown},
    {SDLK_PAGEDOWN, KeyPgDn},
    {SDLK_INSERT, KeyIns},
    {SDLK_DELETE, KeyDel},
    // The keypad, by its meaning with Num Lock off.
    {SDLK_KP_7, KeyHome, true},
    {SDLK_KP_8, KeyUp, true},
    {SDLK_KP_9, KeyPgUp, true},
    {SDLK_KP_4, KeyLeft, true},
    {SDLK_KP_5, KeyCenter, true},
    {SDLK_KP_6, KeyRight, true},
    {SDLK_KP_1, KeyEnd, true},
    {SDLK_KP_2, KeyDown, true},
    {SDLK_KP_3, KeyPgDn, true},
    {SDLK_KP_0, KeyIns, true},
    {SDLK_KP_PERIOD, KeyDel, true},
};

HostKeyDown Gives(Keystroke key, bool held = false) {
  HostKeyDown down;
  down.Gives = true;
  down.Extended = key.Extended;
  down.Code = key.Code;
  down.Held = held;
  return down;
}

// The letter of a letter key as the layout shows it, else by its place (for layouts without Latin
// letters); 0 for other keys.
char LetterOf(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return static_cast<char>(key.sym);
  }
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return 0;
}

HostKeyDown LetterKey(const SDL_Keysym& key) {
  const char letter = LetterOf(key);
  HostKeyDown down;
  if (letter == 0) {
    return down;  // its text input, if any, is the keystroke
  }
  if ((key.mod & KMOD_ALT) != 0) {
    // Held: when the text input is not the letter, the key was AltGr and types that character.
    down = Gives(Keystroke{true, LetterScanCode(letter)}, true);
    down.Letter = letter;
  } else if ((key.mod & KMOD_CTRL) != 0) {
    down = Gives(Keystroke{false, static_cast<uint8_t>(letter - 'a' + 1)});
    down.Letter = letter;
  }
  return down;
}

}  // namespace

WindowKey WindowKeyOf(const SDL_Keysym& key) {
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) != 0) {
    return WindowKey::Fullscreen;
  }
  if (key.sym == SDLK_F5 && (key.mod & KMOD_CTRL) != 0) {
    return WindowKey::Shot;
  }
  return WindowKey::None;
}

HostKeyDown TranslateKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE && (key.mod & KMOD_GUI) != 0) {
    return Gives(KeyIns);  // a Mac has no Ins key
  }
  for (const SymKey& known : SymKeys) {
    if (known.Sym == key.sym) {
      return Gives(known.Key, known.Keypad);
    }
  }
  return LetterKey(key);
}
