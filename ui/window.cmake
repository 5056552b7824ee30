# The main window (Qt Widgets): the form with its controls, and one file per behaviour.
add_library(lavior_ui STATIC
  field_controls.cpp
  inputs_and_numbers.cpp
  main_window.cpp
  mode_pictures.cpp
  mode_screens.cpp
  pick_list_items.cpp
  report_button.cpp
  surface_hint.cpp
  toggle_table.cpp
  toggles_and_lists.cpp
  window_style.cpp
)
set_target_properties(lavior_ui PROPERTIES AUTOMOC ON)
target_include_directories(lavior_ui PUBLIC ${PROJECT_SOURCE_DIR})
# lavior_toolkit (app/) holds the Qt adapters the window's controls are made of.
target_link_libraries(lavior_ui PUBLIC Qt6::Widgets lavior_fields lavior_toolkit lavior_report)

# The supplied artwork of the mode pictures; without it the pictures are drawn.
if(TARGET lavior_pictures)
  target_link_libraries(lavior_ui PRIVATE lavior_pictures)
  target_compile_definitions(lavior_ui PRIVATE LAVIOR_HAVE_PICTURES)
endif()
