# The read/program dialog, a window over the transfer engine of link/, with the steps of its
# runs (backup read, programming, rest, read-back) driven through the GUI-free programming run.
add_library(korvain_programmeer STATIC ${CMAKE_CURRENT_LIST_DIR}/Programmeer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Programmeer.h
  ${CMAKE_CURRENT_LIST_DIR}/ProgrammeerVerloop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgrammeerVerloop.h)
target_include_directories(korvain_programmeer PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_programmeer PUBLIC korvain_app korvain_dialogs korvain_controls
  korvain_overdracht korvain_programmeren korvain_logboek korvain_poorten korvain_eeprom korvain_vergelijking
  Qt6::Widgets)
