# What the system knows of its serial ports: the adapters by name and identity, who may open
# them and who holds them, and the checks of korvain9-cli dokter. Read from sysfs, /proc and
# /etc under a root folder; standard library and POSIX only.
add_library(korvain_poorten STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SysteemWortel.cpp ${CMAKE_CURRENT_LIST_DIR}/SysteemWortel.h
  ${CMAKE_CURRENT_LIST_DIR}/UsbIdentiteit.cpp ${CMAKE_CURRENT_LIST_DIR}/UsbIdentiteit.h)
target_include_directories(korvain_poorten PUBLIC ${CMAKE_CURRENT_LIST_DIR})
