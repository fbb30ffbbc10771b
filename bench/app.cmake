if(TARGET korvain_app)
  add_executable(bench_app ${CMAKE_CURRENT_LIST_DIR}/MainWindowBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BewerkenBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtBenchMain.cpp)
  target_link_libraries(bench_app PRIVATE korvain_app Qt6::Test benchmark::benchmark)
  set_target_properties(bench_app PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
