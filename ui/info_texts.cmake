# Texts of the information pages; plain C++, no toolkit.
add_library(lavior_info_texts STATIC ${CMAKE_CURRENT_LIST_DIR}/info_page_texts.cpp)
target_include_directories(lavior_info_texts PUBLIC ${PROJECT_SOURCE_DIR})
set_target_properties(lavior_info_texts PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
