# The program's generated script as the site serves it: cmake -DSCRIPT=FILE -P plain_file_errors.cmake
# Emscripten's runtime starts its file system, before the first picture, in ways that are slow in
# a browser, and slower still with developer tools attached:
# - it makes the prototype of its file errors with `new Error`, an error object whose stack the
#   browser captures; an object of Error's own prototype serves as well (its errors are still
#   Errors, and the stack they inherited was only the start-up's);
# - it finds that a name is free to create by looking it up and catching the error thrown, once
#   for each folder and device it makes; in a folder in memory its list of names says so at once.
file(READ ${SCRIPT} script)

function(replace_in_script made plain)
  string(FIND "${script}" "${made}" at)
  if(at EQUAL -1)
    string(FIND "${script}" "${plain}" done)
    if(done EQUAL -1)
      message(FATAL_ERROR "${SCRIPT}: the runtime's file system is written otherwise than expected")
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
file(WRITE ${SCRIPT} "${script}")
