// The window and the page give the chords of the modifier rules alike, for every letter.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/pc/host_modifiers.h"
#include "platform/web/browser_keys.h"
#include "platform/window/window_keys.h"

namespace {

// An extended key gets "0," in front, so Alt+X is "0,45" and cannot pass for a plain code 45; no
// keystroke is "-".
std::string Text(const std::optional<Keystroke>& key) {
  return !key ? "-" : (key->Extended ? "0," : "") + std::to_string(key->Code);
}

// SDL numbers the letters' scan codes in alphabetical order, so 'c' is SDL_SCANCODE_A + 2, and its
// key symbol is the lowercase character itself.
std::optional<Keystroke> WindowGives(char letter, Uint16 mod) {
  SDL_Keysym key{};
  key.sym = letter;
  key.mod = mod;
  key.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter - 'a'));
  return TranslateKey(key).Key;
}

// A browser's Code has the capital letter, so 'c' gives Key "c" and Code "KeyC".
std::optional<Keystroke> PageGives(char letter, bool ctrl, bool alt) {
  BrowserKeyDown key;
  key.Key = std::string(1, letter);
  key.Code = std::string("Key") + static_cast<char>(letter - 'a' + 'A');
  key.Ctrl = ctrl;
  key.Alt = alt;
  return TranslateBrowserKey(key);
}

// The expected values come from ModifierKeystroke, not from fixed codes: a change of the rules
// moves them too, and only a host that departs from the rules fails.
TEST(HostChords, BothHostsGiveTheRulesKeystroke) {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    HostKeyDown ctrl;
    ctrl.Letter = letter;
    ctrl.Ctrl = true;
    HostKeyDown alt;
    alt.Letter = letter;
    alt.Alt = true;
    const std::string wantCtrl = Text(ModifierKeystroke(ctrl).Key);
    const std::string wantAlt = Text(ModifierKeystroke(alt).Key);
    EXPECT_EQ(Text(WindowGives(letter, KMOD_LCTRL)), wantCtrl) << "Ctrl+" << letter;
    EXPECT_EQ(Text(PageGives(letter, true, false)), wantCtrl) << "Ctrl+" << letter;
    EXPECT_EQ(Text(WindowGives(letter, KMOD_LALT)), wantAlt) << "Alt+" << letter;
    EXPECT_EQ(Text(PageGives(letter, false, true)), wantAlt) << "Alt+" << letter;
  }
  HostKeyDown cmdBackspace;
  cmdBackspace.Backspace = true;
  cmdBackspace.Cmd = true;
  const std::string wantIns = Text(ModifierKeystroke(cmdBackspace).Key);
  // Cmd is KMOD_LGUI to SDL and Meta to the browser. The scan code stays zero, so the key symbol
  // alone has to identify Backspace.
  SDL_Keysym backspace{};
  backspace.sym = SDLK_BACKSPACE;
  backspace.mod = KMOD_LGUI;
  EXPECT_EQ(Text(TranslateKey(backspace).Key), wantIns);
  BrowserKeyDown pageBackspace;
  pageBackspace.Key = "Backspace";
  pageBackspace.Code = "Backspace";
  pageBackspace.Meta = true;
  EXPECT_EQ(Text(TranslateBrowserKey(pageBackspace)), wantIns);
}

}  // namespace
