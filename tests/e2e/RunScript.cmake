# Plays one test script against the game binary in a save folder of its own, emptied first.
# Output files the script names land in WORK, beside the save folder.
#   cmake -DSURVIVAL=... -DSCRIPT=... -DWORK=... -P RunScript.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
execute_process(
  COMMAND ${SURVIVAL} --headless --save-dir ${WORK}/save --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with ${result}")
endif()
