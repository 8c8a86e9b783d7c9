# Runs a libFuzzer target for SECONDS seconds (cmake -P). The corpus grows in WORK/corpus between runs; the seeds
# are made afresh: the files of the SEEDS folder, or each line and the whole of the SEEDS file, and the files of
# BAD_INPUT (if it exists) that match one of BAD_INPUT_PATTERNS (glob patterns separated by "|").
# A crash fails the test and leaves the input that caused it in WORK.
file(REMOVE_RECURSE ${WORK}/seeds)
file(MAKE_DIRECTORY ${WORK}/seeds ${WORK}/corpus)
if(IS_DIRECTORY ${SEEDS})
  file(GLOB files ${SEEDS}/*)
  file(COPY ${files} DESTINATION ${WORK}/seeds)
else()
  configure_file(${SEEDS} ${WORK}/seeds/whole COPYONLY)
  file(STRINGS ${SEEDS} lines)
  set(index 0)
  foreach(line IN LISTS lines)
    math(EXPR index "${index} + 1")
    file(WRITE ${WORK}/seeds/line-${index} "${line}\n")
  endforeach()
endif()
if(IS_DIRECTORY "${BAD_INPUT}" AND BAD_INPUT_PATTERNS)
  string(REPLACE "|" ";" patterns "${BAD_INPUT_PATTERNS}")
  foreach(pattern IN LISTS patterns)
    file(GLOB files "${BAD_INPUT}/${pattern}")
    if(files)
      file(COPY ${files} DESTINATION ${WORK}/seeds)
    endif()
  endforeach()
endif()

execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=4096 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
          -artifact_prefix=${WORK}/ ${WORK}/corpus ${WORK}/seeds
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that caused it is in ${WORK}")
endif()
