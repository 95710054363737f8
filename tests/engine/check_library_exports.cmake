# Checks the dynamic symbols of the engine libraries: the library that hosts load (SHIPPED) exports the engine's
# functions, among them the 8-bit forms of the text exports, and no BRDTest* symbol; the tests' variant (TESTING)
# exports the test hook as well.
find_program(NM nm REQUIRED)

function(defined_exports library out)
  execute_process(COMMAND ${NM} -D --defined-only ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "nm -D failed for ${library}")
  endif()
  set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

defined_exports(${SHIPPED} shipped)
if(NOT shipped MATCHES " T QNBGetNewHandle\n")
  message(FATAL_ERROR "${SHIPPED} does not export QNBGetNewHandle")
endif()
set(ansi_exports QNBGetInteger4 QNBGetInteger4EZ QNBGetInteger5 QNBGetInteger5EZ QNBGetString QNBGetString2
    QNBGetString3 QNBGetString4 QNBGetString5 QNBGetString6 QNBGetString8 QNBSetString QNBSetString2 QNBSetString3
    QNBSetString7 QNBSetString8)
foreach(name IN LISTS ansi_exports)
  if(NOT shipped MATCHES " T ${name}\n")
    message(FATAL_ERROR "${SHIPPED} does not export ${name}")
  endif()
endforeach()
if(shipped MATCHES "BRDTest")
  message(FATAL_ERROR "${SHIPPED} exports a test hook")
endif()

defined_exports(${TESTING} testing)
if(NOT testing MATCHES " T BRDTestHook\n")
  message(FATAL_ERROR "${TESTING} does not export BRDTestHook")
endif()
message(STATUS "engine library exports: the 8-bit forms, and no test hook in the shipped library")
