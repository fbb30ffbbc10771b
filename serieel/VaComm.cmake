# The serial port component TVaComm and its support units, with the check of whether a device
# is a serial port at all. Qt Core only; it knows nothing of the engine or the system checks.
add_library(korvain_serieel STATIC
  ${CMAKE_CURRENT_LIST_DIR}/VaClasses.cpp ${CMAKE_CURRENT_LIST_DIR}/VaClasses.h
  ${CMAKE_CURRENT_LIST_DIR}/VaComm.cpp ${CMAKE_CURRENT_LIST_DIR}/VaComm.h
  ${CMAKE_CURRENT_LIST_DIR}/VaConst.h
  ${CMAKE_CURRENT_LIST_DIR}/VaObjects.cpp ${CMAKE_CURRENT_LIST_DIR}/VaObjects.h
  ${CMAKE_CURRENT_LIST_DIR}/VaPrst.cpp ${CMAKE_CURRENT_LIST_DIR}/VaPrst.h
  ${CMAKE_CURRENT_LIST_DIR}/VaSerialDevice.cpp ${CMAKE_CURRENT_LIST_DIR}/VaSerialDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/VaTypes.h
  ${CMAKE_CURRENT_LIST_DIR}/VaUtils.cpp ${CMAKE_CURRENT_LIST_DIR}/VaUtils.h
  ${CMAKE_CURRENT_LIST_DIR}/ComKoppeling.cpp ${CMAKE_CURRENT_LIST_DIR}/ComKoppeling.h
  ${CMAKE_CURRENT_LIST_DIR}/SerieelApparaat.cpp ${CMAKE_CURRENT_LIST_DIR}/SerieelApparaat.h)
target_include_directories(korvain_serieel PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_serieel PUBLIC korvain_eeprom Qt6::Core)
