# Every window walked with Tab against a table of its controls and their names for screen
# readers; the grid's cells and the read/program window's announced lines.
korvain_add_test(NAME toetsenbord_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ToetsenbordTest.cpp
  LIBS korvain_dialogs korvain_programmeer Qt6::Test)
target_include_directories(toetsenbord_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_compile_definitions(toetsenbord_tests PRIVATE
  KORVAIN_HELP_BRONMAP="${PROJECT_SOURCE_DIR}/app")
