# Start-up of the editor to its first mapped window under Xvfb, against a bare Qt main window.
if(TARGET korvain9 AND TARGET korvain_xvfb)
  add_executable(bench_kaal_venster ${CMAKE_CURRENT_LIST_DIR}/KaalVenster.cpp)
  target_link_libraries(bench_kaal_venster PRIVATE Qt6::Widgets)
  # Not itself a benchmark: kept out of the folder whose programs "make bench" runs.
  set_target_properties(bench_kaal_venster PROPERTIES RUNTIME_OUTPUT_DIRECTORY
    ${CMAKE_BINARY_DIR}/bench/programmas)
  add_executable(bench_start ${CMAKE_CURRENT_LIST_DIR}/StartBench.cpp)
  target_link_libraries(bench_start PRIVATE korvain_xvfb benchmark::benchmark)
  target_compile_definitions(bench_start PRIVATE KORVAIN9_BIN="$<TARGET_FILE:korvain9>"
    KAAL_VENSTER_BIN="$<TARGET_FILE:bench_kaal_venster>")
  add_dependencies(bench_start korvain9 bench_kaal_venster)
  set_target_properties(bench_start PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
