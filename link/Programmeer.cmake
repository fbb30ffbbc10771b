# The read/program dialog.
add_library(korvain_programmeer STATIC ${CMAKE_CURRENT_LIST_DIR}/Programmeer.cpp)
target_include_directories(korvain_programmeer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_programmeer PUBLIC korvain_app korvain_dialogs korvain_controls
  Qt6::Widgets)
