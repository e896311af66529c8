#include "platform/window/window_keys.h"

#include "platform/pc/host_modifiers.h"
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

const SymKey* NamedKeyOf(SDL_Keycode sym) {
  for (const SymKey& known : SymKeys) {
    if (known.Sym == sym) {
      return &known;
    }
  }
  return nullptr;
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

HostKeyDown HostKeyDownOf(const SDL_Keysym& key, bool named) {
  HostKeyDown down;
  down.Letter = named ? 0 : LetterOf(key);
  down.Backspace = key.sym == SDLK_BACKSPACE;
  down.Alt = (key.mod & KMOD_ALT) != 0;
  // Ctrl with Alt counts as Alt: Windows reports AltGr as both, and the text input that follows
  // tells AltGr from Alt.
  down.Ctrl = (key.mod & KMOD_CTRL) != 0 && !down.Alt;
  down.Cmd = (key.mod & KMOD_GUI) != 0;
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

KeyDownKeystroke TranslateKey(const SDL_Keysym& key) {
  const SymKey* named = NamedKeyOf(key.sym);
  const KeyDownKeystroke ruled = ModifierKeystroke(HostKeyDownOf(key, named != nullptr));
  if (ruled.Key || named == nullptr) {
    return ruled;
  }
  KeyDownKeystroke given;
  given.Key = named->Key;
  given.Replaceable = named->Keypad;  // with Num Lock on, the key's text is its keystroke
  return given;
}
