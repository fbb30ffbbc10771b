# Widget tests of the ledger's window and its row window.
korvain_add_test(NAME logboek_venster_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LogboekVensterTest.cpp
  LIBS korvain_dialogs korvain_logboek_teststeun Qt6::Test)
target_include_directories(logboek_venster_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
