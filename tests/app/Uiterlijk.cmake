# The program's face and Qt's Dutch texts: the grid's texts fit their columns, the grid
# editors show their whole text, Qt's file dialog and its overwrite question read Dutch.
korvain_add_test(NAME uiterlijk_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UiterlijkTest.cpp
  LIBS korvain_app korvain_test_pasvorm Qt6::Test)
target_include_directories(uiterlijk_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
# The same on an X server under a platform theme with large type and a dark colour scheme.
korvain_xvfb_test(NAME uiterlijk_tests_donker PROGRAM uiterlijk_tests THEMA)

# The program's face and colours against a desktop that sets its own, message boxes and the
# screen's size.
korvain_add_test(NAME venster_wacht_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VensterWachtTest.cpp
  LIBS korvain_app Qt6::Test)

# Pictures read without image plugins; in a program of its own, so that no other test has read
# a picture before.
korvain_add_test(NAME stijl_tests GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StijlTest.cpp
  LIBS korvain_uiterlijk Qt6::Test)
