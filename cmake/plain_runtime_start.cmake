# The program's generated script as the site serves it: cmake -DSCRIPT=FILE -P plain_runtime_start.cmake
# Emscripten's runtime starts, before the first picture, in ways that are slow in a browser, and
# slower still with developer tools attached. Its file system:
# - it makes the prototype of its file errors with `new Error`, an error object whose stack the
#   browser captures; an object of Error's own prototype serves as well (its errors are still
#   Errors, and the stack they inherited was only the start-up's);
# - it finds that a name is free to create by looking it up and catching the error thrown, once
#   for each folder and device it makes; in a folder in memory its list of names says so at once.
# And the program's environment: LANG, which nothing in the program reads, is made of the
# browser's first language, whose first look-up costs a third of a millisecond; C.UTF-8 instead.
file(READ ${SCRIPT} script)

function(replace_in_script made plain)
  string(FIND "${script}" "${made}" at)
  if(at EQUAL -1)
    string(FIND "${script}" "${plain}" done)
    if(done EQUAL -1)
      message(FATAL_ERROR "${SCRIPT}: the runtime's start is written otherwise than expected")
    endif()
    return()
  endif()
  string(REPLACE "${made}" "${plain}" out "${script}")
  set(script "${out}" PARENT_SCOPE)
endfunction()

replace_in_script("ErrnoError.prototype=new Error;"
                  "ErrnoError.prototype=Object.create(Error.prototype);")
set(free "return FS.nodePermissions(dir,\"wx\")")
replace_in_script(
  "mayCreate:(dir,name)=>{try{var node=FS.lookupNode(dir,name);return 20}catch(e){}${free}}"
  "mayCreate:(dir,name)=>{if(dir.node_ops.lookup===MEMFS.node_ops.lookup){if(!FS.mayLookup(dir)&&Object.prototype.hasOwnProperty.call(dir.contents,name))return 20;${free}}try{var node=FS.lookupNode(dir,name);return 20}catch(e){}${free}}")
replace_in_script(
  "var lang=(typeof navigator==\"object\"&&navigator.languages&&navigator.languages[0]||\"C\").replace(\"-\",\"_\")+\".UTF-8\";"
  "var lang=\"C.UTF-8\";")
file(WRITE ${SCRIPT} "${script}")
