# Widget tests of the fleet window against radio simulators, and against the command line run
# as a process for the same radios.
korvain_add_test(NAME vloot_venster_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VlootVensterTest.cpp
  LIBS korvain_dialogs korvain_test_cli_proces korvain_test_radiosim Qt6::Test
  TIMEOUT 600 LABELS link)
target_include_directories(vloot_venster_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
add_dependencies(vloot_venster_tests korvain9-cli korvain9-radiosim)
