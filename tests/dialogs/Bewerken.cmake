# The menu "Bewerken": the undo history over every kind of change, with the dialogs that make
# some of them.
korvain_add_test(NAME bewerken_tests TOEPASSING
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BewerkenTest.cpp
  LIBS korvain_dialogs Qt6::Test)
target_include_directories(bewerken_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
