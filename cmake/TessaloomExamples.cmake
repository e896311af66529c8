# The example objects the repository holds, each by name: what the package installs, what a
# first visit of the web page finds in its folder and what scripts/run.sh gives a new user's
# folder. A file saved into examples/ is none of them.

set(TESSALOOM_EXAMPLE_OBJECTS cube.3do dodeca.3do house.3do icosa.3do octa.3do pyramid.3do
                              tetra.3do)
# The models the objects were made from (tools/make_examples.py), installed beside them.
set(TESSALOOM_EXAMPLE_SOURCES cube.obj dodeca.obj dodeca.ply house.obj house.stl icosa.obj
                              octa.obj pyramid.obj tetra.obj)
list(TRANSFORM TESSALOOM_EXAMPLE_OBJECTS PREPEND ${PROJECT_SOURCE_DIR}/examples/)
list(TRANSFORM TESSALOOM_EXAMPLE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/examples/sources/)

# Copies the example objects into folder, at configure time and again when one changes.
function(tessaloom_copy_examples folder)
  foreach(example ${TESSALOOM_EXAMPLE_OBJECTS})
    get_filename_component(name ${example} NAME)
    configure_file(${example} ${folder}/${name} COPYONLY)
  endforeach()
endfunction()
