# The read/program window's device line, following the simulator's port.
korvain_add_test(NAME apparaat_regel_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApparaatRegelTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/common/QtTestOmgeving.cpp
  LIBS korvain_programmeer korvain_pty_test_support korvain_test_proces Qt6::Test
  TIMEOUT 60 LABELS link)
target_include_directories(apparaat_regel_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(apparaat_regel_tests PRIVATE
  KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>")
add_dependencies(apparaat_regel_tests korvain9-radiosim)
