# The main window (Qt Widgets): the form with its controls, and one file per behaviour.
add_library(lavior_ui STATIC
  field_controls.cpp
  info_pages.cpp
  inputs_and_numbers.cpp
  main_window.cpp
  menu.cpp
  menu_table.cpp
  mode_pictures.cpp
  mode_screens.cpp
  pick_list_items.cpp
  report_button.cpp
  surface_hint.cpp
  title_screen.cpp
  toggle_table.cpp
  toggles_and_lists.cpp
  window_decoration.cpp
  window_pictures.cpp
  window_style.cpp
)
set_target_properties(lavior_ui PROPERTIES AUTOMOC ON)
target_include_directories(lavior_ui PUBLIC ${PROJECT_SOURCE_DIR})
# lavior_toolkit (app/) holds the Qt adapters the window's controls are made of.
# lavior_pictures: the window's pictures and their decoder; lavior_info_texts: the pages' texts;
# lavior_report: the report form, and the maker's slogan the logo shares with the report.
target_link_libraries(lavior_ui
  PUBLIC Qt6::Widgets lavior_fields lavior_toolkit lavior_report
  PRIVATE lavior_pictures lavior_info_texts
)
