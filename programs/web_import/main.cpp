// The page's import of models, in a worker of its own: 3dotool's import with the simplifier
// behind --reduce (and, in the worker's second module, the model library), so that a model of
// any size comes in without stopping the page. The worker's script (import_worker.js) writes the
// model into this module's files and calls ImportForPage.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "3dotool/commands.h"
#include "page_libraries.h"

// 3dotool import IN OUT --fit, with --reduce when reduce is not 0; the exit status, the tool's
// lines on standard error.
extern "C" int ImportForPage(const char* in, const char* out, int reduce) {
  std::vector<std::string> words = {in, out, "--fit"};
  if (reduce != 0) {
    words.push_back("--reduce");
  }
  return RunImport(words);
}

int main() {
  // Emscripten's file creation mask of 0777 would leave the object file unreadable to the worker.
  umask(022);
  InstallOutsideLoader(PageLibraries);
  return 0;
}
