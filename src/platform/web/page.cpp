/*
 * Carries the program's calls to the page's script and its answers back. The EM_JS bodies run as
 * JavaScript on Module.page, and the C++ functions at the end turn the program's types into the
 * integers and pointers those bodies take. Calls that wait go through Asyncify.handleSleep, which
 * suspends the program until the script calls wakeUp.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

// The page's script keeps its side in Module.page (page/page.js).

// clang-format off
EM_JS(void, PageShowJs, (const uint8_t* rgba, int width, int height), {
  Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});

EM_JS(void, PageStatusJs, (int state, int keysWaiting), {
  Module.page.status(state, keysWaiting != 0);
});

EM_JS(void, PageSleepJs, (int ms), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.sleep(ms, wakeUp); });
});

EM_JS(void, PageWaitForNewsJs, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.waitForNews(wakeUp); });
});

// Bit 1 marks that there is a key-down, so one without modifiers gives 1 and not the 0 of an empty
// queue; Ctrl and Alt together give 7. PageNextKey tests the same bits.
EM_JS(int, PageNextKeyJs, (char* key, int keySize, char* code, int codeSize), {
  var down = Module.page.nextKey();
  if (!down) {
    return 0;
  }
  stringToUTF8(down.key, key, keySize);
  stringToUTF8(down.code, code, codeSize);
  return 1 | (down.ctrl ? 2 : 0) | (down.alt ? 4 : 0) | (down.meta ? 8 : 0) |
         (down.altGraph ? 16 : 0);
});

// Packs a file into one string: a letter for how it came, the path, a newline, the name. The extra
// byte is for the terminator. The caller owns the memory and frees it through Adopt.
EM_JS(char*, PageNextFileJs, (), {
  var file = Module.page.nextFile();
  if (!file) {
    return 0;
  }
  var text = { file: "f", shared: "s", imported: "i" }[file.given] + file.path + "\n" + file.name;
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(void, PageTellFileJs, (const char* text, int refused), {
  Module.page.tellFile(UTF8ToString(text), refused != 0);
});

EM_JS(void, PageStoreFolderJs, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.page.storeFolder(wakeUp); });
});
// clang-format on

namespace {

// Takes a text the page's script allocated.
std::string Adopt(char* text) {
  // Null, the script's answer when it has no file, becomes an empty text, and free accepts it too.
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}

}  // namespace

// The script gets a view of the program's own memory, not a copy.
void PageShow(const uint8_t* rgba, int width, int height) {
  PageShowJs(rgba, width, height);
}

void PageStatus(PageState state, bool keysWaiting) {
  PageStatusJs(static_cast<int>(state), keysWaiting ? 1 : 0);
}

void PageSleep(uint32_t ms) {
  PageSleepJs(static_cast<int>(ms));
}

void PageWaitForNews() {
  PageWaitForNewsJs();
}

bool PageNextKey(BrowserKeyDown& key) {
  // Key names are short ("ArrowRight", "Unidentified"); a character is at most 4 bytes.
  char name[64];
  char code[64];
  const int got = PageNextKeyJs(name, sizeof name, code, sizeof code);
  if (got == 0) {
    return false;
  }
  key.Key = name;
  key.Code = code;
  key.Ctrl = (got & 2) != 0;
  key.Alt = (got & 4) != 0;
  key.Meta = (got & 8) != 0;
  key.AltGraph = (got & 16) != 0;
  return true;
}

bool PageNextFile(std::string& path, std::string& name, GivenAs& given) {
  const std::string both = Adopt(PageNextFileJs());
  // The first newline ends the path, so a name may contain one but a path may not.
  const size_t split = both.find('\n');
  if (both.empty() || split == std::string::npos) {
    return false;
  }
  given = both[0] == 's' ? GivenAs::Shared : both[0] == 'i' ? GivenAs::Imported : GivenAs::File;
  path = both.substr(1, split - 1);
  name = both.substr(split + 1);
  return true;
}

void PageTellFile(const std::string& text, bool refused) {
  PageTellFileJs(text.c_str(), refused ? 1 : 0);
}

void PageStoreFolder() {
  PageStoreFolderJs();
}
