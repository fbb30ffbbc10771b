# The trace of a transfer and its text form: recorded by the transfer engine, written after
# the transfer, replayed by the radio simulator. Standard library only.
add_library(korvain_spoor STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Spoor.cpp ${CMAKE_CURRENT_LIST_DIR}/Spoor.h
  ${CMAKE_CURRENT_LIST_DIR}/SpoorTekst.cpp ${CMAKE_CURRENT_LIST_DIR}/SpoorTekst.h)
target_include_directories(korvain_spoor PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_spoor PUBLIC korvain_eeprom)
