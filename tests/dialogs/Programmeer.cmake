# The read/program dialog, end to end over pseudo-terminals and the radio simulator, with its
# device line following the simulator's port.
korvain_add_test(NAME programmeer_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgrammeerTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ApparaatRegelTest.cpp
  LIBS korvain_programmeer korvain_pty_test_support korvain_test_proces korvain_test_pasvorm
    Qt6::Test
  TIMEOUT 120 LABELS link LANG)
target_include_directories(programmeer_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(programmeer_tests PRIVATE
  KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>"
  KORVAIN_HELP_BRONMAP="${PROJECT_SOURCE_DIR}/app")
add_dependencies(programmeer_tests korvain9-radiosim)
