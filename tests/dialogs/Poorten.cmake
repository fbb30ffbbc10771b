# The ports' window: the inventory and the doctor's checks of fake systems, the radio test
# against the radio simulator, and the read/program window's link to it.
korvain_add_test(NAME poorten_venster_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PoortenVensterTest.cpp
  LIBS korvain_dialogs korvain_programmeer korvain_nep_systeem korvain_test_radiosim
    korvain_pty_test_support Qt6::Test
  TIMEOUT 180 LABELS link)
target_include_directories(poorten_venster_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
add_dependencies(poorten_venster_tests korvain9-radiosim)
