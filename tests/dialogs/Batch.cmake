# Tests of the batch window, driven through its controls.
korvain_add_test(NAME batch_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BatchTest.cpp
  LIBS korvain_dialogs Qt6::Test)
target_include_directories(batch_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
