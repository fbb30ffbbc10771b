# The trace's text form and what the bytes of a transfer carry.
korvain_add_test(NAME spoor_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpoorTest.cpp
  LIBS korvain_overdracht)
