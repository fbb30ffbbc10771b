# One function registers every test executable, so that each test folder only lists
# its sources and what they link against.
#
#   korvain_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI | TOEPASSING] [TIMEOUT s]
#                    [LABELS l...] [FIXTURE f] [LANG])
#
# FIXTURE names a test fixture (FIXTURES_SETUP of another test) that every test needs.
#
# LANG marks a program whose cases include long ones (tens of seconds: radios at the line's
# speed, fleets, processes under load). A parallel run starts its cases first, so that they do
# not end up alone at the end of the run while a core stands idle. (CTest learns every case's
# time after a run; a fresh build folder has none.)
#
# The label "extern" marks a test whose subject is another program (LibreOffice, bash's
# completion, the Debian package, the programs on an X server): "make test-asan" leaves those
# out, the main run keeps them. With KORVAIN_EXTERNE_TESTS off (the sanitizer build) their
# programs are not even built. Several labels reach CTest as one, joined by commas, which
# a label regex (ctest -L / -LE) still finds.
#
# GUI tests run on Qt's offscreen platform, in the widget tests' Qt environment (one application
# for the whole run, the program's face, XDG folders of their own); TOEPASSING tests likewise,
# with the program's own application and its general error handler instead of a plain one.
#
# Every test runs with the sanitizers set to stop at the first report, so a sanitizer finding
# fails the run.
find_package(GTest REQUIRED)
include(GoogleTest)

# For the folder of the tests (and everything below it): their own translation units compiled
# without optimisation and with line tables only (a failure's stack trace still names file and
# line). The options come after the build type's, so they take precedence.
macro(korvain_test_compileeropties)
  add_compile_options(-O0 -g1)
endmacro()

function(korvain_add_test)
  cmake_parse_arguments(T "GUI;TOEPASSING;LANG" "NAME;TIMEOUT;FIXTURE" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # Without the tests of other programs, such a test program is neither built nor registered
  # (it stays a target of its own, so that what its folder sets on it still applies).
  set(registreren ON)
  if("extern" IN_LIST T_LABELS AND NOT KORVAIN_EXTERNE_TESTS)
    set_target_properties(${T_NAME} PROPERTIES EXCLUDE_FROM_ALL ON)
    set(registreren OFF)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # The environment goes in through env(1) as the tests' launcher: list-valued test
  # properties do not survive the discovery step of gtest_discover_tests.
  # Every transfer leaves a trace in $XDG_STATE_HOME, a backup and a ledger row in
  # $XDG_DATA_HOME, and the program reads its settings from $XDG_CONFIG_HOME: the tests' go to
  # the build folder, never to the home folder of whoever runs them (also the programs a test
  # starts, which inherit them; a test that needs its own folders sets them).
  set(launcher /usr/bin/env
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "XDG_STATE_HOME=${CMAKE_BINARY_DIR}/test-toestand"
    "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-gegevens"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-instellingen"
    # No test writes to a ledger the developer has set up: an empty name means none.
    "KORVAIN9_LOGBOEK=")
  if(T_GUI OR T_TOEPASSING)
    list(APPEND launcher "QT_QPA_PLATFORM=offscreen")
    # A second copy would make a second application: the environment comes with the flag only.
    set(tweede_omgeving ${T_SOURCES})
    list(FILTER tweede_omgeving INCLUDE REGEX "QtTestOmgeving\\.cpp$")
    if(tweede_omgeving)
      message(FATAL_ERROR "${T_NAME}: QtTestOmgeving.cpp comes with GUI or TOEPASSING; "
        "leave it out of SOURCES")
    endif()
    # Compiled once in tests/common, for every widget test.
    if(T_TOEPASSING)
      target_link_libraries(${T_NAME} PRIVATE korvain_test_qt_toepassing)
    else()
      target_link_libraries(${T_NAME} PRIVATE korvain_test_qt_omgeving)
    endif()
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  set(props TIMEOUT ${T_TIMEOUT})
  if(T_LABELS)
    list(JOIN T_LABELS "," labels)
    list(APPEND props LABELS ${labels})
  endif()
  if(T_FIXTURE)
    list(APPEND props FIXTURES_REQUIRED ${T_FIXTURE})
  endif()
  if(T_LANG)
    list(APPEND props COST 1000)
  endif()
  if(registreren)
    gtest_discover_tests(${T_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ${props})
  endif()
endfunction()
