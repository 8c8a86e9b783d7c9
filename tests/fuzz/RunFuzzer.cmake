# Runs a libFuzzer target for SECONDS seconds (cmake -P). The corpus grows in WORK/corpus between runs; the seeds
# are made afresh: each line of the SEEDS file, the whole file, and the *.txt files of BAD_INPUT if it exists.
# A crash fails the test and leaves the input that caused it in WORK.
file(REMOVE_RECURSE ${WORK}/seeds)
file(MAKE_DIRECTORY ${WORK}/seeds ${WORK}/corpus)
configure_file(${SEEDS} ${WORK}/seeds/whole COPYONLY)
file(STRINGS ${SEEDS} lines)
set(index 0)
foreach(line IN LISTS lines)
  math(EXPR index "${index} + 1")
  file(WRITE ${WORK}/seeds/line-${index} "${line}\n")
endforeach()
if(IS_DIRECTORY "${BAD_INPUT}")
  file(GLOB texts "${BAD_INPUT}/*.txt")
  file(COPY ${texts} DESTINATION ${WORK}/seeds)
endif()

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=4096 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${WORK}/seeds
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that caused it is in ${WORK}")
endif()
