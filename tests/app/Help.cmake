# Tests of the help calls, the help file and its viewer.
korvain_add_test(NAME help_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HelpTest.cpp
  LIBS korvain_help Qt6::Test)
target_compile_definitions(help_tests PRIVATE
  KORVAIN_HELP_BRONMAP="${CMAKE_CURRENT_LIST_DIR}/../../app"
  KORVAIN_HELP_BINMAP="${CMAKE_BINARY_DIR}/bin")
