# Fails when an engine file includes through a path that could leave the engine's folder (a
# ".." or an absolute path): the include root already hides every other folder of the project.
# Run as: cmake -DENGINE_DIR=<engine folder> -DSTAMP=<file to touch> -P check_includes.cmake
file(GLOB files ${ENGINE_DIR}/*.h ${ENGINE_DIR}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} escaping REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*\\.\\.|/)")
  if(escaping)
    message(FATAL_ERROR "${file} includes from outside the engine: ${escaping}")
  endif()
endforeach()
file(TOUCH ${STAMP})
