# Every settings window writes each of its fields as the field table's window write does.
korvain_add_test(NAME venster_velden_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VensterVeldenTest.cpp
  LIBS korvain_dialogs Qt6::Test)
target_include_directories(venster_velden_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
