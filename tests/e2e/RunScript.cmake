# Plays one test script against the game binary in a save folder of its own, emptied first.
# Output files the script names land in WORK, beside the save folder.
#   cmake -DSURVIVAL=... -DSCRIPT=... -DWORK=... -P RunScript.cmake
# A script's lines starting "#! " add flags to the game's command line ("#! --debug-tools").
file(STRINGS ${SCRIPT} flag_lines REGEX "^#! ")
set(flags "")
foreach(line ${flag_lines})
  string(SUBSTRING "${line}" 3 -1 line)
  separate_arguments(line)
  list(APPEND flags ${line})
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
execute_process(
  COMMAND ${SURVIVAL} --headless --save-dir ${WORK}/save --script ${SCRIPT} ${flags}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with ${result}")
endif()
