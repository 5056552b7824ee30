# Fails when a file of a layer includes through a path that could leave the layer's folder (a
# ".." or an absolute path): the include roots already hide every layer the folder does not use.
# Run as: cmake -DLAYER_DIR=<folder> -DSTAMP=<file to touch> -P check_layer_includes.cmake
file(GLOB files ${LAYER_DIR}/*.h ${LAYER_DIR}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} escaping REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*\\.\\.|/)")
  if(escaping)
    message(FATAL_ERROR "${file} includes from outside its folder: ${escaping}")
  endif()
endforeach()
file(TOUCH ${STAMP})
