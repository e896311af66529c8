# The program's generated script as the site serves it: cmake -DSCRIPT=FILE -P plain_file_errors.cmake
# Emscripten's runtime makes the prototype of its file system's errors with `new Error` as it
# starts, before the first picture: an error object whose stack the browser captures, which is
# slow, and slower still with developer tools attached. An object of Error's own prototype serves
# as well: its errors are still Errors, and the stack they inherited was only the start-up's.
file(READ ${SCRIPT} script)
set(made "ErrnoError.prototype=new Error;")
set(plain "ErrnoError.prototype=Object.create(Error.prototype);")
string(FIND "${script}" "${made}" at)
if(at EQUAL -1)
  string(FIND "${script}" "${plain}" done)
  if(done EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: the runtime's file errors are made otherwise than expected")
  endif()
  return()
endif()
string(REPLACE "${made}" "${plain}" script "${script}")
file(WRITE ${SCRIPT} "${script}")
