# The serial port component TVaComm and its support units.
add_library(korvain_link STATIC
  ${CMAKE_CURRENT_LIST_DIR}/VaClasses.cpp ${CMAKE_CURRENT_LIST_DIR}/VaClasses.h
  ${CMAKE_CURRENT_LIST_DIR}/VaComm.cpp ${CMAKE_CURRENT_LIST_DIR}/VaComm.h
  ${CMAKE_CURRENT_LIST_DIR}/VaConst.h
  ${CMAKE_CURRENT_LIST_DIR}/VaObjects.cpp ${CMAKE_CURRENT_LIST_DIR}/VaObjects.h
  ${CMAKE_CURRENT_LIST_DIR}/VaPrst.cpp ${CMAKE_CURRENT_LIST_DIR}/VaPrst.h
  ${CMAKE_CURRENT_LIST_DIR}/VaSerialDevice.cpp ${CMAKE_CURRENT_LIST_DIR}/VaSerialDevice.h
  ${CMAKE_CURRENT_LIST_DIR}/VaTypes.h
  ${CMAKE_CURRENT_LIST_DIR}/VaUtils.cpp ${CMAKE_CURRENT_LIST_DIR}/VaUtils.h)
target_include_directories(korvain_link PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_link PUBLIC korvain_poorten Qt6::Core)
