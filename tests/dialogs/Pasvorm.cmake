# Every dialog, shown in the program's face: its texts fit their controls.
korvain_add_test(NAME dialoog_pasvorm_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PasvormTest.cpp
  LIBS korvain_dialogs korvain_test_pasvorm Qt6::Test)
# The same on an X server under a platform theme with large type and a dark colour scheme.
korvain_xvfb_test(NAME dialoog_pasvorm_tests_donker PROGRAM dialoog_pasvorm_tests THEMA)
