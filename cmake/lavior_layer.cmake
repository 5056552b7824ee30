# The layers of the program, bottom to top: text, engine, fields, toolkit, report, ui, app, with batch
# over report and pipelist (the pipe-list window) over batch, under ui. Each layer's folder is reachable only as "<folder>/x.h" through an include root
# that holds that folder alone; a target sees the roots of the layers it links and nothing else,
# so an include of a layer above does not compile.
set(LAVIOR_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

# Makes the current folder a layer and gives the target its include root.
function(lavior_layer target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include_root)
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})

  # A relative or absolute path out of the folder would get round the include root: every build
  # that sees a file of the layer change checks the includes again, before the layer compiles.
  if(NOT TARGET lavior_${folder}_includes)
    file(GLOB layer_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes_checked.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DLAYER_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DSTAMP=${stamp} -P ${LAVIOR_CHECK_INCLUDES}
      DEPENDS ${layer_files} ${LAVIOR_CHECK_INCLUDES}
      COMMENT "Checking that ${folder}/ includes nothing from outside its folder"
      VERBATIM)
    add_custom_target(lavior_${folder}_includes DEPENDS ${stamp})
  endif()
  add_dependencies(${target} lavior_${folder}_includes)
endfunction()
