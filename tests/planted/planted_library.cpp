// A shared object that tells of its loading: loaded into a process, it writes the empty file
// planted-library-loaded into the process's current folder. The tests plant it in the folder a
// program runs in under the names of the libraries and the module the program loads.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void MarkLoaded() {
  const int fd = open("planted-library-loaded", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) {
    close(fd);
  }
}
