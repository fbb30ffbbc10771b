# The read/program window's device line, following the simulator's port: among the window's
# own tests.
target_sources(programmeer_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ApparaatRegelTest.cpp)
