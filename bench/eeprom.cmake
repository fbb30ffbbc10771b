add_executable(bench_eeprom ${CMAKE_CURRENT_LIST_DIR}/DecodeBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChirpBench.cpp)
target_link_libraries(bench_eeprom PRIVATE korvain_eeprom benchmark::benchmark)
set_target_properties(bench_eeprom PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
