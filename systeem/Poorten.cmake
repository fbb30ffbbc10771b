# What the system knows of its serial ports: the adapters by name and identity, who may open
# them and who holds them, and the checks of korvain9-cli dokter. Read from sysfs, /proc and
# /etc under a root folder; standard library and POSIX only. The doctor asks the serial
# component whether a device is a serial port, as opening one does.
add_library(korvain_poorten STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SysteemWortel.cpp ${CMAKE_CURRENT_LIST_DIR}/SysteemWortel.h
  ${CMAKE_CURRENT_LIST_DIR}/UsbIdentiteit.cpp ${CMAKE_CURRENT_LIST_DIR}/UsbIdentiteit.h
  ${CMAKE_CURRENT_LIST_DIR}/Toegang.cpp ${CMAKE_CURRENT_LIST_DIR}/Toegang.h
  ${CMAKE_CURRENT_LIST_DIR}/Processen.cpp ${CMAKE_CURRENT_LIST_DIR}/Processen.h
  ${CMAKE_CURRENT_LIST_DIR}/PoortInventaris.cpp ${CMAKE_CURRENT_LIST_DIR}/PoortInventaris.h
  ${CMAKE_CURRENT_LIST_DIR}/Dokter.cpp ${CMAKE_CURRENT_LIST_DIR}/Dokter.h)
target_include_directories(korvain_poorten PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_poorten PUBLIC korvain_serieel korvain_eeprom)
