# The clean end on SIGINT, SIGTERM and SIGHUP, for the editor and the command line alike.
add_library(korvain_onderbreking STATIC ${CMAKE_CURRENT_LIST_DIR}/Onderbreking.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Onderbreking.h)
target_include_directories(korvain_onderbreking PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(korvain_onderbreking PUBLIC Qt6::Core)
