# The read/program dialog, a window over the transfer engine of link/.
add_library(korvain_programmeer STATIC ${CMAKE_CURRENT_LIST_DIR}/Programmeer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Programmeer.h)
target_include_directories(korvain_programmeer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_programmeer PUBLIC korvain_app korvain_dialogs korvain_controls
  korvain_overdracht korvain_logboek korvain_eeprom Qt6::Widgets)
