# The transfer engine: the wire protocol over the serial port component. Qt Core only, so
# that the dialog and the command line drive the same engine.
add_library(korvain_overdracht STATIC ${CMAKE_CURRENT_LIST_DIR}/Overdracht.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Overdracht.h
  ${CMAKE_CURRENT_LIST_DIR}/LijnVoortgang.cpp ${CMAKE_CURRENT_LIST_DIR}/LijnVoortgang.h)
target_include_directories(korvain_overdracht PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_overdracht PUBLIC korvain_serieel korvain_poorten korvain_spoor korvain_eeprom Qt6::Core)
