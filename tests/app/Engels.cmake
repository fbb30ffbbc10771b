# The main window's texts in English, asked for as a user asks, and in Dutch without asking. A
# program of its own: the catalogue it loads must not reach the other tests of a run.
korvain_add_test(NAME app_engels_tests TOEPASSING
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngelsTest.cpp
  LIBS korvain_app)
