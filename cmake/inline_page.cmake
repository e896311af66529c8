# The page's index.html as the site serves it: cmake -DPAGE=FOLDER -DOUT=FILE -P inline_page.cmake
# Each of the page's own scripts (<script src="NAME"></script>) and its stylesheet
# (<link rel="stylesheet" href="NAME">) from FOLDER comes into the HTML itself, so that a visit
# asks for none of them before the program's script can start. The program's script and
# anything else that is not of FOLDER stay links.
file(READ ${PAGE}/index.html html)

function(inline_into variable tag open close name)
  file(READ ${PAGE}/${name} text)
  # A closing tag or a comment opening inside would end or hide the inlined text early.
  string(TOLOWER "${text}" lower)
  foreach(breaks "</script" "</style" "<!--")
    string(FIND "${lower}" "${breaks}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name} holds \"${breaks}\", which cannot be inlined into the page")
    endif()
  endforeach()
  string(REPLACE "${tag}" "${open}\n${text}${close}" out "${${variable}}")
  set(${variable} "${out}" PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "<script src=\"[a-z_]+\\.js\"></script>" scripts "${html}")
foreach(tag ${scripts})
  string(REGEX REPLACE "<script src=\"([a-z_]+\\.js)\"></script>" "\\1" name "${tag}")
  inline_into(html "${tag}" "<script>" "</script>" ${name})
endforeach()
string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[a-z_]+\\.css\">" sheets "${html}")
foreach(tag ${sheets})
  string(REGEX REPLACE "<link rel=\"stylesheet\" href=\"([a-z_]+\\.css)\">" "\\1" name "${tag}")
  inline_into(html "${tag}" "<style>" "</style>" ${name})
endforeach()
file(WRITE ${OUT} "${html}")
