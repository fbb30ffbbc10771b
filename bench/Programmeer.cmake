# The read/program dialog against the radio simulator: paced reads and programming runs
# measured against the line's own time, and an unpaced programming run with the longest
# stall of the event loop.
if(TARGET korvain_programmeer AND TARGET korvain9-radiosim)
  add_executable(bench_programmeer ${CMAKE_CURRENT_LIST_DIR}/ProgrammeerBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtBenchMain.cpp ${PROJECT_SOURCE_DIR}/tests/common/KindProces.cpp)
  target_include_directories(bench_programmeer PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
  target_link_libraries(bench_programmeer PRIVATE korvain_programmeer Qt6::Test
    benchmark::benchmark)
  target_compile_definitions(bench_programmeer PRIVATE
    KORVAIN9_RADIOSIM="$<TARGET_FILE:korvain9-radiosim>")
  add_dependencies(bench_programmeer korvain9-radiosim)
  set_target_properties(bench_programmeer PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/bench)
endif()
